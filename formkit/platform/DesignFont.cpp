/*
 * Prepares the window's fonts in steps: substitutes for the design's face, a pixel height for a
 * widget that carries one, then a check that the captions fit. The check measures labels at their
 * current fonts and sizes, so the heights must be applied before it. If the face in use fails, the
 * first candidate that fits replaces the design's face in the window and its children.
 */
#include "platform/DesignFont.h"

#include "platform/ProgramLine.h"
#include "platform/SymbolFace.h"

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

void SubstituteDesignFace()
{
    QFont::insertSubstitutions("MS Sans Serif",
                               {"Microsoft Sans Serif", "Tahoma", "DejaVu Sans", "Liberation Sans", "Arial"});
}

void ApplyDesignFontHeight(QWidget& Widget)
{
    const QVariant Height = Widget.property("FontHeight");
    if (!Height.isValid() || Height.toInt() == 0)
        return;
    QFont Font = Widget.font();
    // The sign is dropped, so -11 gives 11 pixels; a missing or zero height has already left the
    // font alone.
    Font.setPixelSize(std::abs(Height.toInt()));
    Widget.setFont(Font);
}

namespace {

void Say(const QString& Text)
{
    SayLine(Text.toStdString());
}

// Only a face made for the Latin alphabet draws the window's letters.
bool DrawsLetters(const QString& Family)
{
    return QFontDatabase::writingSystems(Family).contains(QFontDatabase::Latin) && !IsSymbolFace(Family);
}

// Whether every caption of the window, in its own font drawn in Family,
// fits the box it is shown in: a place's inside, or for a caption sized to
// its text, the inside of what holds it.
bool Fits(const QList<QLabel*>& Captions, const QString& Family)
{
    if (!DrawsLetters(Family))
        return false;
    for (const QLabel* Caption : Captions) {
        QFont Font = Caption->font();
        Font.setFamilies({Family});
        const QFontMetrics Metrics(Font);
        for (const QChar Character : Caption->text())
            if (!Character.isSpace() && !Metrics.inFont(Character))
                return false;
        const int Width = Metrics.horizontalAdvance(Caption->text());
        // A label as large as its size hint may grow to its parent's inner edge. With that edge at
        // 199, the label at 20 and 2 pixels of frame, the room is 199 + 1 - 20 - 2 = 178.
        const bool SizedToText = Caption->size() == Caption->sizeHint();
        const int Room = SizedToText ? Caption->parentWidget()->contentsRect().right() + 1 - Caption->x() -
                                           (Caption->width() - Caption->contentsRect().width())
                                     : Caption->contentsRect().width();
        if (Width > Room)
            return false;
    }
    return true;
}

} // namespace

void ChooseFittingFace(QWidget& Window)
{
    // The font's family is the name asked for; QFontInfo gives the face actually found for it.
    const QString Design = Window.font().family();
    const QString Found = QFontInfo(Window.font()).family();
    const QList<QLabel*> Captions = Window.findChildren<QLabel*>();
    if (Captions.isEmpty() || Fits(Captions, Found))
        return;
    const QStringList StandIns = QFont::substitutes(Design);
    QStringList Candidates = StandIns;
    Candidates.prepend(Design);
    Candidates += QFontDatabase::families();
    for (const QString& Family : Candidates) {
        if (!QFontDatabase::hasFamily(Family) || !Fits(Captions, Family))
            continue;
        for (QWidget* Widget : Window.findChildren<QWidget*>()) {
            if (Widget->font().family() != Design)
                continue;
            // Taken before the font changes, because the size hint changes with it.
            const bool SizedToText = Widget->size() == Widget->sizeHint();
            QFont Font = Widget->font();
            Font.setFamilies({Family});
            Widget->setFont(Font);
            if (SizedToText && qobject_cast<QLabel*>(Widget))
                Widget->adjustSize();
        }
        // The window comes last: set earlier, its new family would reach children that inherit
        // their font, and the family test above would skip them without resizing their captions.
        QFont Font = Window.font();
        Font.setFamilies({Family});
        Window.setFont(Font);
        return;
    }
    const QStringList Installed = QFontDatabase::families();
    // Separates a system with no usable letters from one whose faces merely fail the captions.
    if (Installed.isEmpty() || !QFontMetrics(Window.font()).inFont(QLatin1Char('a')) ||
        std::none_of(Installed.begin(), Installed.end(), DrawsLetters))
        Say(QStringLiteral("no installed font face can draw the window's text: install %1 or one that stands in "
                           "for it (%2)")
                .arg(Design, StandIns.join(QLatin1String(", "))));
    else
        Say(QStringLiteral("the window's text does not fit its boxes in %1, and no installed face fits it: install "
                           "%2 or one that stands in for it (%3)")
                .arg(Found, Design, StandIns.join(QLatin1String(", "))));
}

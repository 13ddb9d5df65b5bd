/*
 * Passes a control's caption, colour and visibility on to the Qt widget it also is, then calls a
 * hook through which the derived class reacts. Caption and visibility live in the widget; only a
 * colour of the control's own is stored here. Setting, loading and palette changes all colour the
 * widget through ApplyColors.
 */
#include "TControl.h"

#include "platform/Announcement.h"
#include "platform/DesignFont.h"
#include "platform/ReadableText.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {

// The window a control sits in is the nearest component round it that is no
// control itself.
TComponent* OwningWindow(const QWidget& Widget)
{
    // A button in a TGroupBox on a TForm gets the form: the box is passed over as a control.
    for (QWidget* Parent = Widget.parentWidget(); Parent; Parent = Parent->parentWidget())
        if (auto* Component = dynamic_cast<TComponent*>(Parent); Component && !dynamic_cast<TControl*>(Parent))
            return Component;
    return nullptr;
}

} // namespace

TControl::TControl(QWidget& Widget, const char* CaptionProperty)
    : TComponent(OwningWindow(Widget)), FWidget(Widget), FCaptionProperty(CaptionProperty)
{
}

AnsiString TControl::Caption() const
{
    return ToAnsiString(FWidget.property(FCaptionProperty).toString());
}

void TControl::SetCaption(const AnsiString& Value)
{
    const QString Text = ToQString(Value);
    // Compared before the write, after which the two would match.
    const bool Changed = FWidget.property(FCaptionProperty).toString() != Text;
    FWidget.setProperty(FCaptionProperty, Text);
    CaptionSet(Changed);
}

TColor TControl::Color() const
{
    return FColor.value_or(clBtnFace);
}

void TControl::SetColor(TColor Value)
{
    // Button face is every control's own colour: back to it, a control looks
    // exactly as its window's style first drew it.
    FColor = Value == clBtnFace ? std::nullopt : std::optional(Value);
    ApplyColors();
    // Called for an unchanged colour too: TPanel tells each colouring that makes it stand out.
    ColorChanged();
}

void TControl::Loaded(const TEventHandlers&)
{
    ApplyDesignFontHeight(FWidget);
    const QPalette& Palette = FWidget.palette();
    if (FWidget.autoFillBackground() && Palette.isBrushSet(QPalette::Active, FWidget.backgroundRole()))
        FColor = ToTColor(Palette.color(FWidget.backgroundRole()));
    ApplyColors();
}

void TControl::PaletteChanged()
{
    if (FColor)
        ApplyColors();
}

void TControl::ApplyColors()
{
    if (!FColor) {
        FWidget.setPalette(QPalette());
        FWidget.setAutoFillBackground(false);
        return;
    }
    const QColor Background = ToQColor(*FColor);
    // The parent's palette, since the widget's own may still hold the text colour chosen for an
    // earlier background.
    const QPalette Surroundings = FWidget.parentWidget() ? FWidget.parentWidget()->palette() : QApplication::palette();
    // Roles left unset here go on following the surroundings.
    QPalette Palette;
    Palette.setColor(FWidget.backgroundRole(), Background);
    if (const auto Text = ReadableTextOn(Background, Surroundings.color(FWidget.foregroundRole()))) {
        Palette.setColor(FWidget.foregroundRole(), *Text);
        // A box's own text role, and the one its labels read.
        Palette.setColor(QPalette::WindowText, *Text);
    }
    FWidget.setPalette(Palette);
    FWidget.setAutoFillBackground(true);
}

bool TControl::Visible() const
{
    // A control not hidden itself counts as visible even while its window is hidden.
    return !FWidget.isHidden();
}

void TControl::SetVisible(bool Value)
{
    const bool Was = Visible();
    FWidget.setVisible(Value);
    if (Visible() != Was)
        VisibilityChanged();
}

void TControl::Announce(const QString& Message)
{
    // Without an owning window the cast gives null and nothing is told.
    if (auto* Window = dynamic_cast<QWidget*>(Owner()))
        ::Announce(*Window, Message);
}

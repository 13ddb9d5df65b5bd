#include "TControl.h"

#include "platform/Announcement.h"
#include "platform/DesignFont.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The window a control sits in is the nearest component round it that is no
// control itself.
TComponent* OwningWindow(const QWidget& Widget)
{
    for (QWidget* Parent = Widget.parentWidget(); Parent; Parent = Parent->parentWidget())
        if (auto* Component = dynamic_cast<TComponent*>(Parent); Component && !dynamic_cast<TControl*>(Parent))
            return Component;
    return nullptr;
}

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double Luminance(const QColor& Color)
{
    const auto Linear = [](double Channel) {
        return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(Color.redF()) + 0.7152 * Linear(Color.greenF()) + 0.0722 * Linear(Color.blueF());
}

double Contrast(const QColor& A, const QColor& B)
{
    const double LA = Luminance(A);
    const double LB = Luminance(B);
    return (std::max(LA, LB) + 0.05) / (std::min(LA, LB) + 0.05);
}

// Text that is still easy to read on a background of its own.
constexpr double ReadableContrast = 4.5;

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
    FWidget.setProperty(FCaptionProperty, ToQString(Value));
    CaptionChanged();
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

// A fixed background keeps the desktop's text colour where that reads on it;
// elsewhere (a dark desktop's light text on silver or lime) the text turns
// black or white, whichever reads better.
void TControl::ApplyColors()
{
    if (!FColor) {
        FWidget.setPalette(QPalette());
        FWidget.setAutoFillBackground(false);
        return;
    }
    const QColor Background = ToQColor(*FColor);
    const QPalette Surroundings = FWidget.parentWidget() ? FWidget.parentWidget()->palette() : QApplication::palette();
    QPalette Palette;
    Palette.setColor(FWidget.backgroundRole(), Background);
    QColor Text = Surroundings.color(FWidget.foregroundRole());
    if (Contrast(Text, Background) < ReadableContrast) {
        Text =
            Contrast(Qt::black, Background) >= Contrast(Qt::white, Background) ? QColor(Qt::black) : QColor(Qt::white);
        Palette.setColor(FWidget.foregroundRole(), Text);
        // A box's own text role, and the one its labels read.
        Palette.setColor(QPalette::WindowText, Text);
    }
    FWidget.setPalette(Palette);
    FWidget.setAutoFillBackground(true);
}

bool TControl::Visible() const
{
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
    if (auto* Window = dynamic_cast<QWidget*>(Owner()))
        ::Announce(*Window, Message);
}

#include "TControl.h"

#include "TForm.h"

#include <QPalette>
#include <QWidget>

namespace {

TForm* OwningForm(const QWidget& Widget)
{
    for (QWidget* Parent = Widget.parentWidget(); Parent; Parent = Parent->parentWidget())
        if (auto* Form = dynamic_cast<TForm*>(Parent))
            return Form;
    return nullptr;
}

} // namespace

TControl::TControl(QWidget& Widget) : TComponent(OwningForm(Widget)), FWidget(Widget) {}

AnsiString TControl::Caption() const
{
    return ToAnsiString(Text());
}

void TControl::SetCaption(const AnsiString& Value)
{
    SetText(ToQString(Value));
}

TColor TControl::Color() const
{
    if (FColor)
        return *FColor;
    const QPalette& Palette = FWidget.palette();
    if (FWidget.autoFillBackground() && Palette.isBrushSet(QPalette::Active, FWidget.backgroundRole()))
        return ToTColor(Palette.color(FWidget.backgroundRole()));
    return clBtnFace;
}

void TControl::SetColor(TColor Value)
{
    FColor = Value;
    // Button face is every control's own colour: back to it, a control looks
    // exactly as its window's style first drew it.
    if (Value == clBtnFace) {
        FWidget.setPalette(QPalette());
        FWidget.setAutoFillBackground(false);
        return;
    }
    QPalette Palette = FWidget.palette();
    Palette.setColor(FWidget.backgroundRole(), ToQColor(Value));
    FWidget.setPalette(Palette);
    FWidget.setAutoFillBackground(true);
}

bool TControl::Visible() const
{
    return !FWidget.isHidden();
}

void TControl::SetVisible(bool Value)
{
    FWidget.setVisible(Value);
}

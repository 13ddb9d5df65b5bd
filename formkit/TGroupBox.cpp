#include "TGroupBox.h"

TGroupBox::TGroupBox(QWidget* Parent) : QGroupBox(Parent), TControl(static_cast<QWidget&>(*this)) {}

QString TGroupBox::Text() const
{
    return title();
}

void TGroupBox::SetText(const QString& Value)
{
    setTitle(Value);
}

#include "TLabel.h"

TLabel::TLabel(QWidget* Parent) : QLabel(Parent), TControl(static_cast<QWidget&>(*this))
{
    setTextFormat(Qt::PlainText);
}

void TLabel::Loaded(const TEventHandlers&)
{
    adjustSize();
}

QString TLabel::Text() const
{
    return text();
}

void TLabel::SetText(const QString& Value)
{
    setText(Value);
    adjustSize();
}

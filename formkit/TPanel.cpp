#include "TPanel.h"

TPanel::TPanel(QWidget* Parent) : QLabel(Parent), TControl(static_cast<QWidget&>(*this))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
}

QString TPanel::Text() const
{
    return text();
}

void TPanel::SetText(const QString& Value)
{
    setText(Value);
}

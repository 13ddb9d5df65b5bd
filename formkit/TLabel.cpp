#include "TLabel.h"

TLabel::TLabel(QWidget* Parent) : QLabel(Parent), TControl(*this, "text")
{
    setTextFormat(Qt::PlainText);
}

void TLabel::Loaded(const TEventHandlers& Published)
{
    TControl::Loaded(Published);
    adjustSize();
}

void TLabel::CaptionChanged()
{
    adjustSize();
}

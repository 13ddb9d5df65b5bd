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

// A caption that changes while it shows is news: Qt reports only
// the label's new name, which screen readers pass over away from the focus.
void TLabel::CaptionChanged()
{
    adjustSize();
    if (isVisible() && !text().isEmpty())
        Announce(text());
}

#include "TLabel.h"

#include <QAccessible>

TLabel::TLabel(QWidget* Parent) : QLabel(Parent), TControl(*this, "text")
{
    setTextFormat(Qt::PlainText);
}

void TLabel::Loaded(const TEventHandlers& Published)
{
    TControl::Loaded(Published);
    adjustSize();
}

// A caption set while it shows is news, the text it had too. Qt tells the
// label's new name only when the text changes, and screen readers pass over
// a name away from the focus: the name is told here for a text set again,
// and every caption is announced.
void TLabel::CaptionSet(bool Changed)
{
    adjustSize();
    if (!Changed && accessibleName().isEmpty()) {
        QAccessibleEvent Renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&Renamed);
    }
    if (isVisible() && !text().isEmpty())
        Announce(text());
}

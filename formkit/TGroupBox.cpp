#include "TGroupBox.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

TGroupBox::TGroupBox(QWidget* Parent) : QGroupBox(Parent), TControl(*this, "title") {}

void TGroupBox::paintEvent(QPaintEvent* Event)
{
    QGroupBox::paintEvent(Event);
    if (!autoFillBackground())
        return;
    QStyleOptionGroupBox Option;
    initStyleOption(&Option);
    const QRect Frame = style()->subControlRect(QStyle::CC_GroupBox, &Option, QStyle::SC_GroupBoxFrame, this);
    const int Line = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, this);
    QPainter Painter(this);
    Painter.fillRect(Frame.adjusted(Line, Line, -Line, -Line), palette().brush(backgroundRole()));
}

#include "TGroupBox.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGroupBox>

TGroupBox::TGroupBox(QWidget* Parent) : QGroupBox(Parent), TControl(*this, "title") {}

void TGroupBox::paintEvent(QPaintEvent* Event)
{
    QGroupBox::paintEvent(Event);
    if (autoFillBackground())
        QPainter(this).fillRect(InsideTheFrame(), palette().brush(backgroundRole()));
}

void TGroupBox::changeEvent(QEvent* Event)
{
    QGroupBox::changeEvent(Event);
    if (Event->type() == QEvent::StyleChange)
        FInsideFor = QSize();
}

// Styles place the frame's line in their own ways (below a title, inset from
// the edge): the frame drawn alone on a clear picture shows where it runs.
QRect TGroupBox::InsideTheFrame() const
{
    if (FInsideFor == size())
        return FInside;
    QImage Frame(size(), QImage::Format_ARGB32_Premultiplied);
    Frame.fill(Qt::transparent);
    QStyleOptionGroupBox Option;
    initStyleOption(&Option);
    Option.subControls = QStyle::SC_GroupBoxFrame;
    {
        QPainter Painter(&Frame);
        style()->drawComplexControl(QStyle::CC_GroupBox, &Option, &Painter, this);
    }
    QRect Drawn;
    for (int y = 0; y < Frame.height(); ++y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Frame.constScanLine(y));
        for (int x = 0; x < Frame.width(); ++x)
            if (qAlpha(Line[x]) != 0)
                Drawn |= QRect(x, y, 1, 1);
    }
    FInsideFor = size();
    FInside = Drawn.adjusted(1, 1, -1, -1);
    return FInside;
}

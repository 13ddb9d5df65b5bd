#include "platform/LayoutScale.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

int Scaled(int Design, double Scale)
{
    return int(std::lround(Design * Scale));
}

// Each edge is scaled on its own, so that controls that meet in the design
// still meet.
QRect Scaled(const QRect& Design, double Scale)
{
    const QPoint TopLeft(Scaled(Design.left(), Scale), Scaled(Design.top(), Scale));
    const QPoint End(Scaled(Design.left() + Design.width(), Scale), Scaled(Design.top() + Design.height(), Scale));
    return {TopLeft, QSize(End.x() - TopLeft.x(), End.y() - TopLeft.y())};
}

void ScaleOwnFont(QWidget& Widget, double Scale)
{
    if (!Widget.testAttribute(Qt::WA_SetFont) || Widget.font().pixelSize() <= 0)
        return;
    QFont Font = Widget.font();
    Font.setPixelSize(std::max(1, Scaled(Font.pixelSize(), Scale)));
    Widget.setFont(Font);
}

} // namespace

void LayOutAtScale(QWidget& Window, double Scale)
{
    const QList<QWidget*> Controls = Window.findChildren<QWidget*>();
    // A caption sized to its text keeps being so, in its smaller font.
    QList<QLabel*> SizedToText;
    for (QWidget* Control : Controls)
        if (auto* Label = qobject_cast<QLabel*>(Control); Label && Label->size() == Label->sizeHint())
            SizedToText += Label;
    ScaleOwnFont(Window, Scale);
    for (QWidget* Control : Controls) {
        ScaleOwnFont(*Control, Scale);
        Control->setGeometry(Scaled(Control->geometry(), Scale));
    }
    for (QLabel* Label : SizedToText)
        Label->adjustSize();
    Window.resize(Scaled(QRect(QPoint(), Window.size()), Scale).size());
}

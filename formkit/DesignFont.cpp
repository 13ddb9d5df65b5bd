/*
 * Sets a widget's font to the pixel height its design property gives.
 */
#include "DesignFont.h"

#include <QVariant>
#include <QWidget>

#include <cstdlib>

void ApplyDesignFontHeight(QWidget& Widget)
{
    const QVariant Height = Widget.property("FontHeight");
    if (!Height.isValid() || Height.toInt() == 0)
        return;
    QFont Font = Widget.font();
    // -11 gives 11 pixels; Qt rejects sizes of 0 or below.
    Font.setPixelSize(std::abs(Height.toInt()));
    Widget.setFont(Font);
}

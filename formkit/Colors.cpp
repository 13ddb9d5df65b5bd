/*
 * Converts between TColor, with red in its lowest byte, and QColor.
 */
#include "Colors.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

QColor ToQColor(TColor Color)
{
    switch (Color) {
    case clBtnFace:
        return QApplication::palette().color(QPalette::Button);
    case clWindowText:
        return QApplication::palette().color(QPalette::WindowText);
    default:
        // clLime, 0x0000FF00, gives red 0, green 255, blue 0.
        return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                      static_cast<int>((Color >> 16) & 0xFF));
    }
}

TColor ToTColor(const QColor& Color)
{
    // A system colour does not survive the round trip: its palette value comes back, not its
    // index.
    return static_cast<TColor>(static_cast<std::uint32_t>(Color.red()) |
                               static_cast<std::uint32_t>(Color.green()) << 8 |
                               static_cast<std::uint32_t>(Color.blue()) << 16);
}

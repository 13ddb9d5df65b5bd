#pragma once

#include <cstdint>

class QColor;

// A colour as window descriptions store it: 0x00BBGGRR for a fixed colour;
// with the top bit set, the index of one of the system's colours.
enum TColor : std::uint32_t {
    clLime = 0x0000FF00,
    clSilver = 0x00C0C0C0,
    clWindowText = 0x80000008,
    clBtnFace = 0x8000000F,
};

// System colours are read from the application's palette at each call.
QColor ToQColor(TColor Color);
TColor ToTColor(const QColor& Color);

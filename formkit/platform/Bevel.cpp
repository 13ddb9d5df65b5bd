/*
 * Maps the widget's rectangle to device pixels, rounds its edges there, and fills four strips
 * through the inverse transform.
 */
#include "platform/Bevel.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

void DrawRaisedBevel(QWidget& Widget)
{
    QPainter Painter(&Widget);
    const QTransform ToScreen = Painter.deviceTransform();
    const QRectF OnScreen = ToScreen.mapRect(QRectF(Widget.rect()));
    const int Left = qRound(OnScreen.left());
    const int Top = qRound(OnScreen.top());
    const int Right = qRound(OnScreen.right());
    const int Bottom = qRound(OnScreen.bottom());
    // A scale of 1.5 gives a line of 2 pixels; the minimum of 1 keeps it visible at small scales.
    const int Line = std::max(1, int(std::lround(ToScreen.m11())));
    const QTransform FromScreen = ToScreen.inverted();
    const auto Fill = [&](int X, int Y, int Width, int Height, QPalette::ColorRole Role) {
        Painter.fillRect(FromScreen.mapRect(QRectF(X, Y, Width, Height)), Widget.palette().color(Role));
    };
    Fill(Left, Top, Right - Left, Line, QPalette::Light);
    Fill(Left, Top, Line, Bottom - Top, QPalette::Light);
    // Dark is drawn last and so takes the top right and bottom left corners.
    Fill(Left, Bottom - Line, Right - Left, Line, QPalette::Dark);
    Fill(Right - Line, Top, Line, Bottom - Top, QPalette::Dark);
}

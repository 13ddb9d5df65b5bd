#include "TPanel.h"

#include <QPainter>

#include <cmath>

TPanel::TPanel(QWidget* Parent) : QLabel(Parent), TControl(*this, "text")
{
    // The bevel is drawn here, not by the frame: room for it stays.
    setContentsMargins(1, 1, 1, 1);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
}

// At a fractional scale the frame's one-pixel lines fall between the
// screen's pixels, and a place whose edge ends halfway into one loses its
// line there. The bevel is laid on whole screen pixels, on the edges the
// toolkit clips a place's painting to (rounded to the nearest), each line as
// wide as one design pixel, rounded.
void TPanel::paintEvent(QPaintEvent* Event)
{
    QLabel::paintEvent(Event);
    QPainter Painter(this);
    const QTransform ToScreen = Painter.deviceTransform();
    const QRectF OnScreen = ToScreen.mapRect(QRectF(rect()));
    const int Left = qRound(OnScreen.left());
    const int Top = qRound(OnScreen.top());
    const int Right = qRound(OnScreen.right());
    const int Bottom = qRound(OnScreen.bottom());
    const int Line = std::max(1, int(std::lround(ToScreen.m11())));
    const QTransform FromScreen = ToScreen.inverted();
    const auto Fill = [&](int X, int Y, int Width, int Height, QPalette::ColorRole Role) {
        Painter.fillRect(FromScreen.mapRect(QRectF(X, Y, Width, Height)), palette().color(Role));
    };
    Fill(Left, Top, Right - Left, Line, QPalette::Light);
    Fill(Left, Top, Line, Bottom - Top, QPalette::Light);
    Fill(Left, Bottom - Line, Right - Left, Line, QPalette::Dark);
    Fill(Right - Line, Top, Line, Bottom - Top, QPalette::Dark);
}

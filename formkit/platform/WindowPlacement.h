#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWindow;

// The wanted place holds wherever the whole window, Outer with its frame,
// fits the free area of the screen it lands on; on a smaller screen the
// window moves as little as it can, keeping its title bar and what must show
// up to Needed (the right edge of its buttons) in view.
QPoint PlaceOnScreen(QPoint Wanted, QSize Outer, int Needed);

// The designed size includes the frame, which the window manager reports
// only once it has decorated the window, and the command line's -geometry
// comes in as the window is first shown: the window is fitted to both once
// both are known.
class OuterSizeFit {
public:
    // The designed size, as the window's description is read.
    void SetOuterSize(QSize Outer) { FOuterSize = Outer; }
    QSize OuterSize() const { return FOuterSize; }

    // Tell it of the window's first show and of each move, with what must
    // show (see PlaceOnScreen).
    void Shown(QWindow& Window, int Needed);
    void Moved(QWindow& Window, int Needed);

private:
    void Fit(QWindow& Window, int Needed);

    QSize FOuterSize;
    // Where the frame was asked to go, and the size asked for, as the window
    // was first shown: the design's place, or the command line's -geometry.
    std::optional<QRect> FAsked;
    bool FFitted = false;
};

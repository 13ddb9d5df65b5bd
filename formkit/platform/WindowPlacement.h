#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QScreen;
class QWindow;

// The wanted place holds wherever the whole window, Outer with its frame,
// fits the free area of Screen; on a smaller screen the window moves as
// little as it can, keeping its title bar and what must show up to Needed
// (the right edge of its buttons) in view.
QPoint PlaceOnScreen(QPoint Wanted, QSize Outer, int Needed, const QScreen* Screen);

// The screen the command line's -geometry places the window on, the primary
// one where it places it on none. Qt maps each window's places to the
// screens' pixels with the factor of the screen the window is on, and
// -geometry comes in those pixels: the window fits and is placed on it.
QScreen* ScreenAsked();

// The designed size includes the frame, which the window manager reports
// only once it has decorated the window, and the command line's -geometry
// comes in as the window is first shown: the window is fitted to both once
// both are known. What -geometry leaves, place or size, is the design's.
class OuterSizeFit : public QObject {
public:
    // The designed size, as the window's description is read.
    void SetOuterSize(QSize Outer) { FOuterSize = Outer; }
    QSize OuterSize() const { return FOuterSize; }

    // Tell it of the window's first show, with the frame's place before it,
    // and of each move, with what must show (see PlaceOnScreen).
    void Shown(QWindow& Window, QPoint Placed, int Needed);
    void Moved(QWindow& Window, int Needed);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Fit(QWindow& Window, int Needed);

    QSize FOuterSize;
    // Where the frame was asked to go, and the size asked for, as the window
    // was first shown: the design's place, or the command line's -geometry.
    std::optional<QRect> FAsked;
    // The axes along which -geometry gave the size.
    Qt::Orientations FSizeAsked;
    int FNeeded = 0;
    // The screen the window was asked onto: the screens' places, each at its
    // own factor, can overlap.
    const QScreen* FScreen = nullptr;
    // The frame's places before the fit: where Qt put it, and where it was
    // sent until its frame was known.
    std::vector<QPoint> FPassed;
    // Once fitted: the frame's place and the client's size, and the client's
    // geometry last asked of Qt.
    std::optional<QRect> FFitted;
    QRect FFitRequest;
    int FFitRetries = 2;
};

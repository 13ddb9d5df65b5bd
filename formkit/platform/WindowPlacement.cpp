#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// One axis of placing a window of Size at Designed within [First, First +
// Room): where it fits, it keeps its place or moves just enough to show whole;
// where it does not, its start (the title bar, its left edge) stays on the
// screen, shifted back only to show Needed, the far edge of what must show.
int PlaceAxis(int Designed, int Size, int First, int Room, int Needed)
{
    if (Size <= Room)
        return std::clamp(Designed, First, First + Room - Size);
    return First - std::clamp(Needed - Room, 0, Size - Room);
}

} // namespace

QPoint PlaceOnScreen(QPoint Wanted, QSize Outer, int Needed)
{
    const QScreen* Target = QGuiApplication::screenAt(Wanted);
    if (!Target)
        Target = QGuiApplication::primaryScreen();
    const QRect Room = Target ? Target->availableGeometry() : QRect();
    if (Room.isEmpty())
        return Wanted;
    // At a fractional scale the frame's edges round outwards, by up to a
    // design pixel.
    if (const double Scale = Target->devicePixelRatio(); Scale != std::floor(Scale))
        Outer += QSize(1, 1);
    return {PlaceAxis(Wanted.x(), Outer.width(), Room.left(), Room.width(), Needed),
            PlaceAxis(Wanted.y(), Outer.height(), Room.top(), Room.height(), 0)};
}

// Qt applies the command line's -geometry as it shows the first window: only
// then is it known where the window was asked to go.
void OuterSizeFit::Shown(QWindow& Window, int Needed)
{
    if (FAsked)
        return;
    FAsked = QRect(Window.framePosition(), Window.size());
    Fit(Window, Needed);
}

void OuterSizeFit::Moved(QWindow& Window, int Needed)
{
    Fit(Window, Needed);
}

// The window's position the window manager reports before it has decorated
// the window may be one it passed through on the way, so the frame is sent
// again to the place asked for.
void OuterSizeFit::Fit(QWindow& Window, int Needed)
{
    if (FFitted || !FAsked || FOuterSize.isEmpty())
        return;
    // While the window manager takes the window in, Qt may read the frame's
    // margins off a frame that is not yet the window's (negative), or off its
    // wrong corner, where their sums hold.
    const QMargins Frame = Window.frameMargins();
    if (Frame.isNull() || std::min({Frame.left(), Frame.top(), Frame.right(), Frame.bottom()}) < 0)
        return;
    FFitted = true;
    // A size given with -geometry is the client area's, as X11 has it.
    const QSize Client = FAsked->size() == FOuterSize ? FOuterSize.shrunkBy(Frame) : FAsked->size();
    Window.resize(Client);
    Window.setFramePosition(PlaceOnScreen(FAsked->topLeft(), Client.grownBy(Frame), Needed));
}

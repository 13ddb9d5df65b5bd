#include "platform/WindowPlacement.h"

#include "platform/GeometryOption.h"

#include <QEvent>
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
// then is it known where the window was asked to go. A size it applies moves
// the client area to where the frame was to go.
void OuterSizeFit::Shown(QWindow& Window, QPoint Placed, int Needed)
{
    if (FAsked)
        return;
    const TGeometryAsked Asked = GeometryAsked();
    const QPoint Shown = Window.framePosition();
    FAsked = QRect(QPoint(Asked.Left ? Shown.x() : Placed.x(), Asked.Top ? Shown.y() : Placed.y()), Window.size());
    FSizeAsked.setFlag(Qt::Horizontal, Asked.Width);
    FSizeAsked.setFlag(Qt::Vertical, Asked.Height);
    FNeeded = Needed;
    Window.installEventFilter(this);
    Fit(Window, Needed);
}

// A window that the window manager frames where it stands does not move: it
// learns its frame by the time it is first exposed.
bool OuterSizeFit::eventFilter(QObject* Watched, QEvent* Event)
{
    if (auto* Window = qobject_cast<QWindow*>(Watched); Window && Event->type() == QEvent::Expose)
        Fit(*Window, FNeeded);
    return QObject::eventFilter(Watched, Event);
}

// Qt and the window manager may each take a place asked for as the frame's
// or as the client's, and not always alike: where the window lands
// elsewhere, it is asked again, off by as much as it missed.
void OuterSizeFit::Moved(QWindow& Window, int Needed)
{
    Fit(Window, Needed);
    if (!FFitted || FFitRetries <= 0)
        return;
    const QPoint Missed = FFitted->topLeft() - Window.framePosition();
    if (Missed.isNull())
        return;
    --FFitRetries;
    FFitRequest.translate(Missed);
    Window.setGeometry(FFitRequest);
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
    Window.removeEventFilter(this);
    // A size given with -geometry is the client area's, as X11 has it.
    const QSize Designed = FOuterSize.shrunkBy(Frame);
    const QSize Client(FSizeAsked & Qt::Horizontal ? FAsked->width() : Designed.width(),
                       FSizeAsked & Qt::Vertical ? FAsked->height() : Designed.height());
    // The client's place, not the frame's: a size that -geometry applied has
    // left Qt placing the client, and a frame place then goes unheard.
    const QPoint FramePlace = PlaceOnScreen(FAsked->topLeft(), Client.grownBy(Frame), Needed);
    FFitted = QRect(FramePlace, Client);
    FFitRequest = QRect(FramePlace + QPoint(Frame.left(), Frame.top()), Client);
    Window.setGeometry(FFitRequest);
}

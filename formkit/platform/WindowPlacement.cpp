#include "platform/WindowPlacement.h"

#include "platform/GeometryOption.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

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

// A place in the screens' own pixels, in those the windows on Screen are
// placed in.
QPoint OnScreen(QPoint Pixels, const QScreen* Screen)
{
    return Screen ? QHighDpi::fromNativePixels(Pixels, Screen) : Pixels;
}

} // namespace

QPoint PlaceOnScreen(QPoint Wanted, QSize Outer, int Needed, const QScreen* Screen)
{
    const QRect Room = Screen ? Screen->availableGeometry() : QRect();
    if (Room.isEmpty())
        return Wanted;
    // Above a factor of 1 the frame's edges, in whole screen pixels, round
    // outwards from the window's, by up to a design pixel.
    if (Screen->devicePixelRatio() != 1)
        Outer += QSize(1, 1);
    return {PlaceAxis(Wanted.x(), Outer.width(), Room.left(), Room.width(), Needed),
            PlaceAxis(Wanted.y(), Outer.height(), Room.top(), Room.height(), 0)};
}

QScreen* ScreenAsked()
{
    QScreen* Primary = QGuiApplication::primaryScreen();
    const TGeometryAsked Asked = GeometryAsked();
    if (!Primary || (!Asked.Left && !Asked.Top))
        return Primary;
    const QPoint Origin = Primary->handle()->geometry().topLeft();
    const QPoint Place(Asked.Left ? Asked.Place.x() : Origin.x(), Asked.Top ? Asked.Place.y() : Origin.y());
    for (QScreen* Screen : QGuiApplication::screens())
        if (Screen->handle()->geometry().contains(Place))
            return Screen;
    return Primary;
}

// Qt applies the command line's -geometry as it shows the first window: only
// then is it known where the window was asked to go. A size it applies moves
// the client area to where the frame was to go.
void OuterSizeFit::Shown(QWindow& Window, QPoint Placed, int Needed)
{
    if (FAsked)
        return;
    const TGeometryAsked Asked = GeometryAsked();
    FScreen = ScreenAsked();
    // Qt took the place given in the screen's pixels for one in its own.
    FPassed.push_back(Window.framePosition());
    const QPoint Shown = OnScreen(Window.framePosition(), FScreen);
    FAsked = QRect(QPoint(Asked.Left ? Shown.x() : Placed.x(), Asked.Top ? Shown.y() : Placed.y()), Window.size());
    FSizeAsked.setFlag(Qt::Horizontal, Asked.Width);
    FSizeAsked.setFlag(Qt::Vertical, Asked.Height);
    FNeeded = Needed;
    Window.installEventFilter(this);
    Fit(Window, Needed);
    // Until a window manager frames the window, if one ever does, it goes
    // where it was asked as if it had no frame.
    if (FFitted || (!Asked.Left && !Asked.Top))
        return;
    const QSize Outer(FSizeAsked & Qt::Horizontal ? FAsked->width() : FOuterSize.width(),
                      FSizeAsked & Qt::Vertical ? FAsked->height() : FOuterSize.height());
    if (const QPoint Unframed = PlaceOnScreen(FAsked->topLeft(), Outer, Needed, FScreen);
        Unframed != Window.framePosition()) {
        FPassed.push_back(Unframed);
        Window.setFramePosition(Unframed);
    }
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
// elsewhere, it is asked again, off by as much as it missed. A report of a
// place it was sent to before the fit is one a loaded machine delivers late.
void OuterSizeFit::Moved(QWindow& Window, int Needed)
{
    Fit(Window, Needed);
    if (!FFitted || FFitRetries <= 0 || Window.screen() != FScreen)
        return;
    const QPoint Missed = FFitted->topLeft() - Window.framePosition();
    if (Missed.isNull() || std::ranges::find(FPassed, Window.framePosition()) != FPassed.end())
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
    // Qt gives the frame's margins in the factor of the screen it has the
    // window on, which may be another for a while as the window manager
    // takes the window in.
    if (FFitted || !FAsked || FOuterSize.isEmpty() || Window.screen() != FScreen)
        return;
    // While the window manager takes the window in, Qt may read the frame's
    // margins off a frame that is not yet the window's (negative), or off its
    // wrong corner, where their sums hold.
    const QMargins Frame = Window.frameMargins();
    if (Frame.isNull() || std::min({Frame.left(), Frame.top(), Frame.right(), Frame.bottom()}) < 0)
        return;
    Window.removeEventFilter(this);
    // Above a factor of 1 each margin is rounded on its own, and a margin
    // read off the wrong corner rounds the sums wrong: what the frame takes
    // is rounded up whole from the screen's pixels, so that it never sticks
    // out.
    const QMargins Pixels = Window.handle()->frameMargins();
    const double Factor = QHighDpiScaling::factor(&Window);
    const QSize FrameSize(int(std::ceil((Pixels.left() + Pixels.right()) / Factor)),
                          int(std::ceil((Pixels.top() + Pixels.bottom()) / Factor)));
    // A size given with -geometry is the client area's, as X11 has it.
    const QSize Designed = FOuterSize - FrameSize;
    const QSize Client(FSizeAsked & Qt::Horizontal ? FAsked->width() : Designed.width(),
                       FSizeAsked & Qt::Vertical ? FAsked->height() : Designed.height());
    // The client's place, not the frame's: a size that -geometry applied has
    // left Qt placing the client, and a frame place then goes unheard.
    const QPoint FramePlace = PlaceOnScreen(FAsked->topLeft(), Client + FrameSize, Needed, FScreen);
    FFitted = QRect(FramePlace, Client);
    FFitRequest = QRect(FramePlace + QPoint(Frame.left(), Frame.top()), Client);
    Window.setGeometry(FFitRequest);
}

#include "TForm.h"

#include "TButton.h"
#include "platform/DesignFont.h"
#include "platform/ScreenScale.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Assistive technology meets a window as a frame, as it meets any
// application's main window.
QAccessibleInterface* AccessibleForm(const QString&, QObject* Object)
{
    auto* Form = dynamic_cast<TForm*>(Object);
    return Form && Form->isWindow() ? new QAccessibleWidget(Form, QAccessible::Window) : nullptr;
}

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

TForm::TForm(TComponent* AOwner) : TComponent(AOwner)
{
    static const bool Installed = (QAccessible::installFactory(AccessibleForm), true);
    (void)Installed;
}

void TForm::Loaded(const TEventHandlers& Published)
{
    ApplyDesignFontHeight(*this);
    FOuterSize = size();
    FitScaleToScreen(FOuterSize);
    for (TComponent* Owned : Components())
        Owned->Loaded(Published);
    ChooseFaceThatFits(*this);
    // The description places the window with dynamic properties: a form's own
    // geometry keeps only its size. The place is relative to the primary
    // screen, where the design's platform has its desktop's origin.
    const QVariant Left = property("Left");
    const QVariant Top = property("Top");
    const QScreen* Primary = QGuiApplication::primaryScreen();
    if (Left.isValid() && Top.isValid())
        move(PlaceOnScreen(QPoint(Left.toInt(), Top.toInt()) + (Primary ? Primary->geometry().topLeft() : QPoint()),
                           FOuterSize));
}

// The wanted place holds wherever the whole window fits the free area of the
// screen it lands on; on a smaller screen the window moves as little as it
// can, keeping its title bar and its buttons in view.
QPoint TForm::PlaceOnScreen(QPoint Wanted, QSize Outer) const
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
    QRect Buttons;
    for (TComponent* Owned : Components())
        if (auto* Button = dynamic_cast<TButton*>(Owned))
            Buttons |= Button->geometry();
    return {PlaceAxis(Wanted.x(), Outer.width(), Room.left(), Room.width(), Buttons.right() + 1),
            PlaceAxis(Wanted.y(), Outer.height(), Room.top(), Room.height(), 0)};
}

void TForm::HandlersReturned()
{
    if (std::exchange(FCloseRequested, false))
        close();
}

void TForm::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::PaletteChange)
        return;
    for (TComponent* Owned : Components())
        if (auto* Control = dynamic_cast<TControl*>(Owned))
            Control->PaletteChanged();
}

void TForm::closeEvent(QCloseEvent* Event)
{
    // A handler that is waiting still uses this window: it closes once the
    // last one has returned.
    if (HandlerNesting::Running()) {
        FCloseRequested = true;
        Event->ignore();
        return;
    }
    QWidget::closeEvent(Event);
}

// The toolkit applies the command line's -geometry as it shows the first
// window: only then is it known where the window was asked to go.
void TForm::setVisible(bool Visible)
{
    QWidget::setVisible(Visible);
    if (!Visible || FAsked || !windowHandle())
        return;
    FAsked = QRect(windowHandle()->framePosition(), windowHandle()->size());
    FitOuterSize();
}

void TForm::moveEvent(QMoveEvent* Event)
{
    QWidget::moveEvent(Event);
    FitOuterSize();
}

// The designed size includes the frame. The window manager reports the frame
// only once it has decorated the window, which may come after the first show;
// the window's position it reports meanwhile may be one it passed through on
// the way, so the frame is sent again to the place asked for.
void TForm::FitOuterSize()
{
    if (FOuterSizeFitted || !FAsked || FOuterSize.isEmpty() || !windowHandle())
        return;
    // While the window manager takes the window in, the toolkit may read the
    // frame's margins off a frame that is not yet the window's (negative), or
    // off its wrong corner, where their sums hold.
    const QMargins Frame = windowHandle()->frameMargins();
    if (Frame.isNull() || std::min({Frame.left(), Frame.top(), Frame.right(), Frame.bottom()}) < 0)
        return;
    FOuterSizeFitted = true;
    // A size given with -geometry is the client area's, as X11 has it.
    const QSize Client = FAsked->size() == FOuterSize ? FOuterSize.shrunkBy(Frame) : FAsked->size();
    windowHandle()->resize(Client);
    windowHandle()->setFramePosition(PlaceOnScreen(FAsked->topLeft(), Client.grownBy(Frame)));
}

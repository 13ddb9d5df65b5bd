#include "TForm.h"

#include "DesignFont.h"
#include "TApplication.h"
#include "TButton.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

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
    for (TComponent* Owned : Components())
        Owned->Loaded(Published);
    // The description places the window with dynamic properties: a form's own
    // geometry keeps only its size.
    const QVariant Left = property("Left");
    const QVariant Top = property("Top");
    if (Left.isValid() && Top.isValid())
        PlaceOnScreen({Left.toInt(), Top.toInt()});
}

// The designed place holds wherever the whole window fits the screen's free
// area; on a smaller screen the window moves as little as it can, keeping its
// title bar and its buttons in view.
void TForm::PlaceOnScreen(QPoint Designed)
{
    const QRect Room = screen() ? screen()->availableGeometry() : QRect();
    if (Room.isEmpty()) {
        move(Designed);
        return;
    }
    QRect Buttons;
    for (TComponent* Owned : Components())
        if (auto* Button = dynamic_cast<TButton*>(Owned))
            Buttons |= Button->geometry();
    move(PlaceAxis(Designed.x(), FOuterSize.width(), Room.left(), Room.width(), Buttons.right() + 1),
         PlaceAxis(Designed.y(), FOuterSize.height(), Room.top(), Room.height(), 0));
}

void TForm::HandleEvent(const TNotifyEvent& Handler, TObject* Sender)
{
    Application->HandleEvent(Handler, Sender);
}

void TForm::CloseIfRequested()
{
    if (std::exchange(FCloseRequested, false))
        close();
}

void TForm::SetButtonsTakeClicks(bool Value)
{
    for (TComponent* Owned : Components())
        if (auto* Button = dynamic_cast<TButton*>(Owned))
            Button->SetTakesClicks(Value);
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
    if (Application && Application->HandlerRunning()) {
        FCloseRequested = true;
        Event->ignore();
        return;
    }
    QWidget::closeEvent(Event);
}

void TForm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    FitOuterSize();
}

void TForm::moveEvent(QMoveEvent* Event)
{
    QWidget::moveEvent(Event);
    FitOuterSize();
}

// The designed size includes the frame. The window manager reports the frame
// only once it has decorated the window, which may come after the first show.
void TForm::FitOuterSize()
{
    if (FOuterSizeFitted || FOuterSize.isEmpty() || !windowHandle())
        return;
    const QMargins Frame = windowHandle()->frameMargins();
    if (Frame.isNull())
        return;
    FOuterSizeFitted = true;
    resize(FOuterSize.shrunkBy(Frame));
}

#include "TForm.h"

#include "TButton.h"
#include "platform/DesignFont.h"
#include "platform/LayoutScale.h"
#include "platform/ScreenScale.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRole.h"

#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

TForm::TForm(TComponent* AOwner) : TComponent(AOwner), FOuterSizeFit(std::make_unique<OuterSizeFit>())
{
    PresentAsFrame<TForm>();
}

// Defined here because deleting OuterSizeFit needs its full type, which the header only declares.
TForm::~TForm() = default;

void TForm::Loaded(const TEventHandlers& Published)
{
    ApplyDesignFontHeight(*this);
    FOuterSizeFit->SetOuterSize(size());
    QScreen* Screen = ScreenAsked();
    const double LaidOutAt = FitScaleToScreen(FOuterSizeFit->OuterSize(), Screen);
    for (TComponent* Owned : Components())
        Owned->Loaded(Published);
    if (LaidOutAt != 1) {
        LayOutAtScale(*this, LaidOutAt);
        FOuterSizeFit->SetOuterSize(size());
    }
    ChooseFittingFace(*this);
    // The description places the window with dynamic properties: a form's own
    // geometry keeps only its size. The place is relative to the screen the
    // window opens on, where the design's platform has its desktop's origin:
    // the primary one, unless -geometry places the window on another.
    setScreen(Screen);
    const QVariant Left = property("Left");
    const QVariant Top = property("Top");
    if (Left.isValid() && Top.isValid())
        move(PlaceOnScreen(QPoint(Left.toInt(), Top.toInt()) * LaidOutAt +
                               (Screen ? Screen->geometry().topLeft() : QPoint()),
                           FOuterSizeFit->OuterSize(), ButtonsRight(), Screen));
}

int TForm::ButtonsRight() const
{
    QRect Buttons;
    for (TComponent* Owned : Components())
        if (auto* Button = dynamic_cast<TButton*>(Owned))
            Buttons |= Button->geometry();
    // QRect's right() is the last pixel inside: a button at 10, 75 wide, gives 84 and so 85 here.
    // With no buttons the empty rectangle gives 0.
    return Buttons.right() + 1;
}

void TForm::HandlersReturned()
{
    // The flag is cleared before closing, as close() comes back through closeEvent, which may set
    // it again.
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

void TForm::setVisible(bool Visible)
{
    // Read before the window shows, since showing it may move it.
    const QPoint Placed = pos();
    QWidget::setVisible(Visible);
    if (Visible && windowHandle())
        FOuterSizeFit->Shown(*windowHandle(), Placed, ButtonsRight());
}

void TForm::moveEvent(QMoveEvent* Event)
{
    QWidget::moveEvent(Event);
    // There is no window handle until the native window exists, so earlier moves are not passed
    // on.
    if (windowHandle())
        FOuterSizeFit->Moved(*windowHandle(), ButtonsRight());
}

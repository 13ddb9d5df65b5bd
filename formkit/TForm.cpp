#include "TForm.h"

#include "TApplication.h"

#include <QCloseEvent>
#include <QWindow>

TForm::TForm(TComponent* AOwner) : TComponent(AOwner) {}

void TForm::Loaded(const TEventHandlers& Published)
{
    // The description places the window with dynamic properties: a form's own
    // geometry keeps only its size.
    const QVariant Left = property("Left");
    const QVariant Top = property("Top");
    if (Left.isValid() && Top.isValid())
        move(Left.toInt(), Top.toInt());
    FOuterSize = size();
    for (TComponent* Owned : Components())
        Owned->Loaded(Published);
}

void TForm::CloseIfRequested()
{
    if (std::exchange(FCloseRequested, false))
        close();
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

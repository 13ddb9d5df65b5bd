#pragma once

#include "TComponent.h"

#include <QWidget>

// A window read from a stored description. The derived window creates its
// controls from the description, then calls Loaded with the handlers that the
// description's events name.
class TForm : public QWidget, public TComponent {
public:
    explicit TForm(TComponent* AOwner);

    void Loaded(const TEventHandlers& Published) override;

    // Runs a handler of one of the window's controls, as the application runs
    // every handler.
    void HandleEvent(const TNotifyEvent& Handler, TObject* Sender);

    // Closes the window if a close was asked for while a handler was running.
    void CloseIfRequested();

    // Whether the window's buttons take clicks (see TButton::SetTakesClicks).
    void SetButtonsTakeClicks(bool Value);

protected:
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;

private:
    void PlaceOnScreen(QPoint Designed);
    void FitOuterSize();

    QSize FOuterSize;
    bool FOuterSizeFitted = false;
    bool FCloseRequested = false;
};

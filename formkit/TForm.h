#pragma once

#include "HandlerNesting.h"
#include "TComponent.h"

#include <QWidget>

#include <optional>

// A window read from a stored description. The derived window creates its
// controls from the description, then calls Loaded with the handlers that the
// description's events name.
class TForm : public QWidget, public TComponent, private HandlerNesting::Watcher {
    Q_OBJECT

public:
    explicit TForm(TComponent* AOwner);

    void Loaded(const TEventHandlers& Published) override;

    void setVisible(bool Visible) override;

protected:
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;

private:
    // Closes the window if a close was asked for while a handler was running.
    void HandlersReturned() override;

    QPoint PlaceOnScreen(QPoint Wanted, QSize Outer) const;
    void FitOuterSize();

    QSize FOuterSize;
    // Where the frame was asked to go, and the size asked for, as the window
    // was first shown: the design's place, or the command line's -geometry.
    std::optional<QRect> FAsked;
    bool FOuterSizeFitted = false;
    bool FCloseRequested = false;
};

#pragma once

#include "HandlerNesting.h"
#include "TComponent.h"

#include <QWidget>

#include <memory>

class OuterSizeFit;

// A window read from a stored description. The derived window creates its
// controls from the description, then calls Loaded with the handlers that the
// description's events name.
class TForm : public QWidget, public TComponent, private HandlerNesting::Watcher {
    Q_OBJECT

public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    void Loaded(const TEventHandlers& Published) override;

    void setVisible(bool Visible) override;

protected:
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;

private:
    // Closes the window if a close was asked for while a handler was running.
    void HandlersReturned() override;

    // The right edge of the window's buttons, which must show.
    int ButtonsRight() const;

    std::unique_ptr<OuterSizeFit> FOuterSizeFit;
    bool FCloseRequested = false;
};

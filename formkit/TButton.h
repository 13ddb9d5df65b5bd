#pragma once

#include "HandlerNesting.h"
#include "TControl.h"

#include <QPushButton>

// A push button whose click runs OnClick. The window description names the
// handler in the button's dynamic property "OnClick". Space, Return and Enter
// click it while it has the focus, once for each time they are pressed: a
// held key's repeats never click.
class TButton : public QPushButton, public TControl, private HandlerNesting::Watcher {
    Q_OBJECT

public:
    explicit TButton(QWidget* Parent = nullptr);

    TNotifyEvent OnClick;

    void Loaded(const TEventHandlers& Published) override;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    // At the nesting limit a click cannot start a handler: the button looks
    // disabled, and keeps the focus it had for when it can again.
    void NestingLimitReached(bool Reached) override;

    bool FHadFocus = false;
    // The clicking key that is down, from its press to its release; 0 for
    // none.
    int FHeldKey = 0;
};

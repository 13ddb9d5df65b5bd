#pragma once

#include "HandlerNesting.h"
#include "TControl.h"

#include <QPushButton>
#include <QSet>

// A push button whose click runs OnClick. The window description names the
// handler in the button's dynamic property "OnClick". Space, Return and Enter
// click it while it has the focus, once for each time they are pressed: a
// held key's repeats never click, nor a key pressed before the button had the
// focus. A press through assistive technology clicks it once, at once.
class TButton : public QPushButton, public TControl, private HandlerNesting::Watcher {
    Q_OBJECT

public:
    explicit TButton(QWidget* Parent = nullptr);

    TNotifyEvent OnClick;

    void Loaded(const TEventHandlers& Published) override;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    // At the nesting limit a click cannot start a handler: the button looks
    // disabled, and keeps the focus it had for when it can again.
    void NestingLimitReached(bool Reached) override;
    void Click();

    friend class AccessibleButton;

    bool FHadFocus = false;
    // The clicking keys that are down, each from its press to its release.
    QSet<int> FPressed;
    // The keys, by native scan code, that were down as the button took the
    // focus, until they come up.
    QSet<quint32> FDownBeforeFocus;
    bool FMouseDown = false;
};

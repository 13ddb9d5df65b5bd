#pragma once

#include "TControl.h"

#include <QPushButton>

// A push button whose click runs OnClick. The window description names the
// handler in the button's dynamic property "OnClick".
class TButton : public QPushButton, public TControl {
public:
    explicit TButton(QWidget* Parent = nullptr);

    TNotifyEvent OnClick;

    void Loaded(const TEventHandlers& Published) override;

protected:
    QString Text() const override;
    void SetText(const QString& Value) override;
};

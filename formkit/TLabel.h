#pragma once

#include "TControl.h"

#include <QLabel>

// A caption that sizes itself to its text, keeping its top left corner, and
// shows its parent's background. A new caption is announced to assistive
// technology.
class TLabel : public QLabel, public TControl {
    Q_OBJECT

public:
    explicit TLabel(QWidget* Parent = nullptr);

    void Loaded(const TEventHandlers& Published) override;

protected:
    void CaptionChanged() override;
};

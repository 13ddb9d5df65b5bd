#pragma once

#include "TControl.h"

#include <QLabel>

// A caption that sizes itself to its text, keeping its top left corner, and
// shows its parent's background. Each caption set is told to assistive
// technology, the text it had too.
class TLabel : public QLabel, public TControl {
    Q_OBJECT

public:
    explicit TLabel(QWidget* Parent = nullptr);

    void Loaded(const TEventHandlers& Published) override;

protected:
    void CaptionSet(bool Changed) override;
};

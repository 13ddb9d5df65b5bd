#pragma once

#include "TControl.h"

#include <QLabel>

// A place for a caption: raised bevel one pixel wide, caption centred, plain
// text only.
class TPanel : public QLabel, public TControl {
public:
    explicit TPanel(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};

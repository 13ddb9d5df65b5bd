#pragma once

#include "TControl.h"

#include <QLabel>

// A place for a caption: raised bevel one pixel wide, caption centred, plain
// text only.
class TPanel : public QLabel, public TControl {
    Q_OBJECT

public:
    explicit TPanel(QWidget* Parent = nullptr);
};

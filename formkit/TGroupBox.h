#pragma once

#include "TControl.h"

#include <QGroupBox>

// A framed box whose whole inside shows its colour: the style's own shading
// of the framed area is painted over.
class TGroupBox : public QGroupBox, public TControl {
public:
    explicit TGroupBox(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};

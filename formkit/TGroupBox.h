#pragma once

#include "TControl.h"

#include <QGroupBox>

// A framed box whose whole inside shows its colour: where the style shades
// the area its frame encloses, the box's own colour is painted over it.
class TGroupBox : public QGroupBox, public TControl {
    Q_OBJECT

public:
    explicit TGroupBox(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    QRect InsideTheFrame() const;

    // The box repaints with every word the rhyme shows: where the frame runs
    // is found once for each size and style.
    mutable QRect FInside;
    mutable QSize FInsideFor;
};

#pragma once

#include "TControl.h"

#include <QLabel>

// A place for a caption: raised bevel one pixel wide, caption centred, plain
// text only. A shown panel in a colour of its own stands out from its
// neighbours: assistive technology hears it as selected, each time it takes
// such a colour, and hears it leave when it is hidden.
class TPanel : public QLabel, public TControl {
    Q_OBJECT

public:
    explicit TPanel(QWidget* Parent = nullptr);

    bool StandsOut() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void ColorChanged() override;
    void VisibilityChanged() override;

private:
    // Whether assistive technology was last told that the panel stands out.
    bool FToldStandsOut = false;
};

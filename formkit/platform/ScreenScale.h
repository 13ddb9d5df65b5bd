#pragma once

class QScreen;
class QSize;

// Qt draws every window at a scale (QT_SCALE_FACTOR, or the
// desktop's own): one design pixel is that many of the screen's.

// Where no usable window of OuterSize can be drawn at Screen's scale, says
// why in one line and ends the program with a failure status; where the
// window would not fit the screen's free area whole, scales every window
// down, in quarter steps, until it does. Returns the scale that the
// window must lay itself out at (see LayOutAtScale): a scale below 1, which
// Qt then leaves to it; 1 where Qt draws the scale. Called
// before the window is first shown.
double FitScaleToScreen(QSize OuterSize, QScreen* Screen);

// Draws every window on Screen at Scale from now on; for windows not yet
// shown.
void SetWindowScale(double Scale, QScreen& Screen);

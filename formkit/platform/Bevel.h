#pragma once

class QWidget;

// Draws a raised bevel one design pixel wide round Widget, from inside its
// paint event. At a fractional scale the frame's one-pixel lines fall
// between the screen's pixels, and a place whose edge ends halfway into one
// loses its line there: the bevel is laid on whole screen pixels, on the
// edges Qt clips a widget's painting to (rounded to the nearest), each line
// as wide as one design pixel, rounded.
void DrawRaisedBevel(QWidget& Widget);

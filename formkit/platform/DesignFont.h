#pragma once

class QWidget;

// The design's face is an old Windows bitmap font that Wine and Linux
// desktops lack: a sans-serif face stands in at the same pixel height.
void SubstituteDesignFace();

// Window descriptions give a font's height in pixels, as the design has it,
// in the dynamic property "FontHeight": negative, the character height, as
// in -11. The font's point size beside it is what Designer shows.
void ApplyDesignFontHeight(QWidget& Widget);

// The design's face is seldom installed, and the faces that stand in for it
// are not always: where the face found does not fit the window's text in its
// boxes, takes an installed face that does, or says on standard error which
// faces are missing. Says too where no face can draw the text at all.
void ChooseFittingFace(QWidget& Window);

#pragma once

class QWidget;

// Window descriptions give a font's height in pixels, as the design has it,
// in the dynamic property "FontHeight": negative, the character height, as
// in -11. The font's point size beside it is what Designer shows.
void ApplyDesignFontHeight(QWidget& Widget);

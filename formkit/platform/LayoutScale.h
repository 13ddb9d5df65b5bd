#pragma once

class QWidget;

// Draws a window smaller than designed by laying it out smaller: every
// control's place and size, and every font's pixel height, times Scale (below
// 1), on a window that Qt itself draws at one screen pixel per
// design pixel.
// Called once the window's controls have their designed places and fonts.
void LayOutAtScale(QWidget& Window, double Scale);

#pragma once

#include <string>

// What the program asks of the X server's connection once Qt has made it.

// Why the screen's colour is too shallow for Qt to draw the window (below
// 15 bits, as on a server started with depth 8, Qt's backing store has no
// picture format and every painting fails and faults); empty where it is
// deep enough.
std::string ColourDepthProblem();

// Xlib's own lines, where a call of Qt's meets the connection broken, give
// way to the program's (LostDisplay.h).
void HandleXlibConnectionLoss();

#pragma once

#include <QtGlobal>

// The display's server or the Wayland compositor gone while the program
// runs (killed, or shut down): Qt, and on X11 Xlib too, would each say so in
// lines of their own, from whichever thread met it first, one or more of
// them. The program says it once, in its own line naming the display as
// start-up's lines do, and ends with status 1.

// Makes the lines, from the command line the toolkit has not yet read.
void PrepareLostDisplayLines(int Argc, char** Argv);

// Ends the program where Qt's message is its word that the connection broke.
void EndIfDisplayLost(const QString& Text);

// Ends the program for a connection to the X server that broke.
[[noreturn]] void EndForLostDisplay();

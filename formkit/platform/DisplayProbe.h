#pragma once

// An X server that accepts a connection and never answers it (one stopped,
// or something else listening on its socket) would leave Qt waiting for its
// greeting forever. Where Qt will use X11, connects to the display first: one
// that does not answer within seconds is said in one line, and the program ends
// with a failure status. One that cannot be reached at all is left to Qt to
// report. Without X11 there is nothing to probe.
void ProbeDisplay(int Argc, char** Argv);

#include "platform/DisplayProbe.h"

// Without X11 there is no server whose greeting Qt could wait for.
void ProbeDisplay(int, char**) {}

#include "platform/DisplayAnswers.h"

// Without X11 there is no server whose greeting Qt could wait for.
void EnsureDisplayAnswers(int, char**) {}

#pragma once

// Assistive technology's clients ask every application for what newer
// versions of their protocol offer; a toolkit that lacks one says so on
// standard error at each such call, as the program sits idle (Qt 6.11: "does
// not implement GetApplicationBusAddress"). Nothing the user can act on:
// from now on those lines are dropped, and every other message passes on.
void DropAssistiveChatter();

#pragma once

// Runs the application's event loop until the program ends with its last
// window; returns the program's exit status where the loop returns.
int RunEventLoop();

#pragma once

#include <string>

// Where the toolkit is told to use Wayland alone and the Wayland library
// could not even look for a compositor (it needs XDG_RUNTIME_DIR, an
// absolute path, to find one's socket by name), says why: a line of the
// library's own would otherwise come before the program's. Empty where it
// can look. Checked before the toolkit starts.
std::string WaylandRuntimeProblem(int Argc, char** Argv);

#pragma once

#include <string>

// What ProgramLine asks of the system: one write to standard error, and the
// means to end the program once.

// Writes Whole in one write. A line the size of the program's is written
// whole to a pipe or a terminal; a short count (a full disk) leaves the rest
// unsaid.
void WriteErrorOutput(const std::string& Whole) noexcept;

// Keeps every signal's handler off the calling thread from now on.
void BlockSignals() noexcept;

// Waits for ever, while another thread ends the program.
[[noreturn]] void WaitForever() noexcept;

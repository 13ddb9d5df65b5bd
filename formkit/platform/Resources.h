#pragma once

#include <string>

// What the machine lacks for the program to start, in words a user can act
// on: each names the limit in force. Empty where nothing is known to lack.

// Checked before Qt starts: the memory and file descriptors that
// start-up and a game need.
std::string ShortOfResources();

// Where address space is limited and the program's need does not fit.
std::string ShortOfMemory();

// Why a thread could not be started: the limit on processes, or memory for
// its stack.
std::string WhyNoThread();

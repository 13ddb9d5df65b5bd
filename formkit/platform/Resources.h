#pragma once

#include <string>

class QString;

// What the machine lacks for the program to start, in words a user can act
// on: each names the limit in force. Empty where nothing is known to lack.

// Checked before Qt starts: the memory and file descriptors that
// start-up and a game need.
std::string ResourcesProblem();

// Where address space is limited and the program's need does not fit.
std::string MemoryProblem();

// Where address space is limited, a run that runs out of it says so in one
// line and ends with a failure status, at whatever point the toolkit finds
// an allocation failed (new, or a fault on memory it did not get); the
// checks before start-up cannot know what each toolkit will take.
// So too where start-up waits for memory that never comes, until
// EndStartUpWatch(). Its signals' handlers call only what POSIX allows
// a handler; SIGALRM and the real-time timer are theirs alone.
void WatchMemoryLimit();
void EndStartUpWatch();

// Where address space is limited, ends the program so where Qt's message
// says a map or an image failed for want of memory.
void EndIfOutOfMemory(const QString& Text);

// Why a thread could not be started: the limit on processes, or memory for
// its stack.
std::string ThreadProblem();

#pragma once

#include "TComponent.h"

// The program's event handlers may wait, dispatching events meanwhile, and so
// nest: a click that comes while one waits runs its handler on the stack of
// the one it interrupted. Every handler runs through here, which keeps the
// nesting within what the stack holds and tells whatever must wait for the
// handlers when they have returned.
namespace HandlerNesting {

// Runs Handler for Sender. A handler that fails is reported, and the window
// stays usable: the event loop cannot carry an exception.
void Run(const TNotifyEvent& Handler, TObject* Sender);

bool Running();

// As deep as the stack past the outermost handler holds, half of it and
// never less than painting needs kept for what runs inside the deepest
// (painting, Qt's dispatch); never below 2 nor above MaxNestedHandlers.
// Known once a second level has started, and MaxNestedHandlers until then.
int NestingLimit();
inline constexpr int MaxNestedHandlers = 100;

// What the running handlers concern, told of them for as long as it exists.
class Watcher {
public:
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;
    virtual ~Watcher();

    // The nesting has reached its limit (Reached), or a level has ended and
    // it is back below it.
    virtual void NestingLimitReached(bool /*Reached*/) {}
    // The last running handler has returned.
    virtual void HandlersReturned() {}

protected:
    Watcher();
};

} // namespace HandlerNesting

#include "HandlerNesting.h"

#include "platform/StackRoom.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

namespace HandlerNesting {
namespace {

// The program has one thread: the nesting is its one stack's.
struct Nesting {
    int Running = 0;
    int Limit = MaxNestedHandlers;
    bool Measured = false;
    std::uintptr_t Outermost = 0;
    std::vector<Watcher*> Watchers;
};

Nesting& State()
{
    static Nesting Instance;
    return Instance;
}

// The first handler that starts inside another shows what a level of
// nesting costs; the stack past the outermost one, how many levels fit. A
// figure that tells nothing leaves the fewest levels.
void Measure(Nesting& State, std::uintptr_t Here)
{
    if (State.Running == 0) {
        State.Outermost = Here;
        return;
    }
    if (State.Measured || State.Running != 1)
        return;
    State.Measured = true;
    static const StackRoom Stack;
    const std::size_t Levels = Stack.LevelsThatFit(State.Outermost, Here);
    State.Limit = static_cast<int>(std::clamp<std::size_t>(Levels, 2, MaxNestedHandlers));
}

// A watcher told may close a window, and one that goes meanwhile is not told.
template <class Tell> void TellWatchers(Nesting& State, Tell&& Told)
{
    const std::vector<Watcher*> Watching = State.Watchers;
    for (Watcher* One : Watching)
        if (std::ranges::find(State.Watchers, One) != State.Watchers.end())
            Told(*One);
}

} // namespace

void Run(const TNotifyEvent& Handler, TObject* Sender)
{
    Nesting& Now = State();
    Measure(Now, StackRoom::Here());
    if (++Now.Running == Now.Limit)
        TellWatchers(Now, [](Watcher& One) { One.NestingLimitReached(true); });
    try {
        Handler(Sender);
    } catch (const std::exception& Failure) {
        qCritical("%s", Failure.what());
    } catch (...) {
        qCritical("an event handler failed");
    }
    if (Now.Running-- == Now.Limit)
        TellWatchers(Now, [](Watcher& One) { One.NestingLimitReached(false); });
    if (Now.Running == 0)
        TellWatchers(Now, [](Watcher& One) { One.HandlersReturned(); });
}

bool Running()
{
    return State().Running > 0;
}

int NestingLimit()
{
    return State().Limit;
}

Watcher::Watcher()
{
    State().Watchers.push_back(this);
}

Watcher::~Watcher()
{
    std::erase(State().Watchers, this);
}

} // namespace HandlerNesting

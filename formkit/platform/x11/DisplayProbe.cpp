#include "platform/DisplayProbe.h"

#include "platform/ChosenPlatforms.h"
#include "platform/ProgramLine.h"
#include "platform/Resources.h"

#include <X11/Xlib.h>

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>

namespace {

constexpr auto AnswerWithin = std::chrono::seconds(5);
// The watch only waits: a stack of its own far below the usual 8 MB, which
// a limit on address space would feel.
constexpr std::size_t WatchStack = 128u << 10;

// Whether the toolkit will start on X11: named first, or by default where
// the session is not a Wayland one that it would prefer.
bool UsesX11(int Argc, char** Argv)
{
    const std::string_view Platforms = ChosenPlatforms(Argc, Argv);
    if (!Platforms.empty())
        return Platforms.starts_with("xcb");
    const char* Session = std::getenv("XDG_SESSION_TYPE");
    return !(Session && std::string_view(Session) == "wayland" && std::getenv("WAYLAND_DISPLAY"));
}

// What the probe and its watch share; the watch ends the program where
// no answer has come in time. A thread rather than an alarm: the process's
// one SIGALRM belongs to the look at memory (Resources.h).
struct Probe {
    std::mutex Lock;
    std::condition_variable Answered;
    bool Done = false;
    std::string Silent;
};

extern "C" void* WatchProbe(void* Shared)
{
    Probe& Watched = *static_cast<Probe*>(Shared);
    std::unique_lock Hold(Watched.Lock);
    if (!Watched.Answered.wait_for(Hold, AnswerWithin, [&] { return Watched.Done; }))
        CannotOpenAWindow(Watched.Silent);
    return nullptr;
}

} // namespace

void ProbeDisplay(int Argc, char** Argv)
{
    if (!UsesX11(Argc, Argv))
        return;
    std::string Name;
    const std::string Named = ChosenDisplay(Argc, Argv, Name);
    if (Name.empty())
        return;
    Probe Shared;
    Shared.Silent = "the display does not answer (" + Named + ")";
    pthread_attr_t Attributes;
    pthread_attr_init(&Attributes);
    pthread_attr_setstacksize(&Attributes, WatchStack);
    pthread_t Watch{};
    const int Started = pthread_create(&Watch, &Attributes, WatchProbe, &Shared);
    pthread_attr_destroy(&Attributes);
    if (Started != 0)
        CannotOpenAWindow(ThreadProblem());
    Display* Opened = XOpenDisplay(Name.c_str());
    {
        const std::lock_guard Hold(Shared.Lock);
        Shared.Done = true;
    }
    Shared.Answered.notify_one();
    pthread_join(Watch, nullptr);
    if (Opened)
        XCloseDisplay(Opened);
}

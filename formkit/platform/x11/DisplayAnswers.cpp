#include "../DisplayAnswers.h"

#include "../ChosenPlatform.h"

#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr unsigned AnswerWithinSeconds = 5;

// Written whole from the alarm's handler, which may call nothing else.
std::string Silence;

extern "C" void SayDisplaySilent(int)
{
    [[maybe_unused]] const ssize_t Written = write(STDERR_FILENO, Silence.data(), Silence.size());
    _exit(EXIT_FAILURE);
}

// Whether the toolkit will start on X11: named first, or by default where
// the session is not a Wayland one that it would prefer.
bool UsesX11(int Argc, char** Argv)
{
    const std::string_view Platforms = PlatformsChosen(Argc, Argv);
    if (!Platforms.empty())
        return Platforms.starts_with("xcb");
    const char* Session = std::getenv("XDG_SESSION_TYPE");
    return !(Session && std::string_view(Session) == "wayland" && std::getenv("WAYLAND_DISPLAY"));
}

// The display the toolkit will connect to, as the user would name it.
std::string DisplayNamed(int Argc, char** Argv, std::string& Named)
{
    for (int i = 1; i + 1 < Argc; ++i) {
        const std::string_view Option(Argv[i]);
        if (Option == "-display" || Option == "--display") {
            Named = Argv[i + 1];
            return "-display " + Named;
        }
    }
    const char* Environment = std::getenv("DISPLAY");
    Named = Environment ? Environment : "";
    return "DISPLAY=" + Named;
}

} // namespace

void EnsureDisplayAnswers(const char* Program, int Argc, char** Argv)
{
    if (!UsesX11(Argc, Argv))
        return;
    std::string Name;
    const std::string Named = DisplayNamed(Argc, Argv, Name);
    if (Name.empty())
        return;
    Silence = std::string(Program) + ": cannot open a window: the display does not answer (" + Named + ")\n";
    struct sigaction Alarm = {};
    struct sigaction Before = {};
    Alarm.sa_handler = SayDisplaySilent;
    sigemptyset(&Alarm.sa_mask);
    sigaction(SIGALRM, &Alarm, &Before);
    alarm(AnswerWithinSeconds);
    Display* Greeted = XOpenDisplay(Name.c_str());
    alarm(0);
    sigaction(SIGALRM, &Before, nullptr);
    if (Greeted)
        XCloseDisplay(Greeted);
}

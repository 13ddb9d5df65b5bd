#include "WaylandRuntime.h"

#include <cstdlib>
#include <string_view>

namespace {

// The platforms the toolkit will try, as its command line option or else the
// environment names them: a list, separated by ';', each NAME[:options].
std::string_view PlatformsChosen(int Argc, char** Argv)
{
    for (int i = 1; i + 1 < Argc; ++i) {
        const std::string_view Option(Argv[i]);
        if (Option == "-platform" || Option == "--platform")
            return Argv[i + 1];
    }
    const char* Environment = std::getenv("QT_QPA_PLATFORM");
    return Environment ? Environment : "";
}

bool IsAbsolute(const char* Path)
{
    return Path && Path[0] == '/';
}

} // namespace

std::string WhyNoCompositorCanBeFound(int Argc, char** Argv)
{
    const std::string_view Platforms = PlatformsChosen(Argc, Argv);
    // With another platform to fall back on, the toolkit goes on to it.
    if (!Platforms.starts_with("wayland") || Platforms.find(';') != std::string_view::npos)
        return {};
    // A socket handed over, or named by its path, needs no runtime folder.
    if (std::getenv("WAYLAND_SOCKET") || IsAbsolute(std::getenv("WAYLAND_DISPLAY")))
        return {};
    const char* Runtime = std::getenv("XDG_RUNTIME_DIR");
    if (IsAbsolute(Runtime))
        return {};
    return std::string("no Wayland compositor could be found (XDG_RUNTIME_DIR=") +
           (Runtime && *Runtime ? Runtime : "unset") + ")";
}

#include "platform/WaylandRuntime.h"

#include "platform/ChosenPlatforms.h"

#include <cstdlib>

namespace {

bool IsAbsolute(const char* Path)
{
    return Path && Path[0] == '/';
}

} // namespace

std::string WaylandRuntimeProblem(int Argc, char** Argv)
{
    const std::string_view Platforms = ChosenPlatforms(Argc, Argv);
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

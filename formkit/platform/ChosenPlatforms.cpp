/*
 * Looks through the command line first and falls back to the environment.
 */
#include "platform/ChosenPlatforms.h"

#include <cstdlib>

std::string_view ChosenPlatforms(int Argc, char** Argv)
{
    // Stopping one short of the end ignores a last option that has no value after it; the first
    // match wins.
    for (int i = 1; i + 1 < Argc; ++i) {
        const std::string_view Option(Argv[i]);
        if (Option == "-platform" || Option == "--platform")
            return Argv[i + 1];
    }
    // The view returned points into Argv or the environment, so it holds only while that text
    // stays unchanged.
    const char* Environment = std::getenv("QT_QPA_PLATFORM");
    return Environment ? Environment : "";
}

std::string ChosenDisplay(int Argc, char** Argv, std::string& Name)
{
    for (int i = 1; i + 1 < Argc; ++i) {
        const std::string_view Option(Argv[i]);
        if (Option == "-display" || Option == "--display") {
            Name = Argv[i + 1];
            return "-display " + Name;
        }
    }
    const char* Environment = std::getenv("DISPLAY");
    Name = Environment ? Environment : "";
    return "DISPLAY=" + Name;
}

std::string ChosenDisplay(int Argc, char** Argv)
{
    std::string Name;
    return ChosenDisplay(Argc, Argv, Name);
}

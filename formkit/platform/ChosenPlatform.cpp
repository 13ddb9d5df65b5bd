/*
 * Returns a view into Argv or the environment, without copying; the first option found wins.
 */
#include "ChosenPlatform.h"

#include <cstdlib>

std::string_view PlatformsChosen(int Argc, char** Argv)
{
    // An option in last place has no value after it and is passed over.
    for (int i = 1; i + 1 < Argc; ++i) {
        const std::string_view Option(Argv[i]);
        if (Option == "-platform" || Option == "--platform")
            return Argv[i + 1];
    }
    const char* Environment = std::getenv("QT_QPA_PLATFORM");
    return Environment ? Environment : "";
}

#include "platform/WindowlessPlatform.h"

#include <QGuiApplication>

std::string WindowlessPlatformProblem()
{
    // Made for tools that need the toolkit and no screen: windows come and go
    // in memory, and without fonts. The offscreen platform, its like, keeps
    // them as pictures and serves the tests.
    if (QGuiApplication::platformName() == QLatin1String("minimal"))
        return "the platform \"minimal\" shows no window on a screen";
    return {};
}

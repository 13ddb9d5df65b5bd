#include "WindowSystem.h"

#include "DesktopIdentity.h"
#include "ProgramLine.h"
#ifdef FORMKIT_X11
#include "x11/WindowDestroyedWatch.h"
#include "x11/X11Connection.h"
#include "x11/X11KeyRepeat.h"
#endif

#include <QAbstractNativeEventFilter>
#include <QApplication>

WindowSystem::WindowSystem([[maybe_unused]] QApplication& QtApplication)
{
    // A platform may start without a screen (a framebuffer it cannot open)
    // and only fail once a window is made.
    if (!QGuiApplication::primaryScreen())
        qFatal("no screens available");
    TellTheDesktopWhoWeAre();
#ifdef FORMKIT_X11
    if (const std::string Why = WhyColourTooShallow(); !Why.empty())
        CannotOpenAWindow(Why);
    SayXlibConnectionLossOnce();
    FDestroyedWatch = std::make_unique<WindowDestroyedWatch>();
    QtApplication.installNativeEventFilter(FDestroyedWatch.get());
    SendKeyRepeatsAsPresses();
#endif
}

WindowSystem::~WindowSystem() = default;

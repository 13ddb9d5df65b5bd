#include "platform/WindowSystem.h"

#include "platform/DesktopIdentity.h"
#include "platform/X11Setup.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>

WindowSystem::WindowSystem(QApplication& QtApplication)
{
    // A platform may start without a screen (a framebuffer it cannot open)
    // and only fail once a window is made.
    if (!QGuiApplication::primaryScreen())
        qFatal("no screens available");
    SetDesktopIdentity();
    FDestroyedWatch = SetUpX11(QtApplication);
}

WindowSystem::~WindowSystem() = default;

#include "platform/X11Setup.h"

#include "platform/ProgramLine.h"
#include "platform/x11/WindowDestroyedWatch.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11KeyRepeat.h"

#include <QApplication>

std::unique_ptr<QAbstractNativeEventFilter> SetUpX11(QApplication& QtApplication)
{
    if (const std::string Why = WhyColourTooShallow(); !Why.empty())
        CannotOpenAWindow(Why);
    SayXlibConnectionLossOnce();
    auto DestroyedWatch = std::make_unique<WindowDestroyedWatch>();
    QtApplication.installNativeEventFilter(DestroyedWatch.get());
    SendKeyRepeatsAsPresses();
    return DestroyedWatch;
}

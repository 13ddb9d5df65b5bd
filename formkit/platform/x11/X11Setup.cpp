/*
 * Readies the X connection; the colour depth is checked first, before any handler or filter is
 * installed.
 */
#include "platform/X11Setup.h"

#include "platform/ProgramLine.h"
#include "platform/x11/Connection.h"
#include "platform/x11/KeyRepeat.h"
#include "platform/x11/WindowDestroyedWatch.h"

#include <QApplication>

std::unique_ptr<QAbstractNativeEventFilter> SetUpX11(QApplication& QtApplication)
{
    if (const std::string Why = ColourDepthProblem(); !Why.empty())
        CannotOpenAWindow(Why);
    HandleXlibConnectionLoss();
    auto DestroyedWatch = std::make_unique<WindowDestroyedWatch>();
    // Qt does not own the filter: it watches only while the caller keeps the returned pointer.
    QtApplication.installNativeEventFilter(DestroyedWatch.get());
    EnableDetectableAutoRepeat();
    return DestroyedWatch;
}

/*
 * Judges whether Qt's primary screen has enough colour depth to draw on, and routes Xlib's fatal
 * connection errors to the program's own ending.
 */
#include "platform/x11/Connection.h"

#include "platform/LostDisplay.h"

#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>

namespace {

// Qt's xcb backing store has picture formats for 15, 16, 24 and 32 bits.
constexpr int LeastDepth = 15;

// Xlib ends the process itself if a handler of this kind returns.
extern "C" int EndForBrokenConnection(Display*)
{
    EndForLostDisplay();
}

} // namespace

std::string ColourDepthProblem()
{
    const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QScreen* Primary = QGuiApplication::primaryScreen();
    // Off X11 or without a screen there is nothing to judge; depth 15 passes, 8 gives the message.
    if (!X11 || !X11->display() || !Primary || Primary->depth() >= LeastDepth)
        return {};
    return "the display " + std::string(XDisplayString(X11->display())) + " has " + std::to_string(Primary->depth()) +
           "-bit colour; the window needs at least " + std::to_string(LeastDepth) + " bits";
}

void HandleXlibConnectionLoss()
{
    XSetIOErrorHandler(EndForBrokenConnection);
}

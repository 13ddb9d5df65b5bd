/*
 * Asks XKB for detectable auto-repeat on Qt's own X connection.
 */
#include "platform/x11/KeyRepeat.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

void EnableDetectableAutoRepeat()
{
    const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!X11 || !X11->display())
        return;
    // Where the server refuses, repeats stay release and press pairs.
    Bool Supported = False;
    XkbSetDetectableAutoRepeat(X11->display(), True, &Supported);
}

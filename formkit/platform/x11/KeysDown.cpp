#include "platform/KeysDown.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

#include <climits>

// Off X11 (a Wayland session on the same build) the compositor sends no
// repeats: Qt makes and flags them itself.
QSet<quint32> KeysDownNow()
{
    const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!X11 || !X11->display())
        return {};
    char Keys[32] = {};
    XQueryKeymap(X11->display(), Keys);
    QSet<quint32> Down;
    for (quint32 Code = 0; Code < sizeof Keys * CHAR_BIT; ++Code)
        if (Keys[Code / CHAR_BIT] & (1 << (Code % CHAR_BIT)))
            Down.insert(Code);
    return Down;
}

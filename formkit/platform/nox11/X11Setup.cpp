/*
 * Installs no watch where X11 is absent: the caller's pointer is null.
 */
#include "platform/X11Setup.h"

#include <QAbstractNativeEventFilter>

std::unique_ptr<QAbstractNativeEventFilter> SetUpX11(QApplication&)
{
    return nullptr;
}

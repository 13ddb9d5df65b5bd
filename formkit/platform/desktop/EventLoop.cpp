/*
 * Runs Qt's event loop until the application quits, and returns its exit code.
 */
#include "platform/EventLoop.h"

#include <QApplication>

int RunEventLoop()
{
    return QApplication::exec();
}

/*
 * Handles the events already pending, then returns without waiting for more.
 */
#include "platform/EventPass.h"

#include <QCoreApplication>

void PassOverWaitingEvents()
{
    QCoreApplication::processEvents();
}

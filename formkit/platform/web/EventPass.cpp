#include "platform/EventPass.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// A pass that only handles what is waiting never returns to the browser,
// which then neither paints the page nor hands on its input until the whole
// game is over. Waiting in an event loop for a moment does: linked with
// asyncify, Qt's event dispatcher suspends the program into the browser
// while it waits.
constexpr auto TurnOfTheBrowser = 1ms;
// Passes come this close together only while a handler waits.
constexpr auto IdleAfter = 100ms;

// Qt's compositor hands the page's input to the program at once, inside the
// browser's own event handler: a click there would start its game while the
// game it clicks into is still suspended, and Qt can suspend only one. While
// a handler waits, input is queued for the next pass; once the program is
// idle again Qt's way comes back, under which an idle page costs nothing.
void QueueInputWhileHandlersWait()
{
    static QPointer<QTimer> Idle;
    static bool Synchronous = false;
    if (!Idle) {
        Idle = new QTimer(QCoreApplication::instance());
        Idle->setSingleShot(true);
        Idle->setInterval(IdleAfter);
        QObject::connect(Idle, &QTimer::timeout,
                         [] { QWindowSystemInterface::setSynchronousWindowSystemEvents(Synchronous); });
    }
    if (!Idle->isActive()) {
        Synchronous = QWindowSystemInterfacePrivate::synchronousWindowSystemEvents;
        QWindowSystemInterface::setSynchronousWindowSystemEvents(false);
    }
    Idle->start();
}

// A game started by a click during another's pass returns, once over, into
// the outer pass's event loop, which then waits for new events though its
// moment ended meanwhile; Qt's dispatcher goes on only when woken, and what
// the program posts is handled at once, not from the browser (a timer of
// 0 ms is such a post). A timer fires from the browser: one set as each pass
// ends wakes a loop that waits so.
void WakeTheLoopBelow()
{
    QTimer::singleShot(TurnOfTheBrowser, Qt::PreciseTimer, QCoreApplication::instance(), [] {
        if (QAbstractEventDispatcher* Dispatcher = QCoreApplication::eventDispatcher())
            Dispatcher->wakeUp();
    });
}

} // namespace

void PassOverWaitingEvents()
{
    QueueInputWhileHandlersWait();
    QEventLoop Turn;
    QTimer::singleShot(TurnOfTheBrowser, Qt::PreciseTimer, &Turn, &QEventLoop::quit);
    Turn.exec();
    WakeTheLoopBelow();
}

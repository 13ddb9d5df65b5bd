/*
 * Runs an event loop on posted events and timers alone. A pass sends the posted events and fires
 * the due timers; if no timer fired and the caller allows waiting, it sleeps until a wake-up, an
 * interrupt or the next due time, then does both once more. The lock covers the two wake flags but
 * not the timer list, so wakeUp and interrupt can come from another thread while the timers belong
 * to the loop's own.
 */
#include "PlainEventDispatcher.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <algorithm>

bool PlainEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags Flags)
{
    {
        // Cleared before the posted events are sent: a wake-up that comes during the pass stays
        // set and keeps WaitForWork from sleeping. Cleared later, it would be lost.
        const std::lock_guard Lock(FWakeLock);
        FInterrupted = false;
        FWakeUp = false;
    }
    emit awake();
    QCoreApplication::sendPostedEvents();
    bool Worked = FireDueTimers();
    if (!Worked && Flags.testFlag(QEventLoop::WaitForMoreEvents)) {
        emit aboutToBlock();
        WaitForWork();
        emit awake();
        QCoreApplication::sendPostedEvents();
        Worked = FireDueTimers();
    }
    return Worked;
}

bool PlainEventDispatcher::FireDueTimers()
{
    bool Fired = false;
    const Clock::time_point Now = Clock::now();
    // A timer's event may register or unregister timers, or run a nested
    // pass: each is looked up again by its id after every event.
    std::vector<int> Due;
    // The due timers are listed before any fires, so a timer of interval 0, due again at once,
    // fires once in this call and cannot hold it up.
    for (const Timer& Each : FTimers)
        if (!Each.Firing && Each.Due <= Now)
            Due.push_back(Each.Id);
    for (const int Id : Due) {
        auto Found = std::find_if(FTimers.begin(), FTimers.end(), [Id](const Timer& Each) { return Each.Id == Id; });
        if (Found == FTimers.end() || Found->Firing)
            continue;
        // Firing keeps a nested pass from sending the same timer again while its event is still
        // being handled.
        Found->Firing = true;
        // Counted from this pass, not from the missed due time: a timer of 100 ms due at 1000 and
        // served at 1030 is next due at 1130, so a late one does not fire in a burst to catch up.
        Found->Due = Now + std::chrono::milliseconds(Found->Interval);
        QObject* Object = Found->Object;
        QTimerEvent Event(Id);
        QCoreApplication::sendEvent(Object, &Event);
        Fired = true;
        Found = std::find_if(FTimers.begin(), FTimers.end(), [Id](const Timer& Each) { return Each.Id == Id; });
        if (Found != FTimers.end())
            Found->Firing = false;
    }
    return Fired;
}

void PlainEventDispatcher::WaitForWork()
{
    std::unique_lock Lock(FWakeLock);
    auto Woken = [this] { return FWakeUp || FInterrupted; };
    const auto Next =
        std::min_element(FTimers.begin(), FTimers.end(), [](const Timer& A, const Timer& B) { return A.Due < B.Due; });
    // The flags are tested under the lock before sleeping, so a wake-up sent just before is still
    // seen. With no timer there is no time limit.
    if (Next == FTimers.end())
        FWoken.wait(Lock, Woken);
    else
        FWoken.wait_until(Lock, Next->Due, Woken);
}

void PlainEventDispatcher::registerSocketNotifier(QSocketNotifier*)
{
    qWarning("PlainEventDispatcher: sockets are not watched");
}

void PlainEventDispatcher::unregisterSocketNotifier(QSocketNotifier*) {}

void PlainEventDispatcher::registerTimer(int TimerId, qint64 Interval, Qt::TimerType TimerType, QObject* Object)
{
    FTimers.push_back(
        {TimerId, Interval, TimerType, Object, Clock::now() + std::chrono::milliseconds(Interval), false});
}

bool PlainEventDispatcher::unregisterTimer(int TimerId)
{
    return std::erase_if(FTimers, [TimerId](const Timer& Each) { return Each.Id == TimerId; }) > 0;
}

bool PlainEventDispatcher::unregisterTimers(QObject* Object)
{
    return std::erase_if(FTimers, [Object](const Timer& Each) { return Each.Object == Object; }) > 0;
}

QList<QAbstractEventDispatcher::TimerInfo> PlainEventDispatcher::registeredTimers(QObject* Object) const
{
    QList<TimerInfo> Timers;
    for (const Timer& Each : FTimers)
        if (Each.Object == Object)
            Timers.append(TimerInfo(Each.Id, static_cast<int>(Each.Interval), Each.Type));
    return Timers;
}

int PlainEventDispatcher::remainingTime(int TimerId)
{
    // An overdue timer gives 0, which keeps it apart from the -1 of an unknown id.
    for (const Timer& Each : FTimers)
        if (Each.Id == TimerId)
            return static_cast<int>(std::max<qint64>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(Each.Due - Clock::now()).count()));
    return -1;
}

void PlainEventDispatcher::wakeUp()
{
    const std::lock_guard Lock(FWakeLock);
    FWakeUp = true;
    FWoken.notify_one();
}

void PlainEventDispatcher::interrupt()
{
    const std::lock_guard Lock(FWakeLock);
    FInterrupted = true;
    FWoken.notify_one();
}

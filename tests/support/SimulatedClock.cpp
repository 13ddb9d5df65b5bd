#include "SimulatedClock.h"

#include "TickCount.h"

#include <QTimerEvent>

SimulatedClock::SimulatedClock(std::uint32_t Start) : FNow(Start), FTimer(startTimer(0))
{
    FormKit::SetTickCounter([this] {
        if (OnRead)
            OnRead(FNow);
        return FNow;
    });
}

SimulatedClock::~SimulatedClock()
{
    FormKit::SetTickCounter({});
}

void SimulatedClock::At(std::uint32_t Time, std::function<void()> Action)
{
    FDue.emplace(Time, std::move(Action));
}

void SimulatedClock::timerEvent(QTimerEvent* Event)
{
    if (Event->timerId() != FTimer)
        return QObject::timerEvent(Event);
    ++FNow;
    // Posted rather than run here: an action may start a game, and a timer
    // does not fire again while its own event is still being handled.
    while (!FDue.empty() && FDue.begin()->first <= FNow) {
        QMetaObject::invokeMethod(this, std::move(FDue.begin()->second), Qt::QueuedConnection);
        FDue.erase(FDue.begin());
    }
}

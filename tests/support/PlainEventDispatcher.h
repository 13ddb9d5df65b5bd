#pragma once

#include <QAbstractEventDispatcher>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

// An event loop of the C++ library's own: posted events and timers, and no
// window system. Each pass of Qt's Windows loop asks the system's message
// queue, which under Wine is a round trip to Wine's server; a test that
// plays a hundred nested games makes millions of passes. Timers keep
// Qt's rule that one does not fire again while its own event is being
// handled. Sockets are not watched.
class PlainEventDispatcher : public QAbstractEventDispatcher {
public:
    bool processEvents(QEventLoop::ProcessEventsFlags Flags) override;

    void registerSocketNotifier(QSocketNotifier* Notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* Notifier) override;

    void registerTimer(int TimerId, qint64 Interval, Qt::TimerType TimerType, QObject* Object) override;
    bool unregisterTimer(int TimerId) override;
    bool unregisterTimers(QObject* Object) override;
    QList<TimerInfo> registeredTimers(QObject* Object) const override;
    int remainingTime(int TimerId) override;

    void wakeUp() override;
    void interrupt() override;

private:
    using Clock = std::chrono::steady_clock;
    struct Timer {
        int Id;
        qint64 Interval;
        Qt::TimerType Type;
        QObject* Object;
        Clock::time_point Due;
        bool Firing;
    };

    bool FireDueTimers();
    void WaitForWork();

    std::vector<Timer> FTimers;
    // Set from any thread: a post or an interrupt wakes a waiting pass.
    std::mutex FWakeLock;
    std::condition_variable FWoken;
    bool FWakeUp = false;
    bool FInterrupted = false;
};

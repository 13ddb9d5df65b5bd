#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>

// Stands in for the system's tick counter while it lives. Time moves on by
// 1 ms each time the event loop makes a pass, so a pause of ms milliseconds
// takes ms + 1 passes and a whole game runs in a few hundredths of a second.
class SimulatedClock : public QObject {
public:
    explicit SimulatedClock(std::uint32_t Start = 0);
    ~SimulatedClock() override;

    std::uint32_t Now() const { return FNow; }

    // Runs Action from the event loop, as an event of its own, in the first
    // pass at which the clock shows Time or later.
    void At(std::uint32_t Time, std::function<void()> Action);

    // Called at every read of the counter, before it answers.
    std::function<void(std::uint32_t Now)> OnRead;

protected:
    void timerEvent(QTimerEvent* Event) override;

private:
    std::uint32_t FNow;
    int FTimer;
    std::multimap<std::uint32_t, std::function<void()>> FDue;
};

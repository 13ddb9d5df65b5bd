#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

// For the start-up probes: once the window has painted for the first time and
// the event loop has come round again (the picture is on the screen), prints
// the monotonic time, which the harness compares with the time it started the
// process, then runs Then.
class FirstPaint : public QObject {
public:
    FirstPaint(QObject& Window, std::function<void()> Then) : FThen(std::move(Then))
    {
        Window.installEventFilter(this);
    }

    // The peak resident size of this process's own address space: unlike
    // getrusage's, it does not carry the spawning parent's over the exec.
    static void PrintPeakMemory()
    {
        std::ifstream Status("/proc/self/status");
        for (std::string Line; std::getline(Status, Line);)
            if (Line.starts_with("VmHWM:"))
                std::printf("maxrss %ld\n", std::stol(Line.substr(6)));
        std::fflush(stdout);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) {
            Watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const auto Now = std::chrono::steady_clock::now().time_since_epoch();
                    std::printf(
                        "first-paint %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(Now).count()));
                    std::fflush(stdout);
                    FThen();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> FThen;
};

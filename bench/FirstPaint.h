#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#ifdef _WIN32
#include <windows.h>
// Needs the types windows.h declares.
#include <psapi.h>
#endif

// For the start-up probes: once the window has painted for the first time and
// the event loop has come round again (the picture is on the screen), prints
// the monotonic time, which the harness compares with the time it started the
// process (on Windows, where the harness is on another clock, the time since
// the system created the process), then runs Then.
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
#ifdef _WIN32
        PROCESS_MEMORY_COUNTERS Counters{};
        GetProcessMemoryInfo(GetCurrentProcess(), &Counters, sizeof Counters);
        std::printf("maxrss %ld\n", static_cast<long>(Counters.PeakWorkingSetSize / 1024));
#else
        std::ifstream Status("/proc/self/status");
        for (std::string Line; std::getline(Status, Line);)
            if (Line.starts_with("VmHWM:"))
                std::printf("maxrss %ld\n", std::stol(Line.substr(6)));
#endif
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
                    PrintFirstPaint();
                    FThen();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void PrintFirstPaint()
    {
#ifdef _WIN32
        FILETIME Created, Exited, Kernel, User, Now;
        GetProcessTimes(GetCurrentProcess(), &Created, &Exited, &Kernel, &User);
        GetSystemTimePreciseAsFileTime(&Now);
        const auto Ticks = [](const FILETIME& Time) {
            return static_cast<long long>(ULARGE_INTEGER{{ Time.dwLowDateTime, Time.dwHighDateTime }}.QuadPart);
        };
        // File times count 100 ns.
        std::printf("startup-ms %.3f\n", static_cast<double>(Ticks(Now) - Ticks(Created)) / 1e4);
#else
        const auto Now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-paint %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(Now).count()));
#endif
        std::fflush(stdout);
    }

    std::function<void()> FThen;
};

// The program's signal handlers call only what POSIX lets a handler call,
// and the process's one SIGALRM keeps its one owner whatever else start-up
// does. Each case runs in a process of its own, whose handlers and limits
// end with it.
#include "TestMain.h"
#include "platform/DisplayProbe.h"
#include "platform/Resources.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace {

constexpr int Skipped = 77;
// An emulator of another processor (qemu-user) keeps the limit on address
// space for itself: the program then watches nothing.
constexpr int NoAddressLimit = 78;

// The address space the process has mapped, as the kernel counts it
// against RLIMIT_AS.
rlim_t Mapped()
{
    std::ifstream Statm("/proc/self/statm");
    rlim_t Pages = 0;
    Statm >> Pages;
    return Pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Address space limited to what is mapped now and Room more; the process
// ends where the limit does not hold.
void LimitAddressSpace(rlim_t Room)
{
    const rlimit Limit{Mapped() + Room, RLIM_INFINITY};
    rlimit Held{};
    if (setrlimit(RLIMIT_AS, &Limit) != 0 || getrlimit(RLIMIT_AS, &Held) != 0 || Held.rlim_cur != Limit.rlim_cur)
        _exit(NoAddressLimit);
}

// From here on, a mapping made or undone ends the process with SIGSYS;
// false where the kernel, or an emulator, filters no system calls.
bool ForbidMaps()
{
    const auto Load = static_cast<std::uint16_t>(BPF_LD | BPF_W | BPF_ABS);
    const auto Equal = static_cast<std::uint16_t>(BPF_JMP | BPF_JEQ | BPF_K);
    const auto Return = static_cast<std::uint16_t>(BPF_RET | BPF_K);
    sock_filter Filter[] = {
        {Load, 0, 0, offsetof(seccomp_data, nr)}, {Equal, 2, 0, __NR_mmap},         {Equal, 1, 0, __NR_munmap},
        {Return, 0, 0, SECCOMP_RET_ALLOW},        {Return, 0, 0, SECCOMP_RET_TRAP},
    };
    sock_fprog Program{static_cast<unsigned short>(std::size(Filter)), Filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &Program) == 0;
}

struct Ended {
    int Status = 0; // the exit status, or 128 and the signal that ended it
    std::string Said;
};

// Runs Case in a child process, its standard error read back.
Ended InAProcessOfItsOwn(const std::function<void()>& Case)
{
    int Pipe[2];
    if (pipe(Pipe) != 0)
        qFatal("no pipe");
    const pid_t Child = fork();
    if (Child == 0) {
        dup2(Pipe[1], STDERR_FILENO);
        close(Pipe[0]);
        close(Pipe[1]);
        Case();
        _exit(0);
    }
    close(Pipe[1]);
    Ended Result;
    char Buffer[256];
    for (ssize_t Read; (Read = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
        Result.Said.append(Buffer, static_cast<std::size_t>(Read));
    close(Pipe[0]);
    int Status = 0;
    waitpid(Child, &Status, 0);
    Result.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
    return Result;
}

} // namespace

class TestSignals : public QObject {
    Q_OBJECT

private slots:
    // The look at memory while start-up lasts, and a fault, each tell
    // whether memory ran out without mapping any: mmap is not among the
    // calls a handler may make. Once before the filter, so that what a
    // first call sets up (a sanitizer's stack of its own) is made.
    void handlersMapNothing()
    {
        const Ended Run = InAProcessOfItsOwn([] {
            LimitAddressSpace(1u << 30);
            WatchMemoryLimit();
            raise(SIGALRM);
            if (!ForbidMaps())
                _exit(Skipped);
            raise(SIGALRM);
            raise(SIGBUS);
        });
        if (Run.Status == NoAddressLimit)
            QSKIP("the limit on address space does not hold here (under qemu-user, say)");
        if (Run.Status == Skipped)
            QSKIP("no system call can be filtered here");
        QVERIFY2(
            Run.Status == 0,
            qPrintable(QStringLiteral("status %1, said: %2").arg(Run.Status).arg(QString::fromStdString(Run.Said))));
    }

    // Nearly out of address space, the look ends the program in one line,
    // mapping nothing to find it out.
    void exhaustedMemoryEndsInOneLine()
    {
        const Ended Run = InAProcessOfItsOwn([] {
            LimitAddressSpace(16u << 20);
            WatchMemoryLimit();
            if (!ForbidMaps())
                _exit(Skipped);
            raise(SIGALRM);
            _exit(0);
        });
        if (Run.Status == NoAddressLimit)
            QSKIP("the limit on address space does not hold here (under qemu-user, say)");
        if (Run.Status == Skipped)
            QSKIP("no system call can be filtered here");
        QCOMPARE(Run.Status, 1);
        QVERIFY2(Run.Said.starts_with("tst_signals: not enough memory (ulimit -v ") && Run.Said.ends_with(" kB)\n"),
                 Run.Said.c_str());
    }

    // Greeting the display after the look at memory has begun (the reverse
    // of the program's order) leaves the look's alarm and handler in place.
    void greetingLeavesTheAlarm()
    {
        const Ended Run = InAProcessOfItsOwn([] {
            LimitAddressSpace(1u << 30);
            WatchMemoryLimit();
            struct sigaction Before = {};
            sigaction(SIGALRM, nullptr, &Before);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            // No server listens there: the greeting fails at once.
            setenv("DISPLAY", ":65531", 1);
            char Name[] = "tst_signals";
            char* Arguments[] = {Name, nullptr};
            ProbeDisplay(1, Arguments);
            itimerval Timer{};
            getitimer(ITIMER_REAL, &Timer);
            struct sigaction After = {};
            sigaction(SIGALRM, nullptr, &After);
            if (Timer.it_interval.tv_sec == 0 || After.sa_handler != Before.sa_handler)
                _exit(1);
        });
        if (Run.Status == NoAddressLimit)
            QSKIP("the limit on address space does not hold here (under qemu-user, say)");
        QCOMPARE(Run.Status, 0);
    }
};

FORMKIT_TEST_MAIN(TestSignals)
#include "tst_signals.moc"

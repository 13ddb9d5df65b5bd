#include "Resources.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>
#include <vector>
#endif

namespace {

#ifndef _WIN32
// Beyond what is mapped when the program starts: Qt's plugins and
// fonts, two threads' stacks, the window's pictures, a game. Measured with
// ulimit -v on X11 (start-up and a game need about 50 MB more), with a
// margin.
constexpr std::size_t AddressSpaceNeeded = 80u << 20;
// The display's connection, the event loops' wake-ups, the session bus and
// assistive technology's, the plugins and font files being read: about 12
// at most, with a margin.
constexpr int DescriptorsNeeded = 32;

using Resource = decltype(RLIMIT_AS);

std::string Limit(const char* Option, Resource Which, rlim_t Unit = 1)
{
    rlimit Value{};
    getrlimit(Which, &Value);
    return std::string("ulimit ") + Option + " " +
           (Value.rlim_cur == RLIM_INFINITY ? "unlimited" : std::to_string(Value.rlim_cur / Unit));
}

bool AddressSpaceLimited()
{
    rlimit Value{};
    return getrlimit(RLIMIT_AS, &Value) == 0 && Value.rlim_cur != RLIM_INFINITY;
}

bool CanMap(std::size_t Bytes)
{
    void* Reserved = mmap(nullptr, Bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (Reserved == MAP_FAILED)
        return false;
    munmap(Reserved, Bytes);
    return true;
}

// Less than this left of the address space allowed, and the program has run
// out of memory by any measure: a fault then is the toolkit's, using an
// allocation that failed.
constexpr std::size_t NearlyExhausted = 64u << 20;

// Written whole from a signal's handler, which may call nothing else.
std::string OutOfMemory;

[[noreturn]] void SayOutOfMemory()
{
    [[maybe_unused]] const ssize_t Written = write(STDERR_FILENO, OutOfMemory.data(), OutOfMemory.size());
    _exit(EXIT_FAILURE);
}

// Qt says where it could not map memory (the X server's shared picture of
// a window) or allocate an image, and goes on without it to fault or draw
// nothing later.
QtMessageHandler Passed = nullptr;
void WatchForFailedMaps(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    if (Text.contains(QStringLiteral("(%1: ").arg(ENOMEM)) || Text.contains(QLatin1String("out of memory")))
        SayOutOfMemory();
    Passed(Type, Context, Text);
}

// A thread of the toolkit's that could not get memory may leave start-up
// waiting for it forever: while start-up lasts, a look every few seconds.
constexpr int LookEverySeconds = 2;
extern "C" void LookWhetherMemoryRanOut(int)
{
    if (!CanMap(NearlyExhausted))
        SayOutOfMemory();
}

extern "C" void FaultedShortOfMemory(int Signal)
{
    if (!CanMap(NearlyExhausted))
        SayOutOfMemory();
    // Not for want of memory: the fault ends the program as it would have.
    signal(Signal, SIG_DFL);
}

bool CanOpenDescriptors(int Count)
{
    std::vector<int> Opened;
    while (static_cast<int>(Opened.size()) < Count) {
        const int Descriptor = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (Descriptor < 0)
            break;
        Opened.push_back(Descriptor);
    }
    const bool Enough = static_cast<int>(Opened.size()) == Count;
    for (const int Descriptor : Opened)
        close(Descriptor);
    return Enough;
}
#endif

} // namespace

#ifndef _WIN32
std::string ShortOfResources()
{
    if (const std::string Memory = ShortOfMemory(); !Memory.empty())
        return Memory;
    if (!CanOpenDescriptors(DescriptorsNeeded))
        return "too few file descriptors (" + Limit("-n", RLIMIT_NOFILE) + ")";
    return {};
}

std::string ShortOfMemory()
{
    if (!AddressSpaceLimited() || CanMap(AddressSpaceNeeded))
        return {};
    return "not enough memory (" + Limit("-v", RLIMIT_AS, 1024) + " kB)";
}

void EndInOneLineWhereMemoryRunsOut(const std::string& Program)
{
    if (!AddressSpaceLimited())
        return;
    OutOfMemory = Program + ": not enough memory (" + Limit("-v", RLIMIT_AS, 1024) + " kB)\n";
    // The toolkit ends a failed allocation with std::bad_alloc, where it does
    // not go on with what it could not get and fault.
    std::set_new_handler(SayOutOfMemory);
    std::set_terminate([] {
        try {
            if (const std::exception_ptr Thrown = std::current_exception())
                std::rethrow_exception(Thrown);
        } catch (const std::bad_alloc&) {
            SayOutOfMemory();
        } catch (...) {
        }
        std::abort();
    });
    Passed = qInstallMessageHandler(WatchForFailedMaps);
    struct sigaction Fault = {};
    Fault.sa_handler = FaultedShortOfMemory;
    sigemptyset(&Fault.sa_mask);
    for (const int Signal : {SIGSEGV, SIGBUS, SIGABRT})
        sigaction(Signal, &Fault, nullptr);
    struct sigaction Look = {};
    Look.sa_handler = LookWhetherMemoryRanOut;
    Look.sa_flags = SA_RESTART;
    sigemptyset(&Look.sa_mask);
    sigaction(SIGALRM, &Look, nullptr);
    const itimerval Every{{LookEverySeconds, 0}, {LookEverySeconds, 0}};
    setitimer(ITIMER_REAL, &Every, nullptr);
}

void StartUpCameThrough()
{
    if (!AddressSpaceLimited())
        return;
    const itimerval Never{};
    setitimer(ITIMER_REAL, &Never, nullptr);
    signal(SIGALRM, SIG_DFL);
}

// The kernel lets root start processes and threads past the limit.
bool ProcessLimitBinds()
{
    rlimit Value{};
    return getrlimit(RLIMIT_NPROC, &Value) == 0 && Value.rlim_cur != RLIM_INFINITY && geteuid() != 0;
}

std::string WhyNoThread()
{
    rlimit Stack{};
    getrlimit(RLIMIT_STACK, &Stack);
    const std::size_t StackSize = Stack.rlim_cur == RLIM_INFINITY ? 8u << 20 : Stack.rlim_cur;
    // Memory that another thread held for a moment, as the thread could not
    // start, may be free again by now.
    if (AddressSpaceLimited() && (!ProcessLimitBinds() || !CanMap(StackSize)))
        return "not enough memory for a thread (" + Limit("-v", RLIMIT_AS, 1024) + " kB)";
    return "no thread could be started (" + Limit("-u", RLIMIT_NPROC) + ")";
}
#else
// Windows has no such limits for a user to set; a thread that cannot start
// lacks memory.
std::string ShortOfResources()
{
    return {};
}
std::string ShortOfMemory()
{
    return {};
}
void EndInOneLineWhereMemoryRunsOut(const std::string&) {}
void StartUpCameThrough() {}
std::string WhyNoThread()
{
    return "no thread could be started (not enough memory)";
}
#endif

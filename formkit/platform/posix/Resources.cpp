#include "platform/Resources.h"

#include "platform/ProgramLine.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>
#include <vector>

namespace {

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

// Set before the handlers below are installed, and only read by them: a
// signal's handler may call only what POSIX allows it (no mmap), and
// allocate nothing.
PreparedLine OutOfMemory;
rlim_t Allowed = RLIM_INFINITY;
std::size_t PageSize = 4096;

[[noreturn]] void SayOutOfMemory()
{
    OutOfMemory.EndWith();
}

// Whether less than NearlyExhausted is left of the address space allowed,
// from the kernel's count of the pages mapped (the first figure of
// /proc/self/statm), with no more than a signal's handler may call. Not
// known without /proc: taken as not.
bool MemoryNearlyExhausted() noexcept
{
    const int Statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (Statm < 0)
        return false;
    char Text[64];
    const ssize_t Read = read(Statm, Text, sizeof Text);
    close(Statm);
    std::size_t Pages = 0;
    ssize_t At = 0;
    for (; At < Read && Text[At] >= '0' && Text[At] <= '9'; ++At)
        Pages = Pages * 10 + static_cast<std::size_t>(Text[At] - '0');
    if (At == 0)
        return false;
    const std::size_t Mapped = Pages * PageSize;
    return Mapped + NearlyExhausted > Allowed;
}

// A thread of the toolkit's that could not get memory may leave start-up
// waiting for it forever: while start-up lasts, a look every few seconds.
// The process's one SIGALRM, and the timer that raises it, are this look's.
constexpr int LookEverySeconds = 2;
extern "C" void LookAtMemory(int)
{
    if (MemoryNearlyExhausted())
        SayOutOfMemory();
}

extern "C" void LookAtMemoryOnFault(int Signal)
{
    if (MemoryNearlyExhausted())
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

} // namespace

std::string ResourcesProblem()
{
    if (const std::string Memory = MemoryProblem(); !Memory.empty())
        return Memory;
    if (!CanOpenDescriptors(DescriptorsNeeded))
        return "too few file descriptors (" + Limit("-n", RLIMIT_NOFILE) + ")";
    return {};
}

std::string MemoryProblem()
{
    if (!AddressSpaceLimited() || CanMap(AddressSpaceNeeded))
        return {};
    return "not enough memory (" + Limit("-v", RLIMIT_AS, 1024) + " kB)";
}

void WatchMemoryLimit()
{
    if (!AddressSpaceLimited())
        return;
    OutOfMemory = PreparedLine("not enough memory (" + Limit("-v", RLIMIT_AS, 1024) + " kB)");
    rlimit Limit{};
    getrlimit(RLIMIT_AS, &Limit);
    Allowed = Limit.rlim_cur;
    PageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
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
    struct sigaction Fault = {};
    Fault.sa_handler = LookAtMemoryOnFault;
    sigemptyset(&Fault.sa_mask);
    for (const int Signal : {SIGSEGV, SIGBUS, SIGABRT})
        sigaction(Signal, &Fault, nullptr);
    struct sigaction Look = {};
    Look.sa_handler = LookAtMemory;
    Look.sa_flags = SA_RESTART;
    sigemptyset(&Look.sa_mask);
    sigaction(SIGALRM, &Look, nullptr);
    const itimerval Every{{LookEverySeconds, 0}, {LookEverySeconds, 0}};
    setitimer(ITIMER_REAL, &Every, nullptr);
}

// Qt says where it could not map memory (the X server's shared picture of
// a window) or allocate an image, and goes on without it to fault or draw
// nothing later.
void EndIfOutOfMemory(const QString& Text)
{
    if (Allowed == RLIM_INFINITY)
        return;
    if (Text.contains(QStringLiteral("(%1: ").arg(ENOMEM)) || Text.contains(QLatin1String("out of memory")))
        SayOutOfMemory();
}

void EndStartUpWatch()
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

std::string ThreadProblem()
{
    rlimit Stack{};
    getrlimit(RLIMIT_STACK, &Stack);
    // A 32-bit size (the browser's) holds every stack limit a thread gets.
    const auto StackSize =
        static_cast<std::size_t>(Stack.rlim_cur == RLIM_INFINITY ? rlim_t{8u << 20} : Stack.rlim_cur);
    // Memory that another thread held for a moment, as the thread could not
    // start, may be free again by now.
    if (AddressSpaceLimited() && (!ProcessLimitBinds() || !CanMap(StackSize)))
        return "not enough memory for a thread (" + Limit("-v", RLIMIT_AS, 1024) + " kB)";
    return "no thread could be started (" + Limit("-u", RLIMIT_NPROC) + ")";
}

#include "Resources.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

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

std::string WhyNoThread()
{
    rlimit Stack{};
    getrlimit(RLIMIT_STACK, &Stack);
    const std::size_t StackSize = Stack.rlim_cur == RLIM_INFINITY ? 8u << 20 : Stack.rlim_cur;
    if (AddressSpaceLimited() && !CanMap(StackSize))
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
std::string WhyNoThread()
{
    return "no thread could be started (not enough memory)";
}
#endif

#include "platform/StackRoom.h"

#include <pthread.h>
#include <sys/resource.h>

namespace {

// Start-up, from the program's entry: the toolkit's platform and the font
// configuration, whose parser recurses through its files (on X11 a stack of
// 100 KB failed there, 104 KB held); then the two levels of play that the
// depth limit always allows, with painting kept inside the second.
constexpr std::size_t StartUpNeeds = 128u << 10;
// The limit that leaves that much below the program's entry whatever the
// kernel's random offset of the stack and a usual environment take above it:
// a limit below it is refused whatever a start happens to get.
constexpr rlim_t LeastLimit = 144u << 10;

} // namespace

StackRoom::StackRoom()
{
    // For the main thread the C library works this out from the limit on
    // the stack and the mappings round it.
    pthread_attr_t Attributes;
    if (pthread_getattr_np(pthread_self(), &Attributes) != 0)
        return;
    void* Lowest = nullptr;
    std::size_t Size = 0;
    if (pthread_attr_getstack(&Attributes, &Lowest, &Size) == 0) {
        FLowest = reinterpret_cast<std::uintptr_t>(Lowest);
        FHighest = FLowest + Size;
    }
    pthread_attr_destroy(&Attributes);
}

std::string StackRoom::StartUpProblem() const
{
    rlimit Limit{};
    getrlimit(RLIMIT_STACK, &Limit);
    const std::uintptr_t From = Here();
    if (Limit.rlim_cur >= LeastLimit && From > FLowest && From - FLowest >= StartUpNeeds)
        return {};
    return "too small a stack (ulimit -s " + std::to_string(Limit.rlim_cur / 1024) + ")";
}

#include "StackRoom.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#include <sys/resource.h>
#endif

namespace {

// The deepest painting below a handler's frame, the style's and the font
// rasteriser's: at the deepest level of a 120 KB stack on X11, keeping
// 44 KB failed and 48 KB held. Kept with a wide margin.
constexpr std::size_t PaintingNeeds = 80u << 10;
#ifndef _WIN32
// Start-up, from the program's entry: the toolkit's platform and the font
// configuration, whose parser recurses through its files (on X11 a stack of
// 100 KB failed there, 104 KB held); then the two levels of play that the
// depth limit always allows, with painting kept inside the second.
constexpr std::size_t StartUpNeeds = 128u << 10;
// The limit that leaves that much below the program's entry whatever the
// kernel's random offset of the stack and a usual environment take above it:
// a limit below it is refused whatever a start happens to get.
constexpr rlim_t LeastLimit = 144u << 10;
#endif

} // namespace

StackRoom::StackRoom()
{
#ifdef _WIN32
    ULONG_PTR Low = 0;
    ULONG_PTR High = 0;
    GetCurrentThreadStackLimits(&Low, &High);
    FLowest = Low;
    FHighest = High;
#else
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
#endif
}

std::string StackRoom::WhyTooSmall() const
{
#ifdef _WIN32
    // The program is linked for a stack far larger than it needs.
    return {};
#else
    rlimit Limit{};
    getrlimit(RLIMIT_STACK, &Limit);
    const std::uintptr_t From = Here();
    if (Limit.rlim_cur >= LeastLimit && From > FLowest && From - FLowest >= StartUpNeeds)
        return {};
    return "too small a stack (ulimit -s " + std::to_string(Limit.rlim_cur / 1024) + ")";
#endif
}

std::size_t StackRoom::LevelsThatFit(std::uintptr_t Outermost, std::uintptr_t Second) const
{
    const auto OnStack = [this](std::uintptr_t Address) { return Address > FLowest && Address < FHighest; };
    if (!OnStack(Outermost) || !OnStack(Second) || Second >= Outermost)
        return 0;
    const std::size_t Level = Outermost - Second;
    const std::size_t Past = Outermost - FLowest;
    // One level spare: the levels past the first can cost a little more than
    // the first, which is all that is measured (under AddressSanitizer with
    // GCC 16, about one per cent: 21 levels overshot half of 256 KB).
    const std::size_t Kept = std::max(Past / 2 + Level, PaintingNeeds);
    return Past > Kept ? 1 + (Past - Kept) / Level : 1;
}

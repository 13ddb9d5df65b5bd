/*
 * Counts milliseconds through one replaceable counter that both public functions share.
 */
#include "TickCount.h"

#include <chrono>
#include <utility>

namespace FormKit {

namespace {

std::uint32_t SystemTicks()
{
    using namespace std::chrono;
    // The cast keeps the low 32 bits: 4294967296 ms reads as 0.
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TTickCounter& Counter()
{
    // Built at first use, so even early callers find a counter.
    static TTickCounter Installed = SystemTicks;
    return Installed;
}

} // namespace

std::uint32_t GetTickCount()
{
    return Counter()();
}

TTickCounter SetTickCounter(TTickCounter Replacement)
{
    return std::exchange(Counter(), Replacement ? std::move(Replacement) : TTickCounter(SystemTicks));
}

} // namespace FormKit

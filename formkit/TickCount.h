#pragma once

#include <cstdint>
#include <functional>

// In a namespace of its own: Windows declares a GetTickCount of its own in
// the global namespace, and a file may see both.
namespace FormKit {

// Milliseconds on a monotonic clock, as an unsigned 32-bit counter that wraps
// to 0 about every 49.7 days.
std::uint32_t GetTickCount();

// Replaces the counter that GetTickCount reads, so that tests can run time
// at their own pace. An empty function restores the system's counter.
// Returns the counter that was in use.
using TTickCounter = std::function<std::uint32_t()>;
TTickCounter SetTickCounter(TTickCounter Counter);

} // namespace FormKit

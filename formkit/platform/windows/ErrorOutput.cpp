#include "platform/ErrorOutput.h"

#include <io.h>

#include <chrono>
#include <thread>

void WriteErrorOutput(const std::string& Whole) noexcept
{
    [[maybe_unused]] const auto Written = write(2, Whole.data(), static_cast<unsigned>(Whole.size()));
}

// Windows has no signals that interrupt a thread.
void BlockSignals() noexcept {}

void WaitForever() noexcept
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

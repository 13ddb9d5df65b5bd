/*
 * Writes past stdio's buffers, blocks signals and parks the calling thread.
 */
#include "platform/ErrorOutput.h"

#include <signal.h>
#include <unistd.h>

void WriteErrorOutput(const std::string& Whole) noexcept
{
    [[maybe_unused]] const auto Written = write(2, Whole.data(), static_cast<unsigned>(Whole.size()));
}

void BlockSignals() noexcept
{
    sigset_t All;
    sigfillset(&All);
    sigprocmask(SIG_BLOCK, &All, nullptr);
}

void WaitForever() noexcept
{
    // A handled signal makes pause return, so the loop goes back to waiting.
    for (;;)
        pause();
}

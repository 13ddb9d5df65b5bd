#include "ProgramLine.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>

#ifdef _WIN32
#include <io.h>

#include <chrono>
#include <thread>
#else
#include <signal.h>
#include <unistd.h>
#endif

namespace {

std::string Program = "program";

std::string Line(std::string_view Text)
{
    std::string Whole = Program;
    Whole += ": ";
    Whole += Text;
    Whole += '\n';
    return Whole;
}

// A line the size of these is written whole by one write to a pipe or a
// terminal; a short count (a full disk) leaves the rest unsaid.
void Write(const std::string& Whole) noexcept
{
    [[maybe_unused]] const auto Written = write(2, Whole.data(), static_cast<unsigned>(Whole.size()));
}

std::atomic_flag Ending = ATOMIC_FLAG_INIT;

// The first to end writes its line; any other waits for the end that is
// under way. No signal's handler may interrupt the one that writes: it
// would wait for itself.
[[noreturn]] void EndOnce(const std::string& Whole, int Status) noexcept
{
#ifndef _WIN32
    sigset_t All;
    sigfillset(&All);
    sigprocmask(SIG_BLOCK, &All, nullptr);
#endif
    if (Ending.test_and_set()) {
        for (;;)
#ifdef _WIN32
            std::this_thread::sleep_for(std::chrono::hours(1));
#else
            pause();
#endif
    }
    Write(Whole);
    std::_Exit(Status);
}

} // namespace

void NameProgram(const char* Command)
{
    Program = std::filesystem::path(Command).filename().string();
}

const std::string& ProgramName()
{
    return Program;
}

void SayLine(std::string_view Text)
{
    Write(Line(Text));
}

void EndWithLine(std::string_view Text, int Status)
{
    EndOnce(Line(Text), Status);
}

void CannotOpenAWindow(std::string_view Why)
{
    EndWithLine(std::string("cannot open a window: ").append(Why));
}

PreparedLine::PreparedLine(std::string_view Text) : FLine(Line(Text)) {}

void PreparedLine::EndWith(int Status) const noexcept
{
    EndOnce(FLine, Status);
}

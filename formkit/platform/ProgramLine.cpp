#include "platform/ProgramLine.h"

#include "platform/ErrorOutput.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>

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

std::atomic_flag Ending = ATOMIC_FLAG_INIT;

// The first to end writes its line; any other waits for the end that is
// under way. No signal's handler may interrupt the one that writes: it
// would wait for itself.
[[noreturn]] void EndOnce(const std::string& Whole, int Status) noexcept
{
    BlockSignals();
    if (Ending.test_and_set())
        WaitForever();
    WriteErrorOutput(Whole);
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
    WriteErrorOutput(Line(Text));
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

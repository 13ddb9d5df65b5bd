#pragma once

#include <string>
#include <string_view>

// Every line the program itself writes on standard error is written here:
// "tormelsang: ...", whole, in one write. A line that ends the program ends
// it once: where two threads, or a signal's handler and the code it
// interrupted, end it at the same moment, the first one's line is the only
// one said.

// The name every line begins with: the file name of the command that
// started the program. Set once, before the toolkit starts.
void NameProgram(const char* Command);
const std::string& ProgramName();

// Says Text in one line, the program going on.
void SayLine(std::string_view Text);

// Says Text in one line and ends the program with Status.
[[noreturn]] void EndWithLine(std::string_view Text, int Status = 1);

// Says why no window can be opened, in one line, and ends the program with
// status 1.
[[noreturn]] void CannotOpenAWindow(std::string_view Why);

// A line made ahead, for a signal's handler to end the program with: ending
// calls only what POSIX lets a handler call.
class PreparedLine {
public:
    PreparedLine() = default;
    explicit PreparedLine(std::string_view Text);
    [[noreturn]] void EndWith(int Status = 1) const noexcept;

private:
    std::string FLine;
};

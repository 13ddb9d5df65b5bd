#pragma once

#include <string>

// While Qt connects to the display and the first window is made and
// shown, its complaints are held back: where no window can be opened, it
// would print several lines and abort or hang, where one line that names the
// cause is enough. Where start-up comes through, the held messages come out
// through the handler that was in place, as Qt would have printed
// them.
class StartUpMessages {
public:
    explicit StartUpMessages(std::string ProgramName);
    ~StartUpMessages();
    StartUpMessages(const StartUpMessages&) = delete;
    StartUpMessages& operator=(const StartUpMessages&) = delete;
};

// Says in one line why no window can be opened and ends the program with a
// failure status.
[[noreturn]] void CannotOpenAWindow(const std::string& ProgramName, const std::string& Why);

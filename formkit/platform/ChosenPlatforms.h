#pragma once

#include <string>
#include <string_view>

// The platforms the toolkit will try, as its command line option or else
// QT_QPA_PLATFORM names them: a list separated by ';', each NAME[:options].
// Empty where neither does, and the toolkit's default applies.
std::string_view ChosenPlatforms(int Argc, char** Argv);

// The X display the toolkit will connect to, as the user named it:
// "-display NAME" where the command line chose one, else "DISPLAY=NAME".
// Name is set to NAME, empty where neither names a display.
std::string ChosenDisplay(int Argc, char** Argv, std::string& Name);
std::string ChosenDisplay(int Argc, char** Argv);

#pragma once

#include <string_view>

// The platforms the toolkit will try, as its command line option or else
// QT_QPA_PLATFORM names them: a list separated by ';', each NAME[:options].
// Empty where neither does, and the toolkit's default applies.
std::string_view PlatformsChosen(int Argc, char** Argv);

#pragma once

#include <string>

// Why the platform the toolkit started on shows no window to a user, though
// it runs: empty where it shows them. Called once the toolkit has started.
std::string WindowlessPlatformProblem();

// Helper routines: a pause that keeps the window live while it waits.
#pragma once

#include <cstdint>

// Waits ms milliseconds while the window goes on handling its events, so a
// waiting handler keeps the window painting and answering. Returns at the
// first look at the clock at which more than ms have passed; events are
// handled at least once, whatever ms is.
void Pause(std::int32_t ms);

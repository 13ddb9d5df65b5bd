#pragma once

#include <cstdint>

// A game's timing on the simulated clock. A pause of ms ends at the first
// look at the clock at which more than ms have passed, and the simulated
// clock moves on by one at each pass of the event loop: a pause of ms lasts
// ms + 1 ticks.
inline constexpr std::uint32_t Beat = 500 + 1;
inline constexpr std::uint32_t Wait = 800 + 1;
inline constexpr std::uint32_t RoundLength = 4 * Beat + Wait;
inline constexpr std::uint32_t GameLength = 8 * RoundLength;

#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

// The stack the calling thread really has: measured once, from the limit in
// force (Linux) or the size the program was linked for (Windows), as the
// addresses it may take.
class StackRoom {
public:
    StackRoom();

    // Where the calling function's frame lies on the stack. A local's
    // address will not do: a sanitizer may keep locals on a stack of its
    // own on the heap (AddressSanitizer's detect_stack_use_after_return).
    [[gnu::always_inline]] static inline std::uintptr_t Here()
    {
        return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    }

    // Why a program started with so little stack could not come through its
    // start-up (the toolkit's, the font configuration it reads) and paint,
    // naming the limit in force; empty where the stack is enough. Called
    // from near the bottom of the stack, before the toolkit starts.
    std::string StartUpProblem() const;

    // How many nested levels fit, the outermost at Outermost and the second
    // at Second, each level costing the frames between the two: as many as
    // the stack past the outermost holds while keeping back, for what runs
    // inside the deepest (painting, the toolkit's dispatch), half of it and
    // never less than painting needs. 0 where the two are not frames on
    // this stack one level apart, and so tell nothing.
    std::size_t LevelsThatFit(std::uintptr_t Outermost, std::uintptr_t Second) const;

private:
    // A stack not measured is taken to be unbounded.
    std::uintptr_t FLowest = 0;
    std::uintptr_t FHighest = std::numeric_limits<std::uintptr_t>::max();
};

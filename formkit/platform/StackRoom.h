#pragma once

#include <cstddef>
#include <cstdint>

// The stack the calling thread really has: measured once, from the limit in
// force (Linux) or the size the program was linked for (Windows).
class StackRoom {
public:
    StackRoom();

    // Bytes the stack may still grow below Here, an address on it.
    std::size_t Below(std::uintptr_t Here) const { return Here > FFarEnd ? Here - FFarEnd : 0; }

private:
    std::uintptr_t FFarEnd = 0;
};

#include "platform/StackRoom.h"

#include <algorithm>

namespace {

// The deepest painting below a handler's frame, the style's and the font
// rasteriser's: at the deepest level of a 120 KB stack on X11, keeping
// 44 KB failed and 48 KB held. Kept with a wide margin.
constexpr std::size_t PaintingNeeds = 80u << 10;

} // namespace

std::size_t StackRoom::LevelsThatFit(std::uintptr_t Outermost, std::uintptr_t Second) const
{
    const auto OnStack = [this](std::uintptr_t Address) { return Address > FLowest && Address < FHighest; };
    if (!OnStack(Outermost) || !OnStack(Second) || Second >= Outermost)
        return 0;
    const std::size_t Level = Outermost - Second;
    const std::size_t Past = Outermost - FLowest;
    // One level spare: the levels past the first can cost a little more than
    // the first, which is all that is measured (under AddressSanitizer with
    // GCC 16, about one per cent: 21 levels overshot half of 256 KB).
    const std::size_t Kept = std::max(Past / 2 + Level, PaintingNeeds);
    return Past > Kept ? 1 + (Past - Kept) / Level : 1;
}

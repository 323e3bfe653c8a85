/*
 * Converts a Playfield, whose arrays are indexed column first, into the row-major lists of a
 * HintPosition, hiding what the player has not opened.
 */
#include "engine/solver/ShownPosition.h"

namespace veltrane {

HintPosition PositionShown(const Playfield& field) {
    HintPosition position;
    SolverPosition& seen = position.seen;
    // MaxX and MaxY are last indexes: a MaxX of 8 is a width of 9.
    seen.width = field.MaxX + 1;
    seen.height = field.MaxY + 1;
    seen.mines = field.MineCount;
    const auto blocks = static_cast<std::size_t>(field.blockCount());
    seen.shown.reserve(blocks);
    position.flagged.reserve(blocks);
    // Rows go outermost to match the solver's order: with width 9, column 2 of row 1 becomes entry
    // 11.
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            const auto ux = static_cast<std::size_t>(x);
            const auto uy = static_cast<std::size_t>(y);
            const std::int32_t state = field.State[ux][uy];
            const std::int32_t content = field.Content[ux][uy];
            // An open block with content outside 0..8 has no number to show and goes in as
            // Covered.
            const bool number = state == bsOpen && content >= 0 && content <= 8;
            seen.shown.push_back(number ? static_cast<std::int8_t>(content)
                                        : SolverPosition::Covered);
            position.flagged.push_back(state == bsFlagged ? 1 : 0);
        }
    }
    return position;
}

}  // namespace veltrane

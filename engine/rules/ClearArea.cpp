#include "engine/rules/Game.h"

namespace veltrane {

// A depth-first walk with an explicit stack instead of recursion: a 48 x 48 field can chain
// 2,304 openings one inside the other. Each frame remembers which block of its square comes
// next (column by column), so blocks are drawn in the same order as the recursive definition
// would draw them.
void Game::ClearArea(std::int32_t x, std::int32_t y) {
    DrawState(x, y, bsOpen);
    if (field_.Content[x][y] != bcEmpty) {
        return;
    }
    openingStack_.clear();
    openingStack_.push_back({squareAround(x, y).begin()});
    while (!openingStack_.empty()) {
        OpeningFrame& frame = openingStack_.back();
        if (frame.next == SquareWalk::end()) {
            openingStack_.pop_back();
            continue;
        }
        const auto [nx, ny] = *frame.next;
        ++frame.next;
        if (field_.State[nx][ny] != bsCovered) {
            continue;
        }
        DrawState(nx, ny, bsOpen);
        if (field_.Content[nx][ny] == bcEmpty) {
            openingStack_.push_back(
                {squareAround(nx, ny).begin()});  // invalidates frame; not used again
        }
    }
}

}  // namespace veltrane

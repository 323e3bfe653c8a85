#include "engine/rules/Game.h"

namespace veltrane {

// A depth-first walk with an explicit stack instead of recursion: a 48 x 48 field can chain
// 2,304 openings one inside the other. Each frame remembers which of its nine neighbours
// comes next (column offset outer, row offset inner), so blocks are drawn in the same order
// as the recursive definition would draw them.
void Game::ClearArea(std::int32_t x, std::int32_t y) {
    DrawState(x, y, bsOpen);
    if (field_.Content[x][y] != bcEmpty) {
        return;
    }
    openingStack_.clear();
    openingStack_.push_back({x, y, 0});
    while (!openingStack_.empty()) {
        OpeningFrame& frame = openingStack_.back();
        if (frame.nextNeighbour == 9) {
            openingStack_.pop_back();
            continue;
        }
        const int neighbour = frame.nextNeighbour++;
        const std::int32_t nx = frame.x + neighbour / 3 - 1;
        const std::int32_t ny = frame.y + neighbour % 3 - 1;
        if (!field_.inField(nx, ny)) {
            continue;
        }
        if (field_.State[nx][ny] != bsCovered) {
            continue;
        }
        DrawState(nx, ny, bsOpen);
        if (field_.Content[nx][ny] == bcEmpty) {
            openingStack_.push_back({nx, ny, 0});  // invalidates frame; it is not used again
        }
    }
}

}  // namespace veltrane

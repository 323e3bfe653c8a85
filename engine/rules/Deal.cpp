#include <algorithm>
#include <cassert>

#include "engine/rules/FieldGrid.h"
#include "engine/rules/Game.h"

namespace veltrane {

void Game::InitPlayfield(std::int32_t x0, std::int32_t y0) {
    assert(field_.MaxX >= 0 && field_.MaxX < GridSize);
    assert(field_.MaxY >= 0 && field_.MaxY < GridSize);

    for (std::int32_t y = 0; y <= field_.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
            field_.Content[x][y] = bcEmpty;
            field_.State[x][y] = bsCovered;
        }
    }
    placeMines(x0, y0);
    writeNeighbourCounts();
    field_.FirstClick = false;
    changed_ = true;
}

void Game::placeMines(std::int32_t x0, std::int32_t y0) {
    const std::int32_t freeBlocks = field_.blockCount() - (field_.inField(x0, y0) ? 1 : 0);
    assert(field_.MineCount <= freeBlocks && "the callers keep the mine count within the field");
    // Rejection drawing only ends when a free block exists for every mine, so a count that
    // does not fit is cut to the free blocks instead of drawing forever.
    const std::int32_t mines = std::min(field_.MineCount, freeBlocks);

    for (std::int32_t placed = 0; placed < mines;) {
        // The column is drawn before the row.
        const std::int32_t x = random_.uniform(field_.MaxX + 1);
        const std::int32_t y = random_.uniform(field_.MaxY + 1);
        if (field_.Content[x][y] == bcMine || (x == x0 && y == y0)) {
            continue;
        }
        field_.Content[x][y] = bcMine;
        ++placed;
    }
}

void Game::writeNeighbourCounts() {
    for (std::int32_t y = 0; y <= field_.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
            if (field_.Content[x][y] == bcMine) {
                continue;
            }
            // The block itself is no mine, so its whole square counts its neighbours.
            std::int32_t mines = 0;
            for (const BlockAt n : square(x, y, field_.MaxX + 1, field_.MaxY + 1)) {
                mines += field_.Content[n.x][n.y] == bcMine ? 1 : 0;
            }
            field_.Content[x][y] = mines;
        }
    }
}

}  // namespace veltrane

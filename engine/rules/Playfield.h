#pragma once

#include <array>
#include <cstdint>

namespace veltrane {

// The grids are fixed at 100 x 100 whatever the field size; only columns 0..MaxX and rows
// 0..MaxY (the "used area") carry meaning. The largest field the game offers is 48 x 48.
inline constexpr int GridSize = 100;

// Content codes: 0..8 is the number of mines among the neighbours.
enum BlockContent : std::int32_t {
    bcEmpty = 0,
    bcMine = 9,
    bcExploded = 10,
};

// State codes. bsOpen shows the content image; every other state shows its own image.
enum BlockState : std::int32_t {
    bsOpen = 0,
    bsCovered = 1,
    bsFlagged = 2,
    bsQuestion = 3,
    bsPressed = 4,  // only drawn: a covered block under a held button, never recorded here
    bsWrongFlag = 5,
};

using Grid = std::array<std::array<std::int32_t, GridSize>, GridSize>;

// The whole state of the game in progress. There is one per run, reused by every new game.
// Both grids are indexed [column][row].
struct Playfield {
    std::int32_t MaxY = 7;  // last row index, never a height
    std::int32_t MaxX = 7;  // last column index, never a width
    std::int32_t MineCount = 10;
    bool GameOver = true;     // no game in progress (before the first, after a win or loss)
    bool FirstClick = false;  // the mines are provisional until the first left release
    std::int32_t PlaySeconds = 0;
    Grid Content{};
    Grid State{};

    [[nodiscard]] bool inField(std::int32_t x, std::int32_t y) const {
        return x >= 0 && x <= MaxX && y >= 0 && y <= MaxY;
    }
    [[nodiscard]] std::int32_t blockCount() const { return (MaxX + 1) * (MaxY + 1); }
};

}  // namespace veltrane

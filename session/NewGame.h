#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/record/GameMode.h"
#include "engine/rules/Board.h"
#include "engine/rules/Levels.h"

namespace veltrane {

// What a new game starts: a deal at a size, or exactly a given board (a board id, a board
// played again), and the rules it is played by. The session starts every game from one.
struct NewGame {
    LevelSize size{FixedLevels[0]};   // the size and mine count of a deal
    std::optional<MineLayout> board;  // this board instead of a deal; its size is the game's
    GameMode mode = GameMode::Classic;
    std::string daily;  // the date of a board of the day (mode Daily), YYYY-MM-DD

    // A random deal: Classic deals at once (and again under a first opening on a mine),
    // NoGuess deals at the first opening from the opened block.
    [[nodiscard]] static NewGame deal(const LevelSize& size, GameMode mode) {
        return {size, std::nullopt, mode, {}};
    }
    // Exactly `layout`; the first-click protection holds as in any game.
    // Precondition: 1 <= width, height <= GridSize.
    [[nodiscard]] static NewGame onBoard(MineLayout layout, GameMode mode = GameMode::Replayed) {
        const LevelSize size{layout.width - 1, layout.height - 1, layout.mineCount()};
        return {size, std::move(layout), mode, {}};
    }
};

}  // namespace veltrane

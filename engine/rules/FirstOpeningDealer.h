#pragma once

#include <cstdint>
#include <optional>

#include "engine/rules/Board.h"
#include "engine/rules/Levels.h"

namespace veltrane {

// Deals a game's board at its first opening, from the opened block, in place of the random
// deal made when the game started (the no-guess boards). Without one the game keeps its
// classic deal and first-click re-deal.
class FirstOpeningDealer {
public:
    virtual ~FirstOpeningDealer() = default;
    // The board for a game of `level` whose first opening is block (x, y), of that size and
    // mine count; or nothing, to play the classic deal instead.
    virtual std::optional<MineLayout> dealForFirstOpening(const LevelSize& level, std::int32_t x,
                                                          std::int32_t y) = 0;
};

}  // namespace veltrane

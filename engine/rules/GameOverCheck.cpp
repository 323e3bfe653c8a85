#include "engine/rules/Game.h"

namespace veltrane {

void Game::GameOverCheck() {
    const CountResult counts = countFlagsAndOpened();
    view_.showMineCounter(field_.MineCount - counts.flags);

    // Flags play no part in a win: every block without a mine must be open.
    const bool won = counts.opened + field_.MineCount == field_.blockCount();
    if (won || field_.GameOver) {
        endGameClock();
    }

    // A lost game is never also won, even when the last safe block was the only one left.
    if (field_.GameOver) {
        revealLoss();
        view_.redrawField();
        result_.lost = true;
        return;
    }
    if (!won) {
        return;
    }
    field_.GameOver = true;
    changed_ = true;
    // The flags placed for the player count like the player's own: a won field shows 0 left,
    // or the number of mines that still carry a question mark.
    const std::int32_t placed = flagCoveredBlocks();
    view_.showMineCounter(field_.MineCount - counts.flags - placed);
    view_.redrawField();
    result_.won = true;
}

Game::CountResult Game::countFlagsAndOpened() const {
    CountResult counts;
    for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field_.MaxY; ++y) {
            const std::int32_t state = field_.State[x][y];
            counts.flags += state == bsFlagged ? 1 : 0;
            counts.opened += state == bsOpen ? 1 : 0;
        }
    }
    return counts;
}

// Wrong flags get the cross and covered mines open. Flagged mines, question marks and covered
// safe blocks keep what they show.
void Game::revealLoss() {
    for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field_.MaxY; ++y) {
            std::int32_t& state = field_.State[x][y];
            const bool mine = field_.Content[x][y] == bcMine;
            if (!mine && state == bsFlagged) {
                state = bsWrongFlag;
            } else if (mine && state == bsCovered) {
                state = bsOpen;
            }
        }
    }
}

// After a win every covered block is a mine; question-marked mines keep their mark.
std::int32_t Game::flagCoveredBlocks() {
    std::int32_t placed = 0;
    for (std::int32_t x = 0; x <= field_.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field_.MaxY; ++y) {
            if (field_.State[x][y] == bsCovered) {
                field_.State[x][y] = bsFlagged;
                ++placed;
            }
        }
    }
    return placed;
}

}  // namespace veltrane

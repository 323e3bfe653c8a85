#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/record/MovesText.h"
#include "engine/rules/Board.h"
#include "engine/rules/Game.h"

namespace veltrane {

// Plays a game's recorded moves again on its board with a real Game that draws nowhere, to
// any move or time, forwards or back (back starts again from the deal). The Playfield there
// is the player's field after the same moves.
//
// The board is the one the game was played on, taken at its first opening, after any
// re-deal. A re-deal covered the field again, taking away the marks placed before it; the
// moves do not say whether one happened, so the caller says so (`redealtAtFirstOpening`),
// and the replay covers the field again just before the first opening.
class MoveReplay {
public:
    MoveReplay(MineLayout board, std::vector<TimedMove> moves, bool redealtAtFirstOpening);
    MoveReplay(const MoveReplay&) = delete;
    MoveReplay& operator=(const MoveReplay&) = delete;

    [[nodiscard]] const Playfield& field() const { return game_.field(); }
    [[nodiscard]] const MineLayout& board() const { return board_; }
    [[nodiscard]] const std::vector<TimedMove>& moves() const { return moves_; }
    [[nodiscard]] std::size_t moveCount() const { return moves_.size(); }
    // How many moves have been played.
    [[nodiscard]] std::size_t position() const { return position_; }
    // The time of the last move played (0 before the first), and of the last move.
    [[nodiscard]] std::int64_t currentMs() const;
    [[nodiscard]] std::int64_t endMs() const;

    // Plays the first `count` moves (all of them when count is larger).
    void seekToMove(std::size_t count);
    // Plays every move at or before `ms`.
    void seekToTime(std::int64_t ms);
    void stepForward() { seekToMove(position_ + 1); }
    void stepBack() { seekToMove(position_ == 0 ? 0 : position_ - 1); }

    // Whether a mark cycle of the player placed a flag at any time of the whole game.
    [[nodiscard]] bool playerPlacedFlag() const { return playerPlacedFlag_; }
    // The index of the move that first opened a block, or none when nothing ever opened.
    [[nodiscard]] std::optional<std::size_t> firstOpeningMove() const { return firstOpeningMove_; }

private:
    class StillClock final : public PlayClock {
    public:
        [[nodiscard]] std::int64_t milliseconds() const override { return 0; }
    };

    void restart();
    void playNext();

    MineLayout board_;
    std::vector<TimedMove> moves_;
    bool redealtAtFirstOpening_ = false;
    SilentView view_;
    MersenneRandom random_{0};  // a board that does not fit its moves may still re-deal
    StillClock clock_;
    Game game_{view_, random_, clock_};
    std::size_t position_ = 0;
    bool playerPlacedFlag_ = false;
    std::optional<std::size_t> firstOpeningMove_;
};

}  // namespace veltrane

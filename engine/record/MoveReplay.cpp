/*
 * Rebuilds a past game by applying its moves one after another to a live Game on the known board.
 * position_ counts the moves applied so far; going forward plays the missing ones, while going
 * back deals the board again and plays from the start. Both seeks come down to seekToMove(). The
 * constructor plays the whole game once to learn its flag and first-opening figures, then returns
 * to move 0.
 */
#include "engine/record/MoveReplay.h"

#include <algorithm>
#include <utility>

namespace veltrane {

namespace {

bool anyBlockOpen(const Playfield& field) {
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            if (field.State[x][y] == bsOpen) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

MoveReplay::MoveReplay(MineLayout board, std::vector<TimedMove> moves, bool redealtAtFirstOpening)
    : board_(std::move(board)),
      moves_(std::move(moves)),
      redealtAtFirstOpening_(redealtAtFirstOpening) {
    // One run through the whole game learns its figures.
    restart();
    while (position_ < moves_.size()) {
        const Move& move = moves_[position_].move;
        playNext();
        const Playfield& field = game_.field();
        if (move.kind == MoveKind::CycleMark && field.inField(move.x, move.y) &&
            field.State[move.x][move.y] == bsFlagged) {
            playerPlacedFlag_ = true;
        }
        if (!firstOpeningMove_ && anyBlockOpen(field)) {
            // playNext() has already moved position_ on, so the move just played is one behind it.
            firstOpeningMove_ = position_ - 1;
        }
    }
    seekToMove(0);
}

void MoveReplay::restart() {
    game_.InitGameOnBoard(board_);
    position_ = 0;
}

// Only an Open can be the first opening, and only while the first-click protection holds.
void MoveReplay::playNext() {
    const Move& move = moves_[position_].move;
    const Playfield& field = game_.field();
    if (redealtAtFirstOpening_ && move.kind == MoveKind::Open && field.FirstClick &&
        !field.GameOver) {
        game_.InitGameOnBoard(board_);
    }
    game_.apply(move);
    ++position_;
}

std::int64_t MoveReplay::currentMs() const {
    return position_ == 0 ? 0 : moves_[position_ - 1].ms;
}

std::int64_t MoveReplay::endMs() const {
    return moves_.empty() ? 0 : moves_.back().ms;
}

void MoveReplay::seekToMove(std::size_t count) {
    count = std::min(count, moves_.size());
    if (count < position_) {
        restart();
    }
    while (position_ < count) {
        playNext();
    }
}

void MoveReplay::seekToTime(std::int64_t ms) {
    // Finds the first move later than `ms`, so moves sharing a time are played together: with
    // times 0, 500, 500, 900, seeking 500 plays three. The times must not decrease.
    const auto end =
        std::upper_bound(moves_.begin(), moves_.end(), ms,
                         [](std::int64_t time, const TimedMove& move) { return time < move.ms; });
    seekToMove(static_cast<std::size_t>(end - moves_.begin()));
}

}  // namespace veltrane

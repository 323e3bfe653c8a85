#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules/Move.h"
#include "engine/rules/Translate.h"

namespace veltrane {

// One move of a game with its time in milliseconds since the game's first opening.
struct TimedMove {
    Move move;
    std::int64_t ms = 0;
    friend bool operator==(const TimedMove&, const TimedMove&) = default;
};

// The moves of a game as the history keeps them (docs/history.md, "The moves"): one token per
// move, in order, separated by single spaces, each a letter for the kind, its numbers and
// '@' with the time:
//   o3,4@0  open (3, 4)          n-1,2@810  open nothing (off the field: -1)
//   f5,5@1200 / q5,5@1300  cycle a mark with question marks off / on
//   c3,4@2210  open around (3, 4)           g7,7,10@0  new game at MaxX 7, MaxY 7, 10 mines
// A move that is the other button's part of a two-button chord has its letter in upper case
// (N3,4@2215: the left release after a chord).
// A block position outside the grid (below 0 or from GridSize on) is written as -1, which the
// rules treat the same (off the field), and a time below 0 or below the one before it is
// written as the larger of 0 and that one, so that every text this writes reads back.
[[nodiscard]] std::string MovesText(std::span<const TimedMove> moves);

// Reads MovesText's form back. Strict: anything else (a stray space, a sign or a leading zero
// on a number, a position outside -1..GridSize-1, a number that does not fit, a time earlier
// than the one before) gives nullopt with the reason and its place in `error` when given, in
// the player's language unless `language` asks for English. Never more than one pass over the
// text.
[[nodiscard]] std::optional<std::vector<TimedMove>> ParseMovesText(
    std::string_view text, std::string* error = nullptr,
    TextLanguage language = TextLanguage::Player);

}  // namespace veltrane

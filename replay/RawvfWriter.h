#pragma once

#include <cstdint>
#include <string>

#include <vector>

#include "engine/record/MovesText.h"
#include "engine/rules/Board.h"
#include "input/GestureText.h"

namespace veltrane {

// A game of the history, with what the RAW video format asks of it.
struct RawvfGame {
    std::string programVersion;   // this program's version
    std::string player;           // typed in the new-highscore dialog for the game, or empty
    std::string level;            // as the history has it: beginner ... custom
    std::string mode;             // as the history has it: classic, no-guess, assisted ...
    std::string result;           // won, lost or abandoned
    std::string startedUtc;       // ISO 8601 UTC
    std::int64_t durationMs = 0;  // 0 to GestureTimeLimit
    std::int32_t bbbv = 0;
    std::int32_t bbbvDone = 0;  // 0 to bbbv
    bool questionMarks = false;
    MineLayout board;
    std::vector<TimedMove> moves;  // the game, played again for what the header tells of it
    GestureRecording gestures;     // the pointer's trail, written as the events
};

// The game as a RAW video file, revision 6.1: the header, the board and the events, one item
// a line, each line ended by '\n'. The events are the trail's, as it has them; the game's
// figures are the record's and its moves'. Times count from the first opening (0.000 for
// everything before it) in seconds with three decimals, and never go back. Each event names
// its block counted from 1 and the pointer's position on a grid of 16-pixel squares; events
// off the field keep their square outside it. The style is NF when the player placed no
// flag (the flags a win puts on the remaining mines do not count). The mode is NoGuess for a
// no-guess board, Assisted for a game the solver helped in, and Classic for every other. The right
// clicks before a re-deal of the first opening are left out: the re-deal took their marks away. A
// control character in a header's text (a line break in the player's name) is written as a space.
[[nodiscard]] std::string WriteRawvf(const RawvfGame& game);

}  // namespace veltrane

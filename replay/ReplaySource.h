#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/record/GameRecord.h"
#include "engine/record/MoveReplay.h"
#include "engine/record/MovesText.h"
#include "engine/rules/Board.h"
#include "input/GestureText.h"

namespace veltrane {

// What the replays take from a game of the history. The board and the moves are the game:
// everything shown or written about it is played from them. The gestures are only the
// pointer's trail (where it was, which buttons, when), never fed to the mouse code again,
// so a change there cannot change how an old game replays.
struct ReplaySource {
    MineLayout board;
    std::vector<TimedMove> moves;
    GestureRecording trail;
};

// What of a game could not be read, and why (empty for a board).
struct ReplaySourceProblem {
    enum class Part : std::uint8_t { Board, Moves, Gestures } part = Part::Board;
    std::string reason;
};

// Reads a game's board, moves and trail; none with the first that could not be read in
// `problem`.
[[nodiscard]] std::optional<ReplaySource> ReplaySourceOf(const GameRecord& record,
                                                         ReplaySourceProblem* problem);

// Whether the trail has the first opening re-deal the board (its `d` release), a recorded
// fact the moves do not hold.
[[nodiscard]] bool RedealtAtFirstOpening(const GestureRecording& trail);

// The time on the trail's clock of the game's first opening, where the moves' times count
// from; 0 when nothing was opened. The trail's clock starts at the first release on the
// field, which may come before the first opening (a flag placed first). Every left release
// the trail holds was reported as exactly one Open or OpenNothing, in the same order, so
// the first opening is the left release of the same rank.
[[nodiscard]] std::int64_t TrailMsOfFirstOpening(const MoveReplay& replay,
                                                 const GestureRecording& trail);

}  // namespace veltrane

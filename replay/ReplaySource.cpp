/*
 * Parses the stored texts of a game into the board, moves and pointer trail a replay needs, and
 * finds the point on the trail's clock where the moves' clock begins.
 */
#include "ReplaySource.h"

#include <algorithm>

namespace veltrane {

// Writes to `problem` only on failure and without a null check, so the caller must pass a valid
// pointer. The board is tried first, then the moves, then the gestures.
std::optional<ReplaySource> ReplaySourceOf(const GameRecord& record, ReplaySourceProblem* problem) {
    ReplaySource source;
    std::optional<MineLayout> board = ParseBoardText(record.board);
    if (!board) {
        *problem = {ReplaySourceProblem::Part::Board, {}};
        return std::nullopt;
    }
    source.board = std::move(*board);
    std::string reason;
    std::optional<std::vector<TimedMove>> moves = ParseMovesText(record.moves, &reason);
    if (!moves) {
        *problem = {ReplaySourceProblem::Part::Moves, reason};
        return std::nullopt;
    }
    source.moves = std::move(*moves);
    std::optional<GestureRecording> trail = ParseGestureText(record.gestures, &reason);
    if (!trail) {
        *problem = {ReplaySourceProblem::Part::Gestures, reason};
        return std::nullopt;
    }
    source.trail = std::move(*trail);
    return source;
}

bool RedealtAtFirstOpening(const GestureRecording& trail) {
    return std::any_of(trail.events.begin(), trail.events.end(),
                       [](const GestureEvent& event) { return event.redealt; });
}

std::int64_t TrailMsOfFirstOpening(const MoveReplay& replay, const GestureRecording& trail) {
    const std::optional<std::size_t> first = replay.firstOpeningMove();
    if (!first) {
        return 0;
    }
    const auto moves = replay.moves().begin();
    // The + 1 counts the opening itself. With OpenNothing, a flag and then Open, the first opening
    // is at index 2 and its rank is 2, so the loop below returns the time of the second left
    // release.
    const auto rank = std::count_if(
        moves, moves + static_cast<std::ptrdiff_t>(*first) + 1, [](const TimedMove& timed) {
            return timed.move.kind == MoveKind::Open || timed.move.kind == MoveKind::OpenNothing;
        });
    std::ptrdiff_t releases = 0;
    for (const GestureEvent& event : trail.events) {
        if (event.kind == GestureKind::LeftRelease && ++releases == rank) {
            return event.ms;
        }
    }
    return 0;  // a trail that does not fit its moves: count from its start
}

}  // namespace veltrane

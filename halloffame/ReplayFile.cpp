/*
 * Turns a stored verified game back into RAWVF text. The board and the moves are parsed from their
 * stored text, a mouse trail is made up from the moves, and all of it is gathered in a RawvfGame
 * for WriteRawvf.
 */
#include "ReplayFile.h"

#include "EntryRules.h"
#include "replay/RawvfWriter.h"

namespace veltrane::halloffame {

namespace {

// The trail a player would have left making these moves, one block at a time.
GestureRecording trailOfMoves(const std::vector<TimedMove>& moves) {
    GestureRecording trail;
    trail.blockWidth = 16;
    trail.blockHeight = 16;
    // Empty until the first move, so that the trail begins with a Move event even at block (0, 0).
    std::optional<std::pair<std::int32_t, std::int32_t>> at;
    for (const TimedMove& timed : moves) {
        const Move& move = timed.move;
        GestureKind press = GestureKind::LeftPress;
        GestureKind release = GestureKind::LeftRelease;
        switch (move.kind) {
            case MoveKind::Open:
            case MoveKind::OpenNothing:
            case MoveKind::Release:
                // These kinds keep the left button set above.
                break;
            case MoveKind::CycleMark:
                press = GestureKind::RightPress;
                release = GestureKind::RightRelease;
                break;
            case MoveKind::OpenAround:
                press = GestureKind::MiddlePress;
                release = GestureKind::MiddleRelease;
                break;
            case MoveKind::NewGame:
            case MoveKind::ButtonRelease:
                // Goes on to the next move of the loop, leaving no event and the position
                // unchanged.
                continue;  // never in a verified game
        }
        // Two moves in a row on one block give a single Move event followed by two press and
        // release pairs, five events in all.
        if (at != std::pair{move.x, move.y}) {
            trail.events.push_back({timed.ms, GestureKind::Move, move.x, move.y, false, false});
            at = std::pair{move.x, move.y};
        }
        // Press and release carry the same time, since a move has just one.
        trail.events.push_back({timed.ms, press, move.x, move.y, move.questionMarks, false});
        trail.events.push_back({timed.ms, release, move.x, move.y, false, false});
    }
    return trail;
}

}  // namespace

// Gives nullopt when either stored text does not parse.
std::optional<std::string> RawvfOfVerifiedGame(const VerifiedEntry& entry) {
    std::optional<MineLayout> board = ParseBoardText(entry.board);
    std::optional<std::vector<TimedMove>> moves = ParseMovesText(entry.moves);
    if (!board || !moves) {
        return std::nullopt;
    }
    RawvfGame game;
    game.programVersion = entry.version;
    game.player = entry.name;
    game.level = LevelName(entry.level);
    game.mode = "classic";
    game.result = "won";
    game.startedUtc = entry.startedUtc;
    game.durationMs = entry.durationMs;
    game.bbbv = entry.bbbv;
    // The result is always "won" here, so the part done equals the whole.
    game.bbbvDone = entry.bbbv;
    game.questionMarks = entry.questionMarks;
    game.board = std::move(*board);
    // The trail has to be built before the next line moves the list away.
    game.gestures = trailOfMoves(*moves);
    game.moves = std::move(*moves);
    return WriteRawvf(game);
}

}  // namespace veltrane::halloffame

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace veltrane {

// A ranked win as a client sends it: the game's record as the history keeps it, and what its
// score code says, already decoded by the caller (a code holds a level, a time in seconds, 999
// standing for every longer game, and a calendar date).
struct SentRecord {
    std::string_view level;  // the history's level name: beginner, intermediate or expert
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t mines = 0;
    std::string_view board;       // BoardText of the board as played (after any re-deal)
    bool questionMarks = false;   // the setting the game ended with; taken as it is
    std::string_view moves;       // MovesText, times in ms from the first opening
    std::string_view startedUtc;  // the first opening, YYYY-MM-DDTHH:MM:SS[.fff]Z
    int codeLevel = 0;            // LevelIndex: 0 Beginner, 1 Intermediate, 2 Expert
    std::int32_t codeSeconds = 0;
    int codeYear = 2000;
    int codeMonth = 1;
    int codeDay = 1;
    // An attempt at the board of the day counts lost as well as won: then a game lost at its
    // last move passes too. A ranked game must be won.
    bool lossAccepted = false;
    // Without a score code (a lost game has none to give) the code's checks are left out.
    bool withCode = true;
};

// What human input can be. A click is a left, right or chord click as GameRecorder counts
// them (see there): a chord's other-button part and a release off the field are none.
struct RecordLimits {
    std::int32_t maxClicksPerSecond = 20;  // clicks within any span shorter than 1000 ms
    std::int64_t minClickGapMs = 10;       // two clicks closer than this are refused
    std::size_t maxMoves = 100000;         // checked before the moves are read
};

// Why a record is refused: which check failed first.
enum class RecordProblem : std::uint8_t {
    None,
    Level,         // the level's name, or its size and mine count
    Board,         // the board does not read, or is not the size and mine count stated
    TooManyMoves,  // more moves than RecordLimits::maxMoves: the record is too large
    Moves,         // the moves do not read, or their times go backwards
    FirstOpening,  // the first opening is on a mine
    IllegalMove,   // a move off the field, a new game, a move after the end
    NotWon,        // lost, or not won at the last move
    Seconds,       // the code's seconds are not the clock's at the win
    CodeLevel,     // the code's level is not the record's
    Date,          // the start is not a UTC time, or the code's date is not within a day of it
    TooFast,       // more clicks in one second than the limit
    TooClose,      // two clicks closer than the gap
};

// The figures of a verified game, each computed from the board and the moves.
struct VerifiedFigures {
    std::int64_t durationMs = 0;  // the last move's time
    std::int32_t seconds = 0;     // ClockSeconds(durationMs)
    std::int32_t bbbv = 0;
    std::int32_t leftClicks = 0;
    std::int32_t rightClicks = 0;
    std::int32_t chordClicks = 0;
    bool noFlags = false;  // NF: no mark cycle of the player ever left a flag
    bool lost = false;     // lost at the last move, which only SentRecord::lossAccepted allows
};

struct RecordCheckResult {
    RecordProblem problem = RecordProblem::None;
    std::string reason;       // one plain English sentence naming what failed; empty if none
    VerifiedFigures figures;  // meaningful only when verified

    [[nodiscard]] bool verified() const { return problem == RecordProblem::None; }
};

// Plays a sent game again on its board with the game's own rules and says whether it is a
// genuine win, or names the first check that failed. The checks, in order:
//  1. the level is a fixed one and the stated size and mine count are its own;
//  2. the board reads and is that size with that many mines;
//  3. at most limits.maxMoves moves (counted before reading them), and they read, their
//     times never going backwards;
//  4. the moves, played in order on the board with a real Game: the first opening is not on
//     a mine, no move lies off the field (a left release off it, "n" with -1, is a genuine
//     move), none starts a new game, none comes after the end; a move the rules ignore (a
//     chord on a covered block, a mark on an open one) is no fault. The game must be won at
//     the last move, not lost and not still in play (with lossAccepted, lost at the last move
//     passes too: figures.lost);
//  5. the start is a UTC time; with a code, the code's seconds equal ClockSeconds of the
//     last move's time (999 stands for 999 and more; when moves came before the first
//     opening the clock started at one of them, so the code may then hold more seconds,
//     never fewer), the code's level is the record's, and the code's date is at most one day
//     from the start's UTC date (without a code, none of these);
//  6. counting the clicks from the first opening on (the moves before it all carry time 0),
//     no span shorter than a second holds more than maxClicksPerSecond of them, and no two
//     follow each other closer than minClickGapMs.
// A first opening on a mine re-deals the field, covering it again: the record keeps only
// the board after it, so a game whose marks placed before the first opening spoil the
// replay is played once more as if that had happened, and passes if that play does.
// The work is one or two plays of the moves; the caller bounds the text's size.
[[nodiscard]] RecordCheckResult CheckRecord(const SentRecord& record,
                                            const RecordLimits& limits = {});

}  // namespace veltrane

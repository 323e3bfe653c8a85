#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/record/GameRecord.h"
#include "engine/record/MovesText.h"
#include "engine/rules/Board.h"

namespace veltrane {

// What the numbers on the field proved about a move when it was made, as the solver sees the
// field just before it (the opened numbers and the mines on the field; flags prove nothing).
enum class MoveVerdict : std::uint8_t {
    None,            // opened and flagged nothing (a mark taken off, a click that did nothing)
    FirstOpening,    // the game's first opening: nothing to prove, and safe by the rules
    Certain,         // opened only proven safe blocks, or flagged a proven mine
    Guess,           // opened an unproven block when no covered block was proven safe
    AvoidableGuess,  // opened an unproven block while a covered block was proven safe
    Mistake,         // opened a proven mine, or flagged a proven safe block
    UnprovenFlag,    // flagged a block the numbers did not decide; it risks nothing
};

struct MoveAnalysis {
    MoveVerdict verdict = MoveVerdict::None;
    // For Guess, AvoidableGuess and UnprovenFlag: the chance of a mine under the block (for an
    // opening around a number, under the riskiest block it opened), and whether no covered
    // block had a lower one.
    double chance = 0.0;
    bool lowest = false;
};

struct GameAnalysis {
    std::vector<MoveAnalysis> moves;  // one per move of the record, in order
    // The totals: guesses counts the forced ones only, the first opening never.
    std::int32_t guesses = 0;
    std::int32_t avoidableGuesses = 0;
    std::int32_t mistakes = 0;
    // Clicks as the recorder counts them (a chord once, the other button's part of it none,
    // nothing off the field), and those of them that changed the board: the click itself or
    // the other button's part of its chord opened, flagged, unflagged or marked a block.
    std::int32_t clicks = 0;
    std::int32_t effectiveClicks = 0;
    // No flag was placed by the player (the flags a win puts on every mine are not theirs).
    bool noFlags = true;
};

// Plays `moves` on `board` (the board at the first opening, as the history keeps it; see
// MoveReplay for `redealtAtFirstOpening`) and judges every move.
[[nodiscard]] GameAnalysis AnalyseGame(const MineLayout& board, const std::vector<TimedMove>& moves,
                                       bool redealtAtFirstOpening);

// The analysis of a recorded game, from its board and moves; none when either cannot be read.
[[nodiscard]] std::optional<GameAnalysis> AnalyseRecord(const GameRecord& record,
                                                        bool redealtAtFirstOpening);

// Puts the analysis' totals and effective clicks into the record, as the history keeps them.
void KeepAnalysis(GameRecord& record, const GameAnalysis& analysis);

}  // namespace veltrane

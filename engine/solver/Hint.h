#pragma once

#include <cstdint>
#include <vector>

#include "engine/solver/NoGuessSolver.h"

namespace veltrane {

// What a player sees, flags included: the solver's position and, per block (row-major),
// whether a flag stands on it. The reasoning treats a flag as a covered block; flags matter
// only for which block the hint names.
struct HintPosition {
    SolverPosition seen;
    std::vector<std::uint8_t> flagged;  // width * height entries, nonzero where flagged
};

// The simplest kind of reasoning that proves a block, simplest first.
enum class HintReason : std::uint8_t {
    OneNumber,       // one number's covered blocks alone
    TwoNumbers,      // two numbers whose covered blocks overlap, together
    SeveralNumbers,  // every number of the connected part of the frontier around the block
    MineCount,       // the numbers and the count of mines left
};

enum class HintKind : std::uint8_t {
    WrongFlag,      // a flag stands on a proven safe block
    Safe,           // a proven safe block to open
    Mine,           // a proven mine to flag (no safe block is proven)
    Guess,          // nothing is proven: the best covered block to try
    Nothing,        // nothing left to open or flag
    Contradiction,  // no layout fits what is shown
};

struct Hint {
    HintKind kind = HintKind::Nothing;
    std::int32_t block = -1;  // row-major; -1 for Nothing and Contradiction
    // For WrongFlag, Safe and Mine: the reasoning and the opened numbers (blocks, row-major)
    // it rests on, which prove the block on their own (with the mine count for MineCount;
    // none listed when the mine count alone decides it).
    HintReason reason = HintReason::OneNumber;
    std::vector<std::int32_t> numbers;
    double chance = 0.0;  // for Guess: the chance of a mine under the block
};

// The hint for `position`, given the solver's answer for `position.seen` (with chances, which
// a guess needs). In this order: a flag on a proven safe block; a proven safe block that is
// not flagged; a proven mine that is not flagged; the best guess. Among proven blocks, the
// one with the simplest reasoning, then the first row-major.
// The best guess is the covered block with the lowest chance of a mine (an unflagged one
// before a flagged one); among equal chances, the one whose covered neighbours are expected
// to hold the most free blocks (the sum of one less each neighbour's chance), since a zero
// there opens them all and a number there tells the most about them; then the first
// row-major.
// A block the solver proved within its search budget is always named; should a piece of the
// frontier be too large to search without the mine count, its blocks are given as MineCount
// with every number, which still proves them.
[[nodiscard]] Hint FindHint(const HintPosition& position, const SolverAnswer& answer);

}  // namespace veltrane

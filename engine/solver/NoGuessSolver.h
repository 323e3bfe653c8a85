#pragma once

#include <cstdint>
#include <vector>

namespace veltrane {

// What a player sees of a field: for every block, row-major, either Covered or the number
// (0..8) an opened block shows, and the total number of mines on the field. Flags are not
// part of it: the solver trusts only what it can prove.
struct SolverPosition {
    static constexpr std::int8_t Covered = -1;

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t mines = 0;
    std::vector<std::int8_t> shown;  // width * height entries
};

enum class BlockVerdict : std::uint8_t {
    Open,     // already opened
    Unknown,  // covered, and could hold a mine or not
    Safe,     // covered, and free of mines in every layout that fits what is shown
    Mine,     // covered, and a mine in every layout that fits what is shown
};

struct SolverOptions {
    // The most search steps spent enumerating the layouts of the frontier in one analysis.
    // A component that needs more is left unresolved: nothing is claimed about its blocks.
    std::int64_t searchBudget = 2'000'000;
    // Whether mine probabilities are wanted (they cost more than the verdicts alone).
    bool probabilities = true;
};

struct SolverAnswer {
    std::vector<BlockVerdict> verdict;  // per block, row-major
    // Per block, the chance of a mine over every layout that fits what is shown, all layouts
    // equally likely; 0 for Safe and opened blocks, 1 for Mine. Empty when not asked for.
    std::vector<double> mineProbability;
    // False when the search budget ran out on some part of the frontier: every verdict given
    // is still proven, but some block may be certain without being called so, and the
    // probabilities there are estimates.
    bool complete = true;
    // The shown numbers contradict each other or the mine count (no layout fits).
    bool contradictory = false;
};

// Which covered blocks are certainly safe, which certainly mines, and the chance of a mine
// for each, from what `position` shows alone. Uses the single-block and pair rules first
// and, where they find nothing more, enumerates the layouts of each connected piece of the
// frontier and joins the pieces with the global mine count and the covered blocks off the
// frontier. Never claims a verdict it has not proven.
[[nodiscard]] SolverAnswer AnalysePosition(const SolverPosition& position,
                                           const SolverOptions& options = {});

}  // namespace veltrane

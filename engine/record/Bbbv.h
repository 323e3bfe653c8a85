#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/rules/Board.h"
#include "engine/rules/Playfield.h"

namespace veltrane {

// 3BV ("Bechtel's Board Benchmark Value"): the least number of left clicks that clear a
// board. An opening is a maximal region of blocks with no mine around them (zero blocks),
// joined through any of their eight neighbours, together with its border of numbered blocks:
// one click opens it all. A safe numbered block that touches no zero block needs a click of
// its own. So 3BV = openings + safe numbered blocks that touch no zero block.
[[nodiscard]] std::int32_t Bbbv(const MineLayout& layout);

// The part of the 3BV the player has completed: the openings of which a zero block is open,
// plus the open safe numbered blocks that touch no zero block. Equals Bbbv(layout) for a won
// board. `open` is row-major like layout.mines, nonzero for an opened block; an opened mine
// (the exploded one, or those a loss reveals) counts for nothing.
[[nodiscard]] std::int32_t BbbvDone(const MineLayout& layout,
                                    const std::vector<std::uint8_t>& open);

// The same for the used area of a Playfield: blocks in state bsOpen are open.
[[nodiscard]] std::int32_t BbbvDone(const Playfield& field);

// 3BV per second: done / (durationMs / 1000). A game of no measurable duration (0 ms, which a
// win with the first click gives) has no rate: nullopt, and the statistics leave it out of
// their rates rather than show an infinite or a made-up figure.
[[nodiscard]] std::optional<double> BbbvPerSecond(std::int32_t done, std::int64_t durationMs);

// IOE, the efficiency of the clicks: done / clicks (left, right and chord clicks together).
// With no click at all there is no efficiency to speak of: nullopt.
[[nodiscard]] std::optional<double> Ioe(std::int32_t done, std::int32_t clicks);

// The ranking community's efficiency figures. An effective click is one that changed the
// board (opened, flagged or unflagged, or a chord that opened something).
// Correctness: effective clicks / clicks; none without a click.
[[nodiscard]] std::optional<double> Correctness(std::int32_t effectiveClicks, std::int32_t clicks);
// Throughput: the 3BV done / effective clicks; none without an effective click.
[[nodiscard]] std::optional<double> Throughput(std::int32_t done, std::int32_t effectiveClicks);
// RQP: the time in seconds / 3BV per second (lower is better); none when the game has no
// 3BV per second (no measurable duration) or nothing was done.
[[nodiscard]] std::optional<double> Rqp(std::int32_t done, std::int64_t durationMs);

}  // namespace veltrane

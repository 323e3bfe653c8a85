#pragma once

#include <cstdint>

#include "engine/Playfield.h"

namespace veltrane {

// STAND-IN, to be replaced by engine/Bbbv when it lands (it is being written at the same
// time as the replays): the replays need the 3BV figures now. Same definitions:
// 3BV = the openings (maximal connected regions of zero blocks, with their border) plus
// the safe numbered blocks that touch no zero block; the 3BV done counts the openings of
// which a zero block is open and the open safe numbered blocks that touch no zero block.
// An exploded mine counts as a mine.
[[nodiscard]] std::int32_t LocalBbbv(const Playfield& field);
[[nodiscard]] std::int32_t LocalBbbvDone(const Playfield& field);

}  // namespace veltrane

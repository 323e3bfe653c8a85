#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace veltrane {

// The command-line analysis of a position, run before any window or display is needed:
//   veltrane --analyse --mines M POSITION
// POSITION is the rows, top first, joined by `/`, one character a block: `#` covered, `F`
// flagged, `0`-`8` an opened number; M is the mines on the whole field. Prints the hint, then
// the chances, and returns 0:
//   hint safe X,Y because X1,Y1 X2,Y2 ... KIND     (a proven safe block to open)
//   hint mine X,Y because ... KIND                 (a proven mine to flag, when no block is safe)
//   hint wrong-flag X,Y because ... KIND           (a flag on a proven safe block, named first)
//   hint guess X,Y chance P                        (nothing proven: the best block to try)
//   hint none                                      (nothing left to open or flag)
//   chances
//   one line per row: per block the chance of a mine with four decimals, `-` for an opened
//   block, separated by one space
// X,Y count from 0; the listed numbers prove the block on their own (with the mine count for
// `mine-count`, none listed when the count alone decides); KIND is one-number, two-numbers,
// several-numbers or mine-count, the simplest that proves the block. Only a proven block shows
// 0.0000 or 1.0000: any other chance is kept within 0.0001..0.9999.
// A position no layout fits: `contradiction` and 1. Bad syntax, rows of unequal length, a
// side outside 1..48: a message on `err`, nothing on `out`, and 2.

// Whether the arguments ask for the analysis (any of them is --analyse).
[[nodiscard]] bool IsAnalyseCommand(int argc, const char* const* argv);

[[nodiscard]] int RunAnalyseCommand(const std::vector<std::string>& args, std::ostream& out,
                                    std::ostream& err);

}  // namespace veltrane

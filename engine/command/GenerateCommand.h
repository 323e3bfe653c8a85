#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace veltrane {

// The command-line board generator, run before any window or display is needed:
//   veltrane --generate N --size WxH --mines M [--no-guess] [--first X,Y] [--seed S]
//            [--time-limit SECONDS]
// prints N lines `WxH:X,Y:BOARD` (BoardText's form) on `out`, each as soon as it is made,
// and returns 0. Without --first the first-click block is drawn per board from the seed;
// without --seed the seed is taken from the clock and named on `err`, so that any run can be
// repeated. Without --no-guess the boards are the game's own deal with the first block kept
// free.
// Bad syntax, a side outside 8..48, too many mines, a first click off the field or a time
// limit outside (0, 86400]: a message on `err`, nothing on `out`, and 2.
// A no-guess board not found within the time limit (DefaultGenerateTimeLimit seconds unless
// --time-limit gives another, fractions allowed) is left out with a message on `err` naming
// it (its number, counted from 1, and its first click); the other boards are still printed,
// and the command returns 1 after a last line on `err` with the number not made.

inline constexpr double DefaultGenerateTimeLimit = 10;

// Whether the arguments ask for the generator (any of them is --generate).
[[nodiscard]] bool IsGenerateCommand(int argc, const char* const* argv);

[[nodiscard]] int RunGenerateCommand(const std::vector<std::string>& args, std::ostream& out,
                                     std::ostream& err, std::uint64_t clockSeed);

}  // namespace veltrane

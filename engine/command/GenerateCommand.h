#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace veltrane {

// The command-line board generator, run before any window or display is needed:
//   veltrane --generate N --size WxH --mines M [--no-guess] [--first X,Y] [--seed S]
// prints N lines `WxH:X,Y:BOARD` (BOARD in BoardText's form) on `out` and returns 0.
// Without --first the first-click block is drawn per board from the seed; without --seed the
// seed is taken from the clock and named on `err`, so that any run can be repeated. Without
// --no-guess the boards are the game's own deal with the first block kept free.
// Bad syntax, a side outside 8..48, too many mines or a first click off the field: a message
// on `err`, nothing on `out`, and 2. A no-guess board the generator cannot find within a
// minute: a message on `err`, nothing on `out`, and 1.

// Whether the arguments ask for the generator (any of them is --generate).
[[nodiscard]] bool IsGenerateCommand(int argc, const char* const* argv);

[[nodiscard]] int RunGenerateCommand(const std::vector<std::string>& args, std::ostream& out,
                                     std::ostream& err, std::uint64_t clockSeed);

}  // namespace veltrane

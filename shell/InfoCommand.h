#pragma once

#include <iosfwd>

namespace veltrane {

// `veltrane --help` and `veltrane --version`: answered before anything else, the single-copy
// check included, so that they print their text and end with 0 whether or not a copy of the
// game runs. Returns whether the arguments asked for either (--help, -h or --version
// anywhere among them; --help wins), having written the answer on `out`.
[[nodiscard]] bool RunInfoCommand(int argc, const char* const* argv, std::ostream& out);

}  // namespace veltrane

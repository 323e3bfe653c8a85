#pragma once

#include <string>
#include <string_view>

// The messages that `veltrane --generate` and `veltrane --analyse` share, so that each has
// one translation.

namespace veltrane {

[[nodiscard]] std::string UnknownArgumentText(std::string_view argument);
[[nodiscard]] std::string NeedsAValueText(std::string_view option);
[[nodiscard]] std::string MinesValueText();

// "usage: " and the synopsis, which stays as the command must be typed.
[[nodiscard]] std::string UsageText(std::string_view synopsis);

}  // namespace veltrane

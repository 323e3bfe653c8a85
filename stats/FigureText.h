#pragma once

#include <QString>
#include <optional>

// How the statistics window writes its figures, in the player's locale (its decimal
// separator). A figure that does not exist yet is a dash, never a made-up zero.

namespace veltrane {

// Seconds with two decimals, the precision the history keeps and players compare: "41.27 s"
// (SecondsCaption, HistoryCaptions.h).
[[nodiscard]] QString SecondsText(std::optional<double> seconds);
// 3BV/s and IOE: two decimals.
[[nodiscard]] QString TwoDecimalsText(std::optional<double> value);
// A share as a percentage with one decimal: "37.5 %" (PercentCaption, HistoryCaptions.h).
[[nodiscard]] QString PercentText(std::optional<double> share);

}  // namespace veltrane

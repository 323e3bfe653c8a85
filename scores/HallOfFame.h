#pragma once

#include <QString>

namespace veltrane {

// The page of the on-line hall of fame that takes score codes; set with the build.
[[nodiscard]] QString HallOfFameAddress();

}  // namespace veltrane

#pragma once

#include <cstdint>
#include <limits>

namespace veltrane {

// The seconds the clock shows after `elapsedMs` of play: whole seconds, rounded down, so that
// a game won within its first second shows 0. The count has no upper limit but refuses to
// wrap round after 68 years. Anything that checks a game's seconds from its times (a won
// game's time as the ten-best tables take it) must count them with this function.
[[nodiscard]] constexpr std::int32_t ClockSeconds(std::int64_t elapsedMs) {
    if (elapsedMs <= 0) {
        return 0;
    }
    const std::int64_t seconds = elapsedMs / 1000;
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(seconds < largest ? seconds : largest);
}

}  // namespace veltrane

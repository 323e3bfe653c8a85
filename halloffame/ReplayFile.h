#pragma once

#include <optional>
#include <string>

#include "VerifiedStore.h"

namespace veltrane::halloffame {

// A verified game as a RAW video file, written by the game's own writer. The service has the
// moves but not the pointer's trail, so each move becomes the button's press and release on
// its block (a chord the middle button's), with the pointer moving there first. nullopt when
// the stored board or moves no longer read.
[[nodiscard]] std::optional<std::string> RawvfOfVerifiedGame(const VerifiedEntry& entry);

}  // namespace veltrane::halloffame

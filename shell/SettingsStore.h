#pragma once

#include <cstdint>

#include "store/StoreValues.h"

namespace veltrane {

// The settings that survive between runs, with their built-in defaults.
struct GameSettings {
    std::int32_t BlockWidth = 12;
    std::int32_t BlockHeight = 12;
    bool QueMarks = true;
};

// The store is a per-user file (see store/StoreLocation.h). A store shared by every user that
// ordinary users may not write would lose every setting and highscore silently.

// Reads each of the three settings that `store` holds. A value that is missing, not a whole
// number, or a block size the window could not be drawn with keeps what `settings` holds.
void ReadSettings(const StoreValues& store, GameSettings& settings);

// Writes all three settings, the sizes as integers and QueMarks as 0 or 1.
void WriteSettings(StoreValues& store, const GameSettings& settings);

}  // namespace veltrane

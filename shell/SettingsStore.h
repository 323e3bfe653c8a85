#pragma once

#include <cstdint>

#include "store/StoreValues.h"
#include "view/Geometry.h"

namespace veltrane {

// The settings that survive between runs are the block size, which lives in the layout
// values (view/Geometry.h), and these, with their built-in defaults.
struct GameSettings {
    bool QueMarks = true;
};

// The store is a per-user file (see store/StoreLocation.h). A store shared by every user that
// ordinary users may not write would lose every setting and highscore silently.

// Reads each of the three settings that `store` holds into the layout's BlockWidth and
// BlockHeight and into `settings`. A value that is missing, not a whole number, or a block
// size the window could not be drawn with keeps what is there.
void ReadSettings(const StoreValues& store, Layout& layout, GameSettings& settings);

// Writes all three settings, the sizes as integers and QueMarks as 0 or 1.
void WriteSettings(StoreValues& store, const Layout& layout, const GameSettings& settings);

}  // namespace veltrane

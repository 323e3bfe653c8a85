#pragma once

#include <QString>
#include <cstdint>

#include "store/StoreValues.h"
#include "view/FieldAccess.h"
#include "view/Geometry.h"
#include "view/TileSet.h"

namespace veltrane {

// The settings that survive between runs are the block size, which lives in the layout
// values (view/Geometry.h), and these, with their built-in defaults.
struct GameSettings {
    bool QueMarks = true;
    // Pause the game when another program takes the focus or the window is minimised.
    bool PauseOnFocusLoss = true;
    // The hall of fame's page, when the store names one; empty means the build's address.
    QString HallOfFameUrl;
    // New games are dealt as no-guess boards at their first opening.
    bool NoGuessBoards = false;
    // Where a screen reader hears a block's row and column (Tools > Accessibility).
    BlockPosition AccessibilityPosition = BlockPosition::Before;
    // The tiles the field is drawn with (Tools > Tiles).
    TileLook Tiles = TileLook::Classic;
};

// The store is a per-user file (see store/StoreLocation.h). A store shared by every user that
// ordinary users may not write would lose every setting and highscore silently.

// Reads each of the settings that `store` holds: the block size into the layout's BlockWidth
// and BlockHeight, the rest into `settings`. A value that is missing, not a whole number, a
// block size the window could not be drawn with, or a hall-of-fame address that is no web
// address keeps what is there.
void ReadSettings(const StoreValues& store, Layout& layout, GameSettings& settings);

// Writes the three classic settings, the sizes as integers and QueMarks as 0 or 1,
// PauseOnFocusLoss as 0 or 1, HallOfFameUrl only when one was stored, so that the build's
// address stays the default, and NoGuessBoards as 1 only while it is on (removed when off),
// so that a store of the classic game stays as it was. AccessibilityPosition ("after" or
// "none") and Tiles ("highcontrast") are kept likewise only while they differ from the
// defaults. Reading takes "before", "after" or "none", and "classic" or "highcontrast"; any
// other text keeps what is there.
void WriteSettings(StoreValues& store, const Layout& layout, const GameSettings& settings);

}  // namespace veltrane

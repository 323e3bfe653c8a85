#pragma once

#include <QSettings>
#include <cstdint>
#include <memory>

namespace veltrane {

// The settings that survive between runs, with their built-in defaults.
struct GameSettings {
    std::int32_t BlockWidth = 12;
    std::int32_t BlockHeight = 12;
    bool QueMarks = true;
};

// The store lives in the user's scope: the registry key Software\Quillark\Veltrane on
// Windows, ~/.config/Quillark/Veltrane.conf on Linux. A store shared by every user that
// ordinary users may not write would lose every setting and highscore silently.
//
// Opens the store for reading and writing, creating it when it is missing. Returns null
// when it cannot be opened that way; the caller then goes on with the defaults.
[[nodiscard]] std::unique_ptr<QSettings> OpenSettingsKey();

// Reads the three settings into `settings`, but only when the store holds BlockWidth;
// returns whether it did. A value that is missing, not a whole number, or a block size the
// window could not be drawn with keeps its default, and the rest is still read.
bool ReadSettings(const QSettings& store, GameSettings& settings);

// Writes all three settings, QueMarks as 0 or 1.
void WriteSettings(QSettings& store, const GameSettings& settings);

}  // namespace veltrane

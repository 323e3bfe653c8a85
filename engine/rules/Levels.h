#pragma once

#include <array>
#include <cstdint>

namespace veltrane {

// A field as the game stores it: last indices, not widths.
struct LevelSize {
    std::int32_t MaxX;
    std::int32_t MaxY;
    std::int32_t MineCount;
};

inline constexpr int NoLevel = -1;

// Indexed by LevelIndex: Beginner, Intermediate, Expert.
inline constexpr std::array<LevelSize, 3> FixedLevels{{
    {7, 7, 10},
    {15, 15, 40},
    {29, 15, 99},
}};

// The fixed level a field is, judged from its three numbers alone, or NoLevel. A custom
// field whose numbers equal a fixed level's counts as that level.
[[nodiscard]] constexpr int LevelIndex(std::int32_t maxX, std::int32_t maxY,
                                       std::int32_t mineCount) {
    for (int level = 0; level < static_cast<int>(FixedLevels.size()); ++level) {
        const LevelSize& size = FixedLevels[level];
        if (size.MaxX == maxX && size.MaxY == maxY && size.MineCount == mineCount) {
            return level;
        }
    }
    return NoLevel;
}

}  // namespace veltrane

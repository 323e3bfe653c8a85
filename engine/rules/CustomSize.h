#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/rules/Levels.h"

// The rule by which the custom-size dialog turns the texts of its three boxes into the
// field's size and mine count. Plain functions, so that the dialog and the tests share one
// definition of what is taken and what is not.

namespace veltrane {

inline constexpr std::int32_t CustomMinSide = 8;
inline constexpr std::int32_t CustomMaxSide = 48;
inline constexpr std::int32_t CustomMinMines = 5;

// What a box counts as when its text is not a number, an empty box included.
inline constexpr std::int32_t UnreadableSide = 8;
inline constexpr std::int32_t UnreadableMines = 10;

// A whole number as a player may type it: optional spaces before and after, an optional
// '+' or '-', then one or more decimal digits, with a value that fits 32 bits. Anything
// else, the empty text and a lone sign included, gives nullopt.
[[nodiscard]] std::optional<std::int32_t> ParseInteger(std::string_view text);

// The most mines the rule takes for a field with these last indices: half of MaxX × MaxY,
// rounded down. The bound is taken from the last indices rather than the widths, so it
// lies a little under half of the blocks (24 on 8 × 8, 217 on 30 × 16, 1104 on 48 × 48);
// a dealt field therefore always keeps more than half of its blocks free.
[[nodiscard]] constexpr std::int32_t LargestCustomMineCount(std::int32_t maxX, std::int32_t maxY) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(maxX) * maxY / 2);
}

// What the rule below makes of the three box texts: the size and mine count it leaves, and
// for each box whether its text was taken as written. A text that is not a number is not
// taken as written even where the rule reads it as its stand-in value.
struct CustomSizeReading {
    LevelSize size;
    bool widthTaken = false;
    bool heightTaken = false;
    bool minesTaken = false;
};

// Applies the three box texts to `current`, in this order, each step seeing the ones
// before it:
// 1. the width text as a number (UnreadableSide if it is not one); taken as MaxX = width − 1
//    only when it lies in CustomMinSide..CustomMaxSide;
// 2. the height text the same way for MaxY;
// 3. the mines text as a number (UnreadableMines if it is not one); taken only when it is at
//    least CustomMinMines and at most LargestCustomMineCount of the MaxX and MaxY just found.
// A value not taken leaves the current one. Because of that, a count taken for a larger
// field survives a later smaller width or height; FitMineCount repairs that.
[[nodiscard]] LevelSize ApplyCustomSizeRule(const LevelSize& current, std::string_view widthText,
                                            std::string_view heightText,
                                            std::string_view minesText);

// The same rule, telling also which box texts it took as written.
[[nodiscard]] CustomSizeReading ReadCustomSizeBoxes(const LevelSize& current,
                                                    std::string_view widthText,
                                                    std::string_view heightText,
                                                    std::string_view minesText);

// `size` with its MineCount brought down to LargestCustomMineCount when it is above it, so
// that the deal can always place every mine and leave a block free. Nothing else changes.
[[nodiscard]] LevelSize FitMineCount(const LevelSize& size);

}  // namespace veltrane

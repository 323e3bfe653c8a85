/*
 * Reads the three texts as whole numbers, range-checks each and copies those that pass into a copy
 * of the current level. Width and height are settled before the mines, because the largest mine
 * count depends on the sides just found. A value out of range leaves its field as it was, so the
 * result mixes new and current values. No state is kept between calls.
 */
#include "engine/rules/CustomSize.h"

#include <algorithm>
#include <limits>

namespace veltrane {

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // A non-space character is known to exist here, so the search from the end cannot fail and the
    // length is at least 1.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Counted in the negative range, which holds one more value than the positive one.
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Testing after each digit keeps the 64-bit value far from overflow, however long the text
        // is.
        value = value * 10 - (c - '0');
        if (value < lowest) {
            return std::nullopt;
        }
    }
    if (!negative) {
        value = -value;
        // "2147483648" passes the loop as -2147483648 and is refused only here, while
        // "-2147483648" is accepted.
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(value);
}

namespace {

bool isCustomSide(std::int32_t side) {
    return side >= CustomMinSide && side <= CustomMaxSide;
}

}  // namespace

CustomSizeReading ReadCustomSizeBoxes(const LevelSize& current, std::string_view widthText,
                                      std::string_view heightText, std::string_view minesText) {
    CustomSizeReading reading{current};
    LevelSize& next = reading.size;
    const std::optional<std::int32_t> typedWidth = ParseInteger(widthText);
    const std::int32_t width = typedWidth.value_or(UnreadableSide);
    // Unreadable text counts as 8, which is in range: MaxX becomes 7, yet widthTaken stays false.
    if (isCustomSide(width)) {
        next.MaxX = width - 1;
        reading.widthTaken = typedWidth.has_value();
    }
    const std::optional<std::int32_t> typedHeight = ParseInteger(heightText);
    const std::int32_t height = typedHeight.value_or(UnreadableSide);
    if (isCustomSide(height)) {
        next.MaxY = height - 1;
        reading.heightTaken = typedHeight.has_value();
    }
    const std::optional<std::int32_t> typedMines = ParseInteger(minesText);
    const std::int32_t mines = typedMines.value_or(UnreadableMines);
    // The limit uses the sides in next, not those in current: on 8 x 8 it is 7 * 7 / 2 = 24, so a
    // typed 25 leaves the current count.
    if (mines >= CustomMinMines && mines <= LargestCustomMineCount(next.MaxX, next.MaxY)) {
        next.MineCount = mines;
        reading.minesTaken = typedMines.has_value();
    }
    return reading;
}

LevelSize ApplyCustomSizeRule(const LevelSize& current, std::string_view widthText,
                              std::string_view heightText, std::string_view minesText) {
    return ReadCustomSizeBoxes(current, widthText, heightText, minesText).size;
}

LevelSize FitMineCount(const LevelSize& size) {
    LevelSize fitted = size;
    // A count of 99 on 8 x 8 comes down to 24; a smaller count passes unchanged.
    fitted.MineCount = std::min(size.MineCount, LargestCustomMineCount(size.MaxX, size.MaxY));
    return fitted;
}

}  // namespace veltrane

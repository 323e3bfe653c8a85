#include "ScoreCode.h"

#include <cstdio>

namespace veltrane {

namespace {

std::string twoDigits(int value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02d", ((value % 100) + 100) % 100);
    return text;
}

// The dialogs' shorter level test: anything that is neither Intermediate nor Expert counts
// as Beginner, the only other level the dialog is ever shown for.
char levelDigit(std::int32_t maxX, std::int32_t maxY, std::int32_t mineCount) {
    if (maxX == 15 && maxY == 15 && mineCount == 40) {
        return '1';
    }
    if (maxX == 29 && maxY == 15 && mineCount == 99) {
        return '2';
    }
    return '0';
}

}  // namespace

std::string MakeScoreCode(std::int32_t seconds, std::int32_t maxX, std::int32_t maxY,
                          std::int32_t mineCount, CalendarDate date) {
    const std::int32_t shownSeconds = seconds > 999 ? 999 : (seconds < 0 ? 0 : seconds);
    char time[4];
    std::snprintf(time, sizeof time, "%03d", static_cast<int>(shownSeconds));

    std::string digits = time;
    digits += ScoreFixedDigit1;
    digits += ScoreFixedDigit2;
    digits += twoDigits(date.year) + twoDigits(date.month) + twoDigits(date.day);
    digits += levelDigit(maxX, maxY, mineCount);

    int checksum = 0;
    for (char digit : digits) {
        checksum += digit - '0';
    }
    digits += std::to_string(checksum);

    std::string code;
    for (std::size_t position = 1; position <= digits.size(); ++position) {
        const int value = digits[position - 1] - '0';
        code += static_cast<char>(ScoreBase + value + static_cast<int>(position));
    }
    return code;
}

}  // namespace veltrane

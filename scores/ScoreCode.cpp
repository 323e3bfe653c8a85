#include "ScoreCode.h"

namespace veltrane {

namespace {

// The last `width` decimal digits of a non-negative number, with leading zeros.
std::string lastDigits(int value, int width) {
    std::string digits(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0 && value > 0; --i, value /= 10) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    }
    return digits;
}

}  // namespace

std::string MakeScoreCode(std::int32_t seconds, std::int32_t maxX, std::int32_t maxY,
                          std::int32_t mineCount, CalendarDate date) {
    const std::int32_t shownSeconds = seconds > 999 ? 999 : (seconds < 0 ? 0 : seconds);

    std::string digits = lastDigits(shownSeconds, 3);
    digits += ScoreFixedDigit1;
    digits += ScoreFixedDigit2;
    digits += lastDigits(date.year % 100, 2) + lastDigits(date.month, 2) + lastDigits(date.day, 2);
    digits += static_cast<char>('0' + ScoreLevelIndex(maxX, maxY, mineCount));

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

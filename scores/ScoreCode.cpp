/*
 * Packs a win into a short string of letters and unpacks it again. Writing builds twelve digits
 * from the time, the fixed pair, the date and the level, appends their sum and shifts each digit
 * by its position. Reading undoes the shift first and then checks the digits, from the sum to the
 * date. Both directions rely on the same field offsets, so a change to the layout on one side has
 * to be made on the other. No state is kept between calls.
 */
#include "ScoreCode.h"

namespace veltrane {

namespace {

// The last `width` decimal digits of a non-negative number, with leading zeros.
std::string lastDigits(int value, int width) {
    // Starts as zeros and is filled from the right, so 7 at width 3 gives 007, while 1234 loses
    // its high digit and gives 234.
    std::string digits(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0 && value > 0; --i, value /= 10) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    }
    return digits;
}

int daysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// The value of the digits from `first` on, `count` of them.
int numberAt(const std::string& digits, std::size_t first, std::size_t count) {
    int value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        value = value * 10 + (digits[i] - '0');
    }
    return value;
}

}  // namespace

std::string MakeScoreCode(std::int32_t seconds, std::int32_t maxX, std::int32_t maxY,
                          std::int32_t mineCount, CalendarDate date) {
    // Without the cap, 1000 seconds would keep only its last three digits and read as 000.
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
    // The sum gets no padding: 8 adds one digit and 28 adds two, hence the two possible lengths.
    digits += std::to_string(checksum);

    std::string code;
    for (std::size_t position = 1; position <= digits.size(); ++position) {
        const int value = digits[position - 1] - '0';
        // The fixed '4' at position 4 becomes 64 + 4 + 4 = 72, the letter H.
        code += static_cast<char>(ScoreBase + value + static_cast<int>(position));
    }
    return code;
}

DecodedScoreCode DecodeScoreCode(std::string_view code) {
    DecodedScoreCode decoded;
    if (code.size() != 13 && code.size() != 14) {
        decoded.problem = ScoreCodeProblem::Length;
        return decoded;
    }

    std::string digits;
    for (std::size_t position = 1; position <= code.size(); ++position) {
        const int value =
            static_cast<unsigned char>(code[position - 1]) - ScoreBase - static_cast<int>(position);
        // Past this check `digits` holds only 0 to 9, which numberAt and the sum below depend on.
        if (value < 0 || value > 9) {
            decoded.problem = ScoreCodeProblem::Letters;
            return decoded;
        }
        digits += static_cast<char>('0' + value);
    }

    int sum = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        sum += digits[i] - '0';
    }
    // The checksum is written without leading zeros, so its length follows from its value.
    if (digits.substr(12) != std::to_string(sum)) {
        decoded.problem = ScoreCodeProblem::Checksum;
        return decoded;
    }
    if (digits[3] != ScoreFixedDigit1 || digits[4] != ScoreFixedDigit2) {
        decoded.problem = ScoreCodeProblem::FixedDigits;
        return decoded;
    }
    const int levelDigit = digits[11] - '0';
    if (levelDigit > 2) {
        decoded.problem = ScoreCodeProblem::Level;
        return decoded;
    }
    const CalendarDate date{2000 + numberAt(digits, 5, 2), numberAt(digits, 7, 2),
                            numberAt(digits, 9, 2)};
    // The month is tested first because daysInMonth uses it as an array index.
    if (date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > daysInMonth(date.year, date.month)) {
        decoded.problem = ScoreCodeProblem::Date;
        return decoded;
    }

    decoded.seconds = numberAt(digits, 0, 3);
    decoded.level = static_cast<ScoreLevel>(levelDigit);
    decoded.date = date;
    return decoded;
}

}  // namespace veltrane

/*
 * Checks the code that MakeScoreCode writes for a time, a level and a date. Cases worked out by
 * hand pin down whole codes, among them capped times and a one-digit checksum. The property tests
 * turn codes back into digits with digitsOf or compare them letter by letter. The layout they rely
 * on is three time digits, two fixed ones, six for the date, one for the level, then the sum of
 * those twelve.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "scores/ScoreCode.h"

namespace veltrane {
namespace {

// maxX and maxY are the highest indices, so 7, 7, 10 is an 8 x 8 field. For 7 seconds the third
// digit is 7, and 64 + 7 + 3 = 74 is the letter J.
struct CodeCase {
    std::int32_t seconds;
    std::int32_t maxX;
    std::int32_t maxY;
    std::int32_t mineCount;
    CalendarDate date;
    const char* code;  // worked out by hand: letter = 64 + digit + position
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.seconds << " s -> " << c.code;
}

class ScoreCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ScoreCodeTest, EncodesTimeFixedDigitsDateLevelAndChecksum) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(MakeScoreCode(c.seconds, c.maxX, c.maxY, c.mineCount, c.date), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ScoreCodeTest,
    ::testing::Values(
        // 007 42 260307 0, sum 31
        CodeCase{7, 7, 7, 10, {2026, 3, 7}, "ABJHGHMHLJRLPO"},
        // 042 42 261214 2, sum 30
        CodeCase{42, 29, 15, 99, {2026, 12, 14}, "AFEHGHMIKKONPN"},
        // 999 42 990307 1, sum 62
        CodeCase{999, 15, 15, 40, {1999, 3, 7}, "JKLHGOPHLJRMSP"},
        // a time of 1000 or more is written as 999
        CodeCase{1000, 15, 15, 40, {1999, 3, 7}, "JKLHGOPHLJRMSP"},
        CodeCase{123456, 15, 15, 40, {1999, 3, 7}, "JKLHGOPHLJRMSP"},
        // 000 42 000101 0, sum 8: a one-digit checksum gives 13 letters
        CodeCase{0, 7, 7, 10, {2000, 1, 1}, "ABCHGFGHJJLLU"},
        // any field that is neither Intermediate nor Expert has the level digit 0
        CodeCase{7, 8, 8, 10, {2026, 3, 7}, "ABJHGHMHLJRLPO"}));

// Reads the digits back: the letter at position p (from 1) is 64 + digit + p.
std::string digitsOf(const std::string& code) {
    std::string digits;
    for (std::size_t p = 1; p <= code.size(); ++p) {
        // Takes the position back out: J (74) at position 3 gives 74 - 64 - 3 = 7.
        digits += static_cast<char>('0' + (code[p - 1] - ScoreBase - static_cast<int>(p)));
    }
    return digits;
}

TEST(ScoreCodePropertiesTest, LettersOnlyThirteenOrFourteenAndEveryDigitRecoverable) {
    // The fixed seed gives the same 2000 inputs on each run. Times go up to 1199 to pass the cap
    // of 999, and days stop at 28 so that the date exists in any month.
    std::mt19937 random(1999);
    for (int i = 0; i < 2000; ++i) {
        const auto seconds = static_cast<std::int32_t>(random() % 1200);
        const CalendarDate date{2000 + static_cast<int>(random() % 100),
                                1 + static_cast<int>(random() % 12),
                                1 + static_cast<int>(random() % 28)};
        const int level = static_cast<int>(random() % 3);
        const std::int32_t sizes[3][3] = {{7, 7, 10}, {15, 15, 40}, {29, 15, 99}};
        const std::string code =
            MakeScoreCode(seconds, sizes[level][0], sizes[level][1], sizes[level][2], date);

        ASSERT_TRUE(code.size() == 13 || code.size() == 14) << code;
        for (char letter : code) {
            // A is the digit 0 at position 1, and W is the digit 9 at position 14: 64 + 9 + 14 =
            // 87.
            ASSERT_TRUE(letter >= 'A' && letter <= 'W') << code;
        }
        const std::string digits = digitsOf(code);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%03d%c%c%02d%02d%02d%d",
                      seconds > 999 ? 999 : seconds, ScoreFixedDigit1, ScoreFixedDigit2,
                      date.year % 100, date.month, date.day, level);
        ASSERT_EQ(digits.substr(0, 12), expected);
        int sum = 0;
        for (int p = 0; p < 12; ++p) {
            sum += digits[static_cast<std::size_t>(p)] - '0';
        }
        // The sum is written without padding. The smallest one possible here is 8, from 000 42
        // 000101 0, and takes one letter; a sum of 10 or more takes two.
        ASSERT_EQ(digits.substr(12), std::to_string(sum));
        ASSERT_EQ(code.size(), sum < 10 ? 13u : 14u);
    }
}

TEST(ScoreCodePropertiesTest, OneChangedDigitChangesItsLetterAndTheChecksum) {
    const std::string base = MakeScoreCode(42, 7, 7, 10, {2026, 3, 7});
    const std::string otherTime = MakeScoreCode(43, 7, 7, 10, {2026, 3, 7});
    const std::string otherDay = MakeScoreCode(42, 7, 7, 10, {2026, 3, 8});
    const std::string otherLevel = MakeScoreCode(42, 15, 15, 40, {2026, 3, 7});
    // Positions count from 0 here. Each change adds 1 to a single digit, so the sum goes from 30
    // to 31 and the code keeps its 14 letters.
    for (const auto& [changed, position] :
         {std::pair{otherTime, 2}, std::pair{otherDay, 10}, std::pair{otherLevel, 11}}) {
        ASSERT_EQ(changed.size(), base.size());
        for (std::size_t p = 0; p < 12; ++p) {
            EXPECT_EQ(changed[p] != base[p], static_cast<int>(p) == position) << changed;
        }
        EXPECT_NE(changed.substr(12), base.substr(12)) << "the checksum follows";
    }
}

TEST(ScoreCodePropertiesTest, TheSameDigitAtTwoPositionsDiffersByTheirDistance) {
    // 000 42 000101 0: the zeros at positions 1, 2, 3, 6, 7, 8 and 12.
    const std::string code = MakeScoreCode(0, 7, 7, 10, {2000, 1, 1});
    // Equal digits cancel out and leave the distance: A at position 1 and H at position 8 are 7
    // apart.
    EXPECT_EQ(code[7] - code[0], 8 - 1);
    EXPECT_EQ(code[11] - code[5], 12 - 6);
    EXPECT_EQ(code[10] - code[8], 11 - 9) << "the ones at positions 9 and 11";
}

}  // namespace
}  // namespace veltrane

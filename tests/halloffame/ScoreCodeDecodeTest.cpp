// The game's encoder against the service's decoder.

#include <gtest/gtest.h>

#include <random>

#include "CodeLetters.h"
#include "scores/ScoreCode.h"

namespace veltrane {
namespace {

constexpr std::int32_t LevelSizes[3][3] = {{7, 7, 10}, {15, 15, 40}, {29, 15, 99}};

std::string encode(std::int32_t seconds, int level, CalendarDate date) {
    const auto* size = LevelSizes[level];
    return MakeScoreCode(seconds, size[0], size[1], size[2], date);
}

bool operator==(CalendarDate a, CalendarDate b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

TEST(ScoreCodeDecodeTest, ReadsBackEveryCodeTheGameWrites) {
    std::mt19937 random(16);
    for (int i = 0; i < 20000; ++i) {
        const auto seconds = static_cast<std::int32_t>(random() % 1100);
        const int level = static_cast<int>(random() % 3);
        const int year = 2000 + static_cast<int>(random() % 100);
        const int month = 1 + static_cast<int>(random() % 12);
        const int lastDay = month == 2
                                ? (year % 4 == 0 ? 29 : 28)
                                : (month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31);
        const CalendarDate date{year, month,
                                1 + static_cast<int>(random() % static_cast<unsigned>(lastDay))};

        const std::string code = encode(seconds, level, date);
        const DecodedScoreCode decoded = DecodeScoreCode(code);
        ASSERT_EQ(decoded.problem, ScoreCodeProblem::None) << code;
        EXPECT_EQ(decoded.seconds, seconds > 999 ? 999 : seconds) << code;
        EXPECT_EQ(static_cast<int>(decoded.level), level) << code;
        EXPECT_TRUE(decoded.date == date) << code;
    }
}

TEST(ScoreCodeDecodeTest, AnyOneChangedLetterIsCaught) {
    // One digit changes, and so the checksum no longer holds, or the letter stands for no digit.
    for (const std::string& code : {encode(42, 2, {2026, 12, 14}), encode(0, 0, {2000, 1, 1})}) {
        for (std::size_t position = 0; position < code.size(); ++position) {
            for (char letter = 'A'; letter <= 'Z'; ++letter) {
                if (letter == code[position]) {
                    continue;
                }
                std::string changed = code;
                changed[position] = letter;
                EXPECT_NE(DecodeScoreCode(changed).problem, ScoreCodeProblem::None) << changed;
            }
        }
    }
}

TEST(ScoreCodeDecodeTest, NamesWhatIsWrong) {
    const std::string good = encode(42, 0, {2026, 3, 7});
    const std::string thirteen = encode(0, 0, {2000, 1, 1});
    ASSERT_EQ(thirteen.size(), 13u);
    const struct {
        std::string code;
        ScoreCodeProblem problem;
    } cases[] = {
        {"", ScoreCodeProblem::Length},
        {good.substr(0, 12), ScoreCodeProblem::Length},
        {good + "A", ScoreCodeProblem::Length},
        {"a" + good.substr(1), ScoreCodeProblem::Letters},
        {"@" + good.substr(1), ScoreCodeProblem::Letters},
        {good.substr(0, 13) + "Z", ScoreCodeProblem::Letters},
        {thirteen.substr(0, 12) + "M" + thirteen.substr(12), ScoreCodeProblem::Checksum},  // "08"
        {test::LettersOfDigits("042"
                               "24"
                               "260307"
                               "0"),
         ScoreCodeProblem::FixedDigits},
        {test::LettersOfDigits("042"
                               "42"
                               "260307"
                               "3"),
         ScoreCodeProblem::Level},
        {test::LettersOfDigits("042"
                               "42"
                               "260229"
                               "0"),
         ScoreCodeProblem::Date},
        {test::LettersOfDigits("042"
                               "42"
                               "260431"
                               "0"),
         ScoreCodeProblem::Date},
        {test::LettersOfDigits("042"
                               "42"
                               "260007"
                               "0"),
         ScoreCodeProblem::Date},
        {test::LettersOfDigits("042"
                               "42"
                               "260300"
                               "0"),
         ScoreCodeProblem::Date},
        {test::LettersOfDigits("042"
                               "42"
                               "240229"
                               "1"),
         ScoreCodeProblem::None},
        {test::LettersOfDigits("042"
                               "42"
                               "000229"
                               "1"),
         ScoreCodeProblem::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeScoreCode(c.code).problem, c.problem) << '"' << c.code << '"';
    }
}

}  // namespace
}  // namespace veltrane

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/rules/Levels.h"

namespace veltrane {

struct CalendarDate {
    int year;   // e.g. 2026
    int month;  // 1..12
    int day;    // 1..31
};

// The constants of this program's score-code format. Every character of a code is the
// letter with code ScoreBase + digit + position, positions counted from 1: with digits of
// at most 9 and at most 14 positions that is 'A' (65) to 'W' (87).
inline constexpr int ScoreBase = 64;
inline constexpr char ScoreFixedDigit1 = '4';
inline constexpr char ScoreFixedDigit2 = '2';

// The level the score dialogs speak of: the fixed level the field is, by LevelIndex, and
// Beginner for any other field. Wins are only recorded at the fixed levels, so the dialogs
// are never shown for another field in play.
[[nodiscard]] constexpr int ScoreLevelIndex(std::int32_t maxX, std::int32_t maxY,
                                            std::int32_t mineCount) {
    const int level = LevelIndex(maxX, maxY, mineCount);
    return level == NoLevel ? 0 : level;
}

// The score code of a won game: the time (three digits, 999 for anything longer), the two
// fixed digits, the date as yymmdd and the level digit, followed by the sum of those twelve
// digits, each digit turned into a letter by its position. 13 or 14 letters.
[[nodiscard]] std::string MakeScoreCode(std::int32_t seconds, std::int32_t maxX, std::int32_t maxY,
                                        std::int32_t mineCount, CalendarDate date);

// The level a code names: its level digit.
enum class ScoreLevel { Beginner = 0, Intermediate = 1, Expert = 2 };

// Why a text is not a score code, in the order the checks run.
enum class ScoreCodeProblem {
    None,
    Length,       // not 13 or 14 characters
    Letters,      // a character that stands for no digit at its position
    Checksum,     // the last one or two digits are not the sum of the first twelve
    FixedDigits,  // the two digits every code of this program carries are different
    Level,        // a level digit other than 0, 1 or 2
    Date,         // the date field names no day of the calendar (years read as 2000 to 2099)
};

struct DecodedScoreCode {
    ScoreCodeProblem problem = ScoreCodeProblem::None;
    // Only meaningful when problem is None.
    std::int32_t seconds = 0;  // 0..999; 999 also stands for every longer game
    ScoreLevel level = ScoreLevel::Beginner;
    CalendarDate date{2000, 1, 1};
};

// Reads a code that MakeScoreCode wrote back into its time, level and date. Expects the code
// exactly as written (upper-case letters, nothing around them); the caller normalises what
// a person typed. The checks are those of the format alone: whether the date is plausible
// today is for the caller to judge.
[[nodiscard]] DecodedScoreCode DecodeScoreCode(std::string_view code);

}  // namespace veltrane

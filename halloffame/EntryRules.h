#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>
#include <string_view>

#include "scores/ScoreCode.h"

namespace veltrane::halloffame {

inline constexpr int MaxNameLength = 30;  // characters, as the game's name box allows

// An entry as the player sent it, checked and tidied: the name trimmed, the code in capitals.
struct CheckedEntry {
    bool valid = false;
    std::string problem;  // when not valid: a sentence for the player
    std::string name;
    std::string code;
    DecodedScoreCode decoded;
};

// Checks a name and a score code as sent by the game's player. Codes dated more than one day
// after `todayUtc` are refused: a player's local date may run up to a day ahead of UTC, but no
// further. The problems are English sentences, for the JSON interface too; the page shows
// them translated (context HallOfFamePage).
[[nodiscard]] CheckedEntry CheckEntry(std::string_view name, std::string_view code,
                                      CalendarDate todayUtc);

// Checks a name alone, as CheckEntry does, for a game sent without a score code (a lost
// board of the day): valid with the tidied name, or the problem.
[[nodiscard]] CheckedEntry CheckName(std::string_view name);

// A name taken from JSON text, as UTF-8 for CheckEntry; nullopt when it holds an unpaired
// surrogate ("\ud800"), which UTF-8 cannot carry: Qt would write a question mark in its place
// and the name would pass. Refuse it with UnreadableName.
[[nodiscard]] std::optional<std::string> JsonNameUtf8(const QString& name);
inline constexpr const char* UnreadableName =
    QT_TRANSLATE_NOOP("HallOfFamePage", "Your name could not be read; please type it again.");

// "beginner", "intermediate", "expert": the names the web interface uses for the levels.
[[nodiscard]] const char* LevelName(ScoreLevel level);
// The same names, capitalised for people.
[[nodiscard]] const char* LevelTitle(ScoreLevel level);
// Reads a level name; false for anything else.
[[nodiscard]] bool ParseLevelName(std::string_view text, ScoreLevel& level);

// A date as YYYY-MM-DD.
[[nodiscard]] std::string DateText(CalendarDate date);

}  // namespace veltrane::halloffame

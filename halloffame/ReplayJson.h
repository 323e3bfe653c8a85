#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QJsonObject>

#include "VerifiedStore.h"

namespace veltrane::halloffame {

// The body of POST /api/replays: a game as the game's history keeps it, with the name and
// the score code the player claims for it: a win, or a finished board of the day.
struct SentReplay {
    std::string name;
    std::optional<std::string> code;  // a lost board of the day may come without one
    std::string level;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t mines = 0;
    std::string board;
    bool questionMarks = false;
    std::string moves;
    std::string startedUtc;
    std::string version;
    std::optional<std::string> daily;  // a board of the day's date, YYYY-MM-DD
};

// The longest program version taken; a version is a short label.
inline constexpr std::size_t MaxVersionLength = 64;

// Reads the body: an object with every field present and of its type (texts, whole numbers
// and a true/false; the code may be left out only beside a daily); other keys are ignored. nullopt
// with a sentence for the player in `problem` otherwise. The caller bounds the body's size.
[[nodiscard]] std::optional<SentReplay> ParseSentReplay(std::string_view body,
                                                        std::string& problem);

// A verified game as GET /api/replays/ID gives it: the record in the fields it was sent
// with, and what the service found.
[[nodiscard]] QJsonObject VerifiedGameJson(const VerifiedEntry& entry);

// The figures every listing of a verified game shows: 3BV per second and IOE, or null when
// the game has none (no measurable time, no click).
[[nodiscard]] QJsonValue BbbvPerSecondJson(std::int32_t bbbv, std::int64_t durationMs);
[[nodiscard]] QJsonValue IoeJson(std::int32_t bbbv, std::int32_t clicks);

}  // namespace veltrane::halloffame

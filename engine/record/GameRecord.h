#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/record/GameMode.h"
#include "engine/rules/Levels.h"

namespace veltrane {

enum class GameResult : std::uint8_t { Won, Lost, Abandoned };

// The result's name in the history: "won", "lost", "abandoned".
[[nodiscard]] constexpr std::string_view GameResultName(GameResult result) {
    switch (result) {
        case GameResult::Won:
            return "won";
        case GameResult::Lost:
            return "lost";
        case GameResult::Abandoned:
            break;
    }
    return "abandoned";
}

// The level's name in the history, by the same test as the ten-best tables: "beginner",
// "intermediate", "expert", or "custom" for any other field.
[[nodiscard]] constexpr std::string_view HistoryLevelName(std::int32_t maxX, std::int32_t maxY,
                                                          std::int32_t mineCount) {
    switch (LevelIndex(maxX, maxY, mineCount)) {
        case 0:
            return "beginner";
        case 1:
            return "intermediate";
        case 2:
            return "expert";
        default:
            return "custom";
    }
}

// What help the solver gave in a game, as flags in GameRecord::assisted.
inline constexpr std::int32_t AssistedByHint = 1;
inline constexpr std::int32_t AssistedByChances = 2;

// One ended game, a row of the history's `games` table (docs/history.md) with the column of
// the same name in snake case. The recorder fills what the game knows; the program fills
// `mode`, `questionMarks`, `player` and `gestures`.
struct GameRecord {
    // Text columns first, then the numbers: ordered to pack, not as the table's columns.
    std::string startedUtc;  // the first opening, ISO 8601 UTC ending in Z
    std::string level;       // HistoryLevelName
    std::string board;       // BoardText of the layout played
    std::string moves;       // MovesText
    std::string gestures;
    std::string player;
    std::string daily;            // a board of the day's date, YYYY-MM-DD; else empty
    std::string hofState;         // empty until sent to the hall of fame: accepted, refused, failed
    std::string hofAnswer;        // the hall of fame's entry id when accepted, else its sentence
    std::int64_t durationMs = 0;  // from the first opening to the end, on the game's clock
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t mines = 0;
    std::int32_t seconds = 0;  // what the clock showed at the end
    std::int32_t bbbv = 0;
    std::int32_t bbbvDone = 0;
    std::int32_t leftClicks = 0;
    std::int32_t rightClicks = 0;
    std::int32_t chordClicks = 0;
    std::int32_t assisted = 0;  // AssistedBy… flags: the help the solver gave
    // The analysis' figures, unknown until the game has been analysed.
    std::optional<std::int32_t> guesses;
    std::optional<std::int32_t> avoidableGuesses;
    std::optional<std::int32_t> mistakes;
    std::optional<std::int32_t> effectiveClicks;
    std::optional<bool> noFlags;
    GameMode mode = GameMode::Classic;
    GameResult result = GameResult::Abandoned;
    bool questionMarks = false;
    bool inStatistics = true;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

}  // namespace veltrane

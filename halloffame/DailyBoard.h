#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "scores/ScoreCode.h"

namespace veltrane::halloffame {

// The service's secret for the boards of the day. Whoever knows it can deal any future day's
// boards, so it never leaves the seed file: never logged, shown or sent.
struct DailySeed {
    std::array<std::uint8_t, 32> bytes{};
};

// Reads the seed from `path`, or, when there is no such file, makes one from the system's
// random source and stores it there, readable by the service's user only (mode 0600). A file
// that exists but is not a seed is an error, never replaced: replacing it would change every
// board of the day already dealt. On failure: nullopt, with a sentence in `error` that names
// the path but never the seed.
[[nodiscard]] std::optional<DailySeed> LoadOrCreateDailySeed(const std::string& path,
                                                             std::string& error);

// One level's board of the day.
struct DailyBoard {
    std::string date;  // YYYY-MM-DD, UTC
    ScoreLevel level = ScoreLevel::Beginner;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t mines = 0;
    std::string board;  // as the history keeps it: rows top first joined by '/', '*' a mine
    // The first click's block, 0-based as the history's moves count; its 3 x 3 square holds no
    // mine and the board is solved from there without guessing.
    std::int32_t firstX = 0;
    std::int32_t firstY = 0;
};

// Deals the board of the day for a date (YYYY-MM-DD or YYYYMMDD) and a level name
// ("beginner", "intermediate", "expert"); nullopt for any other date or level text. The same
// seed, date and level give the same board on every machine and every run: the generator's
// budget counts its rounds, never time.
[[nodiscard]] std::optional<DailyBoard> DealDailyBoard(const DailySeed& seed, std::string_view date,
                                                       std::string_view level);

// The board text of DealDailyBoard, to check a game sent as that day's board.
[[nodiscard]] std::optional<std::string> DailyBoardText(const DailySeed& seed,
                                                        std::string_view dateYYYYMMDD,
                                                        std::string_view level);

// The first click of a level's board of the day: the centre block, the same every day.
[[nodiscard]] std::pair<std::int32_t, std::int32_t> DailyFirstClick(ScoreLevel level);

// The boards of one day, dealt once each and kept until the day changes. Thread-safe.
class DailyBoards {
public:
    explicit DailyBoards(const DailySeed& seed) : seed_(seed) {}

    [[nodiscard]] std::optional<DailyBoard> board(CalendarDate day, ScoreLevel level);

private:
    DailySeed seed_;
    std::mutex mutex_;
    std::string day_;
    std::array<std::optional<DailyBoard>, 3> boards_;
};

}  // namespace veltrane::halloffame

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EntryStore.h"

namespace veltrane::halloffame {

// A game that the service played again and found genuine, with the figures it computed: a
// win, or an attempt at the board of the day that ended lost.
struct VerifiedEntry {
    std::int64_t id = 0;  // given by the database
    std::string name;
    ScoreLevel level = ScoreLevel::Beginner;
    std::int32_t seconds = 0;
    CalendarDate date{2000, 1, 1};  // the code's date
    std::string code;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t mines = 0;
    std::string board;  // the history's board text
    std::string moves;  // the history's moves text
    std::string startedUtc;
    bool questionMarks = false;
    std::string version;  // the program that played it
    std::int64_t durationMs = 0;
    std::int32_t bbbv = 0;
    std::int32_t leftClicks = 0;
    std::int32_t rightClicks = 0;
    std::int32_t chordClicks = 0;
    bool noFlags = false;
    std::optional<CalendarDate> daily;  // the board of the day it was played on
    bool lost = false;                  // a board of the day's attempt that ended lost
    std::string address;
    std::int64_t submittedMicros = 0;

    [[nodiscard]] std::int32_t clicks() const { return leftClicks + rightClicks + chordClicks; }
};

// The fastest game of one day's board of the day at one level.
struct DailyWinner {
    CalendarDate day{2000, 1, 1};
    ScoreLevel level = ScoreLevel::Beginner;
    std::string name;
    std::int32_t seconds = 0;
};

struct VerifiedLine {
    int rank = 0;
    std::int64_t id = 0;
    std::string name;
    std::int32_t seconds = 0;
    CalendarDate date{2000, 1, 1};
    std::int64_t durationMs = 0;
    std::int32_t bbbv = 0;
    std::int32_t clicks = 0;
    bool noFlags = false;
};

// The verified games, in the EntryStore's database and through its connections. A board
// outside the board of the day is taken once; a name plays each day's board of a level once.
class VerifiedStore {
public:
    explicit VerifiedStore(EntryStore& store) : store_(store) {}

    enum class AddResult { Added, KnownBoard, AlreadyPlayed, Failed };
    struct AddOutcome {
        AddResult result = AddResult::Failed;
        std::int64_t id = 0;
        int rank = 0;  // on the level's all-time verified board, or among that day's games
    };
    [[nodiscard]] AddOutcome add(const VerifiedEntry& entry);

    // At most BoardLength lines of a level's verified board (the boards of the day apart),
    // fastest first, earlier entry first among equal times: of all time or of one month
    // (yyyymm, by the code's date), NF wins only when asked. nullopt when the database fails.
    [[nodiscard]] std::optional<std::vector<VerifiedLine>> board(ScoreLevel level,
                                                                 std::optional<int> month,
                                                                 bool noFlagsOnly);

    // The winner of each day's board of the day at each level from `first` to `last`, the
    // latest day first and the levels in order; the earlier entry wins among equal times.
    // nullopt when the database fails.
    [[nodiscard]] std::optional<std::vector<DailyWinner>> dailyWinners(CalendarDate first,
                                                                       CalendarDate last);
    // The entry of this id: nullopt on failure, an empty optional inside when there is none.
    [[nodiscard]] std::optional<std::optional<VerifiedEntry>> find(std::int64_t id);

private:
    EntryStore& store_;
};

}  // namespace veltrane::halloffame

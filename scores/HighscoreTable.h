#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace veltrane {

// One line of a ten-best table. Name and Date are display text, never parsed: a recorded
// win is dated "dd mmm yy", a cleared line "dd-mmm-yy".
struct THighscoreEntry {
    QString Name;
    QString Date;
    std::int32_t Time = 0;
    friend bool operator==(const THighscoreEntry&, const THighscoreEntry&) = default;
};

inline constexpr int RankCount = 10;
inline constexpr int LevelCount = 3;

// Ranks 1 (best) to 10 of one level, at indices 0 to 9.
using LevelTable = std::array<THighscoreEntry, RankCount>;

// The ten best times of each fixed level, indexed by LevelIndex. At program start every
// line has an empty name and date and the time 0.
struct HighscoreTable {
    std::array<LevelTable, LevelCount> levels{};

    [[nodiscard]] THighscoreEntry& at(int level, int rank) {
        return levels.at(static_cast<std::size_t>(level)).at(static_cast<std::size_t>(rank - 1));
    }
    [[nodiscard]] const THighscoreEntry& at(int level, int rank) const {
        return levels.at(static_cast<std::size_t>(level)).at(static_cast<std::size_t>(rank - 1));
    }
};

// The rank a win of `seconds` takes in a level's table, or nothing when the tenth time is
// faster. A time equal to existing times ranks above all of them. The table is taken as it
// is, in order or not: only rank 10 decides, and the win goes before the first line whose
// time is not less than its own.
[[nodiscard]] std::optional<int> QualifyingRank(const LevelTable& table, std::int32_t seconds);

// Puts `entry` at `rank` (1..10), moving the lines below down by one; rank 10 falls out.
void InsertAtRank(LevelTable& table, int rank, const THighscoreEntry& entry);

// A line as Clear leaves it: "No entry", the given date and 999 seconds.
[[nodiscard]] THighscoreEntry ClearedLine(const QString& date);

// Every line of the level becomes a cleared line of the given date.
void ClearLevel(LevelTable& table, const QString& date);

}  // namespace veltrane

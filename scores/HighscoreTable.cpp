/*
 * Finds the place of a win in a level's table, inserts it there and resets lines. The rank is to
 * be found first, as the insertion does not check it.
 */
#include "HighscoreTable.h"

namespace veltrane {

// With the times 10, 20 and so on to 100, a win of 30 takes rank 3 and one of 101 none.
std::optional<int> QualifyingRank(const LevelTable& table, std::int32_t seconds) {
    if (table.back().Time < seconds) {
        return std::nullopt;
    }
    for (int rank = 1; rank <= RankCount; ++rank) {
        if (table[static_cast<std::size_t>(rank - 1)].Time >= seconds) {
            return rank;
        }
    }
    return RankCount;  // unreachable: rank 10 itself is not less than `seconds`
}

void InsertAtRank(LevelTable& table, int rank, const THighscoreEntry& entry) {
    // Copies from the bottom up, so that each line is moved before it is overwritten.
    for (int n = RankCount; n > rank; --n) {
        table[static_cast<std::size_t>(n - 1)] = table[static_cast<std::size_t>(n - 2)];
    }
    table[static_cast<std::size_t>(rank - 1)] = entry;
}

THighscoreEntry ClearedLine(const QString& date) {
    return {QStringLiteral("No entry"), date, 999};
}

void ClearLevel(LevelTable& table, const QString& date) {
    for (THighscoreEntry& line : table) {
        line = ClearedLine(date);
    }
}

}  // namespace veltrane

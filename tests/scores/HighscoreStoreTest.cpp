/*
 * Checks how the highscore table is written to and read from a store of text values, with one key
 * for each name, date and time of a line. The first test saves a table and loads it back
 * unchanged. The second loads a store with gaps and unusable times to see what takes their place.
 */
#include <gtest/gtest.h>

#include "scores/HighscoreStore.h"

namespace veltrane {
namespace {

const QString Cleared = QStringLiteral("14-Dec-26");

TEST(HighscoreStoreTest, AllNinetyValuesSurviveARoundTrip) {
    HighscoreTable written;
    for (int level = 0; level < LevelCount; ++level) {
        for (int rank = 1; rank <= RankCount; ++rank) {
            // Rank 2 has an empty name and rank 3 an empty date, which must come back empty and
            // not as a cleared line. Times run from 0 for level 0, rank 1 to 2 * 100 + 10 - 1 =
            // 209.
            written.at(level, rank) = {rank == 2 ? QString() : QStringLiteral("N%1").arg(rank),
                                       rank == 3 ? QString() : QStringLiteral("07 Mar 99"),
                                       level * 100 + rank - 1};
        }
    }
    StoreValues store;
    SaveHighscores(store, written);
    // 3 levels * 10 ranks * 3 values. The count also shows that empty texts are stored, since
    // value() returns an empty string for a lacking key too.
    EXPECT_EQ(store.size(), 90);
    EXPECT_EQ(store.value(QStringLiteral("Highscores/Level2/Time10")), QStringLiteral("209"));
    EXPECT_EQ(store.value(QStringLiteral("Highscores/Level0/Name2")), QString());
    HighscoreTable read;
    LoadHighscores(store, read, Cleared);
    EXPECT_EQ(read.levels, written.levels) << "a stored table is read as it is, times 0 included";
}

TEST(HighscoreStoreTest, LinesTheStoreLacksAreClearedAndBrokenTimesCanBeBeaten) {
    // One stored value is enough for a line to count as present; its other values are then empty,
    // or 999 for the time.
    const StoreValues store{
        {QStringLiteral("Highscores/Level0/Name1"), QStringLiteral("Ann")},
        {QStringLiteral("Highscores/Level0/Date1"), QStringLiteral("01 Jan 26")},
        {QStringLiteral("Highscores/Level0/Time1"), QStringLiteral("12")},
        {QStringLiteral("Highscores/Level0/Date2"), QStringLiteral("02 Jan 26")},
        {QStringLiteral("Highscores/Level0/Time2"), QStringLiteral("fast")},
        {QStringLiteral("Highscores/Level0/Time3"), QStringLiteral("99999999999")},
        {QStringLiteral("Highscores/Level1/Name1"), QStringLiteral("Cy")},
    };
    HighscoreTable table;
    LoadHighscores(store, table, Cleared);
    EXPECT_EQ(table.at(0, 1), (THighscoreEntry{"Ann", "01 Jan 26", 12}));
    EXPECT_EQ(table.at(0, 2), (THighscoreEntry{QString(), "02 Jan 26", 999}))
        << "a missing name is empty, a word is no time";
    // 99999999999 is above 2147483647, the largest 32-bit signed number, so it is treated like a
    // word.
    EXPECT_EQ(table.at(0, 3), (THighscoreEntry{QString(), QString(), 999})) << "beyond 32 bits";
    EXPECT_EQ(table.at(0, 4), ClearedLine(Cleared)) << "nothing stored for this line";
    EXPECT_EQ(table.at(1, 1), (THighscoreEntry{"Cy", QString(), 999}));
    for (int rank = 1; rank <= RankCount; ++rank) {
        EXPECT_EQ(table.at(2, rank), ClearedLine(Cleared)) << "a level the store lacks";
    }
}

}  // namespace
}  // namespace veltrane

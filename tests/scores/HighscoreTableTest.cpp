/*
 * Checks which times earn a place in a level's table and what the table holds afterwards. Each
 * case builds a table from a bare list of times, asks QualifyingRank for a place and hands a
 * granted rank to InsertAtRank; the times are then read back and compared as a list. A refused
 * time has no rank, so nothing is inserted and the table must be unchanged. Two more tests follow
 * whole lines through an insertion and a clearing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "scores/HighscoreTable.h"

namespace veltrane {
namespace {

// Names the lines P1, P2 and so on from the top, so a test can see where a line went. The list
// needs at least as many times as the table has lines, or at() throws.
LevelTable tableOfTimes(const std::vector<std::int32_t>& times) {
    LevelTable table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = {QStringLiteral("P%1").arg(i + 1), QStringLiteral("01 Jan 26"), times.at(i)};
    }
    return table;
}

std::vector<std::int32_t> timesOf(const LevelTable& table) {
    std::vector<std::int32_t> times;
    for (const THighscoreEntry& line : table) {
        times.push_back(line.Time);
    }
    return times;
}

// The rank counts from 1 and is empty when the time is refused.
struct RankCase {
    const char* name;
    std::vector<std::int32_t> before;
    std::int32_t seconds;
    std::optional<int> rank;
    std::vector<std::int32_t> after;
};

void PrintTo(const RankCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordRankTest : public ::testing::TestWithParam<RankCase> {};

TEST_P(RecordRankTest, QualifiesAndInsertsAboveEqualTimes) {
    const RankCase& c = GetParam();
    LevelTable table = tableOfTimes(c.before);
    // The rank is that of the first line whose time is not below the new one: 95 against Tens gets
    // 10, because 90 is faster and 100 is not.
    const std::optional<int> rank = QualifyingRank(table, c.seconds);
    ASSERT_EQ(rank, c.rank);
    if (rank) {
        InsertAtRank(table, *rank, {QStringLiteral("New"), QStringLiteral("d"), c.seconds});
        // Times alone cannot show which of two equal lines is the new one: 10 put into Tens reads
        // 10, 10, 20 either way. The name settles it.
        EXPECT_EQ(table[static_cast<std::size_t>(*rank - 1)].Name, QStringLiteral("New"));
    }
    EXPECT_EQ(timesOf(table), c.after);
}

const std::vector<std::int32_t> Tens{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

INSTANTIATE_TEST_SUITE_P(
    Tables, RecordRankTest,
    ::testing::Values(
        RankCase{"NewBest", Tens, 5, 1, {5, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        RankCase{"TieAtTheFirstRank", Tens, 10, 1, {10, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        RankCase{"TieInTheMiddle", Tens, 50, 5, {10, 20, 30, 40, 50, 50, 60, 70, 80, 90}},
        RankCase{"EqualToTheTenth", Tens, 100, 10, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        RankCase{"AboveTheNinthNotAboveTheTenth",
                 Tens,
                 95,
                 10,
                 {10, 20, 30, 40, 50, 60, 70, 80, 90, 95}},
        RankCase{"OneSecondSlowerThanTheTenth", Tens, 101, std::nullopt, Tens},
        RankCase{"ARunOfEqualTimesTakesTheNewestFirst",
                 {5, 7, 7, 7, 9, 9, 9, 9, 9, 9},
                 7,
                 2,
                 {5, 7, 7, 7, 7, 9, 9, 9, 9, 9}},
        RankCase{"OutOfOrderGoesBeforeTheFirstNotFaster",
                 {50, 10, 60, 20, 70, 30, 80, 40, 90, 100},
                 40,
                 1,
                 {40, 50, 10, 60, 20, 70, 30, 80, 40, 90}},
        RankCase{"FirstRunTakesOnlyZero", std::vector<std::int32_t>(10, 0), 0, 1,
                 std::vector<std::int32_t>(10, 0)},
        RankCase{"FirstRunRefusesOneSecond", std::vector<std::int32_t>(10, 0), 1, std::nullopt,
                 std::vector<std::int32_t>(10, 0)},
        RankCase{"ClearedTakes999", std::vector<std::int32_t>(10, 999), 999, 1,
                 std::vector<std::int32_t>(10, 999)},
        RankCase{"ClearedRefuses1000", std::vector<std::int32_t>(10, 999), 1000, std::nullopt,
                 std::vector<std::int32_t>(10, 999)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(HighscoreTableTest, ANewBestMovesEveryLineDownAndDropsTheTenth) {
    LevelTable table = tableOfTimes(Tens);
    InsertAtRank(table, 1, {QStringLiteral("New"), QStringLiteral("d"), 1});
    // P1 moves from index 0 to 1 and P9 from index 8 to 9, the last, so P10 is gone.
    EXPECT_EQ(table[1].Name, QStringLiteral("P1"));
    EXPECT_EQ(table[9].Name, QStringLiteral("P9"));
}

TEST(HighscoreTableTest, ClearingGivesEveryLineNoEntryTheDateAnd999) {
    LevelTable table = tableOfTimes(Tens);
    ClearLevel(table, QStringLiteral("07-Mar-99"));
    for (const THighscoreEntry& line : table) {
        EXPECT_EQ(line,
                  (THighscoreEntry{QStringLiteral("No entry"), QStringLiteral("07-Mar-99"), 999}));
    }
}

}  // namespace
}  // namespace veltrane

/*
 * Checks the figures folded from a list of game outcomes, and the points and axis ticks drawn from
 * the wins among them. The first group feeds outcomes one by one, oldest first, into a FiguresFold
 * and compares the LevelFigures it returns. The second group passes lists of WinPoint, the type
 * the fold collects its wins in, to ChartOfWins, and the last test asks for the ticks of the win
 * axis. The expected numbers are small enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "history/LevelFigures.h"
#include "stats/ChartPoints.h"

namespace veltrane {
namespace {

constexpr GameResult W = GameResult::Won;
constexpr GameResult L = GameResult::Lost;
constexpr GameResult A = GameResult::Abandoned;

// Adds the games in the order given. The order matters, since streaks and the last game depend on
// it.
LevelFigures FiguresOf(const std::vector<GameOutcome>& games) {
    FiguresFold fold;
    for (const GameOutcome& game : games) {
        fold.add(game);
    }
    return fold.figures();
}

std::vector<GameOutcome> GamesOf(const std::vector<GameResult>& results) {
    std::vector<GameOutcome> games;
    for (const GameResult result : results) {
        // Ten seconds, 20 3BV and 25 clicks for each game. Only a win has all 20 3BV done; other
        // results have 5.
        games.push_back({result, 10'000, 20, result == W ? 20 : 5, 25});
    }
    return games;
}

TEST(LevelFiguresTest, StreaksEndAtALossAndAtAnAbandonedGame) {
    struct Case {
        const char* name;
        std::vector<GameResult> results;
        int current;
        int best;
    };
    // The current streak counts back from the last game and the best one is the longest run
    // anywhere. W W W L W therefore gives 1 and 3, and a final loss brings the current streak to 0
    // while the best one stays.
    const std::vector<Case> cases{
        {"no games", {}, 0, 0},
        {"only wins", {W, W, W}, 3, 3},
        {"a loss between runs", {W, W, W, L, W}, 1, 3},
        {"an abandoned game between runs", {W, A, W, W}, 2, 2},
        {"ends with a loss", {W, W, L}, 0, 2},
        {"ends with an abandoned game", {W, W, W, A}, 0, 3},
        {"the later run is longer", {W, L, W, W, W, W}, 4, 4},
    };
    for (const Case& test : cases) {
        const LevelFigures figures = FiguresOf(GamesOf(test.results));
        EXPECT_EQ(figures.currentStreak, test.current) << test.name;
        EXPECT_EQ(figures.bestStreak, test.best) << test.name;
    }
}

// The averages are means of each win's own ratio, not ratios of sums. The speeds 1.5 and 3 average
// to 2.25, while 60 3BV over 30 seconds would give 2.0. The IOEs 0.75 and 1.5 average to 1.125,
// where 60 3BV over 60 clicks would give 1.0.
TEST(LevelFiguresTest, CountsEveryGameAndAveragesOverWinsOnly) {
    const LevelFigures figures = FiguresOf({
        {W, 20'000, 30, 30, 40},  // 1.5 3BV/s, IOE 0.75
        {L, 1'000, 30, 3, 3},     // a fast loss counts in no best or average
        {W, 10'000, 30, 30, 20},  // 3 3BV/s, IOE 1.5
        {A, 90'000, 30, 10, 10},
    });
    EXPECT_EQ(figures.played, 4);
    EXPECT_EQ(figures.won, 2);
    EXPECT_DOUBLE_EQ(*figures.winRate, 0.5);
    EXPECT_DOUBLE_EQ(*figures.bestSeconds, 10.0);
    EXPECT_DOUBLE_EQ(*figures.averageSeconds, 15.0);
    EXPECT_DOUBLE_EQ(*figures.bestBbbvPerSecond, 3.0);
    EXPECT_DOUBLE_EQ(*figures.averageBbbvPerSecond, 2.25);
    EXPECT_DOUBLE_EQ(*figures.averageIoe, 1.125);
    ASSERT_EQ(figures.wins.size(), 2U);
    EXPECT_DOUBLE_EQ(figures.wins[1].seconds, 10.0);

    ASSERT_TRUE(figures.lastGame.has_value());
    // The last game is described whatever its result. Its IOE uses the 3BV done, not the board's
    // 30: 10 done in 10 clicks is 1.0.
    EXPECT_EQ(figures.lastGame->result, A);
    EXPECT_DOUBLE_EQ(figures.lastGame->seconds, 90.0);
    EXPECT_EQ(figures.lastGame->bbbvDone, 10);
    EXPECT_DOUBLE_EQ(*figures.lastGame->ioe, 1.0);
    EXPECT_EQ(figures.lastGame->clicks, 10);
}

TEST(LevelFiguresTest, APageWithoutWinsHasNoTimesOrSpeeds) {
    const LevelFigures none = FiguresOf({});
    // No games means no win rate at all, whereas two games without a win have a rate of 0.0. A
    // caller must check the optional before reading it.
    EXPECT_FALSE(none.winRate);
    EXPECT_FALSE(none.lastGame);

    const LevelFigures losses = FiguresOf(GamesOf({L, A}));
    EXPECT_DOUBLE_EQ(*losses.winRate, 0.0);
    EXPECT_FALSE(losses.bestSeconds);
    EXPECT_FALSE(losses.averageSeconds);
    EXPECT_FALSE(losses.bestBbbvPerSecond);
    EXPECT_FALSE(losses.averageIoe);
    EXPECT_TRUE(losses.wins.empty());
}

TEST(LevelFiguresTest, AWinWithoutMeasurableTimeHasNoSpeed) {
    // One opening that clears the whole field: the clock never moved.
    const LevelFigures figures = FiguresOf({{W, 0, 1, 1, 1}, {W, 4'000, 8, 8, 0}});
    EXPECT_DOUBLE_EQ(*figures.bestSeconds, 0.0);
    EXPECT_DOUBLE_EQ(*figures.bestBbbvPerSecond, 2.0);
    EXPECT_DOUBLE_EQ(*figures.averageBbbvPerSecond, 2.0);
    EXPECT_DOUBLE_EQ(*figures.averageIoe, 1.0);  // the win without clicks has no IOE
    EXPECT_FALSE(figures.wins[0].bbbvPerSecond);
    EXPECT_FALSE(BbbvPerSecond(5, 0));
    EXPECT_FALSE(Ioe(5, 0));
    EXPECT_DOUBLE_EQ(*BbbvPerSecond(5, 2'500), 2.0);
}

TEST(LevelFiguresTest, GoesOnFromKeptTotalsAsIfItHadSeenEveryGame) {
    const std::vector<GameOutcome> games{{W, 20'000, 30, 30, 40}, {L, 1'000, 30, 3, 3},
                                         {W, 10'000, 30, 30, 20}, {W, 0, 1, 1, 0},
                                         {A, 90'000, 30, 10, 10}, {W, 12'000, 30, 30, 31}};
    // Tries every cut from 0 to 6, so both a fold that starts from empty totals and one that adds
    // nothing after the kept totals are covered.
    for (std::size_t split = 0; split <= games.size(); ++split) {
        FiguresFold first;
        for (std::size_t index = 0; index < split; ++index) {
            first.add(games[index]);
        }
        FiguresFold rest(first.totals());
        for (std::size_t index = split; index < games.size(); ++index) {
            rest.add(games[index]);
        }
        FiguresFold all;
        for (const GameOutcome& game : games) {
            all.add(game);
        }
        // Compared exactly, so the totals must carry everything the later figures depend on,
        // including a streak that runs across the cut.
        EXPECT_EQ(rest.totals(), all.totals()) << split;
        const LevelFigures whole = all.figures();
        const LevelFigures continued = rest.figures();
        EXPECT_EQ(continued.bestStreak, whole.bestStreak) << split;
        EXPECT_EQ(continued.averageIoe, whole.averageIoe) << split;
        // Only the wins this fold saw, numbered on from the earlier ones.
        EXPECT_EQ(continued.firstWinNumber + static_cast<int>(continued.wins.size()) - 1, whole.won)
            << split;
    }
}

// Win n takes n seconds at a speed of n / 10, so the mean of a run of wins is the middle of its
// first and last number.
std::vector<WinPoint> WinsOfSeconds(int count) {
    std::vector<WinPoint> wins;
    for (int win = 1; win <= count; ++win) {
        wins.push_back({static_cast<double>(win), static_cast<double>(win) / 10.0});
    }
    return wins;
}

TEST(ChartPointsTest, ShowsEachWinWithATrailingAverage) {
    // The arguments after the wins are the number of the first win, the value to draw, the most
    // points allowed and the averaging window. With a window of 2 the last average is (3 + 4) / 2
    // = 3.5, and the first has only win 1 to go on.
    const ChartPoints points = ChartOfWins(WinsOfSeconds(4), 1, ChartValue::Seconds, 500, 2);
    ASSERT_EQ(points.values.size(), 4U);
    EXPECT_DOUBLE_EQ(points.values[2].win, 3.0);
    EXPECT_DOUBLE_EQ(points.values[2].value, 3.0);
    EXPECT_DOUBLE_EQ(points.movingAverage[0].value, 1.0);  // fewer wins than the window
    EXPECT_DOUBLE_EQ(points.movingAverage[3].value, 3.5);
}

TEST(ChartPointsTest, ThinsALongHistoryToGroupMeansAtTheGroupsLastWin) {
    // 1000 wins in at most 100 points make groups of ten. The last group is wins 991 to 1000, with
    // mean 995.5, drawn at win 1000.
    const ChartPoints points = ChartOfWins(WinsOfSeconds(1000), 1, ChartValue::Seconds, 100, 1);
    ASSERT_EQ(points.values.size(), 100U);
    ASSERT_EQ(points.movingAverage.size(), 100U);
    EXPECT_DOUBLE_EQ(points.values.front().win, 10.0);
    EXPECT_DOUBLE_EQ(points.values.front().value, 5.5);  // the mean of wins 1..10
    EXPECT_DOUBLE_EQ(points.values.back().win, 1000.0);
    EXPECT_DOUBLE_EQ(points.values.back().value, 995.5);

    // A count that does not divide evenly still ends at the last win, within the limit.
    const ChartPoints uneven = ChartOfWins(WinsOfSeconds(1001), 1, ChartValue::Seconds, 100, 10);
    EXPECT_LE(uneven.values.size(), 100U);
    EXPECT_DOUBLE_EQ(uneven.values.back().win, 1001.0);
}

TEST(ChartPointsTest, LeavesWinsWithoutSpeedOutOfTheSpeedChart) {
    // The wins are numbered 41, 42 and 43. The first has no speed and gives no point but still
    // uses up its number, so the first point lies at 42. The moving average skips it as well: (2 +
    // 4) / 2 = 3.0.
    const std::vector<WinPoint> wins{{0.0, std::nullopt}, {4.0, 2.0}, {2.0, 4.0}};
    const ChartPoints points = ChartOfWins(wins, 41, ChartValue::BbbvPerSecond, 500, 10);
    ASSERT_EQ(points.values.size(), 2U);
    EXPECT_DOUBLE_EQ(points.values[0].win, 42.0);  // numbered from the first win given
    EXPECT_DOUBLE_EQ(points.movingAverage[1].value, 3.0);
    EXPECT_TRUE(ChartOfWins({}, 1, ChartValue::Seconds, 500, 10).values.empty());
}

// Labels at whole wins only, each win once: one tick per win for a few wins, then whole
// steps, and a single win in the middle of its axis.
TEST(ChartPointsTest, TheWinAxisIsLabelledAtWholeWinsEachOnce) {
    struct Case {
        double firstWin;
        double lastWin;
        std::vector<std::int64_t> ticks;
    };
    // Ticks are multiples of the step, not steps counted from the first win: 1 to 11 gives 2, 4,
    // ... 10. Up to ten wins get a tick each, and the eleventh moves the step to 2.
    const std::vector<Case> cases{
        {1, 1, {1}},
        {1, 3, {1, 2, 3}},
        {1, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {1, 11, {2, 4, 6, 8, 10}},
        {1, 40, {5, 10, 15, 20, 25, 30, 35, 40}},
        {43, 45, {43, 44, 45}},  // the latest wins of a long page
        {1001, 2000, {1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000}},
    };
    for (const Case& c : cases) {
        const WinAxis axis = WinAxisFor(c.firstWin, c.lastWin);
        EXPECT_EQ(WinTicks(axis), c.ticks) << c.firstWin << ".." << c.lastWin;
        EXPECT_LE(axis.min, c.firstWin);
        EXPECT_GE(axis.max, c.lastWin);
        // Must hold for a single win too, where first and last are equal: the axis needs some
        // width to draw on.
        EXPECT_LT(axis.min, axis.max);
    }
    const WinAxis single = WinAxisFor(7, 7);
    EXPECT_DOUBLE_EQ((single.min + single.max) / 2, 7.0);
}

}  // namespace
}  // namespace veltrane

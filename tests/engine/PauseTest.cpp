/*
 * Tests pausing by moving a hand-set clock and reading what the game shows, times and reports.
 * Each test deals a small field, sets clock.now before the call that should see it, and applies
 * moves. The seconds in field.PlaySeconds may lag behind elapsedMs() until refreshClock(),
 * resume() or the end of a game brings them up to date. What the view and the move observer were
 * told is checked from the lists the table keeps.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace veltrane {
namespace {

using test::Table;

// A 4 x 4 field with one mine at (3, 3), a game in progress.
struct PauseTable : Table {
    PauseTable() {
        // The first two numbers are the highest x and y, not the size. With this lone mine,
        // opening (0, 0) opens all the rest and wins.
        deal(3, 3, {{3, 3}});
        random.fallBackTo(1);  // for new games
    }

    // The first release on the field at `now`, opening (0, 0).
    void startAt(std::int64_t now) {
        clock.now = now;
        game.apply(Move::release(0, 0));
    }
};

TEST(PauseTest, OnlyAGameWhoseClockRunsCanBePaused) {
    PauseTable t;
    EXPECT_FALSE(t.game.canPause()) << "before the first release on the field";
    EXPECT_FALSE(t.game.pause());
    // A refused pause must not reach the view either.
    EXPECT_TRUE(t.view.pausedShown.empty());

    t.game.apply(Move::cycleMark(3, 3, false));
    t.game.apply(Move::buttonRelease(3, 3));  // a right click starts the clock too
    EXPECT_TRUE(t.game.canPause());

    t.game.apply(Move::open(0, 0));  // opens all but the mine: won
    ASSERT_TRUE(t.field.GameOver);
    EXPECT_FALSE(t.game.canPause()) << "after the end";
    EXPECT_FALSE(t.game.pause());
}

TEST(PauseTest, TimePausedNeverCountsAndPartSecondsCarryOver) {
    PauseTable t;
    // The second mine keeps the game going: opening (0, 0) now stops at the numbers in row 2 and
    // leaves (1, 3) and (2, 3) covered.
    t.deal(3, 3, {{3, 3}, {0, 3}});
    t.startAt(10'000);
    t.game.apply(Move::cycleMark(0, 3, false));  // 1 flag, so that the game goes on
    t.clock.now = 12'400;                        // 2.4 s played, two seconds shown
    t.game.refreshClock();
    ASSERT_EQ(t.field.PlaySeconds, 2);

    ASSERT_TRUE(t.game.pause());
    EXPECT_TRUE(t.game.isPaused());
    EXPECT_FALSE(t.game.clockRunning()) << "the clock stops";
    EXPECT_EQ(t.view.pausedShown, std::vector<bool>{true});
    t.clock.now = 70'000;
    EXPECT_EQ(t.game.elapsedMs(), 2'400) << "the clock's time stands still";
    t.game.refreshClock();  // a tick that was already on its way
    EXPECT_EQ(t.field.PlaySeconds, 2);

    t.game.resume();
    EXPECT_FALSE(t.game.isPaused());
    EXPECT_EQ(t.view.pausedShown, (std::vector<bool>{true, false}));
    // 3000 - 2400 ms: the part second played before the pause is kept.
    EXPECT_EQ(t.game.msToNextSecond(), 600)
        << "the rest of the third second, neither a whole one nor none";
    EXPECT_TRUE(t.game.clockRunning());
    // 2400 ms before the pause and 599 after it make 2999, still two seconds. One millisecond
    // later the third is full.
    t.clock.now = 70'599;
    t.game.refreshClock();
    EXPECT_EQ(t.field.PlaySeconds, 2);
    t.clock.now = 70'600;
    EXPECT_EQ(t.game.elapsedMs(), 3'000);
    t.game.refreshClock();
    EXPECT_EQ(t.field.PlaySeconds, 3);

    t.moves.clear();
    // The block is already open, so the mark changes nothing, but the move is still reported with
    // its time.
    t.game.apply(Move::cycleMark(1, 1, false));
    ASSERT_EQ(t.moves.reports.size(), 1U);
    EXPECT_EQ(t.moves.reports[0].elapsedMs, 3'000) << "moves are timed without the pause";
}

TEST(PauseTest, ALateTickBeforeThePauseComesAtOnceAfterIt) {
    PauseTable t;
    t.deal(3, 3, {{3, 3}, {0, 3}});
    t.startAt(0);
    t.clock.now = 1'050;  // the first tick is 50 ms late
    t.game.pause();
    // No refreshClock() has run since the start, and pausing does not bring the display up to
    // date.
    ASSERT_EQ(t.field.PlaySeconds, 0);
    t.clock.now = 5'000;
    t.game.resume();
    EXPECT_EQ(t.field.PlaySeconds, 1) << "the second due before the pause shows at once";
    // 2000 - 1050 ms: the late tick does not push back the following one.
    EXPECT_EQ(t.game.msToNextSecond(), 950);
}

TEST(PauseTest, APausedGameTakesNoMoveAndANewGameEndsThePause) {
    PauseTable t;
    t.deal(3, 3, {{3, 3}, {0, 3}});
    t.startAt(0);
    const std::vector<std::string> before = test::picture(t.field);
    ASSERT_TRUE(t.game.pause());
    // Cleared after the pause, so that the lists hold only what the moves below cause.
    t.moves.clear();
    t.view.calls.clear();

    t.game.apply(Move::open(3, 0));
    t.game.apply(Move::cycleMark(2, 2, true));
    t.game.apply(Move::openAround(1, 1));
    EXPECT_EQ(t.game.apply(Move::buttonRelease(1, 1)), MoveResult{});
    EXPECT_EQ(test::picture(t.field), before);
    EXPECT_TRUE(t.moves.reports.empty()) << "moves on a hidden field are not made";
    EXPECT_TRUE(t.view.calls.empty());
    EXPECT_FALSE(t.game.clockRunning());

    t.game.apply(Move::newGame(t.game.level()));
    EXPECT_FALSE(t.game.isPaused());
    EXPECT_EQ(t.view.pausedShown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(t.game.canPause()) << "the new game's clock has not started";
    // Only the new game itself was reported; the four moves tried during the pause left nothing.
    EXPECT_EQ(t.moves.reports.size(), 1U);
}

TEST(PauseTest, TheEndOfAGameIsToldOnceWithTheSecondsShown) {
    PauseTable t;
    t.clock.now = 0;
    const MoveResult won = t.game.apply(Move::release(0, 0));  // all but the mine: won at once
    EXPECT_TRUE(won.won);
    EXPECT_EQ(t.field.PlaySeconds, 0);

    PauseTable lost;
    lost.deal(3, 3, {{3, 3}, {0, 3}});
    lost.startAt(0);
    lost.clock.now = 1'700;
    EXPECT_TRUE(lost.game.apply(Move::open(3, 3)).lost);
    // No tick came in the 1700 ms, so the end of the game itself must set the seconds, rounded
    // down.
    EXPECT_EQ(lost.field.PlaySeconds, 1) << "the seconds played, shown at the end";
    EXPECT_EQ(lost.game.apply(Move::open(0, 3)), MoveResult{}) << "no move after the end";
    EXPECT_FALSE(lost.game.clockRunning());
}

}  // namespace
}  // namespace veltrane

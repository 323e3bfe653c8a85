#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace veltrane {
namespace {

using test::Table;

// A 4 x 4 field with one mine at (3, 3), a game in progress.
struct PauseTable : Table {
    PauseTable() {
        deal(3, 3, {{3, 3}});
        random.fallBackTo(1);  // for new games
    }

    // The first release on the field at `now`, opening (0, 0).
    void startAt(std::int64_t now) {
        clock.now = now;
        game.startClockOnRelease();
        game.apply(Move::open(0, 0));
    }
};

TEST(PauseTest, OnlyAGameWhoseClockRunsCanBePaused) {
    PauseTable t;
    EXPECT_FALSE(t.game.canPause()) << "before the first release on the field";
    EXPECT_FALSE(t.game.pause());
    EXPECT_TRUE(t.view.pausedShown.empty());

    t.game.startClockOnRelease();
    t.game.apply(Move::cycleMark(3, 3, false));  // a right click starts the clock too
    EXPECT_TRUE(t.game.canPause());

    t.game.apply(Move::open(0, 0));  // opens all but the mine: won
    ASSERT_TRUE(t.field.GameOver);
    EXPECT_FALSE(t.game.canPause()) << "after the end";
    EXPECT_FALSE(t.game.pause());
}

TEST(PauseTest, TimePausedNeverCountsAndPartSecondsCarryOver) {
    PauseTable t;
    t.deal(3, 3, {{3, 3}, {0, 3}});
    t.startAt(10'000);
    t.game.apply(Move::cycleMark(0, 3, false));  // 1 flag, so that the game goes on
    t.clock.now = 12'400;                        // 2.4 s played, two ticks shown
    t.game.TimerTimer();
    t.game.TimerTimer();
    ASSERT_EQ(t.field.PlaySeconds, 2);

    ASSERT_TRUE(t.game.pause());
    EXPECT_TRUE(t.game.isPaused());
    EXPECT_FALSE(t.view.running) << "the clock stops";
    EXPECT_EQ(t.view.pausedShown, std::vector<bool>{true});
    t.clock.now = 70'000;
    EXPECT_EQ(t.game.elapsedMs(), 2'400) << "the clock's time stands still";
    t.game.TimerTimer();  // a tick that was already on its way
    EXPECT_EQ(t.field.PlaySeconds, 2);

    t.game.resume();
    EXPECT_FALSE(t.game.isPaused());
    EXPECT_EQ(t.view.pausedShown, (std::vector<bool>{true, false}));
    EXPECT_EQ(t.view.resumedWithFirstTick, std::vector<std::int32_t>{600})
        << "the rest of the third second, neither a whole one nor none";
    EXPECT_TRUE(t.view.running);
    t.clock.now = 70'600;
    EXPECT_EQ(t.game.elapsedMs(), 3'000);

    t.moves.clear();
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
    t.clock.now = 5'000;
    t.game.resume();
    EXPECT_EQ(t.view.resumedWithFirstTick, std::vector<std::int32_t>{0});
}

TEST(PauseTest, APausedGameTakesNoMoveAndANewGameEndsThePause) {
    PauseTable t;
    t.deal(3, 3, {{3, 3}, {0, 3}});
    t.startAt(0);
    const std::vector<std::string> before = test::picture(t.field);
    ASSERT_TRUE(t.game.pause());
    t.moves.clear();
    t.view.calls.clear();

    t.game.apply(Move::open(3, 0));
    t.game.apply(Move::cycleMark(2, 2, true));
    t.game.apply(Move::openAround(1, 1));
    t.game.startClockOnRelease();
    EXPECT_EQ(test::picture(t.field), before);
    EXPECT_TRUE(t.moves.reports.empty()) << "moves on a hidden field are not made";
    EXPECT_TRUE(t.view.calls.empty());
    EXPECT_FALSE(t.view.running);

    t.game.apply(Move::newGame(t.game.level()));
    EXPECT_FALSE(t.game.isPaused());
    EXPECT_EQ(t.view.pausedShown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(t.game.canPause()) << "the new game's clock has not started";
    EXPECT_EQ(t.moves.reports.size(), 1U);
}

TEST(PauseTest, TheEndOfAGameIsToldOnceWithTheSecondsShown) {
    PauseTable t;
    t.startAt(0);  // opens every block but the mine: won at once
    EXPECT_EQ(t.view.endings, (std::vector<test::FakeView::Ending>{{true, 0}}));

    PauseTable lost;
    lost.deal(3, 3, {{3, 3}, {0, 3}});
    lost.startAt(0);
    lost.game.TimerTimer();
    lost.game.apply(Move::open(3, 3));
    lost.game.apply(Move::open(0, 3));  // no move after the end
    EXPECT_EQ(lost.view.endings, (std::vector<test::FakeView::Ending>{{false, 1}}));
}

}  // namespace
}  // namespace veltrane

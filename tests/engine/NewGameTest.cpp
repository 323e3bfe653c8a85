/*
 * Checks how a Game starts over and how its clock counts. The fake view records its calls in
 * order, and the scripted random numbers and hand-set clock of Table make each deal and each
 * second predictable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace veltrane {
namespace {

using test::call;
using test::Table;
using test::ViewCall;

TEST(NewGameTest, StopsTheClockDealsResetsTheNumbersAndFitsTheWindowInThatOrder) {
    Table t;
    // A lost game with marks and a running clock, as a player might leave it.
    t.deal(7, 7, {{0, 0}});
    test::setStates(t.field, {"F?p#####", "oX######", "########", "########", "########",
                              "########", "########", "#######F"});
    // This must come before GameOver is set: a finished game starts no clock, and the check that
    // InitGame stops it would prove nothing.
    t.game.apply(Move::buttonRelease(5, 5));
    t.field.PlaySeconds = 57;
    t.field.GameOver = true;
    t.field.MineCount = 10;
    // Ten different blocks, column before row: mines 0 to 7 fill row 0, mine 8 lands on (0, 1) and
    // mine 9 on (1, 1).
    for (std::int32_t mine = 0; mine < 10; ++mine) {
        t.random.push(mine % 8);  // column
        t.random.push(mine / 8);  // row
    }

    t.game.InitGame();

    EXPECT_EQ(t.view.calls,
              (std::vector{call(ViewCall::ShowClock, 0), call(ViewCall::ShowMineCounter, 10),
                           call(ViewCall::FieldResize)}));
    EXPECT_FALSE(t.game.clockRunning());
    EXPECT_EQ(t.game.elapsedMs(), 0);
    EXPECT_EQ(t.field.PlaySeconds, 0);
    EXPECT_TRUE(t.field.FirstClick);
    EXPECT_FALSE(t.field.GameOver);
    EXPECT_EQ(test::countMines(t.field), 10);
    EXPECT_EQ(test::picture(t.field), std::vector<std::string>(8, "########"));
}

TEST(NewGameTest, TheFirstDealOfARunIsBeginner) {
    test::FakeView view;
    MersenneRandom random(1);
    Game game(view, random);
    EXPECT_TRUE(game.field().GameOver) << "no game runs before the first new game";
    EXPECT_FALSE(game.field().FirstClick);
    game.InitGame();
    EXPECT_EQ(game.field().MaxX, 7);
    EXPECT_EQ(game.field().MaxY, 7);
    EXPECT_EQ(test::countMines(game.field()), 10);
}

TEST(ClockTest, EachTickAddsASecondAndShowsItWithoutAnUpperLimit) {
    Table t;
    t.deal(7, 7, {{0, 0}});
    t.game.apply(Move::buttonRelease(3, 3));
    // Brings the clock to 998, whose call is then cleared so that the record begins at 999.
    t.clock.now = 998'500;
    t.game.refreshClock();
    t.view.calls.clear();
    t.clock.now = 999'000;
    t.game.refreshClock();
    // 999'999 ms are still 999 whole seconds.
    t.clock.now = 999'999;
    t.game.refreshClock();  // no new second: nothing shown
    t.clock.now = 1'000'000;
    t.game.refreshClock();
    EXPECT_EQ(t.field.PlaySeconds, 1000);
    EXPECT_EQ(t.view.calls,
              (std::vector{call(ViewCall::ShowClock, 999), call(ViewCall::ShowClock, 1000)}));
}

}  // namespace
}  // namespace veltrane

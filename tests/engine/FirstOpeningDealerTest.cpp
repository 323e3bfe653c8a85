#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/rules/FirstOpeningDealer.h"
#include "engine/rules/GameClock.h"

namespace veltrane {
namespace {

using test::Table;

class BoardDealer final : public FirstOpeningDealer {
public:
    std::optional<MineLayout> board;
    test::ManualClock* clock = nullptr;  // advanced by searchMs while the board is sought
    std::int64_t searchMs = 0;
    int calls = 0;
    LevelSize askedLevel{};
    std::int32_t askedX = -1;
    std::int32_t askedY = -1;
    std::optional<MineLayout> dealForFirstOpening(const LevelSize& level, std::int32_t x,
                                                  std::int32_t y) override {
        ++calls;
        askedLevel = level;
        askedX = x;
        askedY = y;
        if (clock != nullptr) {
            clock->now += searchMs;
        }
        return board;
    }
};

// 8 x 8, mines in the last column only: an opening at the left clears columns 0 to 6.
MineLayout rightColumnBoard() {
    MineLayout layout = MineLayout::empty(8, 8);
    for (std::int32_t y = 0; y < 8; ++y) {
        layout.setMine(7, y, y % 2 == 0);
    }
    return layout;
}

TEST(FirstOpeningDealerTest, DealsTheBoardAtTheFirstOpeningFromThatBlock) {
    Table t;
    t.random.fallBackTo(3);
    BoardDealer dealer;
    dealer.board = rightColumnBoard();
    t.game.setFirstOpeningDealer(&dealer);
    t.game.changeLevel({7, 7, 4});
    t.game.InitGame();
    t.game.apply(Move::openNothing(-1, -1));  // a release off the field deals nothing
    EXPECT_EQ(dealer.calls, 0);
    t.view.calls.clear();
    t.game.apply(Move::open(1, 2));
    EXPECT_EQ(dealer.calls, 1);
    EXPECT_EQ(dealer.askedX, 1);
    EXPECT_EQ(dealer.askedY, 2);
    EXPECT_EQ(dealer.askedLevel.MineCount, 4);
    EXPECT_EQ(LayoutOfField(t.field), rightColumnBoard());
    EXPECT_EQ(t.view.count(test::ViewCall::FieldRedraw), 1);
    EXPECT_EQ(t.field.State[0][0], bsOpen);
    EXPECT_EQ(t.field.State[6][7], bsOpen);
    EXPECT_FALSE(t.field.GameOver);
    // Later openings of the same game deal nothing.
    t.game.apply(Move::open(7, 1));
    EXPECT_EQ(dealer.calls, 1);
}

// The search for a board is no play, whether it finds one or not: the clock counts from the
// deal.
TEST(FirstOpeningDealerTest, TheClockStartsOnceTheBoardIsDealt) {
    for (const bool found : {true, false}) {
        Table t;
        t.random.fallBackTo(3);
        BoardDealer dealer;
        if (found) {
            dealer.board = rightColumnBoard();
        }
        dealer.clock = &t.clock;
        dealer.searchMs = 2400;
        t.game.setFirstOpeningDealer(&dealer);
        t.game.changeLevel({7, 7, 4});
        t.game.InitGame();
        t.clock.now = 1000;
        t.game.apply(Move::release(1, 2));
        EXPECT_TRUE(t.game.clockRunning()) << found;
        EXPECT_EQ(t.game.elapsedMs(), 0) << found;
        t.game.refreshClock();
        EXPECT_EQ(t.field.PlaySeconds, ClockSeconds(0)) << found << ": not the search's seconds";
        t.clock.now += 700;
        EXPECT_EQ(t.game.elapsedMs(), 700) << found;
        t.game.restartClock();  // a message about the deal has been closed
        EXPECT_EQ(t.game.elapsedMs(), 0) << found;
    }
}

TEST(FirstOpeningDealerTest, WithoutABoardTheClassicDealAndReDealHold) {
    Table t;
    BoardDealer dealer;  // gives nothing
    t.game.setFirstOpeningDealer(&dealer);
    t.game.changeLevel({7, 7, 1});
    t.random.push(2);
    t.random.push(2);
    t.game.InitGame();
    ASSERT_EQ(t.field.Content[2][2], bcMine);
    t.random.fallBackTo(9);
    t.game.apply(Move::open(2, 2));  // a mine under the first opening: dealt again
    EXPECT_EQ(dealer.calls, 1);
    EXPECT_NE(t.field.Content[2][2], bcMine);
    EXPECT_EQ(t.field.State[2][2], bsOpen);
}

TEST(FirstOpeningDealerTest, AGameOnAGivenBoardIsNeverDealtAgain) {
    Table t;
    BoardDealer dealer;
    dealer.board = MineLayout::empty(8, 8);
    t.game.setFirstOpeningDealer(&dealer);
    t.game.InitGameOnBoard(rightColumnBoard());
    t.game.apply(Move::open(0, 0));
    EXPECT_EQ(dealer.calls, 0);
    EXPECT_EQ(LayoutOfField(t.field), rightColumnBoard());
}

}  // namespace
}  // namespace veltrane

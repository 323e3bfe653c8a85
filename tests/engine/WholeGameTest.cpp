/*
 * Plays two whole games, one won and one lost, on a single known deal and compares what the view
 * was told and how the field ended. The deal comes from coordinates queued in the table's random
 * source, and time moves just when a test sets the table's clock. Each test drives the game
 * through direct calls, with GameOverCheck after the steps that can change the count or end the
 * game. The view's recorded calls then give the order of drawing, and picture gives the final
 * field.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace veltrane {
namespace {

using test::call;
using test::drawCall;
using test::picture;
using test::Table;
using test::ViewCall;
using Rows = std::vector<std::string>;

// A Beginner deal with the bottom row mined and two more mines above its left end:
//   ........
//   ........  rows 1..4 are empty as well
//   ........
//   ........
//   ........
//   221.....  (row 5: the two mines of row 6 border it on the left)
//   **433332  (row 6: mines at columns 0 and 1, then the counts)
//   ********
void dealBeginnerWithMinedBottom(Table& t) {
    // MaxX and MaxY are the highest indexes, not sizes: 7 and 7 make 64 blocks.
    t.field.MaxX = 7;
    t.field.MaxY = 7;
    t.field.MineCount = 10;
    // Queued as x, then y, for each mine: eight along row 7 and two in row 6 make the ten of
    // MineCount. They must be queued before InitGame draws them.
    for (std::int32_t x = 0; x <= 7; ++x) {
        t.random.push(x);
        t.random.push(7);
    }
    for (std::int32_t x : {0, 1}) {
        t.random.push(x);
        t.random.push(6);
    }
    t.game.InitGame();
    // Drops what the deal itself drew, so the tests count calls from zero.
    t.view.calls.clear();
}

TEST(WholeGameTest, FlagThenOneOpeningSpreadsOverTheFieldAndWins) {
    Table t;
    dealBeginnerWithMinedBottom(t);

    // The player flags a mine, the clock ticks twice, then one click opens everything.
    t.game.DrawState(0, 6, bsFlagged);
    t.game.GameOverCheck();
    t.game.apply(Move::buttonRelease(0, 6));
    t.clock.now = 1'000;
    t.game.refreshClock();
    t.clock.now = 2'000;
    t.game.refreshClock();
    t.game.ClearArea(7, 0);
    t.game.GameOverCheck();

    const std::vector<ViewCall>& calls = t.view.calls;
    // Two calls for the flag, two clock ticks, 54 blocks (64 less 10 mines), three at the end. The
    // size is asserted first because the indexes below depend on it.
    ASSERT_EQ(calls.size(), 2u + 2u + 54u + 3u);
    EXPECT_EQ(calls[0], drawCall(0, 6, ImageSet::State, bsFlagged));
    EXPECT_EQ(calls[1], call(ViewCall::ShowMineCounter, 9));
    EXPECT_EQ(calls[2], call(ViewCall::ShowClock, 1));
    EXPECT_EQ(calls[3], call(ViewCall::ShowClock, 2));
    std::set<std::pair<std::int32_t, std::int32_t>> opened;
    for (std::size_t i = 4; i < 4 + 54; ++i) {
        ASSERT_EQ(calls[i].kind, ViewCall::DrawBlock);
        EXPECT_EQ(calls[i].image,
                  (BlockImage{ImageSet::Content, t.field.Content[calls[i].x][calls[i].y]}));
        opened.emplace(calls[i].x, calls[i].y);
    }
    EXPECT_EQ(opened.size(), 54u) << "each opened block is drawn once";
    // The counter shows 10 - 1 = 9 before the win is settled, then 0 once the remaining mines are
    // flagged.
    EXPECT_EQ(std::vector(calls.end() - 3, calls.end()),
              (std::vector{call(ViewCall::ShowMineCounter, 9), call(ViewCall::ShowMineCounter, 0),
                           call(ViewCall::FieldRedraw)}));
    EXPECT_FALSE(t.game.clockRunning());

    EXPECT_TRUE(t.field.GameOver);
    EXPECT_EQ(t.field.PlaySeconds, 2);
    EXPECT_EQ(picture(t.field), (Rows{
                                    "........",
                                    "........",
                                    "........",
                                    "........",
                                    "........",
                                    "221.....",
                                    "FF433332",
                                    "FFFFFFFF",
                                }));
}

TEST(WholeGameTest, OpeningAMineLosesAndShowsTheField) {
    Table t;
    dealBeginnerWithMinedBottom(t);

    // Open a number, flag a safe block by mistake, then open a mine as the gestures do.
    t.game.ClearArea(2, 6);
    t.game.GameOverCheck();
    t.game.DrawState(3, 5, bsFlagged);
    t.game.GameOverCheck();
    // Both calls draw the exploded mine, hence the repeated entry in the expected list.
    t.game.ExplodeBlock(0, 7);
    t.game.ClearArea(0, 7);
    t.game.GameOverCheck();

    EXPECT_EQ(
        t.view.calls,
        (std::vector{drawCall(2, 6, ImageSet::Content, 4), call(ViewCall::ShowMineCounter, 10),
                     drawCall(3, 5, ImageSet::State, bsFlagged), call(ViewCall::ShowMineCounter, 9),
                     drawCall(0, 7, ImageSet::Content, bcExploded),
                     drawCall(0, 7, ImageSet::Content, bcExploded),
                     call(ViewCall::ShowMineCounter, 9), call(ViewCall::FieldRedraw)}));
    EXPECT_TRUE(t.field.GameOver);
    // X is the wrong flag, ! the opened mine; the counter stays at 9.
    EXPECT_EQ(picture(t.field), (Rows{
                                    "########",
                                    "########",
                                    "########",
                                    "########",
                                    "########",
                                    "###X####",
                                    "**4#####",
                                    "!*******",
                                }));
}

}  // namespace
}  // namespace veltrane

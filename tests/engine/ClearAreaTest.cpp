/*
 * Checks how far opening spreads from one block, what stops it and which blocks are drawn in which
 * order. Each test deals fixed mines, may set states by hand, calls ClearArea once, then compares
 * the field's picture or states, or the draw calls recorded by the view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace veltrane {
namespace {

using test::picture;
using test::Table;
using Rows = std::vector<std::string>;

// Mines in the right-hand column block off a room on the left:
//   . . . 2 *
//   . . . 3 *      (MaxX 4, MaxY 4, mines at column 4, rows 0..2)
//   . . . 2 *
//   . . . 1 1
//   . . . . .
Table roomWithAWallOfMines() {
    Table t;
    t.deal(4, 4, {{4, 0}, {4, 1}, {4, 2}});
    return t;
}

TEST(ClearAreaTest, ANumberedBlockOpensAloneAndIsDrawnOnce) {
    Table t = roomWithAWallOfMines();
    t.game.ClearArea(3, 1);
    EXPECT_EQ(picture(t.field), (Rows{"#####", "###3#", "#####", "#####", "#####"}));
    EXPECT_EQ(t.view.calls, (std::vector{test::drawCall(3, 1, ImageSet::Content, 3)}));
}

TEST(ClearAreaTest, AnEmptyBlockOpensItsRegionAndTheNumbersAroundItButNoMine) {
    Table t = roomWithAWallOfMines();
    t.game.ClearArea(0, 0);
    EXPECT_EQ(picture(t.field), (Rows{"...2#", "...3#", "...2#", "...11", "....."}));

    // Every opened block is drawn exactly once, with its content picture.
    const auto drawn = t.view.drawnBlocks();
    // 25 blocks less three mines. The set drops duplicates, so equal sizes mean that no block was
    // drawn twice.
    EXPECT_EQ(drawn.size(), 22u);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), drawn.size());
    EXPECT_EQ(t.view.count(test::ViewCall::DrawBlock), static_cast<int>(t.view.calls.size()));
}

TEST(ClearAreaTest, FlagsAndQuestionMarksStopTheSpreadAndKeepTheirMarks) {
    Table t;
    // Without mines every block is empty, so nothing but the marks can halt the spread. The wall
    // has no gap because the spread also goes diagonally.
    t.deal(4, 2, {});
    // A wall of marks down column 2 cuts the field in two.
    test::setStates(t.field, Rows{"##F##", "##?##", "##F##"});
    t.game.ClearArea(0, 0);
    EXPECT_EQ(picture(t.field), (Rows{"..F##", "..?##", "..F##"}));
}

TEST(ClearAreaTest, ReopeningAnOpenEmptyBlockOpensNeighboursCoveredSince) {
    Table t;
    t.deal(2, 2, {});
    // (1, 1) touches the start, but (2, 2) does not: it opens only because the spread goes on from
    // (1, 1).
    test::setStates(t.field, Rows{"ooo", "o#o", "oo#"});
    t.game.ClearArea(0, 0);
    EXPECT_EQ(picture(t.field), (Rows{"...", "...", "..."}));
    // (0, 0) is drawn again although it was open; the two covered blocks are opened.
    const auto drawn = t.view.drawnBlocks();
    EXPECT_EQ(drawn, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {1, 1}, {2, 2}}));
}

TEST(ClearAreaTest, AnExplodedMineIsShownAndNothingSpreads) {
    Table t;
    t.deal(2, 2, {{1, 1}});
    t.game.DrawContent(1, 1, bcExploded);
    // Drops the draw made by DrawContent, so the list compared below holds ClearArea's alone.
    t.view.calls.clear();
    t.game.ClearArea(1, 1);
    EXPECT_EQ(picture(t.field), (Rows{"###", "#!#", "###"}));
    EXPECT_EQ(t.view.calls, (std::vector{test::drawCall(1, 1, ImageSet::Content, bcExploded)}));
}

TEST(ClearAreaTest, DrawsInDepthFirstOrderColumnOffsetOuterRowOffsetInner) {
    Table t;
    t.deal(2, 2, {});
    t.game.ClearArea(0, 0);
    // Each block goes straight on into its first covered neighbour: (0, 0) into (0, 1), that into
    // (0, 2), then (1, 1), whose own column is tried before the next and so leads to (1, 0).
    // Changing the loop order or using a queue would change this list.
    EXPECT_EQ(t.view.drawnBlocks(), (std::vector<std::pair<std::int32_t, std::int32_t>>{
                                        {0, 0},
                                        {0, 1},
                                        {0, 2},
                                        {1, 1},
                                        {1, 0},
                                        {2, 0},
                                        {2, 1},
                                        {1, 2},
                                        {2, 2},
                                    }));
}

TEST(ClearAreaTest, OpensTheLargestFieldFromOneCornerToTheOther) {
    Table t;
    // The five mines surround (46, 46) on the corner side, yet it must open: it is reached from
    // (45, 45), which touches no mine.
    t.deal(47, 47, {{47, 47}, {46, 47}, {47, 46}, {45, 47}, {47, 45}});
    t.game.ClearArea(0, 0);
    const auto drawn = t.view.drawnBlocks();
    EXPECT_EQ(drawn.size(), 48u * 48u - 5u);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), drawn.size());
    EXPECT_EQ(test::countMines(t.field), 5);
    for (std::int32_t x = 0; x <= 47; ++x) {
        for (std::int32_t y = 0; y <= 47; ++y) {
            EXPECT_EQ(t.field.State[x][y] == bsOpen, t.field.Content[x][y] != bcMine);
        }
    }
}

TEST(ClearAreaTest, ALongWindingPathOpensWithoutRunningOutOfStack) {
    // A serpentine of flags turns the 48 x 48 field into one corridor, so every opening
    // happens inside the previous one: the deepest chain the largest field allows.
    Table t;
    t.deal(47, 47, {});
    for (std::int32_t x = 1; x < 47; x += 2) {
        // Column 1 leaves its gap in row 47, column 3 in row 0, column 5 in row 47 again, so the
        // way runs the full height between one gap and the next.
        const bool gapAtBottom = (x / 2) % 2 == 0;
        for (std::int32_t y = 0; y <= 47; ++y) {
            if (y != (gapAtBottom ? 47 : 0)) {
                t.field.State[x][y] = bsFlagged;
            }
        }
    }
    t.game.ClearArea(0, 0);
    for (std::int32_t x = 0; x <= 47; ++x) {
        for (std::int32_t y = 0; y <= 47; ++y) {
            ASSERT_NE(t.field.State[x][y], bsCovered) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace veltrane

/*
 * Checks what InitPlayfield leaves behind: the right number of mines, correct neighbour counts,
 * every block covered and FirstClick cleared. Its two arguments name a block to keep free of
 * mines, and -1, -1 keeps none free. Small tests script the numbers drawn to fix the exact
 * placement, while the larger ones run many deals from fixed seeds and check the rules on each
 * result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace veltrane {
namespace {

using test::Table;

// Reads Content alone, so covered blocks show too. Rows form the outer loop because the arrays are
// indexed column first. A digit is right only for counts 0 to 8, so bcMine must be the one other
// code in the field.
std::vector<std::string> contentPicture(const Playfield& field) {
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        std::string row;
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            const std::int32_t content = field.Content[x][y];
            row += content == bcMine ? '*' : static_cast<char>('0' + content);
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(DealTest, DrawsTheColumnBeforeTheRow) {
    Table t;
    // Column 8 exists in this 10 x 8 field but row 8 does not, so a swapped pair could not pass.
    t.deal(9, 7, {{8, 2}});
    EXPECT_EQ(t.field.Content[8][2], bcMine);
}

TEST(DealTest, DrawsAgainOnAMineOrTheExcludedBlock) {
    Table t;
    t.field.MaxX = 7;
    t.field.MaxY = 7;
    t.field.MineCount = 2;
    // Read in pairs: (2, 2) gets a mine, (2, 2) again is already mined, (3, 3) is the excluded
    // block, and (4, 1) gets the second mine. Both rejected pairs cost a full new draw of column
    // and row.
    for (std::int32_t value : {2, 2, 2, 2, 3, 3, 4, 1}) {
        t.random.push(value);
    }
    t.game.InitPlayfield(3, 3);

    EXPECT_EQ(t.field.Content[2][2], bcMine);
    EXPECT_EQ(t.field.Content[4][1], bcMine);
    EXPECT_NE(t.field.Content[3][3], bcMine);
    EXPECT_EQ(test::countMines(t.field), 2);
    EXPECT_TRUE(t.random.exhausted()) << "every scripted number should have been used";
}

TEST(DealTest, WritesNeighbourCountsIncludingCornersAndEdges) {
    Table t;
    // For example, (1, 1) touches the mines at (0, 0) and (2, 2) and gets 2, while (2, 0) touches
    // none.
    t.deal(4, 3, {{0, 0}, {4, 0}, {2, 2}});
    EXPECT_EQ(contentPicture(t.field), (std::vector<std::string>{
                                           "*101*",
                                           "12121",
                                           "01*10",
                                           "01110",
                                       }));

    // A ring of mines around the middle gives 8, the highest count possible.
    t.deal(2, 2, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
    EXPECT_EQ(t.field.Content[1][1], 8);
}

TEST(DealTest, EndsWithEveryBlockCoveredAndTheFirstClickSpent) {
    Table t;
    // Set by hand so that the check below proves the deal clears it.
    t.field.FirstClick = true;
    t.deal(7, 7, {{1, 1}});
    for (std::int32_t x = 0; x <= 7; ++x) {
        for (std::int32_t y = 0; y <= 7; ++y) {
            EXPECT_EQ(t.field.State[x][y], bsCovered);
        }
    }
    EXPECT_FALSE(t.field.FirstClick);
    EXPECT_TRUE(t.view.calls.empty()) << "the deal draws nothing";
}

TEST(DealTest, NoMinesWhenTheCountIsBelowOne) {
    for (std::int32_t mineCount : {0, -3}) {
        Table t;  // its scripted source is empty: any draw would fail the test
        t.field.MineCount = mineCount;
        t.game.InitPlayfield(-1, -1);
        EXPECT_EQ(test::countMines(t.field), 0);
        EXPECT_EQ(t.field.Content[0][0], 0);
    }
}

TEST(DealTest, AMineCountThatCannotFitStopsInsteadOfDrawingForever) {
    test::FakeView view;
    MersenneRandom random(7);
    Game game(view, random);
    GameTestAccess::field(game).MineCount = 64;  // an 8 x 8 field with one block kept free holds 63
#ifdef NDEBUG
    // With assertions compiled out the count is cut to the 63 blocks that can take a mine. All but
    // (0, 0) are then mined, and that corner has three neighbours.
    game.InitPlayfield(0, 0);
    EXPECT_EQ(test::countMines(game.field()), 63);
    EXPECT_EQ(game.field().Content[0][0], 3);
#else
    // The call runs in a child process, which must die with this text in its error output.
    EXPECT_DEATH(game.InitPlayfield(0, 0), "mine count");
#endif
}

// Many random deals on every level and on custom sizes, with and without a block kept free.
struct DealSize {
    // Last indexes, as in Playfield: {29, 15, 99} is 30 x 16 blocks.
    std::int32_t maxX;
    std::int32_t maxY;
    std::int32_t mineCount;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DealSize; without it a failure would show the parameter as raw bytes.
void PrintTo(const DealSize& size, std::ostream* os) {
    *os << size.maxX + 1 << "x" << size.maxY + 1 << " with " << size.mineCount << " mines";
}

class RandomDealTest : public ::testing::TestWithParam<DealSize> {};

TEST_P(RandomDealTest, PlacesExactlyTheMinesAndCountsRightInsideTheUsedAreaOnly) {
    const DealSize size = GetParam();
    // Must differ from anything the deal writes, or a stray write outside the used area would go
    // unnoticed.
    constexpr std::int32_t Untouched = 77;
    test::FakeView view;
    // A fixed seed makes a failing deal repeatable, and adding the mine count gives each size in
    // the list its own series.
    MersenneRandom random(20261214u + static_cast<std::uint32_t>(size.mineCount));
    Game game(view, random);
    Playfield& field = GameTestAccess::field(game);
    field.MaxX = size.maxX;
    field.MaxY = size.maxY;
    field.MineCount = size.mineCount;

    for (int deal = 0; deal < 200; ++deal) {
        // Leftovers of an earlier game inside the used area, and markers outside it.
        for (std::int32_t x = 0; x < GridSize; ++x) {
            for (std::int32_t y = 0; y < GridSize; ++y) {
                const bool used = field.inField(x, y);
                field.Content[x][y] = used ? bcExploded : Untouched;
                field.State[x][y] = used ? bsFlagged : Untouched;
            }
        }
        // Odd deals keep a random block free and even ones none, so both ways run on the same
        // leftovers.
        const bool exclude = deal % 2 == 1;
        const std::int32_t x0 = exclude ? random.uniform(size.maxX + 1) : -1;
        const std::int32_t y0 = exclude ? random.uniform(size.maxY + 1) : -1;

        game.InitPlayfield(x0, y0);

        ASSERT_EQ(test::countMines(field), size.mineCount);
        if (exclude) {
            ASSERT_NE(field.Content[x0][y0], bcMine);
        }
        for (std::int32_t x = 0; x < GridSize; ++x) {
            for (std::int32_t y = 0; y < GridSize; ++y) {
                if (!field.inField(x, y)) {
                    ASSERT_EQ(field.Content[x][y], Untouched) << x << "," << y;
                    ASSERT_EQ(field.State[x][y], Untouched) << x << "," << y;
                    continue;
                }
                ASSERT_EQ(field.State[x][y], bsCovered);
                if (field.Content[x][y] == bcMine) {
                    continue;
                }
                std::int32_t mines = 0;
                for (std::int32_t dx = -1; dx <= 1; ++dx) {
                    for (std::int32_t dy = -1; dy <= 1; ++dy) {
                        // inField comes first so that a neighbour beyond the edge is never
                        // indexed. The block itself is visited too but adds nothing, since mines
                        // were skipped above.
                        mines += field.inField(x + dx, y + dy) &&
                                 field.Content[x + dx][y + dy] == bcMine;
                    }
                }
                ASSERT_EQ(field.Content[x][y], mines) << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(view.calls.empty());
}

// The last size puts 2303 mines on 2304 blocks, so when a block is kept free every other one must
// be mined.
INSTANTIATE_TEST_SUITE_P(LevelsAndCustomSizes, RandomDealTest,
                         ::testing::Values(DealSize{7, 7, 10}, DealSize{15, 15, 40},
                                           DealSize{29, 15, 99}, DealSize{7, 7, 24},
                                           DealSize{8, 16, 5}, DealSize{47, 7, 164},
                                           DealSize{47, 47, 999}, DealSize{47, 47, 2303}));

TEST(RandomDealTest, AnyBlockCanReceiveAMineWhenNoneIsExcluded) {
    test::FakeView view;
    MersenneRandom random(99);
    Game game(view, random);
    Playfield& field = GameTestAccess::field(game);
    // One counter for each block of the 8 x 8 field a new Game starts with; no size or mine count
    // is set here, so the limits below depend on those starting values.
    std::vector<int> minesSeen(64, 0);
    for (int deal = 0; deal < 2000; ++deal) {
        game.InitPlayfield(-1, -1);
        for (std::int32_t x = 0; x <= 7; ++x) {
            for (std::int32_t y = 0; y <= 7; ++y) {
                minesSeen[static_cast<std::size_t>(x * 8 + y)] += field.Content[x][y] == bcMine;
            }
        }
    }
    // 2000 deals of 10 mines over 64 blocks: about 312 each, the corners included.
    EXPECT_GT(*std::min_element(minesSeen.begin(), minesSeen.end()), 200);
    // The standard deviation is about 16, so both limits lie some seven deviations from the mean:
    // chance stays within them, a favoured or neglected block does not.
    EXPECT_LT(*std::max_element(minesSeen.begin(), minesSeen.end()), 430);
}

}  // namespace
}  // namespace veltrane

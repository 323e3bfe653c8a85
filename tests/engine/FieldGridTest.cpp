/*
 * Walks the squares of blocks around a centre, clipped to a field, and compares them with lists in
 * order. The first test uses lists written by hand, the second builds its lists with nested loops
 * over contains(). Since walk() turns each square into a plain vector, a wrong order fails just as
 * a missing block does. The last test converts between field sizes, which count blocks, and level
 * sizes, which hold last indices.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/rules/FieldGrid.h"

namespace veltrane {

// Found by the test framework's printer through the type's namespace.
static std::ostream& operator<<(std::ostream& out, const BlockAt& block) {
    return out << '(' << block.x << ',' << block.y << ')';
}

namespace {

// Takes both template parameters, so that squares with or without the centre, by rows or by
// columns, end up as the same vector type and can be compared.
template <bool WithCentre, WalkOrder Order>
std::vector<BlockAt> walk(const BlockSquare<WithCentre, Order>& blocks) {
    std::vector<BlockAt> seen;
    for (const BlockAt block : blocks) {
        seen.push_back(block);
    }
    return seen;
}

TEST(FieldGridTest, NeighboursAreClippedToTheField) {
    struct Case {
        std::int32_t x, y, width, height;
        std::vector<BlockAt> expected;
    };
    // For (3, 2) on 4 x 3, the columns 2..4 are cut to 2..3 and the rows 1..3 to 1..2; the four
    // blocks left, less the centre, make three.
    const std::vector<Case> cases{
        {0, 0, 1, 1, {}},                                        // a field of one block
        {0, 0, 4, 3, {{1, 0}, {0, 1}, {1, 1}}},                  // top-left corner
        {3, 2, 4, 3, {{2, 1}, {3, 1}, {2, 2}}},                  // bottom-right corner
        {3, 0, 4, 3, {{2, 0}, {2, 1}, {3, 1}}},                  // top-right corner
        {2, 0, 4, 3, {{1, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}}},  // top edge
        {0, 1, 4, 3, {{0, 0}, {1, 0}, {1, 1}, {0, 2}, {1, 2}}},  // left edge
        {1,
         1,
         4,
         3,  // inside, in reading order
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {0, 0, 5, 1, {{1, 0}}},  // a single row
        {2, 0, 5, 1, {{1, 0}, {3, 0}}},
        {4, 0, 5, 1, {{3, 0}}},
        {0, 2, 1, 5, {{0, 1}, {0, 3}}},  // a single column
        {0, 4, 1, 5, {{0, 3}}},
    };
    for (const Case& c : cases) {
        const BlockSquare<false> around = neighbours(c.x, c.y, c.width, c.height);
        EXPECT_EQ(walk(around), c.expected)
            << c.x << ',' << c.y << " on " << c.width << 'x' << c.height;
        // size() has to agree with the walk after clipping and without the centre, down to 0 on
        // the field of one block.
        EXPECT_EQ(around.size(), static_cast<std::int32_t>(c.expected.size()));
    }
}

// Every centre on and just off small fields, against the plain double loop.
TEST(FieldGridTest, SquaresMatchTheDoubleLoop) {
    // A square of reach 2 is five blocks wide, so fields of at most four always clip it, while one
    // of reach 1 still fits whole inside 4 x 4.
    for (std::int32_t width = 1; width <= 4; ++width) {
        for (std::int32_t height = 1; height <= 4; ++height) {
            const FieldSize field{width, height, 0};
            for (std::int32_t reach = 1; reach <= 2; ++reach) {
                // At -3 a reach of 2 covers -5..-1, and at height + 2 it starts at height, so both
                // ends give squares that miss the field and must be empty.
                for (std::int32_t y = -3; y <= height + 2; ++y) {
                    for (std::int32_t x = -3; x <= width + 2; ++x) {
                        std::vector<BlockAt> all;
                        std::vector<BlockAt> others;
                        std::vector<BlockAt> byColumns;
                        // The outer loop runs over x here, which gives the order by columns; the
                        // loops below run over y first.
                        for (std::int32_t nx = x - 1; nx <= x + 1; ++nx) {
                            for (std::int32_t ny = y - 1; ny <= y + 1; ++ny) {
                                if (field.contains(nx, ny)) {
                                    byColumns.push_back({nx, ny});
                                }
                            }
                        }
                        for (std::int32_t ny = y - reach; ny <= y + reach; ++ny) {
                            for (std::int32_t nx = x - reach; nx <= x + reach; ++nx) {
                                if (field.contains(nx, ny)) {
                                    all.push_back({nx, ny});
                                    // A centre off the field is already kept out by contains(), so
                                    // there the two lists are equal.
                                    if (nx != x || ny != y) {
                                        others.push_back({nx, ny});
                                    }
                                }
                            }
                        }
                        const BlockSquare<true> within = squareWithin(x, y, reach, width, height);
                        EXPECT_EQ(walk(within), all) << x << ',' << y << " reach " << reach;
                        EXPECT_EQ(within.size(), static_cast<std::int32_t>(all.size()));
                        // These functions take no reach and stop one block from the centre, so
                        // they have no counterpart at reach 2.
                        if (reach == 1) {
                            EXPECT_EQ(walk(square(x, y, width, height)), all);
                            EXPECT_EQ(walk(squareByColumns(x, y, width, height)), byColumns);
                            EXPECT_EQ(walk(neighbours(x, y, width, height)), others);
                            EXPECT_EQ(neighbours(x, y, width, height).size(),
                                      static_cast<std::int32_t>(others.size()));
                        }
                    }
                }
            }
        }
    }
}

TEST(FieldGridTest, LevelSizesConvertBothWays) {
    EXPECT_EQ(FieldSizeOf(FixedLevels[2]), (FieldSize{30, 16, 99}));
    // Width and height become last indices, one less each (30 to 29, 16 to 15), while the mine
    // count carries over unchanged.
    const LevelSize back = LevelSizeOf({30, 16, 99});
    EXPECT_EQ(back.MaxX, 29);
    EXPECT_EQ(back.MaxY, 15);
    EXPECT_EQ(back.MineCount, 99);
    EXPECT_EQ((FieldSize{30, 16, 99}.blocks()), 480);
}

}  // namespace
}  // namespace veltrane

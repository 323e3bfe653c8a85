/*
 * Checks that LevelIndex picks out a fixed level from its last column, last row and mine count
 * together, and gives NoLevel once one of them differs.
 */
#include <gtest/gtest.h>

#include "engine/rules/Levels.h"

namespace veltrane {
namespace {

struct LevelCase {
    // MaxX and MaxY are last indices, so {7, 7, 10} is a field of 8 x 8 blocks.
    LevelSize size;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in LevelCase's namespace.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "(" << c.size.MaxX << ", " << c.size.MaxY << ", " << c.size.MineCount << ") is "
        << c.expected;
}

class LevelIndexTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelIndexTest, IsFoundFromTheThreeNumbersAlone) {
    const LevelCase& c = GetParam();
    EXPECT_EQ(LevelIndex(c.size.MaxX, c.size.MaxY, c.size.MineCount), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    FixedAndOtherFields, LevelIndexTest,
    ::testing::Values(LevelCase{{7, 7, 10}, 0}, LevelCase{{15, 15, 40}, 1},
                      LevelCase{{29, 15, 99}, 2},
                      // Widths instead of last indices, one number off, or swapped axes.
                      LevelCase{{8, 8, 10}, NoLevel}, LevelCase{{7, 7, 11}, NoLevel},
                      LevelCase{{15, 15, 10}, NoLevel}, LevelCase{{29, 15, 40}, NoLevel},
                      LevelCase{{15, 29, 99}, NoLevel}, LevelCase{{47, 47, 99}, NoLevel}));

}  // namespace
}  // namespace veltrane

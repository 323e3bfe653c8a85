#include <gtest/gtest.h>

#include "scores/ScoreCode.h"

namespace veltrane {
namespace {

TEST(ScoreCodeTest, Placeholder) { EXPECT_EQ(MakeScoreCode(7, 7, 7, 10, {2026, 3, 7}).size(), 14u); }

}  // namespace
}  // namespace veltrane

/*
 * Checks the reading of whole numbers and the rule that turns the texts of three boxes into a
 * field size and mine count. The rule settles width and height first and then judges the mines
 * against the resulting size; FitMineCount later lowers a count that a shrunken field cannot hold.
 * The boxes hold numbers of blocks but LevelSize holds last indexes, so a width of 30 becomes MaxX
 * 29.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/rules/CustomSize.h"

namespace veltrane {
namespace {

TEST(ParseIntegerTest, ReadsASignedWholeNumberWithSpacesAroundIt) {
    struct Case {
        std::string text;
        std::optional<std::int32_t> value;
    };
    // Leading zeros and a plus sign are accepted, and spaces only at the ends. A number beyond 32
    // bits gives no value, neither wrapped nor cut to the limit. The least value is written as a
    // subtraction because 2147483648 is read before its minus sign and does not fit a 32-bit int.
    const Case cases[] = {
        {"8", 8},
        {"048", 48},
        {" 12 ", 12},
        {"+5", 5},
        {"-3", -3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"1a", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

// Each case starts from a field and changes the three boxes' texts at once.
struct RuleCase {
    const char* what;
    const char* width;
    const char* height;
    const char* mines;
    // A number out of range leaves its part of this size as it was. Text that is no number puts in
    // a default instead, 8 blocks for a side or 10 mines.
    LevelSize before;
    LevelSize after;
    const char* taken;  // the boxes whose text is taken as written: W, H, M, or '-'
};

TEST(CustomSizeRuleTest, TakesOnlyWhatLiesInRange) {
    const LevelSize expert{29, 15, 99};
    const LevelSize beginner{7, 7, 10};
    // A letter in the last column means the text itself was used, not that the value changed: an
    // empty width sets MaxX to 7 and still shows '-', while 99 typed over 99 shows M.
    const RuleCase cases[] = {
        {"24 mines fit 8 x 8", "8", "8", "24", expert, {7, 7, 24}, "WHM"},
        {"25 mines do not fit 8 x 8", "8", "8", "25", expert, {7, 7, 99}, "WH-"},
        {"217 mines fit 30 x 16", "30", "16", "217", beginner, {29, 15, 217}, "WHM"},
        {"218 mines do not fit 30 x 16", "30", "16", "218", beginner, {29, 15, 10}, "WH-"},
        {"4 mines are never taken", "30", "16", "4", expert, {29, 15, 99}, "WH-"},
        {"5 mines are the least taken", "30", "16", "5", expert, {29, 15, 5}, "WHM"},
        {"0 mines, the form's first text", "30", "16", "0", expert, {29, 15, 99}, "WH-"},
        {"width 5 keeps the width", "5", "16", "99", expert, {29, 15, 99}, "-HM"},
        {"width 49 keeps the width", "49", "16", "99", expert, {29, 15, 99}, "-HM"},
        {"height 7 and 49 keep the height", "30", "7", "99", expert, {29, 15, 99}, "W-M"},
        {"48 x 48 is the largest size", "48", "48", "999", beginner, {47, 47, 999}, "WHM"},
        {"empty width counts as 8", "", "16", "50", expert, {7, 15, 50}, "-HM"},
        {"letters in the height count as 8", "30", "ab", "101", expert, {29, 7, 101}, "W-M"},
        {"empty mines count as 10", "30", "16", "", expert, {29, 15, 10}, "WH-"},
        {"letters in the mines count as 10", "8", "8", "x", expert, {7, 7, 10}, "WH-"},
        {"a negative width is a number, out of range",
         "-8",
         "16",
         "99",
         expert,
         {29, 15, 99},
         "-HM"},
        // The mine bound follows the size the same change has just taken.
        {"the bound uses the new size", "48", "48", "1000", beginner, {47, 47, 1000}, "WHM"},
        {"a size not taken keeps the old bound", "49", "8", "25", beginner, {7, 7, 10}, "-H-"},
    };
    for (const RuleCase& c : cases) {
        const LevelSize after = ApplyCustomSizeRule(c.before, c.width, c.height, c.mines);
        EXPECT_EQ(after.MaxX, c.after.MaxX) << c.what;
        EXPECT_EQ(after.MaxY, c.after.MaxY) << c.what;
        EXPECT_EQ(after.MineCount, c.after.MineCount) << c.what;
        // Both functions must reach the same size from the same input. The reading adds which
        // boxes were taken, which the size cannot tell when a value stays the same.
        const CustomSizeReading reading = ReadCustomSizeBoxes(c.before, c.width, c.height, c.mines);
        EXPECT_EQ(reading.size.MaxX, after.MaxX) << c.what;
        EXPECT_EQ(reading.size.MaxY, after.MaxY) << c.what;
        EXPECT_EQ(reading.size.MineCount, after.MineCount) << c.what;
        const std::string taken{reading.widthTaken ? 'W' : '-', reading.heightTaken ? 'H' : '-',
                                reading.minesTaken ? 'M' : '-'};
        EXPECT_EQ(taken, c.taken) << c.what;
    }
}

TEST(CustomSizeRuleTest, TheLargestFieldAllowsMoreMinesThanThreeCharactersCanHold) {
    // The bounds equal half of MaxX * MaxY rounded down: 47 * 47 = 2209 gives 1104, 7 * 7 = 49
    // gives 24 and 29 * 15 = 435 gives 217.
    EXPECT_EQ(LargestCustomMineCount(47, 47), 1104);
    EXPECT_EQ(LargestCustomMineCount(7, 7), 24);
    EXPECT_EQ(LargestCustomMineCount(29, 15), 217);
    EXPECT_EQ(ApplyCustomSizeRule({7, 7, 10}, "48", "48", "999").MineCount, 999);
}

TEST(CustomSizeRuleTest, ACountTakenForALargerFieldSurvivesAShrinkUntilItIsFitted) {
    LevelSize size = ApplyCustomSizeRule({7, 7, 10}, "30", "16", "200");
    ASSERT_EQ(size.MineCount, 200);
    // The bound for 8 x 16 is 7 * 15 / 2 = 52, so the typed 200 is refused, and refusal keeps the
    // earlier count, which is also 200.
    size = ApplyCustomSizeRule(size, "8", "16", "200");
    EXPECT_EQ(size.MaxX, 7);
    EXPECT_EQ(size.MineCount, 200) << "200 is not taken again, but nothing lowers it";

    const LevelSize fitted = FitMineCount(size);
    EXPECT_EQ(fitted.MaxX, 7);
    EXPECT_EQ(fitted.MaxY, 15);
    EXPECT_EQ(fitted.MineCount, 52);
    EXPECT_LT(fitted.MineCount, (fitted.MaxX + 1) * (fitted.MaxY + 1));
}

TEST(CustomSizeRuleTest, FittingLeavesACountThatFits) {
    // The first size sits exactly on its bound and the last holds the fewest mines the rule takes,
    // so fitting may neither lower the one nor raise the other.
    for (const LevelSize size : {LevelSize{7, 7, 24}, LevelSize{29, 15, 99}, LevelSize{7, 7, 5}}) {
        EXPECT_EQ(FitMineCount(size).MineCount, size.MineCount);
    }
    EXPECT_EQ(FitMineCount({7, 7, 25}).MineCount, 24);
}

}  // namespace
}  // namespace veltrane

#include "engine/record/Bbbv.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/rules/Board.h"

namespace veltrane {
namespace {

MineLayout board(const std::string& text) {
    const std::optional<MineLayout> layout = ParseBoardText(text);
    EXPECT_TRUE(layout.has_value()) << text;
    return layout.value_or(MineLayout::empty(1, 1));
}

// A 48 x 48 board with a mine wherever mineAt(x, y) holds.
template <typename MineAt>
MineLayout largest(MineAt mineAt) {
    MineLayout layout = MineLayout::empty(48, 48);
    for (std::int32_t y = 0; y < 48; ++y) {
        for (std::int32_t x = 0; x < 48; ++x) {
            layout.setMine(x, y, mineAt(x, y));
        }
    }
    return layout;
}

struct BbbvCase {
    const char* name;
    MineLayout layout;
    std::int32_t bbbv;
};

TEST(BbbvTest, CountsOpeningsAndTheNumbersThatTouchNoZeroBlock) {
    const BbbvCase cases[] = {
        {"an empty board is one opening", board(".../.../..."), 1},
        {"a single safe block with no mine around", board("."), 1},
        {"nothing but mines", board("**/**"), 0},
        // The three numbers around the mine are the opening's border.
        {"one opening with its border", board("...../...../...../...../....*"), 1},
        {"a number between two mines", board("*.*"), 1},
        {"numbers touching no opening", board("*.*/.*./*.*"), 4},
        // A zero column on each side of a wall of mines: two openings, all numbers border.
        {"two openings apart", board("..*../..*../..*.."), 2},
        // 5 x 5: the cross of zeros through the middle borders every number.
        {"a mine in every corner, one opening", board("*...*/...../...../...../*...*"), 1},
        // 4 x 4: no block is free of mines around, so every safe block is a click.
        {"a mine in every corner, no opening", board("*..*/..../..../*..*"), 12},
        // An opening and, in the far corner, numbers cut off from it by mines.
        {"an opening and lone numbers", board("....../....../....../...***/...*../...*.*"), 1 + 3},
        {"the largest field, empty", largest([](int, int) { return false; }), 1},
        {"the largest field, one safe block",
         largest([](int x, int y) { return x != 20 || y != 30; }), 1},
        {"the largest field, a mine in every corner",
         largest([](int x, int y) { return (x == 0 || x == 47) && (y == 0 || y == 47); }), 1},
        {"the largest field, cut in two by a row of mines",
         largest([](int, int y) { return y == 24; }), 2},
        {"the largest field, mines in every other column",
         largest([](int x, int) { return x % 2 == 1; }), 24 * 48},
    };
    for (const BbbvCase& c : cases) {
        EXPECT_EQ(Bbbv(c.layout), c.bbbv) << c.name;
    }
}

// `open` draws the board's opened blocks: 'o' open, anything else not.
std::vector<std::uint8_t> opened(const std::string& open) {
    std::vector<std::uint8_t> blocks;
    for (const char c : open) {
        if (c != '/') {
            blocks.push_back(c == 'o' ? 1 : 0);
        }
    }
    return blocks;
}

TEST(BbbvTest, DoneCountsOpeningsWithAnOpenZeroBlockAndOpenLoneNumbers) {
    // Zero blocks in columns 0 and 4, bordered by the numbers in columns 1 and 3; the mines
    // in column 2. And four lone numbers between five mines.
    const MineLayout twoOpenings = board("..*../..*../..*..");
    const MineLayout loneNumbers = board("*.*/.*./*.*");
    struct DoneCase {
        const char* name;
        const MineLayout& layout;
        const char* open;
        std::int32_t done;
    };
    const DoneCase cases[] = {
        {"nothing open", twoOpenings, "...../...../.....", 0},
        {"one zero block completes its opening", twoOpenings, "o..../...../.....", 1},
        {"border numbers alone complete nothing", twoOpenings, ".o.o./.o.o./.o.o.", 0},
        {"both openings, partly open", twoOpenings, "oo.../....o/.....", 2},
        {"every safe block: all of the 3BV", twoOpenings, "oo.oo/oo.oo/oo.oo", 2},
        {"an opened mine counts for nothing", twoOpenings, "..o../..o../..o..", 0},
        {"each open lone number", loneNumbers, ".o./o.o/...", 3},
        {"a won board", loneNumbers, ".o./o.o/.o.", Bbbv(loneNumbers)},
    };
    for (const DoneCase& c : cases) {
        EXPECT_EQ(BbbvDone(c.layout, opened(c.open)), c.done) << c.name;
    }
}

TEST(BbbvTest, RatesAreLeftOpenWhereTheyCannotBeMeasured) {
    EXPECT_DOUBLE_EQ(BbbvPerSecond(10, 5000).value(), 2.0);
    EXPECT_DOUBLE_EQ(BbbvPerSecond(7, 2500).value(), 2.8);
    EXPECT_DOUBLE_EQ(BbbvPerSecond(0, 2500).value(), 0.0);
    EXPECT_FALSE(BbbvPerSecond(1, 0).has_value()) << "a win with the first click takes no time";
    EXPECT_FALSE(BbbvPerSecond(1, -5).has_value());

    EXPECT_DOUBLE_EQ(Ioe(6, 8).value(), 0.75);
    EXPECT_DOUBLE_EQ(Ioe(12, 10).value(), 1.2);
    EXPECT_FALSE(Ioe(3, 0).has_value());
}

}  // namespace
}  // namespace veltrane

/*
 * Checks the text id of a board: a written id reads back as the same layout, damaged ids are
 * refused with a reason, and so are ids of boards outside the playable sizes and mine counts.
 * BoardIdOf also writes ids for boards that ParseBoardId then refuses, which lets the last test
 * try the range rules on ids that are otherwise well formed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/record/BoardId.h"
#include "engine/rules/CustomSize.h"

namespace veltrane {
namespace {

MineLayout layoutOf(const char* text) {
    return ParseBoardText(text).value();
}

// A board of the given size with its first `mines` blocks, row by row, mined.
MineLayout firstBlocksMined(std::int32_t width, std::int32_t height, std::int32_t mines) {
    MineLayout layout = MineLayout::empty(width, height);
    for (std::int32_t i = 0; i < mines; ++i) {
        // With width 9, i = 10 lands in column 1 of row 1. The count must not exceed width *
        // height, or i / width runs past the last row.
        layout.setMine(i % width, i / width, true);
    }
    return layout;
}

// An 8 x 8 board with five mines, the fewest the game deals.
constexpr const char* FiveMines =
    "*......./.*....../......../...*..../......../......../......*./.......*";

TEST(BoardIdTest, ReadsBackEveryBoardItWrites) {
    MineLayout big = MineLayout::empty(CustomMaxSide, CustomMaxSide);
    for (std::int32_t i = 0; i < CustomMaxSide; ++i) {
        // One mine in each column, seven rows further down each time and wrapping at the edge, so
        // the mines are spread over the board instead of packed at its start.
        big.setMine(i, (i * 7) % CustomMaxSide, true);
    }
    for (const MineLayout& layout :
         {layoutOf(FiveMines), firstBlocksMined(8, 8, 24), firstBlocksMined(9, 8, 5),
          firstBlocksMined(30, 16, 99), firstBlocksMined(48, 48, 1104), big}) {
        const std::string id = BoardIdOf(layout);
        EXPECT_EQ(id.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.x"),
                  std::string::npos)
            << id;
        std::string error;
        const std::optional<MineLayout> read = ParseBoardId(id, &error);
        ASSERT_TRUE(read) << id << ": " << error;
        EXPECT_EQ(*read, layout) << id;
        // Spaces before an id and a line break after it are skipped, not counted as damage.
        EXPECT_EQ(ParseBoardId("  " + id + "\n"), layout);
    }
    // The form documented, checked against an id computed apart (zlib's CRC-32).
    EXPECT_EQ(BoardIdOf(layoutOf("********/**....../......../......../......../......../"
                                 "......../........")),
              "1.8x8.10._8AAAAAAAAA.YnPr");
}

TEST(BoardIdTest, RefusesMalformedIdsWithAReason) {
    const std::string good = BoardIdOf(layoutOf(FiveMines));
    std::string typo = good;
    // The id of this board begins with 1.8x8.5. which is eight characters, so index 12 lies among
    // the blocks. The replacement is another letter an id may contain, so neither the length nor
    // the character set gives the change away; the same goes for the swap of indexes 9 and 10.
    typo[12] = typo[12] == 'A' ? 'B' : 'A';
    std::string swapped = good;
    std::swap(swapped[9], swapped[10]);
    const std::string malformed[] = {
        "",
        "hello",
        good.substr(0, good.size() - 1),
        good + "A",
        good + ".",
        "2" + good.substr(1),
        typo,
        swapped,
        "1.0x8.0.AAAA.AAAA",
        "1.101x8.0.AAAA.AAAA",
        "1.8x8.64." + std::string(11, '_') + ".AAAA",
        "1.08x8.3.gA.AAAA",
        "1.8x8.-3.gA.AAAA",
        "1.8 x8.3.gA.AAAA",
        "1.8x8.3.g=.AAAA",
    };
    for (const std::string& id : malformed) {
        std::string error;
        EXPECT_FALSE(ParseBoardId(id, &error)) << id;
        EXPECT_FALSE(error.empty()) << id;
    }
}

// Ids are only played at the sizes and mine counts the game deals itself (8 to 48 blocks
// each way, 5 mines up to the custom-size rule's most), whatever BoardIdOf was given.
TEST(BoardIdTest, RefusesBoardsTheGameCouldNotDeal) {
    // Reasons are compared word for word, so rewording one in ParseBoardId means changing it here
    // too. The 1 x 1 board without a mine breaks both rules and expects the size reason, so the
    // size has to be judged before the mine count. Counts of 4, 25 and 1105 lie one step outside
    // their ranges.
    const struct {
        MineLayout layout;
        const char* reason;
    } cases[] = {
        {layoutOf("."), "its size is not a width and a height of 8 to 48"},
        {layoutOf("*."), "its size is not a width and a height of 8 to 48"},
        {firstBlocksMined(100, 1, 5), "its size is not a width and a height of 8 to 48"},
        {firstBlocksMined(100, 100, 50), "its size is not a width and a height of 8 to 48"},
        {firstBlocksMined(49, 8, 10), "its size is not a width and a height of 8 to 48"},
        {firstBlocksMined(8, 7, 10), "its size is not a width and a height of 8 to 48"},
        {firstBlocksMined(8, 8, 4),
         "its mine count is not one the game deals at this size (5 to 24)"},
        {firstBlocksMined(8, 8, 25),
         "its mine count is not one the game deals at this size (5 to 24)"},
        {firstBlocksMined(48, 48, 1105),
         "its mine count is not one the game deals at this size (5 to 1104)"},
    };
    for (const auto& refused : cases) {
        const std::string id = BoardIdOf(refused.layout);
        std::string error;
        EXPECT_FALSE(ParseBoardId(id, &error)) << id;
        EXPECT_EQ(error, refused.reason) << id;
    }
}

}  // namespace
}  // namespace veltrane

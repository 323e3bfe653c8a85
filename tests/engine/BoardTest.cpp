/*
 * Checks the text form of a board, rows of dots and stars parted by slashes: reading and writing
 * agree, near misses are refused, and a game can start on a parsed layout. A layout holds its
 * width and height in blocks, while the field holds last indexes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/rules/Board.h"

namespace veltrane {
namespace {

TEST(BoardTextTest, ReadsBackWhatItWrites) {
    for (const std::string text : {"*", "..*/*../...", "........"}) {
        const std::optional<MineLayout> layout = ParseBoardText(text);
        ASSERT_TRUE(layout.has_value()) << text;
        EXPECT_EQ(BoardText(*layout), text);
    }
    const MineLayout layout = *ParseBoardText("..*/*../...");
    EXPECT_EQ(layout.width, 3);
    EXPECT_EQ(layout.height, 3);
    EXPECT_EQ(layout.mineCount(), 2);
    EXPECT_TRUE(layout.isMine(2, 0));
    EXPECT_TRUE(layout.isMine(0, 1));
}

TEST(BoardTextTest, RefusesAnythingButItsOwnForm) {
    // One row to begin with and GridSize more make one row too many.
    std::string tooManyRows = ".";
    for (int row = 1; row <= GridSize; ++row) {
        tooManyRows += "/.";
    }
    for (const std::string& text :
         std::vector<std::string>{"", "/", "..*/*.", "..*//...", "..*/*../", "/..*", "..x",
                                  "..*\n*..", std::string(GridSize + 1, '.'), tooManyRows}) {
        EXPECT_FALSE(ParseBoardText(text).has_value()) << text;
    }
}

TEST(BoardTextTest, AGameStartedOnABoardPlaysThatBoard) {
    test::Table t;
    const MineLayout layout = *ParseBoardText("*.../..../..*./....");
    // The mines are at (0, 0) and (2, 2): (1, 1) touches both and (3, 3) only the second.
    // FirstClick stays true because no block has been clicked yet.
    t.game.InitGameOnBoard(layout);
    EXPECT_EQ(t.field.MaxX, 3);
    EXPECT_EQ(t.field.MaxY, 3);
    EXPECT_EQ(t.field.MineCount, 2);
    EXPECT_TRUE(t.field.FirstClick);
    EXPECT_FALSE(t.field.GameOver);
    EXPECT_EQ(t.field.Content[1][1], 2);
    EXPECT_EQ(t.field.Content[3][3], 1);
    EXPECT_EQ(LayoutOfField(t.field), layout);
}

}  // namespace
}  // namespace veltrane

#include <gtest/gtest.h>

#include <string>

#include "engine/record/BoardId.h"

namespace veltrane {
namespace {

MineLayout layoutOf(const char* text) {
    return ParseBoardText(text).value();
}

TEST(BoardIdTest, ReadsBackEveryBoardItWrites) {
    MineLayout big = MineLayout::empty(GridSize, GridSize);
    for (std::int32_t i = 0; i < GridSize; ++i) {
        big.setMine(i, (i * 7) % GridSize, true);
    }
    for (const MineLayout& layout : {layoutOf("."), layoutOf("*."),
                                     layoutOf("*......./.*....../......../......../"
                                              "......../......../......../.......*"),
                                     layoutOf("***/*.*/***"), MineLayout::empty(30, 16), big}) {
        const std::string id = BoardIdOf(layout);
        EXPECT_EQ(id.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.x"),
                  std::string::npos)
            << id;
        std::string error;
        const std::optional<MineLayout> read = ParseBoardId(id, &error);
        ASSERT_TRUE(read) << id << ": " << error;
        EXPECT_EQ(*read, layout) << id;
        EXPECT_EQ(ParseBoardId("  " + id + "\n"), layout);
    }
    // The form documented, checked against an id computed apart (zlib's CRC-32).
    EXPECT_EQ(BoardIdOf(layoutOf("********/**....../......../......../......../......../"
                                 "......../........")),
              "1.8x8.10._8AAAAAAAAA.YnPr");
}

TEST(BoardIdTest, RefusesMalformedIdsWithAReason) {
    const std::string good =
        BoardIdOf(layoutOf("*......./.*....../......../......../"
                           "......../......../......../.......*"));
    std::string typo = good;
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

}  // namespace
}  // namespace veltrane

#include <gtest/gtest.h>

#include "view/Geometry.h"

namespace veltrane {
namespace {

struct PixelCase {
    std::int32_t pixel;
    std::int32_t expected;
};

// Beginner (MaxX = MaxY = 7) at 12 x 12 blocks, LeftMargin 6, client 116 x 140.
TEST(GeometryTest, XToColumnGivesGapPixelsToTheBlockOnTheirLeft) {
    const Layout layout;
    for (const PixelCase& c :
         {PixelCase{-40, -1}, PixelCase{5, -1}, PixelCase{6, 0}, PixelCase{18, 0}, PixelCase{19, 1},
          PixelCase{109, 7}, PixelCase{110, -1}, PixelCase{5000, -1}}) {
        EXPECT_EQ(XToColumn(c.pixel, layout, 7), c.expected) << "X = " << c.pixel;
    }
}

TEST(GeometryTest, YToRowGivesGapPixelsToTheBlockAboveThem) {
    const Layout layout;
    for (const PixelCase& c :
         {PixelCase{-1, -1}, PixelCase{29, -1}, PixelCase{30, 0}, PixelCase{42, 0},
          PixelCase{43, 1}, PixelCase{133, 7}, PixelCase{134, -1}}) {
        EXPECT_EQ(YToRow(c.pixel, layout, 140, 7), c.expected) << "Y = " << c.pixel;
    }
}

TEST(GeometryTest, YToRowFollowsTheRealClientHeightButNeverPassesTheLastRow) {
    const Layout layout;
    // A client area 60 pixels taller than asked: the bound moves down with it...
    EXPECT_EQ(YToRow(140, layout, 200, 7), -1) << "row 8 does not exist";
    EXPECT_EQ(YToRow(193, layout, 200, 7), -1);
    // ...and a shorter one cuts the field off.
    EXPECT_EQ(YToRow(120, layout, 126, 7), -1);
    EXPECT_EQ(YToRow(119, layout, 126, 7), 6);
}

TEST(GeometryTest, AWiderClientAreaMovesTheFieldAndTheMapping) {
    Layout layout;
    layout.LeftMargin = CentredLeftMargin(130, 7, 12);
    EXPECT_EQ(layout.LeftMargin, 13);
    EXPECT_EQ(XToColumn(12, layout, 7), -1);
    EXPECT_EQ(XToColumn(13, layout, 7), 0);
    EXPECT_EQ(CentredLeftMargin(131, 7, 12), 13) << "13.5 truncated";
    EXPECT_EQ(CentredLeftMargin(100, 7, 12), -2) << "a narrower client cuts the field off";
}

TEST(GeometryTest, BlockRectanglesAndClientSizes) {
    const Layout layout;
    EXPECT_EQ(layout.BlockRect(0, 0), (PixelRect{6, 30, 18, 42}));
    EXPECT_EQ(layout.BlockRect(7, 7), (PixelRect{97, 121, 109, 133}));
    EXPECT_EQ(layout.FieldRight(7), 109);

    EXPECT_EQ(ClientWidthFor(7, 12), 116);
    EXPECT_EQ(ClientHeightFor(7, 12), 140);
    EXPECT_EQ(ClientWidthFor(15, 12), 220);
    EXPECT_EQ(ClientHeightFor(15, 12), 244);
    EXPECT_EQ(ClientWidthFor(29, 12), 402);
    EXPECT_EQ(ClientWidthFor(7, 24), 212);
    EXPECT_EQ(ClientHeightFor(7, 24), 236);
    EXPECT_EQ(ClientWidthFor(7, 8), 84);
}

struct HeaderCase {
    std::int32_t clientWidth;
    std::int32_t leftMargin;
    HeaderPositions expected;
};

TEST(GeometryTest, HeaderControlsFollowTheClientWidth) {
    for (const HeaderCase& c : {
             HeaderCase{116, 6, {6, 7, 80, 81, 47}},     // Beginner
             HeaderCase{220, 6, {6, 7, 184, 185, 99}},   // Intermediate
             HeaderCase{402, 6, {6, 7, 366, 367, 190}},  // Expert
             HeaderCase{130, 13, {13, 14, 87, 88, 54}},  // Beginner forced wider
             HeaderCase{131, 13, {13, 14, 88, 89, 55}},  // an odd remainder
             // Too narrow a field for the counter and the clock beside the face: they move
             // out into the wider client area, HeaderGap from the face.
             HeaderCase{99, 13, {6, 7, 63, 64, 39}},     // Beginner at 8-pixel blocks
             HeaderCase{120, 24, {16, 17, 73, 74, 49}},  // the same, wider for a menu bar
             HeaderCase{100, 6, {6, 7, 64, 65, 39}},     // 10-pixel blocks still fit
         }) {
        EXPECT_EQ(HeaderPositionsFor(c.clientWidth, c.leftMargin), c.expected)
            << "client width " << c.clientWidth;
    }
}

}  // namespace
}  // namespace veltrane

/*
 * Renders a FieldView off screen and checks the picture pixel by pixel. The tests set up the
 * playfield and layout, have the fixture size and redraw the view, and compare the grabbed image
 * with the original tiles, the system colours and positions worked out by hand. The view works on
 * the fixture's own field and layout, so a change to either shows at the next redraw, and the left
 * margin it computes can be read back from the layout. A parameterised suite repeats the header
 * checks over several field, block and client sizes, and a last test takes the scaling function
 * alone.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include "ImageCompare.h"
#include "WindowPart.h"
#include "view/ClassicColours.h"
#include "view/FieldView.h"

namespace veltrane {
namespace {

using test::PartOf;

// A FieldView on its own, with a Beginner field of covered blocks at 12 x 12.
class FieldViewTest : public ::testing::Test {
protected:
    FieldViewTest() {
        tiles.LoadTileImages();
        coverAll();
    }

    // The bounds are inclusive: MaxX is 7 for eight columns. A test that enlarges the field has to
    // call this again, because the constructor covered just the blocks that existed then.
    void coverAll() {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            for (std::int32_t y = 0; y <= field.MaxY; ++y) {
                field.State[x][y] = bsCovered;
            }
        }
    }

    // Gives the view the client size of the field, or a forced width, and grabs its pixels.
    QImage show(std::int32_t forcedWidth = 0) {
        // The order matters: the size hint is read after the request, and the redraw comes after
        // the resize, so that the picture belongs to the final client width. The view itself is
        // never shown, since grab() renders a hidden widget too.
        view.requestClientSizeForField();
        const QSize asked = view.sizeHint();
        if (forcedWidth > 0) {
            // QWidget::resize() does not go below the minimum width, so the minimum is lowered or
            // raised to the forced width first. Otherwise a larger minimum would win over a width
            // such as 100.
            view.setMinimumWidth(forcedWidth);  // the window system's word, not ours
        }
        view.resize(forcedWidth > 0 ? forcedWidth : asked.width(), asked.height());
        view.FieldRedraw();
        // One fixed format with opaque alpha lets pixel() be compared directly with QRgb values.
        return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Right and bottom are exclusive: {6, 30, 18, 42} cuts out 12 x 12 pixels.
    static QImage region(const QImage& image, const PixelRect& r) {
        return image.copy(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }

    Playfield field;
    Layout layout;
    TileSet tiles;
    // Declared last because it is built from the three members above; it is also destroyed before
    // them.
    FieldView view{field, layout, tiles};
};

TEST_F(FieldViewTest, BlocksStandAtTheirRectanglesWithBackgroundGaps) {
    const QImage pixels = show();
    ASSERT_EQ(pixels.size(), QSize(116, 140));
    const QImage covered = tiles.original({ImageSet::State, bsCovered});
    EXPECT_TRUE(test::SamePixels(region(pixels, {6, 30, 18, 42}), covered));
    EXPECT_TRUE(test::SamePixels(region(pixels, {97, 121, 109, 133}), covered));

    // Blocks repeat every 13 pixels, 12 of tile and 1 of gap, so eight of them span 104. The first
    // gap lies at 6 + 12 = 18 and the last at 6 + 104 - 1 = 109; downwards the same sums start
    // from 30.
    const QRgb face = ButtonFace().rgb();
    for (int i = 0; i < 104; ++i) {
        EXPECT_EQ(pixels.pixel(18, 30 + i), face) << "gap column after column 0, row " << i;
        EXPECT_EQ(pixels.pixel(109, 30 + i), face) << "gap after the last column";
        EXPECT_EQ(pixels.pixel(6 + i, 42), face) << "gap row after row 0";
        EXPECT_EQ(pixels.pixel(6 + i, 133), face) << "gap after the last row";
    }
}

TEST_F(FieldViewTest, AnEtchedFrameOfTwoOutlinesSurroundsTheField) {
    const QImage pixels = show();
    const QRgb shadow = ButtonShadow().rgb();
    const QRgb light = ButtonHighlight().rgb();
    const QRgb face = ButtonFace().rgb();
    // Right and bottom are exclusive here as well, so the last column of an outline is right - 1.
    auto onOutline = [](int x, int y, int left, int top, int right, int bottom) {
        const bool inside = x >= left && x < right && y >= top && y < bottom;
        return inside && (x == left || x == right - 1 || y == top || y == bottom - 1);
    };
    // Everything between the header band and the client's edge that is not a block.
    for (int y = 25; y < 140; ++y) {
        for (int x = 0; x < 116; ++x) {
            // Skips the whole 104 x 104 square, the gaps between the blocks included.
            if (x >= 6 && x < 110 && y >= 30 && y < 134) {
                continue;
            }
            // The light outline is the shadow one moved by a pixel right and down, and the two
            // cross at (111, 28) and (4, 135). Light is asked first because it lies on top there.
            const QRgb expected = onOutline(x, y, 4, 28, 113, 137)   ? light
                                  : onOutline(x, y, 3, 27, 112, 136) ? shadow
                                                                     : face;
            ASSERT_EQ(pixels.pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
}

// The expected values are left edges only; tops and sizes are the same for every case and stand in
// the test.
struct HeaderCase {
    const char* name;
    std::int32_t maxX;
    std::int32_t maxY;
    std::int32_t blockWidth;
    std::int32_t blockHeight;
    std::int32_t forcedWidth;  // 0: the width asked for
    HeaderPositions expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HeaderCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the same fixture, so that the plain tests on FieldViewTest run once and
// not once per case.
class HeaderBandTest : public FieldViewTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderBandTest, ControlsAndBevelsStandWhereTheClientWidthPutsThem) {
    const HeaderCase& c = GetParam();
    field.MaxX = c.maxX;
    field.MaxY = c.maxY;
    layout.BlockWidth = c.blockWidth;
    layout.BlockHeight = c.blockHeight;
    coverAll();
    const QImage pixels = show(c.forcedWidth);

    // The numbers follow from the client width. The clock's bevel ends one margin before the right
    // edge: 116 - 6 - 30 = 80. The face is centred and truncated: (116 - 21) / 2 = 47.
    EXPECT_EQ(PartOf<Bevel>(view, "FlagBevel")->geometry(), QRect(c.expected.flagBevel, 5, 30, 19));
    EXPECT_EQ(PartOf<QLabel>(view, "FlagLabel")->geometry(),
              QRect(c.expected.flagLabel, 8, 28, 15));
    EXPECT_EQ(PartOf<Bevel>(view, "TimeBevel")->geometry(), QRect(c.expected.timeBevel, 5, 30, 19));
    EXPECT_EQ(PartOf<QLabel>(view, "TimeLabel")->geometry(),
              QRect(c.expected.timeLabel, 8, 28, 13));
    EXPECT_EQ(PartOf<QToolButton>(view, "Button")->geometry(), QRect(c.expected.button, 5, 21, 19));

    const QRgb shadow = ButtonShadow().rgb();
    const QRgb light = ButtonHighlight().rgb();
    // A bevel 30 wide and 19 high from y = 5 has its last column at left + 29 and its last row at
    // 23. The samples keep off the two corners where shadow meets light.
    for (int left : {c.expected.flagBevel, c.expected.timeBevel}) {
        EXPECT_EQ(pixels.pixel(left, 5), shadow) << "top-left of the bevel at " << left;
        EXPECT_EQ(pixels.pixel(left, 22), shadow) << "left edge";
        EXPECT_EQ(pixels.pixel(left + 29, 6), light) << "right edge";
        EXPECT_EQ(pixels.pixel(left + 15, 23), light) << "bottom edge";
    }
    for (int x : {0, pixels.width() / 2, pixels.width() - 1}) {
        EXPECT_EQ(pixels.pixel(x, 0), shadow) << "top line, upper row";
        EXPECT_EQ(pixels.pixel(x, 1), light) << "top line, lower row";
    }
}

// Widths 130 and 131 pin the rounding: both give a margin of 13, yet the clock and the face move
// by one. With 8 x 8 blocks the clock at 63 means a client 99 wide, more than the 84 the blocks
// alone need. The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Fields, HeaderBandTest,
    ::testing::Values(HeaderCase{"Beginner", 7, 7, 12, 12, 0, {6, 7, 80, 81, 47}},
                      HeaderCase{"Intermediate", 15, 15, 12, 12, 0, {6, 7, 184, 185, 99}},
                      HeaderCase{"Expert", 29, 15, 12, 12, 0, {6, 7, 366, 367, 190}},
                      HeaderCase{"BeginnerForcedTo130", 7, 7, 12, 12, 130, {13, 14, 87, 88, 54}},
                      HeaderCase{"BeginnerForcedTo131", 7, 7, 12, 12, 131, {13, 14, 88, 89, 55}},
                      HeaderCase{"Blocks24x8", 7, 7, 24, 8, 0, {6, 7, 176, 177, 95}},
                      HeaderCase{"Blocks8x8", 7, 7, 8, 8, 0, {6, 7, 63, 64, 39}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(FieldViewTest, AWiderClientAreaCentresTheField) {
    const QImage pixels = show(131);
    // (131 - 104) / 2 = 13.5, truncated to 13. The last block then starts at 13 + 7 * 13 = 104.
    EXPECT_EQ(layout.LeftMargin, 13);
    const QImage covered = tiles.original({ImageSet::State, bsCovered});
    EXPECT_TRUE(test::SamePixels(region(pixels, {13, 30, 25, 42}), covered));
    EXPECT_EQ(pixels.pixel(12, 35), ButtonFace().rgb()) << "left of the first column";
    EXPECT_TRUE(test::SamePixels(region(pixels, {104, 121, 116, 133}), covered))
        << "the last block";
}

TEST_F(FieldViewTest, ANarrowerClientAreaCutsTheFieldOffOnTheLeft) {
    const QImage pixels = show(100);
    // (100 - 104) / 2 = -2: the first two columns of the first block fall outside the client, and
    // its remaining ten land at x = 0 to 9. The second block starts at -2 + 13 = 11, whole again.
    EXPECT_EQ(layout.LeftMargin, -2);
    const QImage covered = tiles.original({ImageSet::State, bsCovered});
    EXPECT_TRUE(test::SamePixels(region(pixels, {0, 30, 10, 42}), covered.copy(2, 0, 10, 12)));
    EXPECT_TRUE(test::SamePixels(region(pixels, {11, 30, 23, 42}), covered));
}

TEST_F(FieldViewTest, BlocksOf24x8DoubleEveryColumnAndKeepOnePixelGaps) {
    layout.BlockWidth = 24;
    layout.BlockHeight = 8;
    const QImage pixels = show();
    // Eight steps of 24 + 1 and 12 around them make 212; eight steps of 8 + 1 and 36 make 108.
    ASSERT_EQ(pixels.size(), QSize(212, 108));
    const QImage block = region(pixels, {6, 30, 30, 38});
    const QImage tile = tiles.original({ImageSet::State, bsCovered});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 24; x += 2) {
            ASSERT_EQ(block.pixel(x, y), block.pixel(x + 1, y));
        }
    }
    EXPECT_EQ(block.pixel(0, 0), tile.pixel(0, 0));
    EXPECT_EQ(block.pixel(23, 7), tile.pixel(11, 11)) << "the dark corner survives";
    for (int y = 30; y < 38; ++y) {
        EXPECT_EQ(pixels.pixel(30, y), ButtonFace().rgb()) << "one-pixel column gap";
    }
    for (int x = 6; x < 30; ++x) {
        EXPECT_EQ(pixels.pixel(x, 38), ButtonFace().rgb()) << "one-pixel row gap";
    }
    EXPECT_TRUE(test::SamePixels(region(pixels, {31, 30, 55, 38}), block)) << "the next block";
}

TEST_F(FieldViewTest, RedrawShowsEveryBlockAsThePlayfieldRecordsIt) {
    // Every state and every content somewhere on the field.
    for (std::int32_t x = 0; x <= 7; ++x) {
        for (std::int32_t y = 0; y <= 7; ++y) {
            // n runs from 0 to 63. The first 33 blocks are open and go through the contents 0 to
            // 10 three times; the other 31 go through the states 0 to 5.
            const std::int32_t n = x * 8 + y;
            field.Content[x][y] = n % 11;
            field.State[x][y] = n < 33 ? bsOpen : n % 6;
        }
    }
    const QImage pixels = show();
    for (std::int32_t x = 0; x <= 7; ++x) {
        for (std::int32_t y = 0; y <= 7; ++y) {
            EXPECT_TRUE(test::SamePixels(region(pixels, layout.BlockRect(x, y)),
                                         tiles.original(ImageOfBlock(field, x, y))))
                << "block " << x << "," << y;
        }
    }
}

TEST_F(FieldViewTest, DrawBlockShowsTheTileAtOnceAndTouchesNothingElse) {
    // Called for its effects alone: it sizes and draws the view. It must not be used for the
    // second picture, because its redraw would bring back the covered block that the playfield
    // still records.
    show();
    const QImage before = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    view.DrawBlock(3, 2, {ImageSet::Content, 6});
    const QImage after = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const PixelRect r = layout.BlockRect(3, 2);
    EXPECT_TRUE(test::SamePixels(region(after, r), tiles.original({ImageSet::Content, 6})));
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) {
                ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(ScaleNearestTest, RepeatsOrDropsWholeRowsAndColumnsWithoutBlending) {
    QImage source(12, 12, QImage::Format_RGB32);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // The largest value is 11 * 20 = 220, so no channel overflows.
            source.setPixel(x, y, qRgb(x * 20, y * 20, 7));  // each pixel says where it is from
        }
    }
    EXPECT_TRUE(test::SamePixels(ScaleNearest(source, QSize(12, 12)), source));

    const QImage scaled = ScaleNearest(source, QSize(24, 8));
    int previousRow = -1;
    for (int y = 0; y < 8; ++y) {
        // The division finds the source row, and the comparison with fromRow * 20 below catches a
        // blend: a green of 50 would give row 2, but 50 is not 40.
        const int fromRow = qGreen(scaled.pixel(0, y)) / 20;
        EXPECT_GT(fromRow, previousRow) << "rows keep their order";
        previousRow = fromRow;
        for (int x = 0; x < 24; ++x) {
            const QRgb pixel = scaled.pixel(x, y);
            EXPECT_EQ(qRed(pixel), (x / 2) * 20) << "each column twice";
            EXPECT_EQ(qGreen(pixel), fromRow * 20) << "a whole source row";
            EXPECT_EQ(qBlue(pixel), 7) << "no blending";
        }
    }
    EXPECT_EQ(qGreen(scaled.pixel(0, 0)), 0) << "the top edge is kept";
    // Plain truncation of 7 * 12 / 8 would pick row 10 and lose the tile's bottom edge. Which four
    // of the rows between are dropped is left open.
    EXPECT_EQ(qGreen(scaled.pixel(0, 7)), 11 * 20) << "the bottom edge is kept";
}

}  // namespace
}  // namespace veltrane

// The field on a dense screen. CTest runs this program at several QT_SCALE_FACTOR values:
// the geometry holds in logical pixels, and every block shows its tile scaled
// nearest-neighbour to the block's size in device pixels, never blended.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <set>

#include "ImageCompare.h"
#include "WindowPart.h"
#include "view/ClassicColours.h"
#include "view/FieldView.h"

namespace veltrane {
namespace {

using test::PartOf;

TEST(HiDpiTest, TilesAreScaledNearestNeighbourInDevicePixelsAndTheGeometryIsLogical) {
    Playfield field;
    for (std::int32_t x = 0; x <= 7; ++x) {
        for (std::int32_t y = 0; y <= 7; ++y) {
            field.Content[x][y] = (x + y) % 11;
            field.State[x][y] = (x * 3 + y) % 6;
        }
    }
    Layout layout;
    TileSet tiles;
    tiles.LoadTileImages();
    FieldView view(field, layout, tiles);
    view.requestClientSizeForField();
    view.resize(view.sizeHint());
    view.show();
    view.FieldRedraw();

    const qreal ratio = view.devicePixelRatioF();
    EXPECT_EQ(ratio, qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                         ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                         : 1.0)
        << "the density asked for is the one tested";
    const QImage pixels = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto device = [ratio](int logical) { return static_cast<int>(std::lround(logical * ratio)); };

    EXPECT_EQ(view.size(), QSize(116, 140)) << "the client size is logical";
    EXPECT_EQ(PartOf<Bevel>(view, "TimeBevel")->x(), 80);
    EXPECT_EQ(pixels.width(), device(116)) << "the picture has the screen's density";

    std::set<QRgb> allowed{ButtonFace().rgb(), ButtonShadow().rgb(), ButtonHighlight().rgb()};
    for (std::int32_t x = 0; x <= 7; ++x) {
        for (std::int32_t y = 0; y <= 7; ++y) {
            const PixelRect r = layout.BlockRect(x, y);
            const QRect target(QPoint(device(r.left), device(r.top)),
                               QPoint(device(r.right) - 1, device(r.bottom) - 1));
            const QImage expected =
                ScaleNearest(tiles.original(ImageOfBlock(field, x, y)), target.size());
            ASSERT_TRUE(test::SamePixels(pixels.copy(target), expected))
                << "block " << x << "," << y << " at ratio " << ratio;
            for (int py = 0; py < expected.height(); ++py) {
                for (int px = 0; px < expected.width(); ++px) {
                    allowed.insert(expected.pixel(px, py));
                }
            }
        }
    }
    // Around and between the blocks only the flat colours of the frame and background: no
    // pixel is a blend of two.
    const QRect field_(QPoint(device(6), device(30)), QPoint(device(110) - 1, device(134) - 1));
    for (int y = field_.top(); y <= field_.bottom(); ++y) {
        for (int x = field_.left(); x <= field_.right(); ++x) {
            ASSERT_TRUE(allowed.count(pixels.pixel(x, y)) == 1) << x << "," << y;
        }
    }
}

// A dense screen does not make the keyboard cursor fainter: each of its rings, black outside
// and white inside, is at least a logical pixel thick.
TEST(HiDpiTest, TheCursorFrameKeepsItsWeight) {
    Playfield field;
    Layout layout;
    TileSet tiles;
    tiles.LoadTileImages();
    FieldView view(field, layout, tiles);
    view.requestClientSizeForField();
    view.resize(view.sizeHint());
    view.show();
    view.showKeyboardCursor(3, 3);
    view.FieldRedraw();
    const qreal ratio = view.devicePixelRatioF();
    auto device = [ratio](int logical) { return static_cast<int>(std::lround(logical * ratio)); };
    const PixelRect r = layout.BlockRect(3, 3);
    const QImage block = view.grab()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32)
                             .copy(QRect(QPoint(device(r.left), device(r.top)),
                                         QPoint(device(r.right) - 1, device(r.bottom) - 1)));
    const int ring = std::max(1, device(1));
    const int middle = block.width() / 2;  // the blocks are square
    for (int i = 0; i < 2 * ring; ++i) {
        const QRgb expected = i < ring ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        EXPECT_EQ(block.pixel(middle, i), expected) << "top, " << i;
        EXPECT_EQ(block.pixel(i, middle), expected) << "left, " << i;
        EXPECT_EQ(block.pixel(middle, block.height() - 1 - i), expected) << "bottom, " << i;
        EXPECT_EQ(block.pixel(block.width() - 1 - i, middle), expected) << "right, " << i;
    }
}

TEST(HiDpiTest, TheFaceStaysSharp) {
    Playfield field;
    Layout layout;
    TileSet tiles;
    tiles.LoadTileImages();
    FieldView view(field, layout, tiles);
    view.show();
    const qreal ratio = view.devicePixelRatioF();
    const QImage button =
        PartOf<QToolButton>(view, "Button")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The middle of the face, drawn at (3, 2) in the 21 x 19 button: yellow, and black eyes
    // and smile, with nothing in between.
    int black = 0;
    for (int y = static_cast<int>(std::ceil(5 * ratio)); y < static_cast<int>(12 * ratio); ++y) {
        for (int x = static_cast<int>(std::ceil(6 * ratio)); x < static_cast<int>(15 * ratio);
             ++x) {
            const QRgb pixel = button.pixel(x, y);
            ASSERT_TRUE(pixel == qRgb(255, 255, 0) || pixel == qRgb(0, 0, 0))
                << x << "," << y << " is " << std::hex << pixel;
            black += pixel == qRgb(0, 0, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(black, 0) << "the eyes are there";
}

}  // namespace
}  // namespace veltrane

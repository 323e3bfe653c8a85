// The high-contrast tiles, measured from their pixels: every mark on a block stands out from
// the block by the contrast ratio of the web's accessibility guidelines, and the numbers are
// told apart by shape alone.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "view/Pictures.h"
#include "view/TileSet.h"

namespace veltrane {
namespace {

double relativeLuminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrastRatio(QRgb a, QRgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A tile's block and what is drawn on it: the commonest colour inside the block's edge (the
// bevel of a covered block, the grid of an open one, a pixel wide on the 12 x 12 picture) is
// the block; every other colour there is a mark, with where it lies.
struct Marks {
    QRgb block = 0;
    std::map<QRgb, std::vector<QPoint>> marks;
};

Marks marksOf(const QImage& tile) {
    std::map<QRgb, std::vector<QPoint>> colours;
    for (int y = 1; y < tile.height() - 1; ++y) {
        for (int x = 1; x < tile.width() - 1; ++x) {
            colours[tile.pixel(x, y)].push_back({x, y});
        }
    }
    const auto commonest = std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) {
        return a.second.size() < b.second.size();
    });
    Marks found;
    found.block = commonest->first;
    colours.erase(commonest);
    found.marks = std::move(colours);
    return found;
}

struct Tile {
    std::string name;
    BlockImage image;
};

std::vector<Tile> everyTile() {
    std::vector<Tile> tiles = {{"covered", {ImageSet::State, bsCovered}},
                               {"flagged", {ImageSet::State, bsFlagged}},
                               {"question mark", {ImageSet::State, bsQuestion}},
                               {"pressed", {ImageSet::State, bsPressed}},
                               {"wrong flag", {ImageSet::State, bsWrongFlag}},
                               {"empty", {ImageSet::Content, bcEmpty}},
                               {"mine", {ImageSet::Content, bcMine}},
                               {"exploded", {ImageSet::Content, bcExploded}}};
    for (int n = 1; n <= 8; ++n) {
        tiles.push_back({std::to_string(n), {ImageSet::Content, n}});
    }
    return tiles;
}

// The lowest contrast of any mark against its block over the whole set.
double weakestContrast(const TileSet& set, std::string* where) {
    double weakest = 21.0;
    for (const Tile& tile : everyTile()) {
        const Marks found = marksOf(set.original(tile.image));
        for (const auto& [colour, points] : found.marks) {
            const double ratio = contrastRatio(colour, found.block);
            if (ratio < weakest) {
                weakest = ratio;
                *where = tile.name;
            }
        }
    }
    return weakest;
}

TEST(TileContrastTest, EveryMarkOfTheHighContrastTilesStandsOutFromItsBlock) {
    TileSet contrast;
    contrast.LoadTileImages(TileLook::HighContrast);
    for (const Tile& tile : everyTile()) {
        const Marks found = marksOf(contrast.original(tile.image));
        for (const auto& [colour, points] : found.marks) {
            EXPECT_GE(contrastRatio(colour, found.block), 4.5)
                << tile.name << ": " << std::hex << colour << " on " << found.block;
        }
    }
    // The measure bites: several classic colours (the red flag and 3, the green 2) stand under
    // 3 : 1 on the grey block.
    TileSet classic;
    classic.LoadTileImages();
    std::string weakestTile;
    EXPECT_LT(weakestContrast(classic, &weakestTile), 3.0) << weakestTile;
}

// One colour for every digit, so only the shapes tell them apart; and the shapes do.
TEST(TileContrastTest, TheHighContrastNumbersDifferByShapeNotByColour) {
    TileSet contrast;
    contrast.LoadTileImages(TileLook::HighContrast);
    std::vector<std::vector<QPoint>> shapes;
    for (int n = 1; n <= 8; ++n) {
        const Marks found = marksOf(contrast.original({ImageSet::Content, n}));
        ASSERT_EQ(found.marks.size(), 1U) << n;
        EXPECT_EQ(found.marks.begin()->first, qRgb(0, 0, 0)) << n;
        EXPECT_EQ(found.block, qRgb(255, 255, 255)) << n;
        shapes.push_back(found.marks.begin()->second);
    }
    for (std::size_t a = 0; a < shapes.size(); ++a) {
        for (std::size_t b = a + 1; b < shapes.size(); ++b) {
            EXPECT_NE(shapes[a], shapes[b]) << a + 1 << " and " << b + 1;
        }
    }
}

// The default look is the classic pictures exactly, and loading it again after the other
// look brings them back.
TEST(TileContrastTest, TheClassicTilesAreThePicturesThemselves) {
    TileSet tiles;
    tiles.LoadTileImages(TileLook::HighContrast);
    tiles.LoadTileImages();
    EXPECT_EQ(tiles.look(), TileLook::Classic);
    EXPECT_EQ(tiles.original({ImageSet::Content, 2}),
              TilePicture("NUM2").convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(tiles.original({ImageSet::State, bsFlagged}),
              TilePicture("FLAG").convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(tiles.scaled({ImageSet::State, bsFlagged}, {24, 24}),
              ScaleNearest(TilePicture("FLAG"), {24, 24}));
}

}  // namespace
}  // namespace veltrane

#pragma once

#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/rules/BlockImage.h"

namespace veltrane {

// The pictures the field is drawn with. The classic ones are the game's own; the high-contrast
// ones are drawn from them for players who see less: open blocks white, numbers, mines and the
// question mark black, flags dark red, so that each stands at least 4.5 : 1 against its block
// by the relative luminance of the web's accessibility guidelines, and the numbers are told
// apart by their digits' shapes rather than by their colours.
enum class TileLook : std::uint8_t { Classic, HighContrast };

// The fifteen tile pictures as the two image sets the game draws from, and their copies
// scaled to the block size in use.
class TileSet {
public:
    // Builds both sets from the pictures compiled into the program: StateImages 1..5 and
    // ContentImages 0..10, in the look asked for. Must run before anything is drawn; running
    // it again changes the look of everything drawn afterwards.
    void LoadTileImages(TileLook look = TileLook::Classic);
    [[nodiscard]] TileLook look() const { return look_; }

    // The picture scaled to a block's size in device pixels, nearest-neighbour. The copies
    // are made once per size and kept: a field at a fractional screen density uses blocks
    // of two neighbouring sizes. References stay valid while the TileSet lives.
    [[nodiscard]] const QImage& scaled(BlockImage image, QSize blockSize) const;

    // The picture at its own 12 x 12 size.
    [[nodiscard]] const QImage& original(BlockImage image) const;

private:
    struct ScaledSet {
        std::array<QImage, 6> state;
        std::array<QImage, 11> content;
    };

    // Index 0 of StateImages is unused: an opened block is drawn from ContentImages.
    std::array<QImage, 6> StateImages;
    std::array<QImage, 11> ContentImages;

    TileLook look_ = TileLook::Classic;
    mutable std::map<std::pair<int, int>, ScaledSet> scaled_;
};

// Scales by repeating or dropping whole rows and columns, never blending: each target pixel
// takes the source pixel under its centre. Exposed for tests.
[[nodiscard]] QImage ScaleNearest(const QImage& source, QSize size);

}  // namespace veltrane

#pragma once

#include <QImage>
#include <QSize>
#include <array>

#include "engine/BlockImage.h"

namespace veltrane {

// The fifteen tile pictures as the two image sets the game draws from, and their copies
// scaled to the block size in use.
class TileSet {
public:
    // Builds both sets from the pictures compiled into the program: StateImages 1..5 and
    // ContentImages 0..10. Must run before anything is drawn.
    void LoadTileImages();

    // The picture scaled to the block size, nearest-neighbour. The copies are made once per
    // block size and kept until the size changes; the reference stays valid until then.
    [[nodiscard]] const QImage& scaled(BlockImage image, QSize blockSize) const;

    // The picture at its own 12 x 12 size.
    [[nodiscard]] const QImage& original(BlockImage image) const;

private:
    void rescale(QSize blockSize) const;

    // Index 0 of StateImages is unused: an opened block is drawn from ContentImages.
    std::array<QImage, 6> StateImages;
    std::array<QImage, 11> ContentImages;

    mutable QSize scaledSize_;
    mutable std::array<QImage, 6> scaledState_;
    mutable std::array<QImage, 11> scaledContent_;
};

// Scales by repeating or dropping whole rows and columns, never blending: each target pixel
// takes the source pixel under its centre. Exposed for tests.
[[nodiscard]] QImage ScaleNearest(const QImage& source, QSize size);

}  // namespace veltrane

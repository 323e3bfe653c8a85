#pragma once

#include <algorithm>
#include <cstdint>

#include "BlockSize.h"

// Where the field lies in the main window's client area, and which block a pixel belongs
// to. Plain functions of the layout values, free of any toolkit, so that the mouse gestures
// can use them too.

namespace veltrane {

// Rectangles are left, top, right, bottom with right and bottom excluded.
struct PixelRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The layout values. Every block is followed by a one-pixel gap on its right and below it.
struct Layout {
    static constexpr std::int32_t TopMargin = 6;
    static constexpr std::int32_t HeaderHeight = 24;
    std::int32_t BlockWidth = DefaultBlockSize;
    std::int32_t BlockHeight = DefaultBlockSize;
    std::int32_t LeftMargin = 6;  // set by every whole-field redraw, centring the field

    [[nodiscard]] static constexpr std::int32_t FieldTop() { return TopMargin + HeaderHeight; }
    // The right edge (excluded) of the last column's blocks: the x of its gap.
    [[nodiscard]] constexpr std::int32_t FieldRight(std::int32_t maxX) const {
        return LeftMargin + maxX * (BlockWidth + 1) + BlockWidth;
    }
    [[nodiscard]] constexpr PixelRect BlockRect(std::int32_t x, std::int32_t y) const {
        const std::int32_t left = LeftMargin + x * (BlockWidth + 1);
        const std::int32_t top = FieldTop() + y * (BlockHeight + 1);
        return {left, top, left + BlockWidth, top + BlockHeight};
    }
};

// The client size that fits a field. The 6s are fixed, not the current LeftMargin.
[[nodiscard]] constexpr std::int32_t ClientWidthFor(std::int32_t maxX, std::int32_t blockWidth) {
    return 6 + (maxX + 1) * (blockWidth + 1) + 6;
}
[[nodiscard]] constexpr std::int32_t ClientHeightFor(std::int32_t maxY, std::int32_t blockHeight) {
    return Layout::TopMargin + Layout::HeaderHeight + (maxY + 1) * (blockHeight + 1) +
           Layout::TopMargin;
}

// The LeftMargin that centres the field (its trailing gap included) in a client width. A
// client narrower than the field gives a negative margin; the division truncates toward zero.
[[nodiscard]] constexpr std::int32_t CentredLeftMargin(std::int32_t clientWidth, std::int32_t maxX,
                                                       std::int32_t blockWidth) {
    return (clientWidth - (maxX + 1) * (blockWidth + 1)) / 2;
}

// The column under client pixel column X, or -1 off the field. A gap pixel belongs to the
// block on its left, so the last accepted pixel is FieldRight, the last column's gap.
[[nodiscard]] constexpr std::int32_t XToColumn(std::int32_t X, const Layout& layout,
                                               std::int32_t maxX) {
    if (X < layout.LeftMargin || X > layout.FieldRight(maxX)) {
        return -1;
    }
    return (X - layout.LeftMargin) / (layout.BlockWidth + 1);
}

// The row under client pixel row Y, or -1 off the field. The lower bound follows the real
// client height, so that both axes end at the last gap when the window has the size asked
// for; a client area taller than asked would reach below the last row, so the result is
// also capped at maxY and a row beyond the field is never returned.
[[nodiscard]] constexpr std::int32_t YToRow(std::int32_t Y, const Layout& layout,
                                            std::int32_t clientHeight, std::int32_t maxY) {
    if (Y < Layout::FieldTop() || Y > clientHeight - Layout::TopMargin - 1) {
        return -1;
    }
    const std::int32_t row = (Y - Layout::FieldTop()) / (layout.BlockHeight + 1);
    return row <= maxY ? row : -1;
}

// The horizontal positions of the header controls for a client width.
struct HeaderPositions {
    std::int32_t flagBevel;
    std::int32_t flagLabel;
    std::int32_t timeBevel;
    std::int32_t timeLabel;
    std::int32_t button;
    friend bool operator==(const HeaderPositions&, const HeaderPositions&) = default;
};

inline constexpr std::int32_t BevelWidth = 30;
inline constexpr std::int32_t FaceButtonWidth = 21;
// The least room between the face button and the counter or the clock beside it.
inline constexpr std::int32_t HeaderGap = 3;
// The narrowest client area whose header band holds the counter, the face and the clock
// side by side, 6 pixels in from the edges.
inline constexpr std::int32_t HeaderBandMinWidth =
    6 + BevelWidth + HeaderGap + FaceButtonWidth + HeaderGap + BevelWidth + 6;

// The counter's bevel stands at LeftMargin and the clock's as far in from the right edge,
// with the face button in the middle. A field too narrow to hold them apart (small blocks
// on a narrow field) has them moved out to HeaderGap beside the button, into the wider
// client area that the window then has, so that they never overlap.
[[nodiscard]] constexpr HeaderPositions HeaderPositionsFor(std::int32_t clientWidth,
                                                           std::int32_t leftMargin) {
    // Half the client width less half the button's, truncated toward zero once at the end.
    const std::int32_t twiceButton = clientWidth - FaceButtonWidth;
    const std::int32_t button = twiceButton / 2;
    const std::int32_t flagBevel = std::min(leftMargin, button - HeaderGap - BevelWidth);
    const std::int32_t timeBevel =
        std::max(clientWidth - leftMargin - BevelWidth, button + FaceButtonWidth + HeaderGap);
    return {flagBevel, flagBevel + 1, timeBevel, timeBevel + 1, button};
}

}  // namespace veltrane

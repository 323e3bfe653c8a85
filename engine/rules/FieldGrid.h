#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/rules/Levels.h"

// The field as a grid of blocks: its size in blocks, and the squares of blocks around a
// block, clipped to the field. Everything here is header-only and allocation-free, because
// the deal, the no-guess generator and the 3BV count walk neighbours in their inner loops.

namespace veltrane {

// A field's size as counts: blocks across, blocks down, and the mines on it. The Playfield
// and LevelSize keep last indices instead; the conversions below are the one place that
// adds or takes away the 1.
struct FieldSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t mines = 0;

    [[nodiscard]] constexpr std::int32_t blocks() const { return width * height; }
    [[nodiscard]] constexpr bool contains(std::int32_t x, std::int32_t y) const {
        return x >= 0 && x < width && y >= 0 && y < height;
    }

    friend constexpr bool operator==(const FieldSize&, const FieldSize&) = default;
};

[[nodiscard]] constexpr FieldSize FieldSizeOf(const LevelSize& level) {
    return {level.MaxX + 1, level.MaxY + 1, level.MineCount};
}

[[nodiscard]] constexpr LevelSize LevelSizeOf(const FieldSize& size) {
    return {size.width - 1, size.height - 1, size.mines};
}

struct BlockAt {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr bool operator==(const BlockAt&, const BlockAt&) = default;
};

// The order of a walk over a square: row by row from the top (left to right within a row),
// or column by column from the left (top to bottom within a column). The rules open and
// draw around a block column by column; which block of a chord explodes first and the order
// the blocks are drawn in follow from it.
enum class WalkOrder { RowByRow, ColumnByColumn };

// The blocks of the square of side 2 * reach + 1 around (x, y) that lie on a width x height
// field, in the given order, with or without the centre. The centre need not lie on the
// field: then the part of the square that does is walked. Used in a range-for; see square()
// and neighbours() below. Whether the centre is walked and the order are part of the type, so
// that a walk costs no test for either.
template <bool WithCentre, WalkOrder Order = WalkOrder::RowByRow>
class BlockSquare {
    // The clipped square; an iterator carries its own copy, so that it outlives the square.
    struct Bounds {
        std::int32_t left;
        std::int32_t right;
        std::int32_t top;
        std::int32_t bottom;
        std::int32_t skipX;  // the centre, left out when WithCentre is false
        std::int32_t skipY;
    };

public:
    struct End {};

    class Iterator {
    public:
        [[nodiscard]] constexpr BlockAt operator*() const { return {x_, y_}; }
        constexpr Iterator& operator++() {
            step();
            if (!WithCentre && x_ == bounds_.skipX && y_ == bounds_.skipY) {
                step();
            }
            return *this;
        }
        [[nodiscard]] constexpr bool operator==(End /*end*/) const {
            if constexpr (Order == WalkOrder::RowByRow) {
                return y_ > bounds_.bottom;
            } else {
                return x_ > bounds_.right;
            }
        }

    private:
        friend class BlockSquare;
        constexpr explicit Iterator(const Bounds& bounds)
            : bounds_(bounds), x_(bounds.left), y_(bounds.top) {
            if (!WithCentre && x_ == bounds_.skipX && y_ == bounds_.skipY) {
                step();
            }
        }
        constexpr void step() {
            if constexpr (Order == WalkOrder::RowByRow) {
                if (++x_ > bounds_.right) {
                    x_ = bounds_.left;
                    ++y_;
                }
            } else if (++y_ > bounds_.bottom) {
                y_ = bounds_.top;
                ++x_;
            }
        }

        Bounds bounds_;
        std::int32_t x_;
        std::int32_t y_;
    };

    constexpr BlockSquare(std::int32_t x, std::int32_t y, std::int32_t reach, std::int32_t width,
                          std::int32_t height)
        : bounds_{std::max(x - reach, 0),
                  std::min(x + reach, width - 1),
                  std::max(y - reach, 0),
                  std::min(y + reach, height - 1),
                  x,
                  y} {
        if (bounds_.left > bounds_.right || bounds_.top > bounds_.bottom) {
            // No block of the square on the field: nothing to walk, in either order.
            bounds_.top = bounds_.bottom + 1;
            bounds_.left = bounds_.right + 1;
        }
    }

    [[nodiscard]] constexpr Iterator begin() const { return Iterator(bounds_); }
    [[nodiscard]] static constexpr End end() { return {}; }

    // How many blocks the walk visits.
    [[nodiscard]] constexpr std::int32_t size() const {
        const Bounds& b = bounds_;
        if (b.top > b.bottom) {
            return 0;
        }
        const bool centreSkipped = !WithCentre && b.skipX >= b.left && b.skipX <= b.right &&
                                   b.skipY >= b.top && b.skipY <= b.bottom;
        return (b.right - b.left + 1) * (b.bottom - b.top + 1) - (centreSkipped ? 1 : 0);
    }

private:
    Bounds bounds_;
};

// The 3 x 3 square around (x, y) on the field, (x, y) itself included.
[[nodiscard]] constexpr BlockSquare<true> square(std::int32_t x, std::int32_t y, std::int32_t width,
                                                 std::int32_t height) {
    return {x, y, 1, width, height};
}

// The neighbours of (x, y) on the field: its 3 x 3 square without (x, y), eight blocks at
// most, three in a corner.
[[nodiscard]] constexpr BlockSquare<false> neighbours(std::int32_t x, std::int32_t y,
                                                      std::int32_t width, std::int32_t height) {
    return {x, y, 1, width, height};
}

// The 3 x 3 square around (x, y) on the field, (x, y) itself included, column by column.
[[nodiscard]] constexpr BlockSquare<true, WalkOrder::ColumnByColumn> squareByColumns(
    std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    return {x, y, 1, width, height};
}

// The square of side 2 * reach + 1 around (x, y) on the field, (x, y) included.
[[nodiscard]] constexpr BlockSquare<true> squareWithin(std::int32_t x, std::int32_t y,
                                                       std::int32_t reach, std::int32_t width,
                                                       std::int32_t height) {
    return {x, y, reach, width, height};
}

}  // namespace veltrane

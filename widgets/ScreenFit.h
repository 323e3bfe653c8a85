#pragma once

#include <algorithm>
#include <cstdint>

// Where a top-level window goes on its screen. Plain functions of rectangles, free of any
// toolkit; the rectangles are a window's outer frame (title bar and border included) and the
// part of the screen that windows may use (without panels and docks).

namespace veltrane {

struct ScreenRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenPoint {
    std::int32_t x;
    std::int32_t y;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The top-left corner that keeps `frame` inside `available`, moving it up and left only as
// far as needed. A frame larger than the screen cannot fit: it then keeps its top-left
// corner, with the title bar and the menu, on the screen, and its right or bottom part
// hangs over the edge.
[[nodiscard]] constexpr ScreenPoint KeptOnScreen(const ScreenRect& frame,
                                                 const ScreenRect& available) {
    const std::int32_t x = std::min(frame.left, available.left + available.width - frame.width);
    const std::int32_t y = std::min(frame.top, available.top + available.height - frame.height);
    return {std::max(x, available.left), std::max(y, available.top)};
}

// The top-left corner of a frame of this size centred in `available`, kept on the screen
// as above when it is larger.
[[nodiscard]] constexpr ScreenPoint CentredOnScreen(std::int32_t width, std::int32_t height,
                                                    const ScreenRect& available) {
    return KeptOnScreen({available.left + (available.width - width) / 2,
                         available.top + (available.height - height) / 2, width, height},
                        available);
}

// The top-left corner of a frame of this size centred over the frame `owner` (a window
// opened from the main window opens over it), kept on the screen as above.
[[nodiscard]] constexpr ScreenPoint CentredOver(std::int32_t width, std::int32_t height,
                                                const ScreenRect& owner,
                                                const ScreenRect& available) {
    return KeptOnScreen({owner.left + (owner.width - width) / 2,
                         owner.top + (owner.height - height) / 2, width, height},
                        available);
}

}  // namespace veltrane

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

struct ScreenSize {
    std::int32_t width;
    std::int32_t height;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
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

// The size of a window's frame of size `frame` brought within `available`: each side that is
// longer than the screen's is cut to it, the other keeps its length.
[[nodiscard]] constexpr ScreenSize FittedToScreen(const ScreenSize& frame,
                                                  const ScreenSize& available) {
    return {std::min(frame.width, available.width), std::min(frame.height, available.height)};
}

// The size of a scrolled view that shows `content` within `room`. Content that fits shows
// whole at its own size. Otherwise the view takes as much room as it needs, up to all of it,
// and a side that scrolls needs a bar `scrollBar` pixels thick across the other side, which
// may in turn make that side scroll too.
[[nodiscard]] constexpr ScreenSize ScrolledViewSize(const ScreenSize& content,
                                                    const ScreenSize& room,
                                                    std::int32_t scrollBar) {
    bool across = content.width > room.width;  // a bar along the bottom
    bool down = content.height > room.height;  // a bar along the right
    for (int pass = 0; pass < 2; ++pass) {
        across = across || (down && content.width + scrollBar > room.width);
        down = down || (across && content.height + scrollBar > room.height);
    }
    return {std::min(content.width + (down ? scrollBar : 0), room.width),
            std::min(content.height + (across ? scrollBar : 0), room.height)};
}

}  // namespace veltrane

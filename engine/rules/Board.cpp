/*
 * Converts a mine layout to and from its one-line text, and takes one from a Playfield. Rows are
 * separated by '/', with '*' for a mine and '.' for none, and ParseBoardText accepts just the
 * rectangular form that BoardText writes, up to GridSize each way.
 */
#include "engine/rules/Board.h"

#include <algorithm>

namespace veltrane {

MineLayout MineLayout::empty(std::int32_t width, std::int32_t height) {
    MineLayout layout;
    layout.width = width;
    layout.height = height;
    // One cell per block, all 0, so a new layout starts without mines.
    layout.mines.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    return layout;
}

std::int32_t MineLayout::mineCount() const {
    // Only cells holding exactly 1 are counted.
    return static_cast<std::int32_t>(std::count(mines.begin(), mines.end(), std::uint8_t{1}));
}

MineLayout LayoutOfField(const Playfield& field) {
    // MaxX and MaxY are last indexes, so the layout is one larger each way.
    MineLayout layout = MineLayout::empty(field.MaxX + 1, field.MaxY + 1);
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            const std::int32_t content = field.Content[x][y];
            // An exploded mine is still a mine, so a lost field gives the same layout as before
            // the loss.
            layout.setMine(x, y, content == bcMine || content == bcExploded);
        }
    }
    return layout;
}

std::string BoardText(const MineLayout& layout) {
    std::string text;
    text.reserve(static_cast<std::size_t>(layout.width + 1) *
                 static_cast<std::size_t>(layout.height));
    for (std::int32_t y = 0; y < layout.height; ++y) {
        if (y > 0) {
            text += '/';
        }
        for (std::int32_t x = 0; x < layout.width; ++x) {
            text += layout.isMine(x, y) ? '*' : '.';
        }
    }
    return text;
}

std::optional<MineLayout> ParseBoardText(std::string_view text) {
    const std::size_t width =
        text.find('/') == std::string_view::npos ? text.size() : text.find('/');
    // Each row takes width + 1 characters except the last, which lacks the '/', hence the + 1 on
    // the size. "*./.." has width 2 and 6 / 3 = 2 rows, while "*./" gives 4, which 3 does not
    // divide.
    if (width == 0 || width > static_cast<std::size_t>(GridSize) ||
        (text.size() + 1) % (width + 1) != 0) {
        return std::nullopt;
    }
    const std::size_t height = (text.size() + 1) / (width + 1);
    if (height > static_cast<std::size_t>(GridSize)) {
        return std::nullopt;
    }
    MineLayout layout =
        MineLayout::empty(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
    for (std::size_t y = 0; y < height; ++y) {
        const std::size_t rowStart = y * (width + 1);
        // The last row has no separator, and reading one there would run past the text.
        if (y + 1 < height && text[rowStart + width] != '/') {
            return std::nullopt;
        }
        for (std::size_t x = 0; x < width; ++x) {
            const char c = text[rowStart + x];
            // This also catches a '/' inside a row, so rows of unequal length are refused.
            if (c != '*' && c != '.') {
                return std::nullopt;
            }
            layout.setMine(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), c == '*');
        }
    }
    return layout;
}

}  // namespace veltrane

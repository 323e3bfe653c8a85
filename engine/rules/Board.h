#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules/Playfield.h"

namespace veltrane {

// A mine layout on its own, apart from any game in progress: what the history keeps, what
// the board generators return and what a replay or a board played again starts from.
struct MineLayout {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> mines;  // row-major, width * height entries, 1 for a mine

    [[nodiscard]] static MineLayout empty(std::int32_t width, std::int32_t height);

    [[nodiscard]] bool contains(std::int32_t x, std::int32_t y) const {
        return x >= 0 && x < width && y >= 0 && y < height;
    }
    [[nodiscard]] bool isMine(std::int32_t x, std::int32_t y) const {
        return mines[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)] != 0;
    }
    void setMine(std::int32_t x, std::int32_t y, bool mine) {
        mines[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
              static_cast<std::size_t>(x)] = mine ? 1 : 0;
    }
    [[nodiscard]] std::int32_t mineCount() const;

    friend bool operator==(const MineLayout&, const MineLayout&) = default;
};

// The mines of the used area of a Playfield (an exploded mine counts as a mine).
[[nodiscard]] MineLayout LayoutOfField(const Playfield& field);

// The board as text: `height` rows joined by '/', each `width` characters, '*' a mine and
// '.' none, row 0 first. The history stores boards in this form and the command-line
// generator prints it.
[[nodiscard]] std::string BoardText(const MineLayout& layout);

// Reads BoardText's form back. Nothing but that form is accepted: rows of equal length
// between 1 and GridSize, at most GridSize rows, only '*' and '.'.
[[nodiscard]] std::optional<MineLayout> ParseBoardText(std::string_view text);

}  // namespace veltrane

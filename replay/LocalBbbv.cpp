/*
 * Counts a field's 3BV and the part of it done in one pass over the blocks. A region of zero
 * blocks is flooded from the first of its blocks the scan meets and counts one, as does each
 * number that touches no zero. Both public functions run this same count and return one half of
 * the pair.
 */
#include "LocalBbbv.h"

#include <array>
#include <utility>
#include <vector>

namespace veltrane {

namespace {

bool isZero(const Playfield& field, std::int32_t x, std::int32_t y) {
    return field.Content[x][y] == 0;
}

bool touchesZero(const Playfield& field, std::int32_t x, std::int32_t y) {
    for (std::int32_t i = -1; i <= 1; ++i) {
        for (std::int32_t j = -1; j <= 1; ++j) {
            // inField() is asked first, since at an edge the neighbour's position lies outside the
            // field.
            if (field.inField(x + i, y + j) && isZero(field, x + i, y + j)) {
                return true;
            }
        }
    }
    return false;
}

// Walks the zero blocks, one opening at a time, with an explicit stack.
std::pair<std::int32_t, std::int32_t> count(const Playfield& field) {
    std::int32_t all = 0;
    std::int32_t done = 0;
    std::vector<std::array<bool, GridSize>> seen(GridSize);
    std::vector<std::pair<std::int32_t, std::int32_t>> stack;
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            const std::int32_t content = field.Content[x][y];
            if (content == bcMine || content == bcExploded) {
                continue;
            }
            if (content != 0) {
                // A number beside a zero is part of that opening's border and adds nothing. In a
                // one-row field of 1, mine, 1, 0 the first 1 counts, the second does not and the
                // zero is an opening: a 3BV of 2.
                if (!touchesZero(field, x, y)) {
                    ++all;
                    done += field.State[x][y] == bsOpen ? 1 : 0;
                }
                continue;
            }
            if (seen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                continue;
            }
            ++all;
            bool open = false;
            stack.emplace_back(x, y);
            // Marked when pushed, not when popped, so a block reached from several neighbours
            // enters the stack once.
            seen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                // One open zero block is enough for the whole region, which adds at most 1 to
                // `done`.
                open = open || field.State[cx][cy] == bsOpen;
                for (std::int32_t i = -1; i <= 1; ++i) {
                    for (std::int32_t j = -1; j <= 1; ++j) {
                        const std::int32_t nx = cx + i;
                        const std::int32_t ny = cy + j;
                        if (field.inField(nx, ny) && isZero(field, nx, ny) &&
                            !seen[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)]) {
                            seen[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)] = true;
                            stack.emplace_back(nx, ny);
                        }
                    }
                }
            }
            done += open ? 1 : 0;
        }
    }
    return {all, done};
}

}  // namespace

std::int32_t LocalBbbv(const Playfield& field) {
    return count(field).first;
}

std::int32_t LocalBbbvDone(const Playfield& field) {
    return count(field).second;
}

}  // namespace veltrane

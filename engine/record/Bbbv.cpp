/*
 * Measures a board by the clicks it needs, one per opening plus one per number that no opening
 * uncovers, and rates a game by how many of them it did. OpeningMap works out the openings from
 * the layout; Bbbv then counts the whole board and BbbvDone only the part already open. The ratios
 * at the end combine such a count with a time or a number of clicks, and give none when they would
 * have to divide by zero or less.
 */
#include "engine/record/Bbbv.h"

#include <cassert>
#include <cstddef>

#include "engine/rules/FieldGrid.h"

namespace veltrane {

namespace {

// The board's numbers and its openings, each zero block labelled with its opening (0 for a
// block that is not a zero block).
class OpeningMap {
public:
    explicit OpeningMap(const MineLayout& layout)
        : layout_(layout),
          zero_(layout.mines.size(), 0),
          opening_(layout.mines.size(), 0),
          touchesZero_(layout.mines.size(), 0) {
        // Labelling spreads through zero_, so the zero blocks must be found first. The layout is
        // held by reference and must outlive the map, and its mines must hold width x height
        // entries.
        findZeroBlocks();
        labelOpenings();
    }

    [[nodiscard]] std::int32_t openingCount() const { return openings_; }
    [[nodiscard]] bool isMine(std::size_t i) const { return layout_.mines[i] != 0; }
    [[nodiscard]] bool isZero(std::size_t i) const { return zero_[i] != 0; }
    [[nodiscard]] std::int32_t openingOf(std::size_t i) const { return opening_[i]; }
    // A safe block that is neither a zero block nor on an opening's border: one click each.
    [[nodiscard]] bool isLoneNumber(std::size_t i) const {
        // On a 3 x 3 board with its one mine in a corner, all three numbers touch a zero block and
        // none counts; with the mine in the centre there is no zero block and all eight count.
        return !isMine(i) && !isZero(i) && touchesZero_[i] == 0;
    }
    [[nodiscard]] std::size_t size() const { return layout_.mines.size(); }

private:
    [[nodiscard]] std::size_t index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(layout_.width) +
               static_cast<std::size_t>(x);
    }

    [[nodiscard]] BlockSquare<false> neighboursOf(std::int32_t x, std::int32_t y) const {
        return neighbours(x, y, layout_.width, layout_.height);
    }

    void findZeroBlocks() {
        for (std::int32_t y = 0; y < layout_.height; ++y) {
            for (std::int32_t x = 0; x < layout_.width; ++x) {
                if (layout_.isMine(x, y)) {
                    continue;
                }
                bool mineAround = false;
                for (const BlockAt n : neighboursOf(x, y)) {
                    mineAround = mineAround || layout_.isMine(n.x, n.y);
                }
                zero_[index(x, y)] = mineAround ? 0 : 1;
            }
        }
    }

    // Depth that depends on the board's size: an explicit stack, never recursion.
    void labelOpenings() {
        std::vector<std::pair<std::int32_t, std::int32_t>> stack;
        for (std::int32_t y = 0; y < layout_.height; ++y) {
            for (std::int32_t x = 0; x < layout_.width; ++x) {
                if (zero_[index(x, y)] == 0 || opening_[index(x, y)] != 0) {
                    continue;
                }
                const std::int32_t label = ++openings_;
                opening_[index(x, y)] = label;
                stack.emplace_back(x, y);
                while (!stack.empty()) {
                    const auto [cx, cy] = stack.back();
                    stack.pop_back();
                    for (const BlockAt n : neighboursOf(cx, cy)) {
                        const std::size_t i = index(n.x, n.y);
                        // No block around a zero block is a mine, so this marks only safe ones. A
                        // number between two openings is marked from both sides and still costs no
                        // click of its own.
                        touchesZero_[i] = 1;
                        if (zero_[i] != 0 && opening_[i] == 0) {
                            // Labelled when pushed, not when popped, so that no block enters the
                            // stack twice.
                            opening_[i] = label;
                            stack.emplace_back(n.x, n.y);
                        }
                    }
                }
            }
        }
    }

    const MineLayout& layout_;
    std::vector<std::uint8_t> zero_;
    std::vector<std::int32_t> opening_;
    std::vector<std::uint8_t> touchesZero_;
    std::int32_t openings_ = 0;
};

}  // namespace

std::int32_t Bbbv(const MineLayout& layout) {
    const OpeningMap map(layout);
    std::int32_t bbbv = map.openingCount();
    for (std::size_t i = 0; i < map.size(); ++i) {
        bbbv += map.isLoneNumber(i) ? 1 : 0;
    }
    return bbbv;
}

std::int32_t BbbvDone(const MineLayout& layout, const std::vector<std::uint8_t>& open) {
    assert(open.size() == layout.mines.size());
    const OpeningMap map(layout);
    // Labels start at 1, so slot 0 stays unused and the extra entry makes the last label a valid
    // index.
    std::vector<std::uint8_t> openingDone(static_cast<std::size_t>(map.openingCount()) + 1, 0);
    std::int32_t done = 0;
    for (std::size_t i = 0; i < map.size() && i < open.size(); ++i) {
        if (open[i] == 0) {
            continue;
        }
        if (map.isZero(i)) {
            // One open zero block counts its whole opening, and further ones add nothing. An open
            // border number adds nothing either, as the opening's click covers it.
            std::uint8_t& counted = openingDone[static_cast<std::size_t>(map.openingOf(i))];
            done += counted == 0 ? 1 : 0;
            counted = 1;
        } else if (map.isLoneNumber(i)) {
            ++done;
        }
    }
    return done;
}

std::int32_t BbbvDone(const Playfield& field) {
    const MineLayout layout = LayoutOfField(field);
    std::vector<std::uint8_t> open(layout.mines.size(), 0);
    // MaxX and MaxY are the last valid indices, hence the <=. State is indexed column first, while
    // open runs row by row to match the layout's mines.
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            open[static_cast<std::size_t>(y) * static_cast<std::size_t>(layout.width) +
                 static_cast<std::size_t>(x)] = field.State[x][y] == bsOpen ? 1 : 0;
        }
    }
    return BbbvDone(layout, open);
}

std::optional<double> BbbvPerSecond(std::int32_t done, std::int64_t durationMs) {
    if (durationMs <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(done) * 1000.0 / static_cast<double>(durationMs);
}

std::optional<double> Ioe(std::int32_t done, std::int32_t clicks) {
    if (clicks <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(done) / static_cast<double>(clicks);
}

std::optional<double> Correctness(std::int32_t effectiveClicks, std::int32_t clicks) {
    if (clicks <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(effectiveClicks) / static_cast<double>(clicks);
}

std::optional<double> Throughput(std::int32_t done, std::int32_t effectiveClicks) {
    if (effectiveClicks <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(done) / static_cast<double>(effectiveClicks);
}

// Seconds divided by speed: 30 done in 15000 ms is 2 per second, and 15 / 2 gives 7.5. With
// nothing done the speed is 0, and none is returned instead of dividing by it.
std::optional<double> Rqp(std::int32_t done, std::int64_t durationMs) {
    const std::optional<double> speed = BbbvPerSecond(done, durationMs);
    if (!speed || *speed <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(durationMs) / 1000.0 / *speed;
}

}  // namespace veltrane

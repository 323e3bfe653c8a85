#include "engine/solver/NoGuessGenerator.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/rules/FieldGrid.h"
#include "engine/rules/SeededRandom.h"
#include "engine/solver/Deduction.h"

namespace veltrane {

namespace {

// Search steps per frontier piece while generating: a piece that needs more is treated as
// a place where the player is stuck, and repaired, which is faster than searching on.
constexpr std::int64_t GeneratorSearchBudget = 20'000;
// A stuck place gives up one mine per repair, and one more for each of these many blocks.
constexpr std::size_t StuckBlocksPerExtraMove = 10;

bool inSquare(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) {
    return x >= cx - 1 && x <= cx + 1 && y >= cy - 1 && y <= cy + 1;
}

void addAround(std::vector<std::int8_t>& counts, const MineLayout& layout, std::int32_t x,
               std::int32_t y, std::int8_t change) {
    for (const BlockAt n : square(x, y, layout.width, layout.height)) {
        std::int8_t& count = counts[static_cast<std::size_t>(n.y * layout.width + n.x)];
        count = static_cast<std::int8_t>(count + change);
    }
}

// What each block shows once opened: the mines among its neighbours.
std::vector<std::int8_t> neighbourCounts(const MineLayout& layout) {
    std::vector<std::int8_t> counts(layout.mines.size(), 0);
    for (std::int32_t y = 0; y < layout.height; ++y) {
        for (std::int32_t x = 0; x < layout.width; ++x) {
            if (layout.isMine(x, y)) {
                addAround(counts, layout, x, y, 1);
            }
        }
    }
    return counts;
}

// Moves a mine and keeps `counts` (from neighbourCounts) up to date.
void moveMine(MineLayout& layout, std::vector<std::int8_t>& counts, std::int32_t from,
              std::int32_t to) {
    layout.mines[static_cast<std::size_t>(from)] = 0;
    addAround(counts, layout, from % layout.width, from / layout.width, -1);
    layout.mines[static_cast<std::size_t>(to)] = 1;
    addAround(counts, layout, to % layout.width, to / layout.width, 1);
}

// The simulated player: opens what is proven safe, from the first click on, until the field
// is cleared (true) or nothing more can be proven (false). `deduction` starts blank and keeps
// what the player saw; `counts` are the layout's neighbourCounts.
bool play(const MineLayout& layout, const std::vector<std::int8_t>& counts, std::int32_t firstX,
          std::int32_t firstY, std::int32_t mines, Deduction& deduction, std::int64_t budget) {
    if (layout.isMine(firstX, firstY)) {
        return false;
    }
    const std::int32_t safeBlocks = deduction.blocks() - mines;
    std::int32_t opened = 0;
    deduction.proveSafe(firstY * layout.width + firstX);
    for (;;) {
        opened += deduction.openProvenSafe(counts);
        if (opened == safeBlocks) {
            return true;
        }
        if (deduction.applyLocalRules()) {
            continue;
        }
        if (!deduction.applyExactReasoning(budget, nullptr)) {
            return false;
        }
    }
}

// Puts `mines` mines on blocks chosen uniformly among `cells` (a partial Fisher-Yates
// shuffle), after clearing them all.
void dealAmong(MineLayout& layout, std::vector<std::int32_t>& cells, std::int32_t mines,
               SeededRandom& random) {
    for (const std::int32_t b : cells) {
        layout.mines[static_cast<std::size_t>(b)] = 0;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(mines); ++i) {
        const std::size_t j = i + static_cast<std::size_t>(random.below(cells.size() - i));
        std::swap(cells[i], cells[j]);
        layout.mines[static_cast<std::size_t>(cells[i])] = 1;
    }
}

// Where the player is stuck: the undecided covered blocks beside opened ones or, when there
// is none, the proven mines beside them: the opened blocks are then walled in, and what is
// left undecided lies behind the wall, where no number reaches.
void stuckBlocks(const Deduction& deduction, std::vector<std::int32_t>& stuck,
                 std::vector<std::int32_t>& wall) {
    deduction.coveredBesideOpened(stuck, wall);
    if (stuck.empty()) {
        stuck.swap(wall);
    }
}

// The stuck blocks grouped into places: blocks touching each other, corners included.
std::vector<std::vector<std::int32_t>> placesOf(const std::vector<std::int32_t>& stuck,
                                                std::vector<std::uint8_t>& isStuck,
                                                std::int32_t width) {
    const auto height = static_cast<std::int32_t>(isStuck.size()) / width;
    std::vector<std::vector<std::int32_t>> places;
    for (const std::int32_t start : stuck) {
        if (isStuck[static_cast<std::size_t>(start)] != 1) {
            continue;
        }
        std::vector<std::int32_t>& place = places.emplace_back();
        isStuck[static_cast<std::size_t>(start)] = 2;  // 2: already in a place
        place.push_back(start);
        for (std::size_t next = 0; next < place.size(); ++next) {
            const std::int32_t x = place[next] % width;
            const std::int32_t y = place[next] / width;
            for (const BlockAt near : square(x, y, width, height)) {
                const std::int32_t n = near.y * width + near.x;
                if (isStuck[static_cast<std::size_t>(n)] == 1) {
                    isStuck[static_cast<std::size_t>(n)] = 2;
                    place.push_back(n);
                }
            }
        }
    }
    return places;
}

// A mine drawn uniformly from those on the place's blocks or, when it holds none, from the
// nearest ones around it. None when the field holds no mine at all.
std::optional<std::int32_t> mineNear(const std::vector<std::int32_t>& place,
                                     const MineLayout& layout, SeededRandom& random) {
    std::vector<std::int32_t> mines;
    for (const std::int32_t b : place) {
        if (layout.mines[static_cast<std::size_t>(b)] != 0) {
            mines.push_back(b);
        }
    }
    std::vector<std::uint8_t> seen;
    for (std::int32_t reach = 1; mines.empty() && reach <= std::max(layout.width, layout.height);
         ++reach) {
        seen.assign(layout.mines.size(), 0);
        for (const std::int32_t b : place) {
            const std::int32_t x = b % layout.width;
            const std::int32_t y = b / layout.width;
            for (const BlockAt near : squareWithin(x, y, reach, layout.width, layout.height)) {
                const std::int32_t n = near.y * layout.width + near.x;
                const auto at = static_cast<std::size_t>(n);
                if (seen[at] == 0 && layout.mines[at] != 0) {
                    seen[at] = 1;
                    mines.push_back(n);
                }
            }
        }
    }
    if (mines.empty()) {
        return std::nullopt;
    }
    return mines[static_cast<std::size_t>(random.below(mines.size()))];
}

}  // namespace

std::int32_t NoGuessFreeBlocks(const NoGuessRequest& request) {
    return request.width * request.height -
           square(request.firstX, request.firstY, request.width, request.height).size();
}

bool SolvesWithoutGuessing(const MineLayout& layout, std::int32_t firstX, std::int32_t firstY) {
    const std::int32_t mines = layout.mineCount();
    Deduction deduction(layout.width, layout.height, mines);
    return play(layout, neighbourCounts(layout), firstX, firstY, mines, deduction,
                SolverOptions{}.searchBudget);
}

NoGuessResult GenerateNoGuess(const NoGuessRequest& request, std::uint64_t seed,
                              const NoGuessLimits& limits) {
    NoGuessResult result;
    const MineLayout shape = MineLayout::empty(request.width, request.height);
    if (request.width < 1 || request.height < 1 || request.mines < 0 ||
        !shape.contains(request.firstX, request.firstY) ||
        request.mines > NoGuessFreeBlocks(request)) {
        result.status = NoGuessStatus::Impossible;
        return result;
    }
    SeededRandom random(seed);
    const std::int32_t blocks = request.width * request.height;
    std::vector<std::int32_t> outside;  // every block but the first click's square
    for (std::int32_t b = 0; b < blocks; ++b) {
        if (!inSquare(b % request.width, b / request.width, request.firstX, request.firstY)) {
            outside.push_back(b);
        }
    }
    const auto stopped = [&limits] {
        return (limits.deadline && std::chrono::steady_clock::now() >= *limits.deadline) ||
               (limits.cancelled && limits.cancelled());
    };
    // One uniform deal outside the square, then repairs until the player clears it.
    MineLayout layout = shape;
    std::vector<std::int32_t> cells = outside;
    dealAmong(layout, cells, request.mines, random);

    std::vector<std::int8_t> counts = neighbourCounts(layout);
    const Deduction blank(request.width, request.height, request.mines);
    std::vector<std::int32_t> stuck;
    std::vector<std::int32_t> wall;
    std::vector<std::uint8_t> isStuck(static_cast<std::size_t>(blocks), 0);
    std::vector<std::int32_t> destinations;
    for (;;) {
        if (stopped()) {
            result.status = NoGuessStatus::GaveUp;
            return result;
        }
        Deduction deduction = blank;
        ++result.rounds;
        if (play(layout, counts, request.firstX, request.firstY, request.mines, deduction,
                 GeneratorSearchBudget)) {
            result.status = NoGuessStatus::Done;
            result.layout = std::move(layout);
            return result;
        }
        // The repair: from each place where the player is stuck, a mine goes to a free block
        // drawn uniformly from the rest of the field (a different one for each mine).
        // Mines leave only the places that force a guess and land anywhere with equal chance,
        // so no part of the field (the rim, a crowded corner) gathers them, and the board
        // stays the deal it was wherever the player got through.
        stuckBlocks(deduction, stuck, wall);
        std::fill(isStuck.begin(), isStuck.end(), std::uint8_t{0});
        for (const std::int32_t b : stuck) {
            isStuck[static_cast<std::size_t>(b)] = 1;
        }
        destinations.clear();
        for (const std::int32_t b : outside) {
            if (layout.mines[static_cast<std::size_t>(b)] == 0 &&
                isStuck[static_cast<std::size_t>(b)] == 0) {
                destinations.push_back(b);
            }
        }
        for (const std::vector<std::int32_t>& place : placesOf(stuck, isStuck, request.width)) {
            // A long stuck place, a whole side of the opening, often holds several guesses.
            const std::size_t moves = 1 + place.size() / StuckBlocksPerExtraMove;
            for (std::size_t move = 0; move < moves; ++move) {
                const std::optional<std::int32_t> from = mineNear(place, layout, random);
                if (!from || destinations.empty()) {
                    break;  // no mine to move, or nowhere to put it: not met on a stuck board
                }
                const auto pick = static_cast<std::size_t>(random.below(destinations.size()));
                moveMine(layout, counts, *from, destinations[pick]);
                destinations[pick] = destinations.back();
                destinations.pop_back();
            }
        }
    }
}

}  // namespace veltrane

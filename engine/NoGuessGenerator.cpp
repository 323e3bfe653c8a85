#include "NoGuessGenerator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Deduction.h"
#include "SeededRandom.h"

namespace veltrane {

namespace {

// Search steps per frontier piece while generating: a piece that needs more is treated as
// a place where the player is stuck, and dealt again, which is faster than searching on.
constexpr std::int64_t GeneratorSearchBudget = 20'000;
// How often a stuck region also trades mines with the rest of the field (every n-th round).
constexpr std::int64_t ExchangeEvery = 4;
// Whole deals tried before the local repair takes over.
constexpr std::int32_t FreshDeals = 40;
// Proposed mine moves per mine once the repair has found a board.
constexpr std::int64_t ShuffleMovesPerMine = 4;
// A cap on those moves in blocks replayed (moves times the field's blocks), so that a big
// field spends about as long on them as a small one.
constexpr std::int64_t ShuffleWork = 200'000;

bool inSquare(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) {
    return x >= cx - 1 && x <= cx + 1 && y >= cy - 1 && y <= cy + 1;
}

std::vector<std::int8_t> neighbourCounts(const MineLayout& layout) {
    std::vector<std::int8_t> counts(layout.mines.size(), 0);
    for (std::int32_t y = 0; y < layout.height; ++y) {
        for (std::int32_t x = 0; x < layout.width; ++x) {
            std::int8_t n = 0;
            for (std::int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, layout.height - 1);
                 ++ny) {
                for (std::int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, layout.width - 1);
                     ++nx) {
                    n = static_cast<std::int8_t>(n + (layout.isMine(nx, ny) ? 1 : 0));
                }
            }
            counts[static_cast<std::size_t>(y * layout.width + x)] = n;
        }
    }
    return counts;
}

// The simulated player: opens what is proven safe, from the first click on, until the field
// is cleared (true) or nothing more can be proven (false). `deduction` keeps what it saw.
bool play(const MineLayout& layout, std::int32_t firstX, std::int32_t firstY, Deduction& deduction,
          std::int64_t budget) {
    if (layout.isMine(firstX, firstY)) {
        return false;
    }
    const std::vector<std::int8_t> counts = neighbourCounts(layout);
    const std::int32_t safeBlocks = deduction.blocks() - layout.mineCount();
    std::int32_t opened = 0;
    deduction.proveSafe(firstY * layout.width + firstX);
    for (;;) {
        while (deduction.hasSafeToOpen()) {
            const std::int32_t b = deduction.takeSafeToOpen();
            const auto i = static_cast<std::size_t>(b);
            if (deduction.isOpen(b)) {
                continue;
            }
            deduction.reveal(b, counts[i]);
            ++opened;
            if (counts[i] == 0) {
                const std::int32_t x = b % layout.width;
                const std::int32_t y = b / layout.width;
                for (std::int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, layout.height - 1);
                     ++ny) {
                    for (std::int32_t nx = std::max(x - 1, 0);
                         nx <= std::min(x + 1, layout.width - 1); ++nx) {
                        deduction.proveSafe(ny * layout.width + nx);
                    }
                }
            }
        }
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

// Moves mines of a board the player clears, one at a time, from a block drawn uniformly
// among the mines to one drawn uniformly among the free blocks outside the first click's
// square, and keeps a move only when the player still clears the board. A move and its undo
// are equally likely, so the chain of moves treats every no-guess board alike: it wears off
// the marks the local repair leaves (crowded mines, a denser rim) while never leaving the
// no-guess boards. False when stopped on the way.
template <typename Stopped>
bool shuffleSolvable(MineLayout& layout, const NoGuessRequest& request,
                     const std::vector<std::int32_t>& outside, SeededRandom& random,
                     const Stopped& stopped) {
    std::vector<std::int32_t> mines;
    std::vector<std::int32_t> free;
    for (const std::int32_t b : outside) {
        (layout.mines[static_cast<std::size_t>(b)] != 0 ? mines : free).push_back(b);
    }
    if (mines.empty() || free.empty()) {
        return true;
    }
    const std::int64_t blocks = std::int64_t{request.width} * request.height;
    const std::int64_t moves =
        std::min(ShuffleMovesPerMine * std::int64_t{request.mines}, ShuffleWork / blocks);
    for (std::int64_t move = 0; move < moves; ++move) {
        if (move % 16 == 0 && stopped()) {
            return false;
        }
        const auto i = static_cast<std::size_t>(random.below(mines.size()));
        const auto j = static_cast<std::size_t>(random.below(free.size()));
        const auto from = static_cast<std::size_t>(mines[i]);
        const auto to = static_cast<std::size_t>(free[j]);
        layout.mines[from] = 0;
        layout.mines[to] = 1;
        Deduction deduction(request.width, request.height, request.mines);
        if (play(layout, request.firstX, request.firstY, deduction, GeneratorSearchBudget)) {
            std::swap(mines[i], free[j]);
        } else {
            layout.mines[from] = 1;
            layout.mines[to] = 0;
        }
    }
    return true;
}

}  // namespace

std::int32_t NoGuessFreeBlocks(const NoGuessRequest& request) {
    std::int32_t square = 0;
    for (std::int32_t y = request.firstY - 1; y <= request.firstY + 1; ++y) {
        for (std::int32_t x = request.firstX - 1; x <= request.firstX + 1; ++x) {
            square += x >= 0 && x < request.width && y >= 0 && y < request.height ? 1 : 0;
        }
    }
    return request.width * request.height - square;
}

bool SolvesWithoutGuessing(const MineLayout& layout, std::int32_t firstX, std::int32_t firstY) {
    Deduction deduction(layout.width, layout.height, layout.mineCount());
    return play(layout, firstX, firstY, deduction, SolverOptions{}.searchBudget);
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
    MineLayout layout = shape;
    std::vector<std::int32_t> cells;
    // Whole deals first: the first that the player clears is drawn exactly as fairly as a
    // classic deal among the no-guess ones. Most boards up to Expert density end here.
    for (std::int32_t attempt = 0; attempt < FreshDeals; ++attempt) {
        if (stopped()) {
            result.status = NoGuessStatus::GaveUp;
            return result;
        }
        cells = outside;
        dealAmong(layout, cells, request.mines, random);
        Deduction deduction(request.width, request.height, request.mines);
        if (play(layout, request.firstX, request.firstY, deduction, GeneratorSearchBudget)) {
            result.status = NoGuessStatus::Done;
            result.layout = std::move(layout);
            return result;
        }
    }

    std::vector<std::uint8_t> inRegion(static_cast<std::size_t>(blocks), 0);
    std::vector<std::int32_t> stuck;
    std::vector<std::int32_t> region;
    std::vector<std::int32_t> elsewhere;
    for (std::int64_t round = 1;; ++round) {
        if (stopped()) {
            result.status = NoGuessStatus::GaveUp;
            return result;
        }
        Deduction deduction(request.width, request.height, request.mines);
        if (play(layout, request.firstX, request.firstY, deduction, GeneratorSearchBudget)) {
            if (!shuffleSolvable(layout, request, outside, random, stopped)) {
                result.status = NoGuessStatus::GaveUp;
                return result;
            }
            result.status = NoGuessStatus::Done;
            result.layout = std::move(layout);
            return result;
        }
        // Where the player is stuck: the undecided covered blocks beside opened ones.
        stuck.clear();
        for (std::int32_t b = 0; b < blocks; ++b) {
            if (deduction.isOpen(b) || deduction.mark(b) != Deduction::Undecided) {
                continue;
            }
            const std::int32_t x = b % request.width;
            const std::int32_t y = b / request.width;
            bool besideOpened = false;
            for (std::int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, request.height - 1);
                 ++ny) {
                for (std::int32_t nx = std::max(x - 1, 0);
                     nx <= std::min(x + 1, request.width - 1) && !besideOpened; ++nx) {
                    besideOpened = deduction.isOpen(ny * request.width + nx);
                }
            }
            if (besideOpened) {
                stuck.push_back(b);
            }
        }
        if (stuck.empty()) {
            // Covered blocks walled in by proven mines: nothing opened touches them.
            for (std::int32_t b = 0; b < blocks; ++b) {
                if (!deduction.isOpen(b) && deduction.mark(b) == Deduction::Undecided) {
                    stuck.push_back(b);
                }
            }
        }
        // The blocks within `reach` of a stuck one, the first click's square aside, are dealt
        // again with the mines they hold: the mines stay where they were on the whole, so the
        // density of no part of the field drifts. A reach that holds only mines or none is
        // widened, up to the whole field.
        for (std::int32_t reach = 1;; ++reach) {
            region.clear();
            std::fill(inRegion.begin(), inRegion.end(), std::uint8_t{0});
            for (const std::int32_t b : stuck) {
                const std::int32_t x = b % request.width;
                const std::int32_t y = b / request.width;
                for (std::int32_t ny = std::max(y - reach, 0);
                     ny <= std::min(y + reach, request.height - 1); ++ny) {
                    for (std::int32_t nx = std::max(x - reach, 0);
                         nx <= std::min(x + reach, request.width - 1); ++nx) {
                        const std::int32_t n = ny * request.width + nx;
                        if (inRegion[static_cast<std::size_t>(n)] == 0 &&
                            !inSquare(nx, ny, request.firstX, request.firstY)) {
                            inRegion[static_cast<std::size_t>(n)] = 1;
                            region.push_back(n);
                        }
                    }
                }
            }
            std::int32_t mines = 0;
            for (const std::int32_t b : region) {
                mines += layout.mines[static_cast<std::size_t>(b)];
            }
            const auto size = static_cast<std::int32_t>(region.size());
            if ((mines > 0 && mines < size) || size == static_cast<std::int32_t>(outside.size()) ||
                reach > std::max(request.width, request.height)) {
                break;
            }
        }
        // Some places cannot be solved with the mines they hold. Every few rounds the region
        // also trades with as many blocks drawn from the rest of the field, so that its
        // count can change while mines still land anywhere with equal chance.
        if (round % ExchangeEvery == 0) {
            elsewhere.clear();
            for (const std::int32_t b : outside) {
                if (inRegion[static_cast<std::size_t>(b)] == 0) {
                    elsewhere.push_back(b);
                }
            }
            const std::size_t take = std::min(elsewhere.size(), region.size());
            for (std::size_t i = 0; i < take; ++i) {
                const std::size_t j =
                    i + static_cast<std::size_t>(random.below(elsewhere.size() - i));
                std::swap(elsewhere[i], elsewhere[j]);
                region.push_back(elsewhere[i]);
            }
        }
        std::int32_t mines = 0;
        for (const std::int32_t b : region) {
            mines += layout.mines[static_cast<std::size_t>(b)];
        }
        dealAmong(layout, region, mines, random);
    }
}

}  // namespace veltrane

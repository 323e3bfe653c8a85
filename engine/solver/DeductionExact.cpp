// Exact reasoning: what every opened number and the count of mines left prove together,
// and the chance of a mine under each covered block. The local rules (Deduction.cpp) look at
// one number or a pair; this looks at all of them at once, and runs only when they stall.
//
// The method, in the order applyExactReasoning runs it:
//
// 1. The frontier. The opened numbers with undecided covered neighbours are the constraints:
//    each says how many mines are still missing among the blocks it touches. An undecided
//    covered block that no number touches is in the interior, about which the numbers say
//    nothing but the mine count.
// 2. Groups and pieces. Blocks touched by exactly the same numbers are interchangeable, so a
//    group is searched only for how many mines it holds: k mines in a group of n blocks stand
//    for C(n, k) layouts, the group's binomial weight. A group lies around one number, so it
//    has eight blocks at most. Numbers that share a block are joined into a piece; pieces do
//    not touch one another, and are tied together only through the total mine count.
// 3. Enumeration. Each piece is searched on its own, backtracking over its groups' mine
//    counts in the order the piece was walked, so that numbers are completed early and dead
//    ends are cut at once. For every total m the piece can hold it keeps the weight (the
//    number of layouts with m mines), the mines each group holds summed over them, and
//    whether each group can hold a mine or a free block. The search has a budget; a piece
//    that runs out proves nothing, and any total stays possible for it.
// 4. Proof through the mine count. The totals the pieces can hold are combined (which sums
//    are reachable, as prefix and suffix products so that each piece sees all the others);
//    the interior takes the mines left over and must have room for them. Counts of a piece
//    that fit no whole layout are dropped; a group that is mined in every layout left, or
//    free in every one, is proven, and so is the whole interior when its count is forced.
//    No fitting layout at all means the position contradicts itself.
// 5. Chances. Every layout of the field that fits is equally likely. One with totals
//    m1..mk on the pieces weighs weight1(m1) * ... * weightk(mk) * C(interior, left), where
//    left is the mines for the interior. The sums over the layouts are convolutions of the
//    pieces' weights, kept scaled (a value times exp(logScale)) so that no field size
//    overflows or underflows a double; the last step is done in logarithms.

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/solver/Deduction.h"

namespace veltrane {

namespace {

double logBinomial(std::int32_t n, std::int32_t k) {
    if (k < 0 || k > n) {
        return -std::numeric_limits<double>::infinity();
    }
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}

double logSumExp(const std::vector<double>& terms) {
    double top = -std::numeric_limits<double>::infinity();
    for (const double t : terms) {
        top = std::max(top, t);
    }
    if (std::isinf(top)) {
        return top;
    }
    double sum = 0.0;
    for (const double t : terms) {
        sum += std::exp(t - top);
    }
    return top + std::log(sum);
}

// Which mine counts a set of frontier pieces can hold together.
std::vector<std::uint8_t> combine(const std::vector<std::uint8_t>& a,
                                  const std::vector<std::uint8_t>& b) {
    std::vector<std::uint8_t> out(a.size() + b.size() - 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == 0) {
            continue;
        }
        for (std::size_t j = 0; j < b.size(); ++j) {
            out[i + j] |= b[j];
        }
    }
    return out;
}

// Weights of mine counts, as value * exp(logScale), kept near 1 so that fields of any size
// neither overflow nor underflow doubles.
struct ScaledWeights {
    std::vector<double> value{1.0};
    double logScale = 0.0;

    [[nodiscard]] double logAt(std::size_t i) const {
        return i < value.size() && value[i] > 0.0 ? std::log(value[i]) + logScale
                                                  : -std::numeric_limits<double>::infinity();
    }
};

ScaledWeights combine(const ScaledWeights& a, const ScaledWeights& b) {
    ScaledWeights out;
    out.value.assign(a.value.size() + b.value.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.value.size(); ++i) {
        for (std::size_t j = 0; j < b.value.size(); ++j) {
            out.value[i + j] += a.value[i] * b.value[j];
        }
    }
    const double top = *std::max_element(out.value.begin(), out.value.end());
    out.logScale = a.logScale + b.logScale;
    if (top > 0.0) {
        for (double& v : out.value) {
            v /= top;
        }
        out.logScale += std::log(top);
    }
    return out;
}

// Binomial coefficients up to 8 choose k, the most a group of blocks can hold.
constexpr std::array<std::array<double, 9>, 9> SmallBinomials = [] {
    std::array<std::array<double, 9>, 9> table{};
    for (std::size_t n = 0; n <= 8; ++n) {
        table[n][0] = 1.0;
        for (std::size_t k = 1; k <= n; ++k) {
            table[n][k] = table[n - 1][k - 1] + (k < n ? table[n - 1][k] : 0.0);
        }
    }
    return table;
}();

double chooseOf(std::int32_t n, std::int32_t k) {
    if (n <= 8) {
        return SmallBinomials[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
    }
    return std::exp(logBinomial(n, k));
}

std::size_t at(std::int32_t i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

// The numbers of a block's neighbourhood, or the neighbours of a number: at most eight.
struct SmallList {
    std::array<std::int32_t, 8> items{};
    std::int32_t count = 0;

    [[nodiscard]] const std::int32_t* begin() const { return items.data(); }
    [[nodiscard]] const std::int32_t* end() const { return items.data() + count; }
    void push(std::int32_t item) {
        assert(count < static_cast<std::int32_t>(items.size()));
        items[static_cast<std::size_t>(count++)] = item;
    }
    friend bool operator==(const SmallList& a, const SmallList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
};

// An opened number with undecided neighbours: the mines still missing among `cells`.
struct Constraint {
    std::int32_t number = 0;  // the cell of the opened number
    std::int32_t missing = 0;
    SmallList cells;
};

struct Frontier {
    std::vector<Constraint> constraints;
    // For each covered cell a number touches, the slot of its list of those numbers.
    std::vector<std::int32_t> slotOf;
    std::vector<SmallList> constraintsOf;
    std::vector<std::int32_t> interior;  // undecided cells no number touches
    std::int32_t minesLeft = 0;          // the mine count less the proven mines

    [[nodiscard]] const SmallList& numbersAround(std::int32_t cell) const {
        return constraintsOf[at(slotOf[at(cell)])];
    }
    [[nodiscard]] std::int32_t inside() const { return static_cast<std::int32_t>(interior.size()); }
    // Whether the pieces may hold `total` mines between them, the interior the rest.
    [[nodiscard]] bool totalFits(std::int32_t total) const {
        return total <= minesLeft && minesLeft - total <= inside();
    }
};

// One connected piece of the frontier: the covered blocks that its numbers touch, grouped by
// which of those numbers touch them (blocks of a group are interchangeable, so only how many
// mines a group holds is searched).
struct FrontierPiece {
    std::vector<std::int32_t> constraints;  // indexes into the constraint list
    std::vector<SmallList> groups;          // a group lies around one number: eight blocks at most
    std::vector<const SmallList*> groupConstraints;  // the numbers touching each group
    bool resolved = false;
    // Indexed by the mine count m of the whole piece, and for a group g at g * (blocks + 1) + m:
    std::vector<double> weight;          // layouts with m mines
    std::vector<double> groupMines;      // mines of the group, summed over those layouts
    std::vector<std::uint8_t> canMine;   // some layout puts a mine in the group
    std::vector<std::uint8_t> canSafe;   // some layout leaves a block of the group free
    std::vector<std::uint8_t> feasible;  // [m]
    std::int32_t blocks = 0;
};

namespace {

// The pieces of the frontier, walked breadth first from each number not yet in one: the order
// only needs to keep neighbours close, which is the order the search then takes the groups
// in. `indexInPiece` receives each constraint's place in its piece's list.
std::vector<FrontierPiece> joinIntoPieces(const Frontier& frontier, std::size_t cellCount,
                                          std::vector<std::int32_t>& indexInPiece) {
    const std::vector<Constraint>& constraints = frontier.constraints;
    std::vector<std::int32_t> pieceOf(constraints.size(), -1);
    indexInPiece.assign(constraints.size(), 0);
    std::vector<std::uint8_t> grouped(cellCount, 0);
    std::vector<FrontierPiece> pieces;
    for (std::size_t start = 0; start < constraints.size(); ++start) {
        if (pieceOf[start] >= 0) {
            continue;
        }
        FrontierPiece piece;
        const auto id = static_cast<std::int32_t>(pieces.size());
        std::vector<std::int32_t> queue{static_cast<std::int32_t>(start)};
        pieceOf[start] = id;
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const std::int32_t c = queue[next];
            indexInPiece[at(c)] = static_cast<std::int32_t>(piece.constraints.size());
            piece.constraints.push_back(c);
            for (const std::int32_t cell : constraints[at(c)].cells) {
                const SmallList& signature = frontier.numbersAround(cell);
                for (const std::int32_t other : signature) {
                    if (pieceOf[at(other)] < 0) {
                        pieceOf[at(other)] = id;
                        queue.push_back(other);
                    }
                }
                if (grouped[at(cell)] != 0) {
                    continue;
                }
                grouped[at(cell)] = 1;
                // Pieces have few groups, so a look through them beats any index.
                const auto found =
                    std::find_if(piece.groupConstraints.begin(), piece.groupConstraints.end(),
                                 [&signature](const SmallList* g) { return *g == signature; });
                if (found == piece.groupConstraints.end()) {
                    piece.groups.emplace_back().push(cell);
                    piece.groupConstraints.push_back(&signature);
                } else {
                    piece.groups[static_cast<std::size_t>(found - piece.groupConstraints.begin())]
                        .push(cell);
                }
            }
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// The search over one piece's groups: the mines each group holds (`value`, -1 for not yet
// chosen), and for each of the piece's numbers the mines it still needs and the blocks left
// to hold them.
class PieceSearch {
public:
    PieceSearch(FrontierPiece& piece, const std::vector<Constraint>& constraints,
                const std::vector<std::int32_t>& indexInPiece, std::int32_t minesLeft)
        : piece_(piece),
          minesLeft_(minesLeft),
          size_(piece.groups.size()),
          touches_(piece.groups.size()),  // a block has eight numbers around at most
          need_(piece.constraints.size()),
          room_(piece.constraints.size(), 0),
          value_(piece.groups.size(), -1) {
        for (std::size_t g = 0; g < size_.size(); ++g) {
            size_[g] = piece.groups[g].count;
            piece.blocks += size_[g];
        }
        for (std::size_t i = 0; i < piece.constraints.size(); ++i) {
            need_[i] = constraints[at(piece.constraints[i])].missing;
        }
        for (std::size_t g = 0; g < size_.size(); ++g) {
            for (const std::int32_t c : *piece.groupConstraints[g]) {
                const std::int32_t local = indexInPiece[at(c)];
                touches_[g].push(local);
                room_[at(local)] += size_[g];
            }
        }
        width_ = static_cast<std::size_t>(piece.blocks) + 1;
        piece.weight.assign(width_, 0.0);
        piece.groupMines.assign(size_.size() * width_, 0.0);
        piece.canMine.assign(size_.size() * width_, 0);
        piece.canSafe.assign(size_.size() * width_, 0);
    }

    // Every layout, by backtracking with an explicit stack (its depth grows with the field),
    // each step paid from `budget`. False when the budget ran out.
    bool run(std::int64_t& budget) {
        const std::size_t groupCount = size_.size();
        std::ptrdiff_t depth = 0;
        while (depth >= 0) {
            const auto g = static_cast<std::size_t>(depth);
            if (value_[g] >= 0) {
                apply(g, value_[g], -1);
            }
            ++value_[g];
            if (value_[g] > size_[g]) {
                value_[g] = -1;
                --depth;
                continue;
            }
            if (--budget < 0) {
                return false;
            }
            apply(g, value_[g], +1);
            if (!fits(g)) {
                continue;
            }
            if (g + 1 < groupCount) {
                ++depth;
                continue;
            }
            recordLayout();
        }
        return true;
    }

private:
    // Puts k mines into group g (sign +1) or takes them out again (sign -1).
    void apply(std::size_t g, std::int32_t k, std::int32_t sign) {
        placed_ += sign * k;
        for (const std::int32_t c : touches_[g]) {
            need_[at(c)] -= sign * k;
            room_[at(c)] -= sign * size_[g];
        }
    }

    // Whether the numbers around group g can still be met, within the mines left.
    [[nodiscard]] bool fits(std::size_t g) const {
        if (placed_ > minesLeft_) {
            return false;
        }
        for (const std::int32_t c : touches_[g]) {
            const std::int32_t n = need_[at(c)];
            if (n < 0 || n > room_[at(c)]) {
                return false;
            }
        }
        return true;
    }

    // A layout of every group that meets every number: its binomial weight, under its total.
    void recordLayout() {
        double w = 1.0;
        for (std::size_t h = 0; h < size_.size(); ++h) {
            w *= chooseOf(size_[h], value_[h]);
        }
        const auto m = static_cast<std::size_t>(placed_);
        piece_.weight[m] += w;
        for (std::size_t h = 0; h < size_.size(); ++h) {
            const std::size_t cell = h * width_ + m;
            piece_.groupMines[cell] += w * value_[h];
            piece_.canMine[cell] |= static_cast<std::uint8_t>(value_[h] > 0);
            piece_.canSafe[cell] |= static_cast<std::uint8_t>(value_[h] < size_[h]);
        }
    }

    FrontierPiece& piece_;
    std::int32_t minesLeft_;
    std::vector<std::int32_t> size_;  // blocks per group
    std::vector<SmallList> touches_;  // per group, its numbers' places in the piece
    std::vector<std::int32_t> need_;
    std::vector<std::int32_t> room_;
    std::vector<std::int32_t> value_;
    std::int32_t placed_ = 0;
    std::size_t width_ = 0;  // the totals the piece can hold: 0 to its blocks
};

// Enumerates the piece within `budget` and sets which totals it can hold: those of some
// layout, or every one when the search did not finish, which only ever takes certainty away
// from the other pieces. True when it finished.
bool enumeratePiece(FrontierPiece& piece, const std::vector<Constraint>& constraints,
                    const std::vector<std::int32_t>& indexInPiece, std::int64_t& budget,
                    std::int32_t minesLeft) {
    PieceSearch search(piece, constraints, indexInPiece, minesLeft);
    const bool ok = search.run(budget);
    const std::size_t width = piece.weight.size();
    piece.feasible.assign(width, 0);
    if (ok) {
        for (std::size_t m = 0; m < width; ++m) {
            piece.feasible[m] = static_cast<std::uint8_t>(piece.weight[m] > 0.0);
        }
    } else {
        std::fill(piece.feasible.begin(), piece.feasible.end(), std::uint8_t{1});
    }
    piece.resolved = ok;
    return ok;
}

// Which totals each piece may hold once every other piece and the interior are counted: a
// total m is possible when the pieces before it hold some s and those after it leave the
// interior between none and all of its blocks.
std::vector<std::vector<std::uint8_t>> possibleTotals(
    const Frontier& frontier, const std::vector<FrontierPiece>& pieces,
    const std::vector<std::vector<std::uint8_t>>& prefix,
    const std::vector<std::vector<std::uint8_t>>& suffix) {
    const std::int32_t minesLeft = frontier.minesLeft;
    const std::int32_t inside = frontier.inside();
    std::vector<std::vector<std::uint8_t>> possible(pieces.size());
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const std::vector<std::uint8_t>& before = prefix[p];
        const std::vector<std::uint8_t>& after = suffix[p + 1];
        std::vector<std::int32_t> afterCount(after.size() + 1, 0);  // running count of after
        for (std::size_t i = 0; i < after.size(); ++i) {
            afterCount[i + 1] = afterCount[i] + after[i];
        }
        auto afterAny = [&](std::int32_t lo, std::int32_t hi) {
            lo = std::max(lo, 0);
            hi = std::min(hi, static_cast<std::int32_t>(after.size()) - 1);
            return lo <= hi && afterCount[static_cast<std::size_t>(hi) + 1] -
                                       afterCount[static_cast<std::size_t>(lo)] >
                                   0;
        };
        const FrontierPiece& piece = pieces[p];
        possible[p].assign(piece.feasible.size(), 0);
        for (std::size_t m = 0; m < piece.feasible.size(); ++m) {
            if (piece.feasible[m] == 0) {
                continue;
            }
            for (std::size_t s = 0; s < before.size() && possible[p][m] == 0; ++s) {
                if (before[s] != 0) {
                    const auto used = static_cast<std::int32_t>(m + s);
                    possible[p][m] = static_cast<std::uint8_t>(
                        afterAny(minesLeft - inside - used, minesLeft - used));
                }
            }
        }
    }
    return possible;
}

}  // namespace

bool Deduction::applyExactReasoning(std::int64_t budget, std::vector<double>* probabilities) {
    const Frontier frontier = gatherFrontier();
    std::vector<std::int32_t> indexInPiece;
    std::vector<FrontierPiece> pieces = joinIntoPieces(frontier, shown_.size(), indexInPiece);
    for (FrontierPiece& piece : pieces) {
        // Each piece has the whole budget, so that one piece too large to search does not
        // keep the others from being settled.
        std::int64_t pieceBudget = budget;
        if (!enumeratePiece(piece, frontier.constraints, indexInPiece, pieceBudget,
                            frontier.minesLeft)) {
            complete_ = false;
        }
    }
    const std::optional<bool> progress = proveThroughMineCount(frontier, pieces);
    if (!progress) {
        contradictory_ = true;
        return false;
    }
    if (probabilities != nullptr) {
        fillChances(frontier, pieces, *probabilities);
    }
    return *progress;
}

Deduction::PieceProofs Deduction::proveWithinPieces(std::int64_t budget) const {
    const Frontier frontier = gatherFrontier();
    std::vector<std::int32_t> indexInPiece;
    std::vector<FrontierPiece> pieces = joinIntoPieces(frontier, shown_.size(), indexInPiece);
    PieceProofs proofs;
    proofs.verdict.assign(static_cast<std::size_t>(blocks()), Undecided);
    proofs.pieceOf.assign(static_cast<std::size_t>(blocks()), -1);
    proofs.numbers.resize(pieces.size());
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        FrontierPiece& piece = pieces[p];
        for (const std::int32_t c : piece.constraints) {
            proofs.numbers[p].push_back(blockOf(frontier.constraints[at(c)].number));
        }
        std::sort(proofs.numbers[p].begin(), proofs.numbers[p].end());
        // With no cap from the mine count, any total the piece's blocks can hold is allowed.
        std::int64_t pieceBudget = budget;
        const bool resolved = enumeratePiece(piece, frontier.constraints, indexInPiece, pieceBudget,
                                             std::numeric_limits<std::int32_t>::max());
        const std::size_t width = piece.feasible.size();
        for (std::size_t g = 0; g < piece.groups.size(); ++g) {
            bool canMine = false;
            bool canSafe = false;
            for (std::size_t m = 0; m < width; ++m) {
                canMine |= piece.canMine[g * width + m] != 0;
                canSafe |= piece.canSafe[g * width + m] != 0;
            }
            for (const std::int32_t cell : piece.groups[g]) {
                const auto b = static_cast<std::size_t>(blockOf(cell));
                proofs.pieceOf[b] = static_cast<std::int32_t>(p);
                if (resolved && canMine != canSafe) {
                    proofs.verdict[b] = canMine ? ProvenMine : ProvenSafe;
                }
            }
        }
    }
    return proofs;
}

Frontier Deduction::gatherFrontier() const {
    Frontier frontier;
    frontier.slotOf.assign(shown_.size(), -1);
    for (std::int32_t b = 0; b < cells(); ++b) {
        if (shown_[idx(b)] < 0 || undecidedNear_[idx(b)] == 0) {
            continue;
        }
        Constraint c;
        c.number = b;
        c.cells.count = undecidedAround(b, c.cells.items.data(), c.missing);
        if (c.cells.count == 0) {
            continue;
        }
        for (const std::int32_t cell : c.cells) {
            std::int32_t& slot = frontier.slotOf[idx(cell)];
            if (slot < 0) {
                slot = static_cast<std::int32_t>(frontier.constraintsOf.size());
                frontier.constraintsOf.emplace_back();
            }
            frontier.constraintsOf[at(slot)].push(
                static_cast<std::int32_t>(frontier.constraints.size()));
        }
        frontier.constraints.push_back(c);
    }
    for (std::int32_t b = 0; b < cells(); ++b) {
        if (!isOpenCell(b) && mark_[idx(b)] == Undecided && frontier.slotOf[idx(b)] < 0) {
            frontier.interior.push_back(b);
        }
    }
    frontier.minesLeft = mines_ - provenMines_;
    return frontier;
}

std::optional<bool> Deduction::proveThroughMineCount(const Frontier& frontier,
                                                     const std::vector<FrontierPiece>& pieces) {
    const std::size_t pieceCount = pieces.size();
    const std::int32_t minesLeft = frontier.minesLeft;
    const std::int32_t inside = frontier.inside();
    std::vector<std::vector<std::uint8_t>> prefix(pieceCount + 1);
    std::vector<std::vector<std::uint8_t>> suffix(pieceCount + 1);
    prefix[0] = {1};
    suffix[pieceCount] = {1};
    for (std::size_t i = 0; i < pieceCount; ++i) {
        prefix[i + 1] = combine(prefix[i], pieces[i].feasible);
    }
    for (std::size_t i = pieceCount; i-- > 0;) {
        suffix[i] = combine(pieces[i].feasible, suffix[i + 1]);
    }

    // The interior: proven when the mines it can be left are always none, or always all.
    bool progress = false;
    bool anyLayout = false;
    bool interiorCanMine = false;
    bool interiorCanSafe = false;
    const std::vector<std::uint8_t>& all = prefix[pieceCount];
    for (std::size_t t = 0; t < all.size(); ++t) {
        if (all[t] != 0 && frontier.totalFits(static_cast<std::int32_t>(t))) {
            anyLayout = true;
            interiorCanMine |= minesLeft - static_cast<std::int32_t>(t) > 0;
            interiorCanSafe |= minesLeft - static_cast<std::int32_t>(t) < inside;
        }
    }
    if (!anyLayout) {
        return std::nullopt;
    }
    if (inside > 0 && (!interiorCanMine || !interiorCanSafe)) {
        for (const std::int32_t b : frontier.interior) {
            interiorCanMine ? proveMineCell(idx(b)) : proveSafeCell(idx(b));
        }
        progress = true;
    }

    // Each group: proven when no total left to its piece lets it differ.
    const std::vector<std::vector<std::uint8_t>> possible =
        possibleTotals(frontier, pieces, prefix, suffix);
    for (std::size_t p = 0; p < pieceCount; ++p) {
        const FrontierPiece& piece = pieces[p];
        if (!piece.resolved) {
            continue;
        }
        const std::size_t width = possible[p].size();
        for (std::size_t g = 0; g < piece.groups.size(); ++g) {
            bool canMine = false;
            bool canSafe = false;
            for (std::size_t m = 0; m < width; ++m) {
                if (possible[p][m] != 0) {
                    canMine |= piece.canMine[g * width + m] != 0;
                    canSafe |= piece.canSafe[g * width + m] != 0;
                }
            }
            if (!canMine || !canSafe) {
                for (const std::int32_t b : piece.groups[g]) {
                    canMine ? proveMineCell(idx(b)) : proveSafeCell(idx(b));
                }
                progress = true;
            }
        }
    }
    return progress;
}

void Deduction::fillChances(const Frontier& frontier, const std::vector<FrontierPiece>& pieces,
                            std::vector<double>& chance) const {
    const std::size_t pieceCount = pieces.size();
    const std::int32_t minesLeft = frontier.minesLeft;
    const std::int32_t inside = frontier.inside();
    // A piece the search could not finish is counted as if its numbers did not bind it (an
    // estimate, flagged by complete()).
    std::vector<ScaledWeights> weights(pieceCount);
    for (std::size_t p = 0; p < pieceCount; ++p) {
        const FrontierPiece& piece = pieces[p];
        weights[p].value.assign(piece.feasible.size(), 0.0);
        for (std::size_t m = 0; m < piece.feasible.size(); ++m) {
            weights[p].value[m] =
                piece.resolved ? piece.weight[m]
                               : std::exp(logBinomial(piece.blocks, static_cast<std::int32_t>(m)) -
                                          logBinomial(piece.blocks, piece.blocks / 2));
        }
    }
    std::vector<ScaledWeights> before(pieceCount + 1);
    std::vector<ScaledWeights> after(pieceCount + 1);
    for (std::size_t i = 0; i < pieceCount; ++i) {
        before[i + 1] = combine(before[i], weights[i]);
    }
    for (std::size_t i = pieceCount; i-- > 0;) {
        after[i] = combine(weights[i], after[i + 1]);
    }
    // log of the weight of every layout with `used` mines on the frontier pieces counted.
    auto interiorLog = [&](std::int32_t used) { return logBinomial(inside, minesLeft - used); };
    std::vector<double> terms;
    const ScaledWeights& all = before[pieceCount];
    for (std::size_t t = 0; t < all.value.size(); ++t) {
        terms.push_back(all.logAt(t) + interiorLog(static_cast<std::int32_t>(t)));
    }
    const double logTotal = logSumExp(terms);

    chance.assign(static_cast<std::size_t>(blocks()), 0.0);
    for (std::int32_t b = 0; b < blocks(); ++b) {
        if (!isOpen(b) && mark(b) == ProvenMine) {
            chance[idx(b)] = 1.0;
        }
    }
    if (inside > 0) {
        terms.clear();
        for (std::size_t t = 0; t < all.value.size(); ++t) {
            const std::int32_t left = minesLeft - static_cast<std::int32_t>(t);
            if (left > 0) {
                terms.push_back(all.logAt(t) + interiorLog(static_cast<std::int32_t>(t)) +
                                std::log(static_cast<double>(left) / inside));
            }
        }
        const double p = std::exp(logSumExp(terms) - logTotal);
        for (const std::int32_t b : frontier.interior) {
            if (mark_[idx(b)] == Undecided) {
                chance[idx(blockOf(b))] = p;
            }
        }
    }
    for (std::size_t p = 0; p < pieceCount; ++p) {
        const ScaledWeights others = combine(before[p], after[p + 1]);
        const FrontierPiece& piece = pieces[p];
        // log weight of the rest of the field for each count m of this piece.
        std::vector<double> rest(piece.feasible.size());
        for (std::size_t m = 0; m < rest.size(); ++m) {
            terms.clear();
            for (std::size_t s = 0; s < others.value.size(); ++s) {
                terms.push_back(others.logAt(s) + interiorLog(static_cast<std::int32_t>(m + s)));
            }
            rest[m] = logSumExp(terms);
        }
        for (std::size_t g = 0; g < piece.groups.size(); ++g) {
            double sum = 0.0;
            const auto groupSize = static_cast<double>(piece.groups[g].count);
            for (std::size_t m = 0; m < rest.size(); ++m) {
                const double mines = piece.resolved ? piece.groupMines[g * rest.size() + m]
                                                    : weights[p].value[m] * static_cast<double>(m) /
                                                          piece.blocks * groupSize;
                if (mines > 0.0 && !std::isinf(rest[m])) {
                    sum += std::exp(std::log(mines) + rest[m] - logTotal);
                }
            }
            for (const std::int32_t b : piece.groups[g]) {
                if (mark_[idx(b)] == Undecided) {
                    chance[idx(blockOf(b))] = std::clamp(sum / groupSize, 0.0, 1.0);
                }
            }
        }
    }
}

}  // namespace veltrane

/*
 * Works out which covered blocks of a minefield must be mines or must be free, and the chance of a
 * mine in the rest. The field lies in a grid with a frame of off-field cells, and marks, shown
 * numbers and per-cell counters are kept for each cell of that grid. Opening or proving a cell
 * updates the counters around it and queues the opened numbers it touches; applyLocalRules empties
 * those queues with a rule for one number and a rule for two. applyExactReasoning searches the
 * layouts the numbers allow, for what the local rules miss and for the chances. Its proofs go
 * through the same two functions, so they queue work for the next applyLocalRules and free blocks
 * for openProvenSafe.
 */
#include "Deduction.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

namespace veltrane {

// Two indexes are in use: a block counts the field's own squares row by row, a cell counts the
// framed grid, and cellOf and blockOf convert between them. The frame cells stay Covered and
// OffField, so the rules can read past the edge without a bounds test and find neither a number
// nor an undecided block there.
Deduction::Deduction(std::int32_t width, std::int32_t height, std::int32_t mines)
    : width_(width),
      height_(height),
      stride_(width + 2 * Frame),
      mines_(mines),
      shown_(static_cast<std::size_t>(width + 2 * Frame) *
                 static_cast<std::size_t>(height + 2 * Frame),
             SolverPosition::Covered),
      mark_(shown_.size(), OffField),
      undecidedNear_(shown_.size(), 0),
      minesNear_(shown_.size(), 0),
      dirty_(shown_.size(), 0),
      pairDirty_(shown_.size(), 0) {
    // The eight neighbours as offsets in the framed grid; one row down is stride_ cells on, not
    // width_.
    std::int32_t k = 0;
    for (std::int32_t dy = -1; dy <= 1; ++dy) {
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) {
                neighbourOffset_[k++] = dy * stride_ + dx;
            }
        }
    }
    // The blocks are marked before their neighbours are counted, because the count tells field
    // from frame by the marks. A corner block gets 3, an edge block 5, an inner one 8 (on a field
    // at least two blocks wide and high).
    for (std::int32_t b = 0; b < blocks(); ++b) {
        mark_[cellOf(b)] = Undecided;
    }
    for (std::int32_t b = 0; b < blocks(); ++b) {
        std::int8_t around = 0;
        forNeighbours(static_cast<std::int32_t>(cellOf(b)), [&around, this](std::int32_t n) {
            around = static_cast<std::int8_t>(around + (mark_[idx(n)] != OffField ? 1 : 0));
        });
        undecidedNear_[cellOf(b)] = around;
    }
}

template <typename Visit>
void Deduction::forNeighbours(std::int32_t cell, Visit visit) const {
    // No bounds test: the cell must belong to the field, where the frame supplies the missing
    // neighbours. Visitors are therefore handed frame cells too.
    for (const std::int32_t offset : neighbourOffset_) {
        visit(cell + offset);
    }
}

// Keeps undecidedNear_ equal to the number of Undecided neighbours of a field cell. It has to run
// exactly once for a cell, when its mark stops being Undecided; a second run would make the
// numbers around it count too few.
void Deduction::leaveUndecided(std::int32_t cell) {
    forNeighbours(cell, [this](std::int32_t n) { --undecidedNear_[idx(n)]; });
}

// Queues the opened numbers around a changed cell, since only their sums can have changed. The
// dirty_ flag keeps a number from being queued twice and is cleared when applyLocalRules takes it
// out.
void Deduction::markDirtyAround(std::int32_t cell) {
    forNeighbours(cell, [this](std::int32_t n) {
        if (shown_[idx(n)] >= 0 && dirty_[idx(n)] == 0) {
            dirty_[idx(n)] = 1;
            work_.push_back(n);
        }
    });
}

void Deduction::revealCell(std::size_t cell, std::int8_t number) {
    const auto c = static_cast<std::int32_t>(cell);
    shown_[cell] = number;
    // Opening a block that was proven a mine means the numbers and the proofs disagree, and this
    // is remembered in contradictory_.
    if (mark_[cell] == ProvenMine) {
        contradictory_ = true;
    }
    // A block already proven has left the counters of its neighbours before; only one still
    // undecided is taken out here.
    if (mark_[cell] == Undecided) {
        leaveUndecided(c);
    }
    mark_[cell] = ProvenSafe;
    // The new number is itself something to reason from, besides the numbers around it that lose
    // an undecided neighbour.
    if (number >= 0 && dirty_[cell] == 0) {
        dirty_[cell] = 1;
        work_.push_back(c);
    }
    markDirtyAround(c);
}

void Deduction::proveSafeCell(std::size_t cell) {
    // Cells that are decided, opened or in the frame are passed over, so callers can hand in the
    // whole neighbourhood of a zero, and the same cell repeatedly, without counting it twice.
    if (mark_[cell] != Undecided || shown_[cell] >= 0) {
        return;
    }
    const auto c = static_cast<std::int32_t>(cell);
    mark_[cell] = ProvenSafe;
    leaveUndecided(c);
    // The block is only known to be free; its number comes when openProvenSafe takes it from this
    // queue.
    safeQueue_.push_back(c);
    markDirtyAround(c);
}

void Deduction::proveMineCell(std::size_t cell) {
    if (mark_[cell] != Undecided || shown_[cell] >= 0) {
        return;
    }
    const auto c = static_cast<std::int32_t>(cell);
    mark_[cell] = ProvenMine;
    ++provenMines_;
    leaveUndecided(c);
    // Together with the drop in undecidedNear_ this moves the block from unknown to known for the
    // numbers around: a 2 with three undecided neighbours becomes a 2 with one known mine and two
    // undecided.
    forNeighbours(c, [this](std::int32_t n) { ++minesNear_[idx(n)]; });
    markDirtyAround(c);
}

void Deduction::coveredBesideOpened(std::vector<std::int32_t>& undecided,
                                    std::vector<std::int32_t>& provenMines) const {
    // Both lists are emptied first and then filled with block numbers, not cells, in ascending
    // order. Blocks proven free are in neither list, and neither are covered blocks without an
    // opened number beside them.
    undecided.clear();
    provenMines.clear();
    for (std::int32_t b = 0; b < blocks(); ++b) {
        const auto cell = static_cast<std::int32_t>(cellOf(b));
        const std::uint8_t verdict = mark_[idx(cell)];
        if (shown_[idx(cell)] >= 0 || verdict == ProvenSafe) {
            continue;
        }
        bool besideOpened = false;
        forNeighbours(cell, [&](std::int32_t n) { besideOpened |= shown_[idx(n)] >= 0; });
        if (besideOpened) {
            (verdict == Undecided ? undecided : provenMines).push_back(b);
        }
    }
}

std::int32_t Deduction::openProvenSafe(const std::vector<std::int8_t>& numbers) {
    std::int32_t opened = 0;
    // Walks by index because the queue grows during the loop: a zero proves its neighbours free
    // and they are appended here, which opens a whole empty area in one call. `numbers` is indexed
    // by block and must hold the number of each block that may be reached.
    for (; safeHead_ < safeQueue_.size(); ++safeHead_) {
        const std::int32_t cell = safeQueue_[safeHead_];
        // A queued block may have been opened by revealCell in the meantime; it is neither opened
        // nor counted again.
        if (shown_[idx(cell)] >= 0) {
            continue;
        }
        const std::int8_t number = numbers[static_cast<std::size_t>(blockOf(cell))];
        revealCell(idx(cell), number);
        ++opened;
        if (number == 0) {
            forNeighbours(cell, [this](std::int32_t n) { proveSafeCell(idx(n)); });
        }
    }
    safeQueue_.clear();
    safeHead_ = 0;
    return opened;
}

// Despite its name, `block` is a cell index. `out` must have room for eight cells. `missing`
// becomes the shown number less the proven mines around it, so a 3 beside one proven mine gives 2;
// it turns negative when more mines are proven than the number allows.
std::int32_t Deduction::undecidedAround(std::int32_t block, std::int32_t* out,
                                        std::int32_t& missing) const {
    std::int32_t count = 0;
    // NOLINTNEXTLINE(bugprone-signed-char-misuse): a block's number, not a character
    missing = shown_[idx(block)];
    forNeighbours(block, [&](std::int32_t n) {
        if (shown_[idx(n)] >= 0) {
            return;
        }
        if (mark_[idx(n)] == ProvenMine) {
            --missing;
        } else if (mark_[idx(n)] == Undecided) {
            out[count++] = n;
        }
    });
    return count;
}

bool Deduction::applySingleRule(std::int32_t a) {
    // With nothing undecided around, the number can prove nothing more, but it can still be
    // checked against the mines proven.
    if (undecidedNear_[idx(a)] == 0) {
        if (shown_[idx(a)] != minesNear_[idx(a)]) {
            contradictory_ = true;
        }
        return false;
    }
    // Small signed numbers, not characters.
    // NOLINTBEGIN(bugprone-signed-char-misuse)
    const std::int32_t missing = shown_[idx(a)] - minesNear_[idx(a)];
    // The missing mines must fit in the undecided blocks. None missing makes all of them free, as
    // many missing as there are blocks makes all of them mines: a 3 with one proven mine and two
    // undecided blocks has missing 2 and count 2, so both are mines. Anything in between, such as
    // 1 in 2, decides nothing.
    const std::int32_t count = undecidedNear_[idx(a)];
    // NOLINTEND(bugprone-signed-char-misuse)
    if (missing < 0 || missing > count) {
        contradictory_ = true;
        return false;
    }
    if (missing != 0 && missing != count) {
        return false;
    }
    // The cells are gathered first and proven afterwards; as the count is above zero here,
    // returning true means that at least one block was decided.
    std::int32_t own[8];
    std::int32_t ignored = 0;
    const std::int32_t n = undecidedAround(a, own, ignored);
    for (std::int32_t i = 0; i < n; ++i) {
        missing == 0 ? proveSafeCell(idx(own[i])) : proveMineCell(idx(own[i]));
    }
    return true;
}

// Against every opened number whose covered neighbours can overlap this one's (those
// within two blocks).
namespace {

// The pair rule works on bit masks over the 7 x 7 cells around a number: its neighbours and
// those of any partner within two cells fit there. Bit (dy + 3) * 7 + (dx + 3) is the cell
// at (dx, dy) from the number.
constexpr std::int32_t WindowReach = 3;
constexpr std::int32_t WindowSide = 2 * WindowReach + 1;

// The number's own cell is bit 24 and the window's corners (-3, -3) and (3, 3) are bits 0 and 48,
// so the window takes 49 of the 64 bits.
constexpr std::uint64_t windowBit(std::int32_t dx, std::int32_t dy) {
    return std::uint64_t{1} << ((dy + WindowReach) * WindowSide + dx + WindowReach);
}

// The eight neighbours of the cell at (dx, dy), for |dx|, |dy| <= 2.
constexpr std::uint64_t neighbourMask(std::int32_t dx, std::int32_t dy) {
    // With dx or dy beyond 2 a neighbour would fall outside the window and its bit would land on
    // another cell or off the word.
    std::uint64_t mask = 0;
    for (std::int32_t ny = dy - 1; ny <= dy + 1; ++ny) {
        for (std::int32_t nx = dx - 1; nx <= dx + 1; ++nx) {
            if (nx != dx || ny != dy) {
                mask |= windowBit(nx, ny);
            }
        }
    }
    return mask;
}

}  // namespace

// Compares the number at `a` with each opened number whose neighbourhood shares undecided blocks
// with its own. It returns after the first partner that yields a proof, because the mask and the
// missing counts taken at the start no longer hold then.
bool Deduction::applyPairRule(std::int32_t a) {
    if (undecidedNear_[idx(a)] == 0) {
        return false;
    }
    // Which cells of the window are covered and undecided.
    std::uint64_t undecided = 0;
    // Reads up to three rows away from a cell of the field, so the frame must be at least three
    // cells deep. Frame cells are OffField and leave their bits at zero.
    for (std::int32_t dy = -WindowReach; dy <= WindowReach; ++dy) {
        const std::int32_t row = a + dy * stride_;
        for (std::int32_t dx = -WindowReach; dx <= WindowReach; ++dx) {
            if (mark_[idx(row + dx)] == Undecided) {
                undecided |= windowBit(dx, dy);
            }
        }
    }
    const std::uint64_t ownA = undecided & neighbourMask(0, 0);
    const std::int32_t missingA = shown_[idx(a)] - minesNear_[idx(a)];
    auto prove = [&](std::uint64_t mask, bool mines) {
        // Takes the lowest set bit each round and clears it, then undoes windowBit: bit 30 is row
        // 30 / 7 - 3 = 1 and column 30 % 7 - 3 = -1, the cell below and to the left.
        for (; mask != 0; mask &= mask - 1) {
            const std::int32_t bit = std::countr_zero(mask);
            const std::int32_t cell =
                a + (bit / WindowSide - WindowReach) * stride_ + bit % WindowSide - WindowReach;
            mines ? proveMineCell(idx(cell)) : proveSafeCell(idx(cell));
        }
    };
    for (std::int32_t dy = -2; dy <= 2; ++dy) {
        for (std::int32_t dx = -2; dx <= 2; ++dx) {
            const std::int32_t b = a + dy * stride_ + dx;
            // Covered cells and frame cells hold no number, and a number with no undecided
            // neighbours has nothing to share.
            if (b == a || shown_[idx(b)] < 0 || undecidedNear_[idx(b)] == 0) {
                continue;
            }
            const std::uint64_t ownB = undecided & neighbourMask(dx, dy);
            const auto both = static_cast<std::int32_t>(std::popcount(ownA & ownB));
            if (both == 0) {
                continue;
            }
            const std::uint64_t onlyA = ownA & ~ownB;
            const std::uint64_t onlyB = ownB & ~ownA;
            const auto nOnlyA = static_cast<std::int32_t>(std::popcount(onlyA));
            const auto nOnlyB = static_cast<std::int32_t>(std::popcount(onlyB));
            const std::int32_t missingB = shown_[idx(b)] - minesNear_[idx(b)];
            // The mines in the shared blocks lie between these bounds; each side's own blocks
            // hold the rest of its number.
            const std::int32_t leastShared = std::max({0, missingA - nOnlyA, missingB - nOnlyB});
            // Take a 1 and a 2 side by side along a straight edge, sharing two blocks and with one
            // block each of their own. At least max(0, 1 - 1, 2 - 1) = 1 and at most min(2, 1, 2)
            // = 1 mine is shared. The 1 keeps 1 - 1 = 0 for its own block, which is free; the 2
            // keeps 2 - 1 = 1 for its one block, which is a mine.
            const std::int32_t mostShared = std::min({both, missingA, missingB});
            bool progress = false;
            auto settle = [&](std::uint64_t only, std::int32_t n, std::int32_t missing) {
                // An empty side must not report progress: nothing would have been proven, and
                // applyLocalRules would queue the same number again without end.
                if (n == 0) {
                    return;
                }
                // The side's own blocks hold between missing - mostShared and missing -
                // leastShared mines. If even the upper end is zero they are free; if the lower end
                // fills them they are all mines.
                if (missing - leastShared == 0) {
                    prove(only, false);
                    progress = true;
                } else if (missing - mostShared == n) {
                    prove(only, true);
                    progress = true;
                }
            };
            settle(onlyA, nOnlyA, missingA);
            settle(onlyB, nOnlyB, missingB);
            if (progress) {
                return true;  // the neighbourhoods changed: look again from the work lists
            }
        }
    }
    return false;
}

// Like dirty_ for the single rule, the flag keeps each number in the pair queue at most once.
void Deduction::queueForPairs(std::int32_t block) {
    if (pairDirty_[idx(block)] == 0) {
        pairDirty_[idx(block)] = 1;
        pairWork_.push_back(block);
    }
}

// Runs the cheap single rule until its queue is empty before each look at a pair, as a pair's
// proof queues new work for the single rule. It ends because each success decides at least one
// more block. Returns whether anything was proven.
bool Deduction::applyLocalRules() {
    bool progress = false;
    for (;;) {
        while (!work_.empty()) {
            const std::int32_t block = work_.back();
            work_.pop_back();
            // Cleared before the rule runs, so that a proof made by the rule can queue this number
            // again.
            dirty_[idx(block)] = 0;
            if (applySingleRule(block)) {
                progress = true;
            } else if (undecidedNear_[idx(block)] > 0) {
                queueForPairs(block);
            }
        }
        if (pairWork_.empty()) {
            return progress;
        }
        const std::int32_t block = pairWork_.back();
        pairWork_.pop_back();
        pairDirty_[idx(block)] = 0;
        if (applyPairRule(block)) {
            progress = true;
            // A proof among the partner's own blocks does not touch this number, so
            // markDirtyAround would not bring it back.
            queueForPairs(block);  // its other partners are still to be looked at
        }
    }
}

namespace {

// The log of n choose k, through lgamma so that large fields do not overflow. A k that cannot
// occur gives minus infinity, a weight of zero, which lets callers pass impossible mine counts
// without a test of their own.
double logBinomial(std::int32_t n, std::int32_t k) {
    if (k < 0 || k > n) {
        return -std::numeric_limits<double>::infinity();
    }
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}

// The log of the sum of exp(term), with the largest term factored out: for two terms of 1000 it
// gives 1000 + log 2, where exp(1000) itself would overflow.
double logSumExp(const std::vector<double>& terms) {
    double top = -std::numeric_limits<double>::infinity();
    for (const double t : terms) {
        top = std::max(top, t);
    }
    // No terms, or none but impossible ones: the sum is zero and its log minus infinity. Going on
    // would subtract infinity from infinity.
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
    // Index i stands for i mines and the entry is 1 if that count is possible. {1, 0, 1} (0 or 2
    // mines) with {0, 1} (exactly 1) gives {0, 1, 0, 1}: 1 or 3 mines. The entries stay 0 or 1,
    // which the running counts in applyExactReasoning rely on.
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
    // The default is one way to hold zero mines, so combining with it changes nothing; the first
    // and last entries of the running products start from it.
    std::vector<double> value{1.0};
    double logScale = 0.0;

    // Counts past the end or without weight give minus infinity, which logSumExp treats as
    // nothing.
    [[nodiscard]] double logAt(std::size_t i) const {
        return i < value.size() && value[i] > 0.0 ? std::log(value[i]) + logScale
                                                  : -std::numeric_limits<double>::infinity();
    }
};

ScaledWeights combine(const ScaledWeights& a, const ScaledWeights& b) {
    ScaledWeights out;
    // The weight of a total is the sum over the ways to split it between the two sides, each the
    // product of both weights.
    out.value.assign(a.value.size() + b.value.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.value.size(); ++i) {
        for (std::size_t j = 0; j < b.value.size(); ++j) {
            out.value[i + j] += a.value[i] * b.value[j];
        }
    }
    const double top = *std::max_element(out.value.begin(), out.value.end());
    out.logScale = a.logScale + b.logScale;
    // Divides by the largest value, so it becomes 1, and moves the factor into logScale. If all
    // weights are zero there is nothing to scale, and log(0) is avoided.
    if (top > 0.0) {
        for (double& v : out.value) {
            v /= top;
        }
        out.logScale += std::log(top);
    }
    return out;
}

// One connected piece of the frontier: the covered blocks that its numbers touch, grouped by
// which of those numbers touch them (blocks of a group are interchangeable, so only how many
// mines a group holds is searched).
// The numbers of a block's neighbourhood, or the neighbours of a number: at most eight.
struct SmallList {
    std::array<std::int32_t, 8> items{};
    std::int32_t count = 0;

    [[nodiscard]] const std::int32_t* begin() const { return items.data(); }
    [[nodiscard]] const std::int32_t* end() const { return items.data() + count; }
    void push(std::int32_t item) { items[static_cast<std::size_t>(count++)] = item; }
    // Compares in order, not as sets. The lists of numbers around a cell are filled in ascending
    // constraint order, so cells touched by the same numbers have equal lists.
    friend bool operator==(const SmallList& a, const SmallList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
};

struct Piece {
    std::vector<std::int32_t> constraints;  // indexes into the constraint list
    std::vector<SmallList> groups;          // a group lies around one number: eight blocks at most
    // These point into the constraintsOf list of applyExactReasoning, which must not grow once the
    // pieces are being built.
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

// An opened number reduced to what is still open: `missing` mines lie among `cells`, its undecided
// neighbours.
struct Constraint {
    std::int32_t missing = 0;
    SmallList cells;
};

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

// Every layout of the piece, found by backtracking over its groups in an order that
// completes numbers early. The stack is explicit: its depth grows with the field.
bool enumeratePiece(Piece& piece, const std::vector<Constraint>& constraints,
                    const std::vector<std::int32_t>& indexInPiece, std::int64_t& budget,
                    std::int32_t minesLeft) {
    // A piece must have at least one group and is passed here once, as its block count is added up
    // from zero. On running out of budget the function returns false and leaves the tables partly
    // filled; `resolved` then tells readers not to use them.
    const std::size_t groupCount = piece.groups.size();
    std::vector<std::int32_t> size(groupCount);
    for (std::size_t g = 0; g < groupCount; ++g) {
        size[g] = piece.groups[g].count;
        piece.blocks += size[g];
    }
    std::vector<std::int32_t> need(piece.constraints.size());
    // need holds the mines a number still lacks and room the blocks around it in groups not yet
    // given a count. 0 <= need <= room must hold throughout; once a number's last group is set its
    // room is 0, so its need must be 0 too and the number is met exactly.
    std::vector<std::int32_t> room(piece.constraints.size(), 0);
    for (std::size_t i = 0; i < piece.constraints.size(); ++i) {
        need[i] = constraints[static_cast<std::size_t>(piece.constraints[i])].missing;
    }
    std::vector<SmallList> touches(groupCount);  // a block has eight numbers around at most
    for (std::size_t g = 0; g < groupCount; ++g) {
        for (const std::int32_t c : *piece.groupConstraints[g]) {
            const std::int32_t local = indexInPiece[static_cast<std::size_t>(c)];
            touches[g].push(local);
            room[static_cast<std::size_t>(local)] += size[g];
        }
    }
    const auto width = static_cast<std::size_t>(piece.blocks) + 1;
    piece.weight.assign(width, 0.0);
    piece.groupMines.assign(groupCount * width, 0.0);
    piece.canMine.assign(groupCount * width, 0);
    piece.canSafe.assign(groupCount * width, 0);

    // The mine count tried for each group, -1 where none is in force. This array and `depth` are
    // the whole stack.
    std::vector<std::int32_t> value(groupCount, -1);
    auto chooseOf = [](std::int32_t n, std::int32_t k) {
        if (n <= 8) {
            return SmallBinomials[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
        }
        return std::exp(logBinomial(n, k));
    };

    std::int32_t placed = 0;
    bool ok = true;
    auto apply = [&](std::size_t g, std::int32_t k, std::int32_t sign) {
        placed += sign * k;
        for (const std::int32_t c : touches[g]) {
            need[static_cast<std::size_t>(c)] -= sign * k;
            room[static_cast<std::size_t>(c)] -= sign * size[g];
        }
    };
    auto fits = [&](std::size_t g) {
        if (placed > minesLeft) {
            return false;
        }
        // Only the numbers touching this group were changed by it, so the others need no new
        // check.
        for (const std::int32_t c : touches[g]) {
            const std::int32_t n = need[static_cast<std::size_t>(c)];
            if (n < 0 || n > room[static_cast<std::size_t>(c)]) {
                return false;
            }
        }
        return true;
    };

    std::ptrdiff_t depth = 0;
    while (depth >= 0) {
        const auto g = static_cast<std::size_t>(depth);
        // Takes back the previous try of this group before the next one, whether that try failed
        // to fit or led to deeper groups that are now exhausted.
        if (value[g] >= 0) {
            apply(g, value[g], -1);
        }
        ++value[g];
        if (value[g] > size[g]) {
            value[g] = -1;
            --depth;
            continue;
        }
        // The budget counts the values tried, not the layouts found.
        if (--budget < 0) {
            ok = false;
            break;
        }
        apply(g, value[g], +1);
        if (!fits(g)) {
            continue;
        }
        if (g + 1 < groupCount) {
            ++depth;
            continue;
        }
        // All groups are set and all numbers met. The mines of a group can lie on its blocks in
        // any arrangement, so groups of 2 and 3 blocks holding 1 and 2 mines stand for 2 * 3 = 6
        // layouts.
        double w = 1.0;
        for (std::size_t h = 0; h < groupCount; ++h) {
            w *= chooseOf(size[h], value[h]);
        }
        const auto m = static_cast<std::size_t>(placed);
        piece.weight[m] += w;
        for (std::size_t h = 0; h < groupCount; ++h) {
            const std::size_t at = h * width + m;
            piece.groupMines[at] += w * value[h];
            piece.canMine[at] |= static_cast<std::uint8_t>(value[h] > 0);
            piece.canSafe[at] |= static_cast<std::uint8_t>(value[h] < size[h]);
        }
    }
    piece.feasible.assign(width, 0);
    if (ok) {
        for (std::size_t m = 0; m < width; ++m) {
            piece.feasible[m] = static_cast<std::uint8_t>(piece.weight[m] > 0.0);
        }
    } else {
        // Nothing is known of it: any count it could hold stays possible, which only ever
        // takes certainty away from the other pieces.
        std::fill(piece.feasible.begin(), piece.feasible.end(), std::uint8_t{1});
    }
    piece.resolved = ok;
    return ok;
}

}  // namespace

// Proves what holds in all layouts that agree with the numbers and the mine total, and fills in
// the chances if `probabilities` is not null. `budget` limits the search of one piece. Returns
// whether a proof was made; if no layout agrees it sets contradictory_ and returns false, leaving
// the chances untouched.
bool Deduction::applyExactReasoning(std::int64_t budget, std::vector<double>* probabilities) {
    const auto blockCount = static_cast<std::size_t>(blocks());
    // The numbers with undecided neighbours, and the cells they touch.
    std::vector<Constraint> constraints;
    // For each covered cell a number touches, the slot of its list of those numbers.
    std::vector<std::int32_t> slotOf(shown_.size(), -1);
    std::vector<SmallList> constraintsOf;
    for (std::int32_t b = 0; b < cells(); ++b) {
        if (shown_[idx(b)] < 0 || undecidedNear_[idx(b)] == 0) {
            continue;
        }
        Constraint c;
        c.cells.count = undecidedAround(b, c.cells.items.data(), c.missing);
        if (c.cells.count == 0) {
            continue;
        }
        for (const std::int32_t cell : c.cells) {
            std::int32_t& slot = slotOf[idx(cell)];
            if (slot < 0) {
                slot = static_cast<std::int32_t>(constraintsOf.size());
                constraintsOf.emplace_back();
            }
            // The constraint is appended only after its cells are linked, so the current size is
            // the index it will get.
            constraintsOf[static_cast<std::size_t>(slot)].push(
                static_cast<std::int32_t>(constraints.size()));
        }
        constraints.push_back(c);
    }
    auto numbersAround = [&](std::int32_t cell) -> const SmallList& {
        return constraintsOf[static_cast<std::size_t>(slotOf[idx(cell)])];
    };
    // Undecided blocks no number touches. Nothing tells them apart, so only how many mines they
    // hold together matters.
    std::vector<std::int32_t> interior;
    for (std::int32_t b = 0; b < cells(); ++b) {
        if (!isOpenCell(b) && mark_[idx(b)] == Undecided && slotOf[idx(b)] < 0) {
            interior.push_back(b);
        }
    }
    // These two stay as they were before the proofs made below, and so do the lists of interior
    // and piece cells; the counting stays consistent as long as all of them describe the same
    // moment.
    const std::int32_t minesLeft = mines_ - provenMines_;
    const auto inside = static_cast<std::int32_t>(interior.size());

    // Pieces: numbers joined through shared blocks.
    std::vector<std::int32_t> pieceOf(constraints.size(), -1);
    std::vector<std::int32_t> indexInPiece(constraints.size(), 0);
    std::vector<std::uint8_t> grouped(shown_.size(), 0);
    std::vector<Piece> pieces;
    for (std::size_t start = 0; start < constraints.size(); ++start) {
        if (pieceOf[start] >= 0) {
            continue;
        }
        Piece piece;
        const auto id = static_cast<std::int32_t>(pieces.size());
        // Breadth first: the order only needs to keep neighbours close.
        std::vector<std::int32_t> queue{static_cast<std::int32_t>(start)};
        pieceOf[start] = id;
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const std::int32_t c = queue[next];
            indexInPiece[static_cast<std::size_t>(c)] =
                static_cast<std::int32_t>(piece.constraints.size());
            piece.constraints.push_back(c);
            for (const std::int32_t cell : constraints[static_cast<std::size_t>(c)].cells) {
                // Two numbers that touch the same undecided cell constrain each other, so they
                // join one piece; numbers without such a link can be searched apart.
                const SmallList& signature = numbersAround(cell);
                for (const std::int32_t other : signature) {
                    if (pieceOf[static_cast<std::size_t>(other)] < 0) {
                        pieceOf[static_cast<std::size_t>(other)] = id;
                        queue.push_back(other);
                    }
                }
                // A cell is reached from each number it touches but must enter a group once.
                if (grouped[idx(cell)] != 0) {
                    continue;
                }
                grouped[idx(cell)] = 1;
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
    for (Piece& piece : pieces) {
        // Each piece has the whole budget, so that one piece too large to search does not
        // keep the others from being settled.
        std::int64_t pieceBudget = budget;
        if (!enumeratePiece(piece, constraints, indexInPiece, pieceBudget, minesLeft)) {
            complete_ = false;
        }
    }

    // Which counts each piece may hold once every other piece and the interior are counted.
    const std::size_t pieceCount = pieces.size();
    // prefix[i] holds the counts possible for the pieces before i, suffix[i] those from i on. The
    // rest of the frontier for piece p is then prefix[p] with suffix[p + 1], without combining all
    // other pieces anew for each.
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
    // The interior has to take what the frontier leaves, so the remainder must lie between 0 and
    // `inside`.
    auto totalFits = [&](std::int32_t total) {
        return total <= minesLeft && minesLeft - total <= inside;
    };
    bool progress = false;
    bool anyLayout = false;
    {
        const std::vector<std::uint8_t>& all = prefix[pieceCount];
        bool interiorCanMine = false;
        bool interiorCanSafe = false;
        for (std::size_t t = 0; t < all.size(); ++t) {
            if (all[t] != 0 && totalFits(static_cast<std::int32_t>(t))) {
                anyLayout = true;
                interiorCanMine |= minesLeft - static_cast<std::int32_t>(t) > 0;
                interiorCanSafe |= minesLeft - static_cast<std::int32_t>(t) < inside;
            }
        }
        if (!anyLayout) {
            contradictory_ = true;
            return false;
        }
        // With 3 mines left and a frontier that must hold all 3, each interior block is free; if
        // the remainder fills the interior in every fitting total, each is a mine.
        if (inside > 0 && (!interiorCanMine || !interiorCanSafe)) {
            for (const std::int32_t b : interior) {
                interiorCanMine ? proveMineCell(idx(b)) : proveSafeCell(idx(b));
            }
            progress = true;
        }
    }
    std::vector<std::vector<std::uint8_t>> possible(pieceCount);
    for (std::size_t p = 0; p < pieceCount; ++p) {
        const std::vector<std::uint8_t>& before = prefix[p];
        const std::vector<std::uint8_t>& after = suffix[p + 1];
        std::vector<std::int32_t> afterCount(after.size() + 1, 0);  // running count of after
        for (std::size_t i = 0; i < after.size(); ++i) {
            afterCount[i + 1] = afterCount[i] + after[i];
        }
        // Tells from the running counts whether a count between lo and hi is possible for the
        // later pieces, without going through the range.
        auto afterAny = [&](std::int32_t lo, std::int32_t hi) {
            lo = std::max(lo, 0);
            hi = std::min(hi, static_cast<std::int32_t>(after.size()) - 1);
            return lo <= hi && afterCount[static_cast<std::size_t>(hi) + 1] -
                                       afterCount[static_cast<std::size_t>(lo)] >
                                   0;
        };
        Piece& piece = pieces[p];
        possible[p].assign(piece.feasible.size(), 0);
        for (std::size_t m = 0; m < piece.feasible.size(); ++m) {
            if (piece.feasible[m] == 0) {
                continue;
            }
            for (std::size_t s = 0; s < before.size() && possible[p][m] == 0; ++s) {
                if (before[s] != 0) {
                    const auto used = static_cast<std::int32_t>(m + s);
                    // With 10 mines left, 4 interior blocks and 3 mines used by this piece and
                    // those before it, the later pieces must hold 3 to 7.
                    possible[p][m] = static_cast<std::uint8_t>(
                        afterAny(minesLeft - inside - used, minesLeft - used));
                }
            }
        }
        // An unfinished search may have missed layouts, so its tables cannot prove that something
        // never happens.
        if (!piece.resolved) {
            continue;
        }
        for (std::size_t g = 0; g < piece.groups.size(); ++g) {
            bool canMine = false;
            bool canSafe = false;
            for (std::size_t m = 0; m < possible[p].size(); ++m) {
                if (possible[p][m] != 0) {
                    canMine |= piece.canMine[g * possible[p].size() + m] != 0;
                    canSafe |= piece.canSafe[g * possible[p].size() + m] != 0;
                }
            }
            // A layout is known to exist, so at least one of the two is true. If no fitting layout
            // puts a mine in the group its blocks are free, and if none leaves a block free they
            // are all mines.
            if (!canMine || !canSafe) {
                for (const std::int32_t b : piece.groups[g]) {
                    canMine ? proveMineCell(idx(b)) : proveSafeCell(idx(b));
                }
                progress = true;
            }
        }
    }

    if (probabilities == nullptr) {
        return progress;
    }
    // The chances: every layout that fits is equally likely. A piece the search could not
    // finish is counted as if its numbers did not bind it (an estimate, flagged by complete()).
    std::vector<ScaledWeights> weights(pieceCount);
    for (std::size_t p = 0; p < pieceCount; ++p) {
        const Piece& piece = pieces[p];
        weights[p].value.assign(piece.feasible.size(), 0.0);
        for (std::size_t m = 0; m < piece.feasible.size(); ++m) {
            // For an unresolved piece, m mines weigh as many ways as there are to place them
            // freely. Dividing by the middle binomial, the largest, keeps the values at 1 or
            // below.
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
    std::vector<double>& chance = *probabilities;
    // Indexed by block, while the marks and cell lists use cells, hence blockOf below. Opened and
    // proven free blocks keep 0, and proven mines get 1.
    chance.assign(blockCount, 0.0);
    for (std::int32_t b = 0; b < blocks(); ++b) {
        if (!isOpen(b) && mark(b) == ProvenMine) {
            chance[idx(b)] = 1.0;
        }
    }
    if (inside > 0) {
        terms.clear();
        for (std::size_t t = 0; t < all.value.size(); ++t) {
            const std::int32_t left = minesLeft - static_cast<std::int32_t>(t);
            // Each total adds its weight times the share of mined interior blocks: 2 mines left in
            // 10 blocks add 0.2 of it. With none left the share is 0 and its log is skipped.
            if (left > 0) {
                terms.push_back(all.logAt(t) + interiorLog(static_cast<std::int32_t>(t)) +
                                std::log(static_cast<double>(left) / inside));
            }
        }
        const double p = std::exp(logSumExp(terms) - logTotal);
        for (const std::int32_t b : interior) {
            // Blocks proven earlier in this call are still in the list and keep their 0 or 1.
            if (mark_[idx(b)] == Undecided) {
                chance[idx(blockOf(b))] = p;
            }
        }
    }
    for (std::size_t p = 0; p < pieceCount; ++p) {
        const ScaledWeights others = combine(before[p], after[p + 1]);
        const Piece& piece = pieces[p];
        // log weight of the rest of the field for each count m of this piece.
        std::vector<double> rest(piece.feasible.size());
        for (std::size_t m = 0; m < rest.size(); ++m) {
            terms.clear();
            for (std::size_t s = 0; s < others.value.size(); ++s) {
                terms.push_back(others.logAt(s) + interiorLog(static_cast<std::int32_t>(m + s)));
            }
            // What the other pieces and the interior together weigh when this piece holds m mines.
            // Multiplied by the piece's own weights for m, it gives the weight of complete
            // layouts.
            rest[m] = logSumExp(terms);
        }
        for (std::size_t g = 0; g < piece.groups.size(); ++g) {
            double sum = 0.0;
            const auto groupSize = static_cast<double>(piece.groups[g].count);
            for (std::size_t m = 0; m < rest.size(); ++m) {
                // Mines of the group, weighted by layouts. An unresolved piece is taken to spread
                // its mines evenly: 4 mines over 10 blocks put 2 in a group of 5.
                const double mines = piece.resolved ? piece.groupMines[g * rest.size() + m]
                                                    : weights[p].value[m] * static_cast<double>(m) /
                                                          piece.blocks * groupSize;
                if (mines > 0.0 && !std::isinf(rest[m])) {
                    sum += std::exp(std::log(mines) + rest[m] - logTotal);
                }
            }
            for (const std::int32_t b : piece.groups[g]) {
                if (mark_[idx(b)] == Undecided) {
                    // The sum is the expected number of mines in the group; its blocks are
                    // interchangeable, so each has an equal share. The clamp removes rounding just
                    // outside 0 to 1.
                    chance[idx(blockOf(b))] = std::clamp(sum / groupSize, 0.0, 1.0);
                }
            }
        }
    }
    return progress;
}

}  // namespace veltrane

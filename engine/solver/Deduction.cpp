/*
 * Works out which covered blocks must be safe or mined from the opened numbers, keeping a verdict
 * for each cell and running counts of its undecided neighbours and proven mines. Revealing or
 * proving a cell updates those counts and puts the opened numbers beside it on a work list.
 * applyLocalRules drains that list through the single-number rule and compares pairs of numbers
 * only once it is empty. Blocks proven safe wait in a queue until openProvenSafe reveals their
 * numbers, which refills the work list, so full progress needs the two called in turn.
 */
#include "engine/solver/Deduction.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "engine/rules/FieldGrid.h"

namespace veltrane {

// The later arrays take their size from shown_, so the class must declare shown_ before them:
// members are initialised in declaration order, whatever the order written here.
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
    // The solver's cells carry a frame of off-field cells, so a neighbour is a fixed offset
    // and the inner loops test no edge: the offsets are those of the centre's neighbours on
    // a 3 x 3 field.
    std::size_t k = 0;
    // Neighbour (2, 0) of the centre, for example, becomes the offset 1 - stride_: one row up, one
    // column right.
    for (const auto [x, y] : neighbours(1, 1, 3, 3)) {
        neighbourOffset_.at(k++) = (y - 1) * stride_ + (x - 1);
    }
    for (std::int32_t b = 0; b < blocks(); ++b) {
        mark_[cellOf(b)] = Undecided;
    }
    // Needs a pass of its own, since a block's count also looks at neighbours with higher numbers,
    // which must already be marked. In a field at least two blocks each way a corner starts with
    // 3, an edge block with 5 and an inner block with 8.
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
    for (const std::int32_t offset : neighbourOffset_) {
        visit(cell + offset);
    }
}

// Must run exactly once for a cell, when it stops being Undecided; a second call would leave its
// neighbours' counts too low. Frame cells are decremented too, but the rules read the count of
// opened cells alone.
void Deduction::leaveUndecided(std::int32_t cell) {
    forNeighbours(cell, [this](std::int32_t n) { --undecidedNear_[idx(n)]; });
}

void Deduction::markDirtyAround(std::int32_t cell) {
    forNeighbours(cell, [this](std::int32_t n) {
        // Only an opened number can feed a rule, and the flag keeps a cell from being on the list
        // twice.
        if (shown_[idx(n)] >= 0 && dirty_[idx(n)] == 0) {
            dirty_[idx(n)] = 1;
            work_.push_back(n);
        }
    });
}

void Deduction::revealCell(std::size_t cell, std::int8_t number) {
    const auto c = static_cast<std::int32_t>(cell);
    shown_[cell] = number;
    if (mark_[cell] == ProvenMine) {
        contradictory_ = true;
    }
    // A cell from the safe queue has already left the undecided counts when it was proven, so only
    // a direct reveal subtracts it here.
    if (mark_[cell] == Undecided) {
        leaveUndecided(c);
    }
    mark_[cell] = ProvenSafe;
    if (number >= 0 && dirty_[cell] == 0) {
        dirty_[cell] = 1;
        work_.push_back(c);
    }
    markDirtyAround(c);
}

void Deduction::proveSafeCell(std::size_t cell) {
    // Makes repeated proofs harmless: several numbers may prove the same cell, but only the first
    // call changes counts and queues it.
    if (mark_[cell] != Undecided || shown_[cell] >= 0) {
        return;
    }
    const auto c = static_cast<std::int32_t>(cell);
    mark_[cell] = ProvenSafe;
    leaveUndecided(c);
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
    // With this, shown_ - minesNear_ remains the number of mines still to be found among a
    // number's undecided neighbours.
    forNeighbours(c, [this](std::int32_t n) { ++minesNear_[idx(n)]; });
    markDirtyAround(c);
}

// Both lists receive block numbers in ascending order, not cell indices. Blocks proven safe but
// not yet opened go into neither.
void Deduction::coveredBesideOpened(std::vector<std::int32_t>& undecided,
                                    std::vector<std::int32_t>& provenMines) const {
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
    // Goes by index because proving the neighbours of a 0 appends to this same queue, which may
    // reallocate it. A whole empty area so opens in one call, without recursion.
    for (; safeHead_ < safeQueue_.size(); ++safeHead_) {
        const std::int32_t cell = safeQueue_[safeHead_];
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

// Here `block` is a cell index, and `out` needs room for eight cell indices. `missing` becomes the
// number less its proven mines.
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
            assert(count < 8);
            out[count++] = n;
        }
    });
    return count;
}

bool Deduction::applySingleRule(std::int32_t a) {
    if (undecidedNear_[idx(a)] == 0) {
        // With no neighbour left undecided, the number must already be met exactly by proven
        // mines.
        if (shown_[idx(a)] != minesNear_[idx(a)]) {
            contradictory_ = true;
        }
        return false;
    }
    // Small signed numbers, not characters.
    // NOLINTBEGIN(bugprone-signed-char-misuse)
    const std::int32_t missing = shown_[idx(a)] - minesNear_[idx(a)];
    const std::int32_t count = undecidedNear_[idx(a)];
    // NOLINTEND(bugprone-signed-char-misuse)
    if (missing < 0 || missing > count) {
        contradictory_ = true;
        return false;
    }
    // A 3 beside one proven mine and two undecided blocks misses 2 of 2, so both are mines; a 1
    // beside one proven mine misses 0, so the rest are safe. Anything in between is left to the
    // pair rule.
    if (missing != 0 && missing != count) {
        return false;
    }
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

constexpr std::uint64_t windowBit(std::int32_t dx, std::int32_t dy) {
    return std::uint64_t{1} << ((dy + WindowReach) * WindowSide + dx + WindowReach);
}

// The eight neighbours of the cell at (dx, dy), for |dx|, |dy| <= 2.
constexpr std::uint64_t neighbourMask(std::int32_t dx, std::int32_t dy) {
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

bool Deduction::applyPairRule(std::int32_t a) {
    if (undecidedNear_[idx(a)] == 0) {
        return false;
    }
    // Which cells of the window are covered and undecided.
    std::uint64_t undecided = 0;
    // The window reaches three cells beyond a number at the field's edge, so Frame must be at
    // least 3 for these reads to stay inside the array.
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
        // Each round takes the lowest set bit and clears it. Bit 18, for example, gives row 18 / 7
        // - 3 = -1 and column 18 % 7 - 3 = 1: the cell up and to the right.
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
            const std::int32_t mostShared = std::min({both, missingA, missingB});
            bool progress = false;
            // Say A misses 1 in two blocks, both shared, and B misses 2 in those and one more.
            // Both bounds are 1, so B's own block holds 2 - 1 = 1 mine and is proven. Were B to
            // miss 1, that block would hold none and be safe.
            auto settle = [&](std::uint64_t only, std::int32_t n, std::int32_t missing) {
                // An empty side would otherwise count as progress with nothing proven, and
                // applyLocalRules would queue the number again without end.
                if (n == 0) {
                    return;
                }
                if (missing - leastShared == 0) {
                    prove(only, false);
                    progress = true;
                } else if (missing - mostShared == n) {
                    prove(only, true);
                    progress = true;
                }
            };
            // Both sides are settled from the same bounds, so a pair is covered when either of its
            // numbers is queued.
            settle(onlyA, nOnlyA, missingA);
            settle(onlyB, nOnlyB, missingB);
            if (progress) {
                return true;  // the neighbourhoods changed: look again from the work lists
            }
        }
    }
    return false;
}

void Deduction::queueForPairs(std::int32_t block) {
    if (pairDirty_[idx(block)] == 0) {
        pairDirty_[idx(block)] = 1;
        pairWork_.push_back(block);
    }
}

bool Deduction::applyLocalRules() {
    bool progress = false;
    for (;;) {
        while (!work_.empty()) {
            const std::int32_t block = work_.back();
            work_.pop_back();
            // Cleared before the rule runs, so that the rule's own proofs can put this number back
            // on the list.
            dirty_[idx(block)] = 0;
            if (applySingleRule(block)) {
                // After a success the number is already back on work_, as a neighbour of what it
                // proved, and gets its pair check later if blocks are still undecided.
                progress = true;
            } else if (undecidedNear_[idx(block)] > 0) {
                queueForPairs(block);
            }
        }
        if (pairWork_.empty()) {
            return progress;
        }
        // One pair check at a time: its proofs refill work_, and the cheaper single rule then runs
        // first. The loop ends because each success leaves fewer undecided cells.
        const std::int32_t block = pairWork_.back();
        pairWork_.pop_back();
        pairDirty_[idx(block)] = 0;
        if (applyPairRule(block)) {
            progress = true;
            queueForPairs(block);  // its other partners are still to be looked at
        }
    }
}

}  // namespace veltrane

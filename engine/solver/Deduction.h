#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/solver/NoGuessSolver.h"

namespace veltrane {

// The exact reasoning's working parts (DeductionExact.cpp).
struct Frontier;
struct FrontierPiece;

// The working state of the solver, shared by AnalysePosition (a position from a game) and
// the no-guess generator's check (a player simulated on a known layout). Every verdict it
// records is proven from the opened numbers and the total mine count.
class Deduction {
public:
    static constexpr std::uint8_t Undecided = 0;
    static constexpr std::uint8_t ProvenSafe = 1;
    static constexpr std::uint8_t ProvenMine = 2;

    Deduction(std::int32_t width, std::int32_t height, std::int32_t mines);

    [[nodiscard]] std::int32_t blocks() const { return width_ * height_; }
    [[nodiscard]] bool isOpen(std::int32_t block) const { return shown_[cellOf(block)] >= 0; }
    [[nodiscard]] std::uint8_t mark(std::int32_t block) const { return mark_[cellOf(block)]; }

    // Opens a block that shows `number`. Its covered neighbours become worth another look.
    void reveal(std::int32_t block, std::int8_t number) { revealCell(cellOf(block), number); }
    // Records a proven verdict on a covered block. A safe one is also queued for
    // openProvenSafe.
    void proveSafe(std::int32_t block) { proveSafeCell(cellOf(block)); }
    void proveMine(std::int32_t block) { proveMineCell(cellOf(block)); }

    // Opens every block proven safe, showing its entry of `numbers` (row-major); a 0 proves
    // its neighbours safe, and they are opened in turn. Returns how many blocks it opened.
    std::int32_t openProvenSafe(const std::vector<std::int8_t>& numbers);

    // The single-block and pair rules, until they find nothing more. True when they proved
    // something.
    bool applyLocalRules();

    // Exact reasoning over the frontier with the global mine count (DeductionExact.cpp
    // describes the method). True when it proved something. `probabilities`, when given,
    // receives a chance per block (row-major). Each connected piece of the frontier may take
    // `budget` search steps; one that needs more proves nothing and clears complete().
    bool applyExactReasoning(std::int64_t budget, std::vector<double>* probabilities);

    // What each connected piece of the frontier proves from its own numbers alone, the mine
    // count left out: for every covered block beside a number (row-major) ProvenSafe,
    // ProvenMine or Undecided, and the piece it lies in, with each piece's numbers. A piece
    // whose search needs more than `budget` steps proves nothing. Leaves this state as it was.
    struct PieceProofs {
        std::vector<std::uint8_t> verdict;               // per block
        std::vector<std::int32_t> pieceOf;               // per block, -1 off the frontier
        std::vector<std::vector<std::int32_t>> numbers;  // per piece, its numbers' blocks
    };
    [[nodiscard]] PieceProofs proveWithinPieces(std::int64_t budget) const;

    // The covered blocks beside opened ones: undecided ones into `undecided`, proven mines
    // into `provenMines` (both cleared first), each in row-major order.
    void coveredBesideOpened(std::vector<std::int32_t>& undecided,
                             std::vector<std::int32_t>& provenMines) const;

    // False once a search ran out of budget; true again after reset by the caller.
    [[nodiscard]] bool complete() const { return complete_; }
    [[nodiscard]] bool contradictory() const { return contradictory_; }

private:
    // Inside, the field sits in a frame three cells wide that never opens and never holds a
    // verdict, so that every block has all its neighbours, and the pair rule all its
    // partners and theirs, at fixed offsets without tests at the edges. Cells index that framed
    // grid; blocks, as everywhere else, the field row by row.
    static constexpr std::int32_t Frame = 3;
    static constexpr std::uint8_t OffField = 3;  // the mark of the frame's cells

    [[nodiscard]] std::size_t cellOf(std::int32_t block) const {
        const std::int32_t cell = (block / width_ + Frame) * stride_ + block % width_ + Frame;
        return static_cast<std::size_t>(cell);
    }
    [[nodiscard]] std::int32_t blockOf(std::int32_t cell) const {
        return (cell / stride_ - Frame) * width_ + cell % stride_ - Frame;
    }
    [[nodiscard]] static std::size_t idx(std::int32_t cell) {
        return static_cast<std::size_t>(cell);
    }
    [[nodiscard]] std::int32_t cells() const { return static_cast<std::int32_t>(shown_.size()); }
    [[nodiscard]] bool isOpenCell(std::int32_t cell) const { return shown_[idx(cell)] >= 0; }
    void revealCell(std::size_t cell, std::int8_t number);
    void proveSafeCell(std::size_t cell);
    void proveMineCell(std::size_t cell);
    template <typename Visit>
    void forNeighbours(std::int32_t cell, Visit visit) const;
    void markDirtyAround(std::int32_t block);
    // Called once when a covered block stops being undecided (proven, or opened unproven).
    void leaveUndecided(std::int32_t block);
    // The single-block rule on one opened number; true when it proved something.
    bool applySingleRule(std::int32_t block);
    // The pair rule between one opened number and those within two blocks of it.
    bool applyPairRule(std::int32_t block);
    void queueForPairs(std::int32_t block);
    // The undecided covered neighbours of an opened block (into `out`, room for eight) and
    // the mines still missing there.
    std::int32_t undecidedAround(std::int32_t block, std::int32_t* out,
                                 std::int32_t& missing) const;

    // The exact reasoning's steps. The numbers with undecided neighbours, the blocks they
    // touch and the interior no number touches:
    [[nodiscard]] Frontier gatherFrontier() const;
    // What the searched pieces prove once joined through the mine count: whether anything
    // was, or nothing at all when no layout fits.
    [[nodiscard]] std::optional<bool> proveThroughMineCount(
        const Frontier& frontier, const std::vector<FrontierPiece>& pieces);
    // The chance of a mine per block (row-major), every fitting layout equally likely.
    void fillChances(const Frontier& frontier, const std::vector<FrontierPiece>& pieces,
                     std::vector<double>& chance) const;

    std::int32_t width_;
    std::int32_t height_;
    std::int32_t stride_;                            // cells per row of the framed grid
    std::array<std::int32_t, 8> neighbourOffset_{};  // from a cell to its eight neighbours
    std::int32_t mines_;
    std::int32_t provenMines_ = 0;
    std::vector<std::int8_t> shown_;  // SolverPosition::Covered or the number
    std::vector<std::uint8_t> mark_;
    // Per block, kept up to date as verdicts come in, so that the rules can pass over numbers
    // that have nothing left to decide without looking at their neighbours: how many
    // neighbours are covered and undecided, and how many are proven mines.
    std::vector<std::int8_t> undecidedNear_;
    std::vector<std::int8_t> minesNear_;
    // Numbers whose neighbourhood changed since the single rule last looked at them, and
    // since the pair rule last did: the pair rule is dearer, so it waits until the single
    // rule has nothing left.
    std::vector<std::uint8_t> dirty_;
    std::vector<std::int32_t> work_;
    std::vector<std::uint8_t> pairDirty_;
    std::vector<std::int32_t> pairWork_;
    std::vector<std::int32_t> safeQueue_;
    std::size_t safeHead_ = 0;
    bool complete_ = true;
    bool contradictory_ = false;
};

}  // namespace veltrane

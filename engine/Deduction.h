#pragma once

#include <cstdint>
#include <vector>

#include "NoGuessSolver.h"

namespace veltrane {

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
    [[nodiscard]] bool isOpen(std::int32_t block) const { return shown_[idx(block)] >= 0; }
    [[nodiscard]] std::uint8_t mark(std::int32_t block) const { return mark_[idx(block)]; }

    // Opens a block that shows `number`. Its covered neighbours become worth another look.
    void reveal(std::int32_t block, std::int8_t number);
    // Records a proven verdict on a covered block. A safe one is also queued for openSafe.
    void proveSafe(std::int32_t block);
    void proveMine(std::int32_t block);

    // Covered blocks proven safe and not yet handed out, in the order they were proven.
    [[nodiscard]] bool hasSafeToOpen() const { return !safeQueue_.empty(); }
    std::int32_t takeSafeToOpen();

    // The single-block and pair rules, until they find nothing more. True when they proved
    // something.
    bool applyLocalRules();

    // Exact reasoning over the frontier with the global mine count. True when it proved
    // something. `probabilities`, when given, receives a chance per block (row-major).
    bool applyExactReasoning(std::int64_t budget, std::vector<double>* probabilities);

    // False once a search ran out of budget; true again after reset by the caller.
    [[nodiscard]] bool complete() const { return complete_; }
    [[nodiscard]] bool contradictory() const { return contradictory_; }

private:
    [[nodiscard]] static std::size_t idx(std::int32_t block) {
        return static_cast<std::size_t>(block);
    }
    template <typename Visit>
    void forNeighbours(std::int32_t block, Visit visit) const;
    void markDirtyAround(std::int32_t block);
    bool examine(std::int32_t block);
    // The undecided covered neighbours of an opened block and the mines still missing there.
    std::int32_t undecidedAround(std::int32_t block, std::int32_t* out,
                                 std::int32_t& missing) const;

    std::int32_t width_;
    std::int32_t height_;
    std::int32_t mines_;
    std::int32_t provenMines_ = 0;
    std::vector<std::int8_t> shown_;  // SolverPosition::Covered or the number
    std::vector<std::uint8_t> mark_;
    std::vector<std::uint8_t> dirty_;
    std::vector<std::int32_t> work_;
    std::vector<std::int32_t> safeQueue_;
    std::size_t safeHead_ = 0;
    bool complete_ = true;
    bool contradictory_ = false;
};

}  // namespace veltrane

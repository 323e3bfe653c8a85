#include "engine/solver/Hint.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/solver/Deduction.h"

namespace veltrane {

namespace {

// Chances this close are the same chance, told apart only by rounding.
constexpr double SameChance = 1e-9;

struct Proof {
    HintReason reason = HintReason::MineCount;
    std::vector<std::int32_t> numbers;
};

// The reasoning behind one proven block, one kind at a time. Flags are covered
// blocks here, so a number's count is measured against all its covered neighbours.
class ProofFinder {
public:
    ProofFinder(const SolverPosition& seen, std::int64_t budget)
        : seen_(seen), budget_(budget), coveredAround_(seen.shown.size()) {
        for (std::int32_t b = 0; b < blocks(); ++b) {
            if (isNumber(b)) {
                forNeighbours(b, [&](std::int32_t n) {
                    if (!isNumber(n)) {
                        coveredAround_[at(b)].push_back(n);
                    }
                });
            } else {
                ++covered_;
            }
        }
    }

    // The proof of `block` by reasoning of the kind `reason` alone, when there is one.
    [[nodiscard]] std::optional<Proof> proofOf(std::int32_t block, bool mine, HintReason reason) {
        switch (reason) {
            case HintReason::OneNumber:
                return byOneNumber(block, mine);
            case HintReason::TwoNumbers:
                return byTwoNumbers(block, mine);
            case HintReason::SeveralNumbers:
                return byItsPiece(block, mine);
            case HintReason::MineCount:
                break;
        }
        return byMineCount(mine);
    }

private:
    [[nodiscard]] std::optional<Proof> byItsPiece(std::int32_t block, bool mine) {
        if (!pieces_) {
            Deduction deduction(seen_.width, seen_.height, seen_.mines);
            for (std::int32_t b = 0; b < blocks(); ++b) {
                if (isNumber(b)) {
                    deduction.reveal(b, seen_.shown[at(b)]);
                }
            }
            pieces_ = deduction.proveWithinPieces(budget_);
        }
        const std::uint8_t proven = mine ? Deduction::ProvenMine : Deduction::ProvenSafe;
        if (pieces_->verdict[at(block)] == proven) {
            return Proof{HintReason::SeveralNumbers,
                         pieces_->numbers[at(pieces_->pieceOf[at(block)])]};
        }
        return std::nullopt;
    }

    // Called only for a block the whole position proves.
    [[nodiscard]] Proof byMineCount(bool mine) const {
        Proof proof;
        // When every covered block is free, or every one a mine, the count alone decides;
        // otherwise every number that touches a covered block is part of the proof.
        const bool countAlone = mine ? seen_.mines == covered_ : seen_.mines == 0;
        if (!countAlone) {
            for (std::int32_t b = 0; b < blocks(); ++b) {
                if (isNumber(b) && !coveredAround_[at(b)].empty()) {
                    proof.numbers.push_back(b);
                }
            }
        }
        return proof;
    }

    [[nodiscard]] static std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
    [[nodiscard]] std::int32_t blocks() const { return seen_.width * seen_.height; }
    [[nodiscard]] bool isNumber(std::int32_t b) const { return seen_.shown[at(b)] >= 0; }

    // The blocks within `reach` of b, b left out.
    template <typename Visit>
    void forNeighbours(std::int32_t b, Visit visit, std::int32_t reach = 1) const {
        const std::int32_t x = b % seen_.width;
        const std::int32_t y = b / seen_.width;
        for (std::int32_t ny = std::max(0, y - reach); ny <= std::min(seen_.height - 1, y + reach);
             ++ny) {
            for (std::int32_t nx = std::max(0, x - reach);
                 nx <= std::min(seen_.width - 1, x + reach); ++nx) {
                if (nx != x || ny != y) {
                    visit(ny * seen_.width + nx);
                }
            }
        }
    }

    [[nodiscard]] std::optional<Proof> byOneNumber(std::int32_t block, bool mine) const {
        std::optional<Proof> found;
        forNeighbours(block, [&](std::int32_t n) {
            if (found || !isNumber(n)) {
                return;
            }
            const std::int32_t number = seen_.shown[at(n)];
            const auto covered = static_cast<std::int32_t>(coveredAround_[at(n)].size());
            if (mine ? number == covered : number == 0) {
                found = Proof{HintReason::OneNumber, {n}};
            }
        });
        return found;
    }

    // Two numbers a and b split their covered blocks into those only a touches, those both
    // touch and those only b touches. Blocks of one part are interchangeable, so the layouts
    // differ only in how many mines each part holds: the shared part's count fixes the others.
    [[nodiscard]] bool pairProves(std::int32_t a, std::int32_t b, std::int32_t block,
                                  bool mine) const {
        const std::vector<std::int32_t>& around = coveredAround_[at(a)];
        const std::vector<std::int32_t>& other = coveredAround_[at(b)];
        std::int32_t both = 0;
        bool blockShared = false;
        for (const std::int32_t c : around) {
            if (std::find(other.begin(), other.end(), c) != other.end()) {
                ++both;
                blockShared = blockShared || c == block;
            }
        }
        if (both == 0) {
            return false;
        }
        const std::int32_t onlyA = static_cast<std::int32_t>(around.size()) - both;
        const std::int32_t onlyB = static_cast<std::int32_t>(other.size()) - both;
        const std::int32_t partSize = blockShared ? both : onlyA;
        bool anyLayout = false;
        for (std::int32_t shared = 0; shared <= both; ++shared) {
            const std::int32_t inA = seen_.shown[at(a)] - shared;
            const std::int32_t inB = seen_.shown[at(b)] - shared;
            if (inA < 0 || inA > onlyA || inB < 0 || inB > onlyB) {
                continue;
            }
            anyLayout = true;
            const std::int32_t inPart = blockShared ? shared : inA;
            if (inPart != (mine ? partSize : 0)) {
                return false;
            }
        }
        return anyLayout;
    }

    [[nodiscard]] std::optional<Proof> byTwoNumbers(std::int32_t block, bool mine) const {
        std::optional<Proof> found;
        forNeighbours(block, [&](std::int32_t a) {
            if (found || !isNumber(a)) {
                return;
            }
            forNeighbours(
                a,
                [&](std::int32_t b) {
                    if (!found && isNumber(b) && pairProves(a, b, block, mine)) {
                        found = Proof{HintReason::TwoNumbers, {std::min(a, b), std::max(a, b)}};
                    }
                },
                2);
        });
        return found;
    }

    const SolverPosition& seen_;
    std::int64_t budget_;
    std::vector<std::vector<std::int32_t>> coveredAround_;  // per number, its covered neighbours
    std::int32_t covered_ = 0;
    std::optional<Deduction::PieceProofs> pieces_;
};

}  // namespace

Hint FindHint(const HintPosition& position, const SolverAnswer& answer) {
    Hint hint;
    if (answer.contradictory) {
        hint.kind = HintKind::Contradiction;
        return hint;
    }
    const SolverPosition& seen = position.seen;
    const auto blocks = static_cast<std::int32_t>(seen.shown.size());
    auto flagged = [&](std::int32_t b) {
        const auto i = static_cast<std::size_t>(b);
        return i < position.flagged.size() && position.flagged[i] != 0;
    };
    auto verdict = [&](std::int32_t b) { return answer.verdict[static_cast<std::size_t>(b)]; };
    ProofFinder finder(seen, SolverOptions{}.searchBudget);

    // The proven block with the simplest reasoning among those `wanted` accepts: each kind
    // is tried on every block before the next, so that the dearer kinds run only when needed.
    auto simplest = [&](HintKind kind, auto wanted) {
        for (const HintReason reason : {HintReason::OneNumber, HintReason::TwoNumbers,
                                        HintReason::SeveralNumbers, HintReason::MineCount}) {
            for (std::int32_t b = 0; b < blocks; ++b) {
                if (!wanted(b)) {
                    continue;
                }
                if (std::optional<Proof> proof =
                        finder.proofOf(b, kind == HintKind::Mine, reason)) {
                    hint.kind = kind;
                    hint.block = b;
                    hint.reason = reason;
                    hint.numbers = std::move(proof->numbers);
                    return true;
                }
            }
        }
        return false;
    };
    if (simplest(HintKind::WrongFlag,
                 [&](std::int32_t b) { return flagged(b) && verdict(b) == BlockVerdict::Safe; }) ||
        simplest(HintKind::Safe,
                 [&](std::int32_t b) { return !flagged(b) && verdict(b) == BlockVerdict::Safe; }) ||
        simplest(HintKind::Mine,
                 [&](std::int32_t b) { return !flagged(b) && verdict(b) == BlockVerdict::Mine; })) {
        return hint;
    }

    const std::vector<double>& chance = answer.mineProbability;
    auto chanceOf = [&](std::int32_t b) {
        const auto i = static_cast<std::size_t>(b);
        return i < chance.size() ? chance[i] : 0.5;
    };
    // The free blocks expected among the covered neighbours.
    auto expectedFree = [&](std::int32_t b) {
        double free = 0.0;
        const std::int32_t x = b % seen.width;
        const std::int32_t y = b / seen.width;
        for (std::int32_t ny = std::max(0, y - 1); ny <= std::min(seen.height - 1, y + 1); ++ny) {
            for (std::int32_t nx = std::max(0, x - 1); nx <= std::min(seen.width - 1, x + 1);
                 ++nx) {
                const std::int32_t n = ny * seen.width + nx;
                if (n != b && verdict(n) != BlockVerdict::Open) {
                    free += 1.0 - chanceOf(n);
                }
            }
        }
        return free;
    };
    auto better = [&](std::int32_t a, std::int32_t b) {
        if (flagged(a) != flagged(b)) {
            return !flagged(a);
        }
        if (std::abs(chanceOf(a) - chanceOf(b)) > SameChance) {
            return chanceOf(a) < chanceOf(b);
        }
        return expectedFree(a) > expectedFree(b) + SameChance;
    };
    for (std::int32_t b = 0; b < blocks; ++b) {
        if (verdict(b) == BlockVerdict::Unknown && (hint.block < 0 || better(b, hint.block))) {
            hint.block = b;
        }
    }
    if (hint.block >= 0) {
        hint.kind = HintKind::Guess;
        hint.chance = chanceOf(hint.block);
    }
    return hint;
}

}  // namespace veltrane

// The hint and the chances against a plain count of every layout of mines, on positions small
// enough to list them all.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "HintPositionText.h"
#include "engine/solver/Hint.h"

namespace veltrane {
namespace {

// Every layout of mines on the covered blocks, counted one by one.
class BruteForce {
public:
    explicit BruteForce(const SolverPosition& seen) : seen_(seen) {
        for (std::int32_t b = 0; b < blocks(); ++b) {
            if (!isNumber(b)) {
                slot_.push_back(b);
            } else {
                numbers_.push_back(b);
            }
        }
    }

    [[nodiscard]] const std::vector<std::int32_t>& numbers() const { return numbers_; }

    struct Count {
        std::int64_t layouts = 0;
        std::vector<std::int64_t> minesAt;  // per block
    };

    // The layouts that meet `numbers`, and the mine count too when `withCount`; without it,
    // only the covered blocks those numbers touch are placed.
    [[nodiscard]] Count count(const std::vector<std::int32_t>& numbers, bool withCount) const {
        std::vector<std::int32_t> used;
        for (std::size_t i = 0; i < slot_.size(); ++i) {
            if (withCount || std::any_of(numbers.begin(), numbers.end(),
                                         [&](std::int32_t n) { return touches(n, slot_[i]); })) {
                used.push_back(static_cast<std::int32_t>(i));
            }
        }
        std::vector<std::uint32_t> around;  // per listed number, the used slots it touches
        for (const std::int32_t n : numbers) {
            std::uint32_t mask = 0;
            for (std::size_t u = 0; u < used.size(); ++u) {
                if (touches(n, slot_[static_cast<std::size_t>(used[u])])) {
                    mask |= 1U << u;
                }
            }
            around.push_back(mask);
        }
        EXPECT_LE(used.size(), 22U) << "too many blocks to list every layout";
        Count result;
        result.minesAt.assign(static_cast<std::size_t>(blocks()), 0);
        for (std::uint32_t layout = 0; layout < (1U << used.size()); ++layout) {
            if (withCount && std::popcount(layout) != seen_.mines) {
                continue;
            }
            bool fits = true;
            for (std::size_t i = 0; i < numbers.size() && fits; ++i) {
                fits = std::popcount(layout & around[i]) ==
                       seen_.shown[static_cast<std::size_t>(numbers[i])];
            }
            if (!fits) {
                continue;
            }
            ++result.layouts;
            for (std::size_t u = 0; u < used.size(); ++u) {
                if ((layout >> u & 1U) != 0) {
                    ++result.minesAt[static_cast<std::size_t>(
                        slot_[static_cast<std::size_t>(used[u])])];
                }
            }
        }
        // A block left out is in no layout's reach: mark it as undecided.
        for (const std::int32_t b : slot_) {
            const bool inUse = std::any_of(used.begin(), used.end(), [&](std::int32_t u) {
                return slot_[static_cast<std::size_t>(u)] == b;
            });
            if (!inUse) {
                result.minesAt[static_cast<std::size_t>(b)] = -1;
            }
        }
        return result;
    }

    // Whether `numbers` (and the mine count when `withCount`) prove `block` a mine or free.
    [[nodiscard]] bool proves(const std::vector<std::int32_t>& numbers, bool withCount,
                              std::int32_t block, bool mine) const {
        const Count c = count(numbers, withCount);
        const std::int64_t mines = c.minesAt[static_cast<std::size_t>(block)];
        return c.layouts > 0 && mines == (mine ? c.layouts : 0);
    }

    // The simplest reasoning that proves `block`, found by trying every single number, every
    // pair, all the numbers, and then the mine count. Nothing when it is not proven at all.
    [[nodiscard]] std::optional<HintReason> simplest(std::int32_t block, bool mine) const {
        for (const std::int32_t n : numbers_) {
            if (proves({n}, false, block, mine)) {
                return HintReason::OneNumber;
            }
        }
        for (std::size_t i = 0; i < numbers_.size(); ++i) {
            for (std::size_t j = i + 1; j < numbers_.size(); ++j) {
                if (proves({numbers_[i], numbers_[j]}, false, block, mine)) {
                    return HintReason::TwoNumbers;
                }
            }
        }
        if (proves(numbers_, false, block, mine)) {
            return HintReason::SeveralNumbers;
        }
        if (proves(numbers_, true, block, mine)) {
            return HintReason::MineCount;
        }
        return std::nullopt;
    }

private:
    [[nodiscard]] std::int32_t blocks() const { return seen_.width * seen_.height; }
    [[nodiscard]] bool isNumber(std::int32_t b) const {
        return seen_.shown[static_cast<std::size_t>(b)] >= 0;
    }
    [[nodiscard]] bool touches(std::int32_t a, std::int32_t b) const {
        return a != b && std::abs(a % seen_.width - b % seen_.width) <= 1 &&
               std::abs(a / seen_.width - b / seen_.width) <= 1;
    }

    const SolverPosition& seen_;
    std::vector<std::int32_t> slot_;  // the covered blocks
    std::vector<std::int32_t> numbers_;
};

// Checks the chances and the hint of `position` against the brute force.
void checkAgainstBruteForce(const HintPosition& position, const std::string& name) {
    SCOPED_TRACE(name);
    const SolverPosition& seen = position.seen;
    const SolverAnswer answer = AnalysePosition(seen);
    const BruteForce brute(seen);
    const BruteForce::Count all = brute.count(brute.numbers(), true);
    const Hint hint = FindHint(position, answer);
    if (all.layouts == 0) {
        EXPECT_TRUE(answer.contradictory);
        EXPECT_EQ(hint.kind, HintKind::Contradiction);
        return;
    }
    ASSERT_FALSE(answer.contradictory);
    ASSERT_TRUE(answer.complete);
    const auto blocks = static_cast<std::int32_t>(seen.shown.size());
    auto chance = [&](std::int32_t b) {
        return static_cast<double>(all.minesAt[static_cast<std::size_t>(b)]) /
               static_cast<double>(all.layouts);
    };
    auto flagged = [&](std::int32_t b) {
        return position.flagged[static_cast<std::size_t>(b)] != 0;
    };
    auto covered = [&](std::int32_t b) { return seen.shown[static_cast<std::size_t>(b)] < 0; };
    for (std::int32_t b = 0; b < blocks; ++b) {
        if (covered(b)) {
            EXPECT_NEAR(answer.mineProbability[static_cast<std::size_t>(b)], chance(b), 1e-9)
                << "block " << b;
        }
    }

    // What the hint should be of, in its order of preference.
    struct Wanted {
        HintKind kind;
        bool mine;
        bool flag;
    };
    for (const Wanted wanted :
         {Wanted{HintKind::WrongFlag, false, true}, Wanted{HintKind::Safe, false, false},
          Wanted{HintKind::Mine, true, false}}) {
        std::optional<HintReason> best;
        for (std::int32_t b = 0; b < blocks; ++b) {
            if (covered(b) && flagged(b) == wanted.flag && chance(b) == (wanted.mine ? 1.0 : 0.0)) {
                const std::optional<HintReason> reason = brute.simplest(b, wanted.mine);
                ASSERT_TRUE(reason);
                best = best ? std::min(*best, *reason) : *reason;
            }
        }
        if (!best) {
            continue;
        }
        ASSERT_EQ(hint.kind, wanted.kind);
        ASSERT_TRUE(covered(hint.block));
        EXPECT_EQ(flagged(hint.block), wanted.flag);
        EXPECT_EQ(chance(hint.block), wanted.mine ? 1.0 : 0.0);
        EXPECT_EQ(hint.reason, *best);
        EXPECT_EQ(brute.simplest(hint.block, wanted.mine), hint.reason);
        // The numbers named prove it on their own.
        EXPECT_TRUE(brute.proves(hint.numbers, hint.reason == HintReason::MineCount, hint.block,
                                 wanted.mine));
        if (hint.reason == HintReason::OneNumber) {
            EXPECT_EQ(hint.numbers.size(), 1U);
        } else if (hint.reason == HintReason::TwoNumbers) {
            EXPECT_EQ(hint.numbers.size(), 2U);
        }
        return;
    }

    // Nothing proven to open or flag: the lowest chance among the blocks left to try.
    double lowest = 2.0;
    for (std::int32_t b = 0; b < blocks; ++b) {
        if (covered(b) && !flagged(b) && chance(b) < 1.0) {
            lowest = std::min(lowest, chance(b));
        }
    }
    if (lowest > 1.0) {
        // Every unflagged covered block is a mine, all flagged: only a flagged guess or none.
        EXPECT_TRUE(hint.kind == HintKind::Nothing ||
                    (hint.kind == HintKind::Guess && flagged(hint.block)));
        return;
    }
    ASSERT_EQ(hint.kind, HintKind::Guess);
    EXPECT_FALSE(flagged(hint.block));
    EXPECT_NEAR(chance(hint.block), lowest, 1e-9);
    EXPECT_NEAR(hint.chance, lowest, 1e-9);
}

// Hand-made positions, each showing one kind of reasoning or the mine count's reach.
TEST(HintTest, HandMadePositionsAgreeWithEveryLayout) {
    const struct {
        const char* rows;
        std::int32_t mines;
    } cases[] = {
        {"1#/##", 1},                          // one number: three blocks, one mine
        {"01#/01#/01#", 1},                    // one number touching only one covered block
        {"###/121/000", 2},                    // two numbers: the 1-2-1 pattern
        {"####/1221/0000", 2},                 // two numbers: 1-2-2-1
        {"#####/#111#/#1#1#/#111#/#####", 3},  // eight numbers around one block
        {"#####/#####/11###/01###/01###", 4},  // the mine count reaching the far blocks
        {"######/######/111###/001###", 2},    // few mines left: far blocks barely mined
        {"#####/#####/#####/#####", 19},       // no number: the count alone
        {"F1#/111/000", 1},                    // a flag on a mine, and one on a safe block
        {"#F/11", 1},                          // a wrong flag
        {"2#/##", 1},                          // contradiction with the count
        {"#4/##", 3},                          // a number that asks too much
    };
    for (const auto& c : cases) {
        checkAgainstBruteForce(positionOf(c.rows, c.mines), c.rows);
    }
}

// Random fields with random blocks opened and flagged, checked the same way.
TEST(HintTest, RandomPositionsAgreeWithEveryLayout) {
    std::mt19937 random(24);
    // A whole number from 0 to below `n`.
    auto pick = [&random](std::int32_t n) {
        return static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(n));
    };
    for (int round = 0; round < 400; ++round) {
        const std::int32_t width = 3 + pick(4);
        const std::int32_t height = 3 + pick(3);
        const std::int32_t blocks = width * height;
        std::vector<std::uint8_t> mine(static_cast<std::size_t>(blocks), 0);
        const std::int32_t mines = pick(std::min(blocks / 2, 7));
        for (std::int32_t placed = 0; placed < mines;) {
            const auto b = static_cast<std::size_t>(pick(blocks));
            placed += mine[b] == 0 ? 1 : 0;
            mine[b] = 1;
        }
        std::string rows;
        std::int32_t coveredCount = 0;
        const std::int32_t openShare = 3 + pick(5);  // of ten
        for (std::int32_t b = 0; b < blocks; ++b) {
            if (b > 0 && b % width == 0) {
                rows += '/';
            }
            const bool open = mine[static_cast<std::size_t>(b)] == 0 &&
                              (pick(10) < openShare || coveredCount >= 14);
            if (open) {
                std::int32_t around = 0;
                for (std::int32_t n = 0; n < blocks; ++n) {
                    around += n != b && std::abs(n % width - b % width) <= 1 &&
                                      std::abs(n / width - b / width) <= 1
                                  ? mine[static_cast<std::size_t>(n)]
                                  : 0;
                }
                rows += static_cast<char>('0' + around);
            } else {
                ++coveredCount;
                rows += pick(12) == 0 ? 'F' : '#';
            }
        }
        checkAgainstBruteForce(positionOf(rows, mines), rows + " mines " + std::to_string(mines));
    }
}

TEST(HintTest, GuessPrefersTheBlockWithTheMostFreeNeighboursAmongEqualChances) {
    // No number: every block has the same chance; a middle block has the most neighbours.
    const HintPosition position = positionOf("###/###/###", 3);
    const Hint hint = FindHint(position, AnalysePosition(position.seen));
    EXPECT_EQ(hint.kind, HintKind::Guess);
    EXPECT_EQ(hint.block, 4);
    EXPECT_NEAR(hint.chance, 3.0 / 9.0, 1e-12);
}

TEST(HintTest, NothingLeftWhenEveryCoveredBlockIsAFlaggedMine) {
    const HintPosition position = positionOf("F1/11", 1);
    const Hint hint = FindHint(position, AnalysePosition(position.seen));
    EXPECT_EQ(hint.kind, HintKind::Nothing);
    EXPECT_EQ(hint.block, -1);
}

}  // namespace
}  // namespace veltrane

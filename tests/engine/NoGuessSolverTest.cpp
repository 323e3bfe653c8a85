/*
 * Tests the solver in three ways: hand-made positions that can be worked out on paper, random
 * small fields compared with an exhaustive count, and whole boards solved from a first click.
 * Hand-made rows become a SolverPosition for AnalysePosition, and its verdicts become rows again,
 * so a mismatch is easy to read. For a random field, a layout is dealt and partly opened, then the
 * subsets of its covered blocks are tried to get exact chances that the solver must match. Blocks
 * are numbered row by row, y * width + x, and a negative shown value means covered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rules/Board.h"
#include "engine/rules/SeededRandom.h"
#include "engine/solver/NoGuessGenerator.h"
#include "engine/solver/NoGuessSolver.h"

namespace veltrane {
namespace {

// Rows of a position: a digit is an opened block showing it, '#' a covered one.
SolverPosition positionOf(const std::vector<std::string>& rows, std::int32_t mines) {
    SolverPosition p;
    // The width comes from the first row alone, so there must be at least one row and all must
    // have the same length.
    p.width = static_cast<std::int32_t>(rows.front().size());
    p.height = static_cast<std::int32_t>(rows.size());
    p.mines = mines;
    for (const std::string& row : rows) {
        for (const char c : row) {
            p.shown.push_back(c == '#' ? SolverPosition::Covered
                                       : static_cast<std::int8_t>(c - '0'));
        }
    }
    return p;
}

// The verdicts as rows: '.' opened, 's' safe, 'm' mine, '?' unknown.
std::vector<std::string> verdictRows(const SolverAnswer& answer, std::int32_t width) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < answer.verdict.size(); ++i) {
        // True for block 0 as well, so a row exists before the first append to rows.back().
        if (i % static_cast<std::size_t>(width) == 0) {
            rows.emplace_back();
        }
        // Indexed by the numeric value of the verdict, so the order of these characters must
        // follow the order of BlockVerdict's values.
        const char codes[] = {'.', '?', 's', 'm'};
        rows.back() += codes[static_cast<int>(answer.verdict[i])];
    }
    return rows;
}

struct SolverCase {
    const char* name;
    std::vector<std::string> position;
    std::int32_t mines;
    std::vector<std::string> expected;
};

// The first case by hand: call the covered blocks a to e. The outer 1 gives a + b = 1 and the next
// gives a + b + c = 1, so c is free. The 2 then needs both b and d, which leaves a and e free:
// smsms.
TEST(NoGuessSolverTest, SettlesWhatIsProvenAndNothingElse) {
    const std::vector<SolverCase> cases = {
        {"1-2-1", {"#####", "11211"}, 2, {"smsms", "....."}},
        {"1-2-2-1", {"######", "012210"}, 2, {"ssmmss", "......"}},
        // The left 1 sees two of the middle 1's three blocks: the third is free.
        {"subset rule", {"###", "111"}, 1, {"sms", "..."}},
        // Either the middle block or both ends: the count decides which.
        {"one mine left", {"#1#1#"}, 1, {"s.m.s"}},
        {"two mines left", {"#1#1#"}, 2, {"m.s.m"}},
        // The count also settles covered blocks that no number touches.
        {"count fills the rest", {"#1##"}, 1, {"?.?s"}},
        {"a zero frees its neighbours", {"0##", "###"}, 1, {".s?", "ss?"}},
        {"true 50/50", {"#1#"}, 1, {"?.?"}},
        {"nothing opened", {"###", "###"}, 2, {"???", "???"}},
    };
    for (const SolverCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SolverAnswer answer = AnalysePosition(positionOf(c.position, c.mines));
        EXPECT_FALSE(answer.contradictory);
        EXPECT_TRUE(answer.complete);
        EXPECT_EQ(verdictRows(answer, static_cast<std::int32_t>(c.position.front().size())),
                  c.expected);
    }
}

TEST(NoGuessSolverTest, ReportsNumbersThatCannotBeTrue) {
    // The 3 has only two covered neighbours.
    EXPECT_TRUE(AnalysePosition(positionOf({"#3#"}, 2)).contradictory);
    // The two numbers fit one mine (the middle) or two (the ends). With three, each 1 would have
    // to be a 2.
    EXPECT_TRUE(AnalysePosition(positionOf({"#1#1#"}, 3)).contradictory);
}

TEST(NoGuessSolverTest, GivesEvenChancesToATrue5050) {
    const SolverAnswer answer = AnalysePosition(positionOf({"#1#"}, 1));
    // An assertion rather than an expectation, because the lines below index into the vector.
    // Block 1 is the opened number and is not looked at.
    ASSERT_EQ(answer.mineProbability.size(), 3U);
    EXPECT_DOUBLE_EQ(answer.mineProbability[0], 0.5);
    EXPECT_DOUBLE_EQ(answer.mineProbability[2], 0.5);
}

// A field opened from a first click, then a few more safe blocks, from a random layout.
SolverPosition randomPosition(SeededRandom& random, std::int32_t width, std::int32_t height,
                              std::int32_t mines, MineLayout& layout) {
    layout = MineLayout::empty(width, height);
    // Counts only mines that land on a free block, so the layout ends with exactly `mines` of
    // them. The loop would not end if more mines than blocks were asked for.
    for (std::int32_t placed = 0; placed < mines;) {
        const std::int32_t x = random.uniform(width);
        const std::int32_t y = random.uniform(height);
        if (!layout.isMine(x, y)) {
            layout.setMine(x, y, true);
            ++placed;
        }
    }
    SolverPosition p{width, height, mines, {}};
    p.shown.assign(static_cast<std::size_t>(width * height), SolverPosition::Covered);
    const std::int32_t opened = 3 + random.uniform(6);
    // Draws that hit a mine or an opened block are thrown away, so the cap on tries is what
    // guarantees an end. A crowded field may therefore get fewer than `opened` blocks.
    for (std::int32_t n = 0, tries = 0; n < opened && tries < 200; ++tries) {
        const std::int32_t x = random.uniform(width);
        const std::int32_t y = random.uniform(height);
        if (layout.isMine(x, y) || p.shown[static_cast<std::size_t>(y * width + x)] >= 0) {
            continue;
        }
        std::int8_t count = 0;
        for (std::int32_t ny = y - 1; ny <= y + 1; ++ny) {
            for (std::int32_t nx = x - 1; nx <= x + 1; ++nx) {
                // contains() is tested first, so isMine() is not asked about blocks beyond the
                // edge. The block itself is in the 3 x 3 loop but adds nothing, as it is known to
                // be free.
                count = static_cast<std::int8_t>(
                    count + (layout.contains(nx, ny) && layout.isMine(nx, ny)));
            }
        }
        p.shown[static_cast<std::size_t>(y * width + x)] = count;
        ++n;
    }
    return p;
}

// Every layout of the covered blocks that fits the numbers and the count, by brute force.
std::vector<double> bruteForceChances(const SolverPosition& p) {
    std::vector<std::int32_t> covered;
    for (std::int32_t b = 0; b < p.width * p.height; ++b) {
        if (p.shown[static_cast<std::size_t>(b)] < 0) {
            covered.push_back(b);
        }
    }
    std::vector<double> mineCount(p.shown.size(), 0.0);
    double layouts = 0;
    const auto n = covered.size();
    std::vector<std::uint8_t> mine(p.shown.size(), 0);
    // Bit i of `set` says whether covered[i] holds a mine. The shift needs fewer than 32 covered
    // blocks, and the work doubles with each one: 17 covered blocks give 131072 subsets.
    for (std::uint32_t set = 0; set < (1U << n); ++set) {
        // Dropping wrong mine counts here spares most of the work: with 17 covered blocks and 5
        // mines, 6188 subsets remain.
        if (__builtin_popcount(set) != p.mines) {
            continue;
        }
        std::fill(mine.begin(), mine.end(), std::uint8_t{0});
        for (std::size_t i = 0; i < n; ++i) {
            mine[static_cast<std::size_t>(covered[i])] = static_cast<std::uint8_t>((set >> i) & 1U);
        }
        bool fits = true;
        // Stops at the first number that disagrees with this subset.
        for (std::int32_t b = 0; b < p.width * p.height && fits; ++b) {
            const std::int8_t shown = p.shown[static_cast<std::size_t>(b)];
            if (shown < 0) {
                continue;
            }
            std::int32_t count = 0;
            for (std::int32_t ny = b / p.width - 1; ny <= b / p.width + 1; ++ny) {
                for (std::int32_t nx = b % p.width - 1; nx <= b % p.width + 1; ++nx) {
                    if (nx >= 0 && nx < p.width && ny >= 0 && ny < p.height) {
                        count += mine[static_cast<std::size_t>(ny * p.width + nx)];
                    }
                }
            }
            fits = count == shown;
        }
        if (fits) {
            layouts += 1;
            for (const std::int32_t b : covered) {
                mineCount[static_cast<std::size_t>(b)] += mine[static_cast<std::size_t>(b)];
            }
        }
    }
    // Needs at least one fitting layout. A position opened from a real layout has one, namely that
    // layout. Opened blocks were never counted and stay at 0.
    for (double& c : mineCount) {
        c /= layouts;
    }
    return mineCount;
}

TEST(NoGuessSolverTest, AgreesWithBruteForceOnSmallFields) {
    // A fixed seed, so that a failing round can be repeated.
    SeededRandom random(20261214);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        MineLayout layout;
        const SolverPosition p = randomPosition(random, 5, 4, 5, layout);
        const std::vector<double> exact = bruteForceChances(p);
        const SolverAnswer answer = AnalysePosition(p);
        ASSERT_TRUE(answer.complete);
        ASSERT_EQ(answer.mineProbability.size(), exact.size());
        for (std::size_t b = 0; b < exact.size(); ++b) {
            if (p.shown[b] >= 0) {
                continue;
            }
            EXPECT_NEAR(answer.mineProbability[b], exact[b], 1e-9) << "block " << b;
            // Certain exactly when brute force finds no layout that differs.
            EXPECT_EQ(answer.verdict[b] == BlockVerdict::Safe, exact[b] == 0.0) << "block " << b;
            EXPECT_EQ(answer.verdict[b] == BlockVerdict::Mine, exact[b] == 1.0) << "block " << b;
        }
    }
}

TEST(NoGuessSolverTest, TellsASolvableBoardFromOneWithAHiddenGuess) {
    // Everything opens from the corner but a pair in the far corner that every number sees
    // alike: it looks settled around it and is a coin toss.
    const MineLayout guess =
        *ParseBoardText("......../......../......../......../......../......**/......../.......*");
    EXPECT_FALSE(SolvesWithoutGuessing(guess, 0, 0));
    // The same board without the mine at (7, 7). Now (6, 7) touches no mine, so opening it also
    // opens (7, 6) and (7, 7), the pair that was the coin toss.
    const MineLayout solvable =
        *ParseBoardText("......../......../......../......../......../......**/......../........");
    EXPECT_TRUE(SolvesWithoutGuessing(solvable, 0, 0));
}

}  // namespace
}  // namespace veltrane

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/rules/Board.h"
#include "engine/rules/SeededRandom.h"
#include "engine/solver/NoGuessGenerator.h"

namespace veltrane {
namespace {

bool squareIsFree(const MineLayout& layout, std::int32_t x, std::int32_t y) {
    for (std::int32_t ny = y - 1; ny <= y + 1; ++ny) {
        for (std::int32_t nx = x - 1; nx <= x + 1; ++nx) {
            if (layout.contains(nx, ny) && layout.isMine(nx, ny)) {
                return false;
            }
        }
    }
    return true;
}

// The generator with a deadline far beyond what any board here takes even in a debug build
// under the sanitizers, so that a fault that keeps it repairing for ever fails the test
// instead of hanging it until CTest's timeout.
NoGuessResult generate(const NoGuessRequest& request, std::uint64_t seed) {
    NoGuessLimits limits;
    limits.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    return GenerateNoGuess(request, seed, limits);
}

TEST(NoGuessGeneratorTest, MakesBoardsTheSolverClearsAtEveryLevelAndHighDensity) {
    const std::vector<NoGuessRequest> requests = {
        {8, 8, 10, 3, 4},     {16, 16, 40, 0, 0},    {30, 16, 99, 29, 15}, {30, 16, 99, 12, 0},
        {30, 16, 130, 15, 8}, {48, 48, 400, 20, 30}, {48, 48, 600, 47, 0}, {48, 48, 600, 24, 24},
    };
    for (const NoGuessRequest& r : requests) {
        for (std::uint64_t seed : {1U, 2U}) {
            SCOPED_TRACE(std::to_string(r.width) + "x" + std::to_string(r.height) + "/" +
                         std::to_string(r.mines) + " seed " + std::to_string(seed));
            const NoGuessResult made = generate(r, seed);
            ASSERT_EQ(made.status, NoGuessStatus::Done);
            EXPECT_EQ(made.layout.width, r.width);
            EXPECT_EQ(made.layout.height, r.height);
            EXPECT_EQ(made.layout.mineCount(), r.mines);
            EXPECT_TRUE(squareIsFree(made.layout, r.firstX, r.firstY));
            EXPECT_TRUE(SolvesWithoutGuessing(made.layout, r.firstX, r.firstY));
        }
    }
}

TEST(NoGuessGeneratorTest, TheSameSeedGivesTheSameBoard) {
    const NoGuessRequest r{30, 16, 99, 5, 5};
    const NoGuessResult a = generate(r, 77);
    ASSERT_EQ(a.status, NoGuessStatus::Done);
    EXPECT_EQ(generate(r, 77).layout, a.layout);
    EXPECT_NE(generate(r, 78).layout, a.layout);
}

TEST(NoGuessGeneratorTest, RefusesAtOnceWhatCannotFit) {
    // A corner click keeps 4 blocks free, an edge click 6, any other 9.
    EXPECT_EQ(NoGuessFreeBlocks({8, 8, 0, 0, 0}), 60);
    EXPECT_EQ(NoGuessFreeBlocks({8, 8, 0, 3, 0}), 58);
    EXPECT_EQ(NoGuessFreeBlocks({8, 8, 0, 3, 3}), 55);
    EXPECT_EQ(GenerateNoGuess({8, 8, 61, 0, 0}, 1).status, NoGuessStatus::Impossible);
    EXPECT_EQ(GenerateNoGuess({8, 8, 56, 3, 3}, 1).status, NoGuessStatus::Impossible);
    EXPECT_EQ(GenerateNoGuess({8, 8, 10, 8, 0}, 1).status, NoGuessStatus::Impossible);
    // Every block outside the square a mine: the opening is the whole game.
    const NoGuessResult full = generate({8, 8, 60, 0, 0}, 1);
    ASSERT_EQ(full.status, NoGuessStatus::Done);
    EXPECT_EQ(full.layout.mineCount(), 60);
    EXPECT_EQ(full.rounds, 1);
}

TEST(NoGuessGeneratorTest, GivesUpWhenCancelled) {
    NoGuessLimits limits;
    limits.cancelled = [] { return true; };
    EXPECT_EQ(GenerateNoGuess({48, 48, 600, 24, 24}, 1, limits).status, NoGuessStatus::GaveUp);
    limits = {};
    limits.deadline = std::chrono::steady_clock::now();
    EXPECT_EQ(GenerateNoGuess({48, 48, 600, 24, 24}, 1, limits).status, NoGuessStatus::GaveUp);
}

TEST(NoGuessGeneratorTest, RepairsAnOpeningWalledInByMines) {
    // Corner clicks whose first deal walls the opening in with mines that the numbers
    // prove, leaving nothing undecided beside it: the wall itself must give way. The
    // deadline only turns a repair that goes round in circles into a failure.
    struct Case {
        NoGuessRequest request;
        std::uint64_t seed;
    };
    for (const Case& c : {Case{{8, 16, 32, 0, 0}, 3}, Case{{16, 40, 160, 0, 0}, 15}}) {
        const NoGuessResult made = generate(c.request, c.seed);
        ASSERT_EQ(made.status, NoGuessStatus::Done) << c.request.width << "x" << c.request.height;
        EXPECT_GT(made.rounds, 1);
        EXPECT_TRUE(SolvesWithoutGuessing(made.layout, 0, 0));
    }
}

// Mine frequencies over many boards from fixed seeds, against plain uniform deals with the
// same square kept free: the generator's repairs must not leave a trace a player could see.
struct Tally {
    double edgeMines = 0;
    double edgeBlocks = 0;
    double innerMines = 0;
    double innerBlocks = 0;
    double fullPairs = 0;    // 2 x 2 squares of mines
    double fullSquares = 0;  // 3 x 3 squares of mines
};

void count(const MineLayout& layout, std::int32_t fx, std::int32_t fy, Tally& tally) {
    for (std::int32_t y = 0; y < layout.height; ++y) {
        for (std::int32_t x = 0; x < layout.width; ++x) {
            if (std::abs(x - fx) <= 2 && std::abs(y - fy) <= 2) {
                continue;  // the opening and its rim differ by design
            }
            const bool edge = x == 0 || y == 0 || x == layout.width - 1 || y == layout.height - 1;
            (edge ? tally.edgeBlocks : tally.innerBlocks) += 1;
            (edge ? tally.edgeMines : tally.innerMines) += layout.isMine(x, y) ? 1 : 0;
            if (x + 1 < layout.width && y + 1 < layout.height && layout.isMine(x, y) &&
                layout.isMine(x + 1, y) && layout.isMine(x, y + 1) && layout.isMine(x + 1, y + 1)) {
                tally.fullPairs += 1;
            }
            bool full = x + 2 < layout.width && y + 2 < layout.height;
            for (std::int32_t dy = 0; dy < 3 && full; ++dy) {
                for (std::int32_t dx = 0; dx < 3 && full; ++dx) {
                    full = layout.isMine(x + dx, y + dy);
                }
            }
            tally.fullSquares += full ? 1 : 0;
        }
    }
}

TEST(NoGuessGeneratorTest, BoardsLookLikeFairDeals) {
    // Expert and a denser 16 x 16 need a few repairs at most; 30 x 16 with 130 mines and
    // 48 x 48 at a quarter mines need many.
    struct Case {
        NoGuessRequest request;
        std::uint64_t boards;
        double edgeTolerance;
    };
    const std::vector<Case> cases = {
        {{30, 16, 99, 14, 7}, 300, 0.1},
        {{16, 16, 55, 7, 7}, 300, 0.12},
        {{30, 16, 130, 15, 8}, 300, 0.1},
        {{48, 48, 576, 30, 12}, 60, 0.1},
    };
    for (const Case& c : cases) {
        const NoGuessRequest& r = c.request;
        SCOPED_TRACE(std::to_string(r.width) + "x" + std::to_string(r.height) + "/" +
                     std::to_string(r.mines));
        Tally noGuess;
        Tally classic;
        SeededRandom random(5);
        for (std::uint64_t seed = 0; seed < c.boards; ++seed) {
            const NoGuessResult made = generate(r, seed);
            ASSERT_EQ(made.status, NoGuessStatus::Done) << "seed " << seed;
            count(made.layout, r.firstX, r.firstY, noGuess);
            MineLayout deal = MineLayout::empty(r.width, r.height);
            for (std::int32_t placed = 0; placed < r.mines;) {
                const std::int32_t x = random.uniform(r.width);
                const std::int32_t y = random.uniform(r.height);
                if (!deal.isMine(x, y) &&
                    (std::abs(x - r.firstX) > 1 || std::abs(y - r.firstY) > 1)) {
                    deal.setMine(x, y, true);
                    ++placed;
                }
            }
            count(deal, r.firstX, r.firstY, classic);
        }
        const double edge = noGuess.edgeMines / noGuess.edgeBlocks;
        const double inner = noGuess.innerMines / noGuess.innerBlocks;
        EXPECT_NEAR(edge / inner, 1.0, c.edgeTolerance) << "edge " << edge << " inner " << inner;
        // Packed mines are neither favoured nor shunned much by no-guess boards, and a solid
        // 3 x 3 block, which a classic deal almost never has, must stay as rare: both counts
        // are rare events, so they may differ by chance by about three times the square root
        // of their sum.
        EXPECT_NEAR(noGuess.fullPairs / classic.fullPairs, 1.0, 0.35)
            << noGuess.fullPairs << " against " << classic.fullPairs;
        EXPECT_LE(
            noGuess.fullSquares,
            classic.fullSquares + 3.0 * std::sqrt(noGuess.fullSquares + classic.fullSquares) + 1.0)
            << noGuess.fullSquares << " against " << classic.fullSquares;
    }
}

}  // namespace
}  // namespace veltrane

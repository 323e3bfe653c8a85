#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/rules/Board.h"

namespace veltrane {

struct NoGuessRequest {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t mines = 0;
    std::int32_t firstX = 0;  // the first-click block, 0-based column and row
    std::int32_t firstY = 0;
};

// The blocks that may hold mines on a no-guess board: all but the first click's 3 x 3
// square, which is smaller at an edge or a corner.
[[nodiscard]] std::int32_t NoGuessFreeBlocks(const NoGuessRequest& request);

// Whether a player who opens only blocks proven safe from the opened numbers and the mine
// count, starting at (firstX, firstY), opens every block without a mine. Where the search
// budget runs out on some part of the frontier, nothing there counts as proven, so the
// answer is false unless the board is cleared anyway.
[[nodiscard]] bool SolvesWithoutGuessing(const MineLayout& layout, std::int32_t firstX,
                                         std::int32_t firstY);

enum class NoGuessStatus : std::uint8_t {
    Done,
    Impossible,  // more mines than NoGuessFreeBlocks, or the first click off the field
    GaveUp,      // the time budget ran out or the caller cancelled
};

struct NoGuessResult {
    NoGuessStatus status = NoGuessStatus::GaveUp;
    MineLayout layout;  // when Done
    // How many times the simulated player ran: once for the deal, and once after each repair.
    std::int32_t rounds = 0;
};

struct NoGuessLimits {
    // When to give up; no limit when not set.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    // Asked now and then; returning true gives up.
    std::function<bool()> cancelled;
};

// A no-guess board for the request: the first click's 3 x 3 square holds no mine, and
// SolvesWithoutGuessing holds. The same request and seed give the same board on every
// machine (the deadline only decides whether one is returned).
//
// Method: one uniform deal outside the 3 x 3 square, checked by a simulated player (the
// solver) from the first click. Where the player is stuck, each stuck place (covered blocks
// it cannot decide, touching each other) gives up a mine (more when it is long), drawn from its
// blocks or the nearest mines around it, to a free block drawn uniformly from the rest of the
// field; then the player starts again. Mines only ever leave places that force a guess and land
// anywhere with equal chance, so the board stays the deal it was wherever the player got
// through, and neither the rim nor clumps gather mines. There is no bound on the rounds in
// principle: the deadline or the cancel test is the budget, and the caller decides what to
// do without a board.
[[nodiscard]] NoGuessResult GenerateNoGuess(const NoGuessRequest& request, std::uint64_t seed,
                                            const NoGuessLimits& limits = {});

}  // namespace veltrane

/*
 * Makes a no-guess board around the block being opened, or returns nothing once the search has
 * failed. Each call moves the seed on, searches up to a deadline and reports the end of the search
 * before any give-up, so a listener has heard false by the time gaveUp_ runs.
 */
#include "NoGuessDealer.h"

#include <utility>

#include "engine/rules/SeededRandom.h"
#include "engine/solver/NoGuessGenerator.h"

namespace veltrane {

NoGuessDealer::NoGuessDealer(std::uint64_t seed, std::function<void()> gaveUp,
                             std::chrono::milliseconds patience,
                             std::function<void(bool)> searching)
    : seed_(seed),
      gaveUp_(std::move(gaveUp)),
      patience_(patience),
      searching_(std::move(searching)) {}

std::optional<MineLayout> NoGuessDealer::dealForFirstOpening(const LevelSize& level, std::int32_t x,
                                                             std::int32_t y) {
    // Each board has a seed of its own, drawn from the run's: boards never repeat in a run.
    SeededRandom seeds(seed_);
    // Stored before the search, so a failed search uses up its seed too.
    seed_ = seeds.next();
    NoGuessLimits limits;
    limits.deadline = std::chrono::steady_clock::now() + patience_;
    if (searching_) {
        searching_(true);
    }
    // MaxX and MaxY are last indices, so a MaxX of 8 asks for 9 columns.
    NoGuessResult made =
        GenerateNoGuess({level.MaxX + 1, level.MaxY + 1, level.MineCount, x, y}, seed_, limits);
    if (searching_) {
        searching_(false);
    }
    if (made.status != NoGuessStatus::Done) {
        if (gaveUp_) {
            gaveUp_();
        }
        return std::nullopt;
    }
    return std::move(made.layout);
}

}  // namespace veltrane

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/rules/FirstOpeningDealer.h"

namespace veltrane {

// The no-guess boards of the game: a board from the generator at the first opening, within
// `patience` (most boards take milliseconds; only high custom densities come near the
// limit). While it searches, `searching` hears true, then false. When no board is found in
// time, `gaveUp` is called and the game goes on with its classic deal.
class NoGuessDealer final : public FirstOpeningDealer {
public:
    NoGuessDealer(std::uint64_t seed, std::function<void()> gaveUp,
                  std::chrono::milliseconds patience = std::chrono::seconds(2),
                  std::function<void(bool)> searching = {});

    // Boards from now on come from this seed.
    void reseed(std::uint64_t seed) { seed_ = seed; }

    std::optional<MineLayout> dealForFirstOpening(const LevelSize& level, std::int32_t x,
                                                  std::int32_t y) override;

private:
    std::uint64_t seed_;
    std::function<void()> gaveUp_;
    std::chrono::milliseconds patience_;
    std::function<void(bool)> searching_;
};

}  // namespace veltrane

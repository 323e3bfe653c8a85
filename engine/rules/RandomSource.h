#pragma once

#include <cstdint>
#include <random>

namespace veltrane {

// Where the deal gets its randomness. Passed in, so tests can script or seed it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly distributed integer from 0 to n - 1. Precondition: n >= 1.
    virtual std::int32_t uniform(std::int32_t n) = 0;
};

class MersenneRandom final : public RandomSource {
public:
    explicit MersenneRandom(std::uint32_t seed) : generator_(seed) {}
    void seed(std::uint32_t seed) { generator_.seed(seed); }
    std::int32_t uniform(std::int32_t n) override {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(generator_);
    }

private:
    std::mt19937 generator_;
};

}  // namespace veltrane

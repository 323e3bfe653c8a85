#pragma once

#include <cstdint>

#include "engine/rules/RandomSource.h"

namespace veltrane {

// A random source whose every output is fixed by its seed on every platform and library
// version: SplitMix64, and uniform(n) by rejecting the top partial range of 2^64 so that
// each value below n is equally likely. Boards generated from a seed can so be compared
// between machines and releases.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }

    // A value from 0 to n - 1, n >= 1.
    std::uint64_t below(std::uint64_t n) {
        const std::uint64_t limit = (0 - n) % n;  // 2^64 mod n: the values to reject
        for (;;) {
            const std::uint64_t r = next();
            if (r >= limit) {
                return r % n;
            }
        }
    }

    std::int32_t uniform(std::int32_t n) override {
        return static_cast<std::int32_t>(below(static_cast<std::uint64_t>(n)));
    }

private:
    std::uint64_t state_;
};

}  // namespace veltrane

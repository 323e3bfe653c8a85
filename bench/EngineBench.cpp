// Speed of the engine's heavy steps on the largest fields. Run a Release build:
//   cmake --preset release && cmake --build --preset release && build/release/bench/engine_bench

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "engine/GameTestAccess.h"
#include "engine/rules/Game.h"

namespace veltrane {
namespace {

struct Bench {
    SilentView view;
    MersenneRandom random{12345};
    Game game{view, random};
    Bench(std::int32_t maxX, std::int32_t maxY, std::int32_t mineCount) {
        game.changeLevel({maxX, maxY, mineCount});
    }
};

void DealExpert(benchmark::State& state) {
    Bench bench(29, 15, 99);
    for (auto _ : state) {
        bench.game.InitPlayfield(-1, -1);
        benchmark::DoNotOptimize(bench.game.field().Content[0][0]);
    }
}
BENCHMARK(DealExpert);

void DealLargestFieldWith999MinesAndOneBlockExcluded(benchmark::State& state) {
    Bench bench(47, 47, 999);
    for (auto _ : state) {
        bench.game.InitPlayfield(23, 23);
        benchmark::DoNotOptimize(bench.game.field().Content[0][0]);
    }
}
BENCHMARK(DealLargestFieldWith999MinesAndOneBlockExcluded);

// Hands out a fixed list of numbers, round and round.
class FixedNumbers final : public RandomSource {
public:
    explicit FixedNumbers(std::vector<std::int32_t> numbers) : numbers_(std::move(numbers)) {}
    std::int32_t uniform(std::int32_t) override { return numbers_[next_++ % numbers_.size()]; }

private:
    std::vector<std::int32_t> numbers_;
    std::size_t next_ = 0;
};

// Five mines in the bottom-right corner; one opening at the top left spreads over the rest.
void OpenWholeLargestField(benchmark::State& state) {
    SilentView view;
    FixedNumbers corner({47, 47, 46, 47, 47, 46, 45, 47, 47, 45});
    Game game(view, corner);
    game.changeLevel({47, 47, 5});
    const Playfield& field = game.field();
    for (auto _ : state) {
        state.PauseTiming();
        game.InitPlayfield(-1, -1);
        state.ResumeTiming();
        game.ClearArea(0, 0);
        benchmark::DoNotOptimize(field.State[47][47]);
    }
}
BENCHMARK(OpenWholeLargestField);

// The flag and open counts that every action's check runs over a 48 x 48 field.
void CheckGameOnLargestField(benchmark::State& state) {
    Bench bench(47, 47, 999);
    bench.game.InitPlayfield(-1, -1);
    GameTestAccess::field(bench.game).GameOver = false;
    for (auto _ : state) {
        bench.game.GameOverCheck();
        benchmark::DoNotOptimize(bench.game.field().GameOver);
    }
}
BENCHMARK(CheckGameOnLargestField);

}  // namespace
}  // namespace veltrane

BENCHMARK_MAIN();

// Time to generate one no-guess board at the fixed levels and at high custom densities, with
// the median, the worst board and the rounds of repair, and the solver alone on Expert boards.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/rules/SeededRandom.h"
#include "engine/solver/Hint.h"
#include "engine/solver/NoGuessGenerator.h"
#include "engine/solver/NoGuessSolver.h"

namespace veltrane {
namespace {

// The generator's own figures per board: boards differ a lot in how long they take, so
// besides Google Benchmark's mean time the median and the worst board are reported, and how
// many rounds (the deal, then one more after each repair) the boards took, on average and
// at worst. A board that was not found counts under `failed`.
void reportBoards(benchmark::State& state, std::vector<double>& millis,
                  const std::vector<std::int32_t>& rounds, std::int64_t failed) {
    if (millis.empty()) {
        return;
    }
    std::nth_element(millis.begin(),
                     millis.begin() + static_cast<std::ptrdiff_t>(millis.size() / 2), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["worst_ms"] = *std::max_element(millis.begin(), millis.end());
    double totalRounds = 0;
    for (const std::int32_t r : rounds) {
        totalRounds += r;
    }
    state.counters["rounds"] = totalRounds / static_cast<double>(rounds.size());
    state.counters["worst_rounds"] = *std::max_element(rounds.begin(), rounds.end());
    state.counters["failed"] = static_cast<double>(failed);
}

void BM_GenerateNoGuess(benchmark::State& state) {
    const auto width = static_cast<std::int32_t>(state.range(0));
    const auto height = static_cast<std::int32_t>(state.range(1));
    const auto mines = static_cast<std::int32_t>(state.range(2));
    SeededRandom clicks(1);
    std::uint64_t seed = 0;
    std::vector<double> millis;
    std::vector<std::int32_t> rounds;
    std::int64_t failed = 0;
    for (auto _ : state) {
        const NoGuessRequest request{width, height, mines, clicks.uniform(width),
                                     clicks.uniform(height)};
        const auto start = std::chrono::steady_clock::now();
        const NoGuessResult made = GenerateNoGuess(request, ++seed);
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        rounds.push_back(made.rounds);
        failed += made.status == NoGuessStatus::Done ? 0 : 1;
        benchmark::DoNotOptimize(made.layout.mines.data());
    }
    reportBoards(state, millis, rounds, failed);
}
BENCHMARK(BM_GenerateNoGuess)
    ->Args({8, 8, 10})
    ->Args({16, 16, 40})
    ->Args({30, 16, 99})
    ->Args({30, 16, 130})
    ->Args({48, 48, 400})
    ->Args({48, 48, 576})  // 25 %, the highest density the aim asks a fast board for
    ->Args({48, 48, 600})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Expert boards from the generator, opened at their first click.
std::vector<std::pair<MineLayout, std::pair<std::int32_t, std::int32_t>>> expertBoards() {
    std::vector<std::pair<MineLayout, std::pair<std::int32_t, std::int32_t>>> boards;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const NoGuessRequest request{30, 16, 99, 15, 8};
        boards.push_back({GenerateNoGuess(request, seed).layout, {15, 8}});
    }
    return boards;
}

// The simulated player clearing a whole Expert board: every rule, from the first click on.
void BM_SolveExpertBoard(benchmark::State& state) {
    const auto boards = expertBoards();
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [layout, first] = boards[next++ % boards.size()];
        benchmark::DoNotOptimize(SolvesWithoutGuessing(layout, first.first, first.second));
    }
}
BENCHMARK(BM_SolveExpertBoard)->Unit(benchmark::kMicrosecond);

// Expert positions with the left half of the field open.
std::vector<SolverPosition> halfOpenExpertPositions() {
    const auto boards = expertBoards();
    std::vector<SolverPosition> positions;
    for (const auto& [layout, first] : boards) {
        SolverPosition p{layout.width, layout.height, layout.mineCount(), {}};
        p.shown.assign(layout.mines.size(), SolverPosition::Covered);
        for (std::int32_t y = 0; y < layout.height; ++y) {
            for (std::int32_t x = 0; x < layout.width / 2; ++x) {
                if (layout.isMine(x, y)) {
                    continue;
                }
                std::int8_t n = 0;
                for (std::int32_t ny = y - 1; ny <= y + 1; ++ny) {
                    for (std::int32_t nx = x - 1; nx <= x + 1; ++nx) {
                        n = static_cast<std::int8_t>(
                            n + (layout.contains(nx, ny) && layout.isMine(nx, ny)));
                    }
                }
                p.shown[static_cast<std::size_t>(y * layout.width + x)] = n;
            }
        }
        positions.push_back(std::move(p));
    }
    return positions;
}

// One analysis of an Expert position with about half the field open, probabilities included.
void BM_AnalyseExpertPosition(benchmark::State& state) {
    const std::vector<SolverPosition> positions = halfOpenExpertPositions();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalysePosition(positions[next++ % positions.size()]));
    }
}
BENCHMARK(BM_AnalyseExpertPosition)->Unit(benchmark::kMicrosecond);

// A whole hint on the same positions: the analysis with chances, then the reasoning named.
void BM_HintExpertPosition(benchmark::State& state) {
    std::vector<HintPosition> positions;
    for (SolverPosition& seen : halfOpenExpertPositions()) {
        const std::size_t blocks = seen.shown.size();
        positions.push_back({std::move(seen), std::vector<std::uint8_t>(blocks, 0)});
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const HintPosition& position = positions[next++ % positions.size()];
        benchmark::DoNotOptimize(FindHint(position, AnalysePosition(position.seen)));
    }
}
BENCHMARK(BM_HintExpertPosition)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltrane

BENCHMARK_MAIN();

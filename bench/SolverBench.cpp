// The solver's help as the window gives it, on positions met while playing Expert and 48 x 48
// fields: a hint (the analysis with chances, then the reasoning named and its sentence), and
// the whole chance overlay (the analysis, then a paint of the field view with the overlay on
// every covered block). Each position is timed on its own, in the processor time of the
// thread, and the 50th and 99th percentiles and the slowest are reported in milliseconds,
// with the wall clock's 99th percentile beside them: the overlay follows every move, so its
// 99th percentile should stay under one frame (16 ms). Run a Release build:
//   cmake --preset release && cmake --build --preset release --target solver_bench
//   build/release/bench/solver_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <vector>

#include "engine/solver/HintText.h"
#include "engine/solver/ShownPosition.h"
#include "view/FieldView.h"
#include "view/SolverOverlay.h"

namespace veltrane {
namespace {

// A field played as a careful player would, one snapshot after each step: every proven safe
// block opened, and where nothing is proven the block the layout knows to be free (a lucky
// guess), so that the positions run from the first opening to nearly the end.
std::vector<Playfield> positionsOfPlay(std::int32_t width, std::int32_t height, std::int32_t mines,
                                       std::uint32_t seed) {
    Playfield field;
    field.MaxX = width - 1;
    field.MaxY = height - 1;
    field.MineCount = mines;
    field.GameOver = false;
    field.FirstClick = false;
    std::mt19937 random(seed);
    std::vector<std::int32_t> blocks(static_cast<std::size_t>(width * height));
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        blocks[b] = static_cast<std::int32_t>(b);
    }
    // The first opening's block and its neighbours stay free, so that it opens an area.
    const std::int32_t startX = width / 2;
    const std::int32_t startY = height / 2;
    std::erase_if(blocks, [&](std::int32_t b) {
        return std::abs(b % width - startX) <= 1 && std::abs(b / width - startY) <= 1;
    });
    std::shuffle(blocks.begin(), blocks.end(), random);
    for (auto& column : field.Content) {
        column.fill(0);
    }
    for (auto& column : field.State) {
        column.fill(bsCovered);
    }
    auto at = [](std::int32_t v) { return static_cast<std::size_t>(v); };
    for (std::int32_t i = 0; i < mines; ++i) {
        const std::int32_t b = blocks[at(i)];
        field.Content[at(b % width)][at(b / width)] = bcMine;
    }
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = 0; y < height; ++y) {
            if (field.Content[at(x)][at(y)] == bcMine) {
                continue;
            }
            std::int32_t around = 0;
            for (std::int32_t nx = x - 1; nx <= x + 1; ++nx) {
                for (std::int32_t ny = y - 1; ny <= y + 1; ++ny) {
                    around += field.inField(nx, ny) && field.Content[at(nx)][at(ny)] == bcMine;
                }
            }
            field.Content[at(x)][at(y)] = around;
        }
    }
    auto open = [&](std::int32_t x0, std::int32_t y0) {
        std::vector<std::pair<std::int32_t, std::int32_t>> work{{x0, y0}};
        while (!work.empty()) {
            const auto [x, y] = work.back();
            work.pop_back();
            if (!field.inField(x, y) || field.State[at(x)][at(y)] == bsOpen) {
                continue;
            }
            field.State[at(x)][at(y)] = bsOpen;
            if (field.Content[at(x)][at(y)] == 0) {
                for (std::int32_t nx = x - 1; nx <= x + 1; ++nx) {
                    for (std::int32_t ny = y - 1; ny <= y + 1; ++ny) {
                        work.emplace_back(nx, ny);
                    }
                }
            }
        }
    };
    open(startX, startY);
    std::vector<Playfield> positions;
    for (;;) {
        positions.push_back(field);
        const SolverAnswer answer = AnalysePosition(PositionShown(field).seen);
        std::vector<std::int32_t> safe;
        std::int32_t freeCovered = -1;
        for (std::int32_t b = 0; b < width * height; ++b) {
            const std::int32_t x = b % width;
            const std::int32_t y = b / width;
            if (answer.verdict[at(b)] == BlockVerdict::Safe) {
                safe.push_back(b);
            } else if (field.State[at(x)][at(y)] != bsOpen &&
                       field.Content[at(x)][at(y)] != bcMine && freeCovered < 0) {
                freeCovered = b;
            }
        }
        if (safe.empty() && freeCovered < 0) {
            break;  // won
        }
        if (safe.empty()) {
            safe.push_back(freeCovered);
        }
        // A few blocks a step, as a player opens them between two looks at the overlay.
        for (std::size_t i = 0; i < std::min<std::size_t>(safe.size(), 3); ++i) {
            open(safe[i] % width, safe[i] / width);
        }
    }
    return positions;
}

std::vector<Playfield> positionsAt(std::int32_t width, std::int32_t height, std::int32_t mines) {
    std::vector<Playfield> all;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        std::vector<Playfield> played = positionsOfPlay(width, height, mines, seed);
        all.insert(all.end(), played.begin(), played.end());
    }
    return all;
}

// The processor time this thread has used: on a machine shared with other work it leaves out
// the time spent waiting for a core, which the wall clock counts.
double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Times one position both ways.
struct Timing {
    std::vector<double> cpu;
    std::vector<double> wall;

    template <typename Work>
    void measure(Work work) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadMs();
        work();
        cpu.push_back(threadMs() - cpuStart);
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
};

// Reports the percentiles of the times taken, one per position: processor time, and the
// wall clock's 99th percentile beside it.
void report(benchmark::State& state, Timing timing) {
    std::vector<double>& ms = timing.cpu;
    std::sort(ms.begin(), ms.end());
    std::sort(timing.wall.begin(), timing.wall.end());
    state.counters["p99_wall_ms"] = timing.wall[std::min(
        timing.wall.size() - 1, static_cast<std::size_t>(0.99 * static_cast<double>(ms.size())))];
    auto percentile = [&ms](double p) {
        return ms[std::min(ms.size() - 1,
                           static_cast<std::size_t>(p * static_cast<double>(ms.size())))];
    };
    state.counters["positions"] = static_cast<double>(ms.size());
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["max_ms"] = ms.back();
}

void hintBench(benchmark::State& state, std::int32_t width, std::int32_t height,
               std::int32_t mines) {
    const std::vector<Playfield> positions = positionsAt(width, height, mines);
    Timing timing;
    for (auto _ : state) {
        for (const Playfield& field : positions) {
            timing.measure([&field] {
                const HintPosition position = PositionShown(field);
                const Hint hint = FindHint(position, AnalysePosition(position.seen));
                benchmark::DoNotOptimize(HintSentence(hint, position));
            });
        }
    }
    report(state, std::move(timing));
}

void overlayBench(benchmark::State& state, std::int32_t width, std::int32_t height,
                  std::int32_t mines) {
    const std::vector<Playfield> positions = positionsAt(width, height, mines);
    Playfield field = positions.front();
    Layout layout;
    layout.BlockWidth = static_cast<std::int32_t>(state.range(0));
    layout.BlockHeight = layout.BlockWidth;
    TileSet tiles;
    tiles.LoadTileImages();
    FieldView view(field, layout, tiles);
    auto* overlay = new SolverOverlay(&view);
    view.requestClientSizeForField();
    view.resize(view.sizeHint());
    view.show();
    QApplication::processEvents();
    Timing timing;
    for (auto _ : state) {
        for (const Playfield& next : positions) {
            field = next;
            view.FieldRedraw();  // the blocks the moves drew, not timed
            view.repaint();
            timing.measure([&] {
                overlay->showChances(AnalysePosition(PositionShown(field).seen));
                view.repaint();
            });
        }
    }
    report(state, std::move(timing));
}

void HintExpert(benchmark::State& state) {
    hintBench(state, 30, 16, 99);
}
void Hint48x48(benchmark::State& state) {
    hintBench(state, 48, 48, 475);
}
void ChanceOverlayExpert(benchmark::State& state) {
    overlayBench(state, 30, 16, 99);
}
void ChanceOverlay48x48(benchmark::State& state) {
    overlayBench(state, 48, 48, 475);
}
BENCHMARK(HintExpert)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Hint48x48)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ChanceOverlayExpert)->Arg(16)->Arg(32)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ChanceOverlay48x48)->Arg(16)->Arg(32)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrane

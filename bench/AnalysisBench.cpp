// Analysing a whole Expert game, as the end of every game does: games played by a player who
// opens a block the numbers prove safe when there is one and otherwise the one least likely
// to hold a mine, until the game ends. Per game: the mean time (Google Benchmark's), the
// worst game and the moves per game.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/analysis/GameAnalysis.h"
#include "engine/rules/Game.h"
#include "engine/rules/Levels.h"
#include "engine/solver/NoGuessSolver.h"

namespace veltrane {
namespace {

// Plays twenty Expert games once, each from its own seed, and then times AnalyseGame over them in
// rotation. PlayExpert drives a real Game with the solver's answers, and SeenOf reduces the field
// to what the solver may know before each move. ExpertGames keeps the finished games, so playing
// them stays outside the measured loop.
class StillClock final : public PlayClock {
public:
    [[nodiscard]] std::int64_t milliseconds() const override { return 0; }
};

struct PlayedGame {
    MineLayout board;
    std::vector<TimedMove> moves;
};

// Copies only open blocks, so a flagged block looks covered and no mine position reaches the
// solver. The field is indexed [x][y] but `shown` runs row by row: with a width of 30, block (5,
// 3) lands at 3 * 30 + 5 = 95.
SolverPosition SeenOf(const Playfield& field) {
    SolverPosition seen;
    seen.width = field.MaxX + 1;
    seen.height = field.MaxY + 1;
    seen.mines = field.MineCount;
    seen.shown.assign(static_cast<std::size_t>(seen.width * seen.height), SolverPosition::Covered);
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            if (field.State[x][y] == bsOpen) {
                seen.shown[static_cast<std::size_t>(y * seen.width + x)] =
                    static_cast<std::int8_t>(field.Content[x][y]);
            }
        }
    }
    return seen;
}

PlayedGame PlayExpert(std::uint32_t seed) {
    SilentView view;
    MersenneRandom random(seed);
    StillClock clock;
    Game game(view, random, clock);
    game.apply(Move::newGame(FixedLevels[2]));
    const Playfield& field = game.field();
    PlayedGame played;
    // Move times are made up, 0, 250, 500 and so on, so a seed gives the same record on every run.
    std::int64_t ms = 0;
    const auto open = [&](std::int32_t x, std::int32_t y) {
        game.apply(Move::open(x, y));
        played.moves.push_back({Move::open(x, y), ms});
        ms += 250;
    };
    open(field.MaxX / 2, field.MaxY / 2);
    // Read only after the first open, so the stored board is the one that stands once that click
    // has been handled.
    played.board = LayoutOfField(field);
    // The cap on moves ends the loop even if the opens stop bringing the game to an end.
    while (!field.GameOver && played.moves.size() < 2000) {
        const SolverAnswer answer = AnalysePosition(SeenOf(field));
        const auto safe =
            std::find(answer.verdict.begin(), answer.verdict.end(), BlockVerdict::Safe);
        std::size_t block = static_cast<std::size_t>(safe - answer.verdict.begin());
        if (safe == answer.verdict.end()) {
            // Above any probability, so the first Unknown block is taken; the strict comparison
            // then keeps the earliest of equals.
            double lowest = 2.0;
            for (std::size_t b = 0; b < answer.verdict.size(); ++b) {
                if (answer.verdict[b] == BlockVerdict::Unknown &&
                    answer.mineProbability[b] < lowest) {
                    lowest = answer.mineProbability[b];
                    block = b;
                }
            }
        }
        const auto width = static_cast<std::size_t>(field.MaxX + 1);
        open(static_cast<std::int32_t>(block % width), static_cast<std::int32_t>(block / width));
    }
    return played;
}

// Built on the first call and kept, because Google Benchmark may call the benchmark function
// several times while it settles the iteration count.
const std::vector<PlayedGame>& ExpertGames() {
    static const std::vector<PlayedGame> games = [] {
        std::vector<PlayedGame> played;
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            played.push_back(PlayExpert(seed));
        }
        return played;
    }();
    return games;
}

void AnalyseWholeExpertGame(benchmark::State& state) {
    const std::vector<PlayedGame>& games = ExpertGames();
    std::size_t next = 0;
    double worstMs = 0;
    double moves = 0;
    for (auto _ : state) {
        const PlayedGame& game = games[next++ % games.size()];
        const auto start = std::chrono::steady_clock::now();
        const GameAnalysis analysis = AnalyseGame(game.board, game.moves, false);
        // Timed by hand because the library reports a mean, which would hide a single slow game.
        worstMs = std::max(worstMs, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
        moves += static_cast<double>(analysis.moves.size());
        benchmark::DoNotOptimize(analysis.guesses);
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["moves_per_game"] = moves / static_cast<double>(state.iterations());
}
BENCHMARK(AnalyseWholeExpertGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrane

BENCHMARK_MAIN();

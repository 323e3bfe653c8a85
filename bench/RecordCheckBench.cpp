// What checking a sent win costs: an Expert win played again, as short as a player makes it
// and padded with mark cycles up to the largest record the check reads. Run a Release build:
//   cmake --preset release && cmake --build --preset release --target record_check_bench
//   build/release/bench/record_check_bench

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/record/MovesText.h"
#include "engine/record/RecordCheck.h"
#include "engine/rules/Board.h"
#include "engine/rules/Game.h"
#include "engine/rules/GameClock.h"
#include "engine/rules/GameView.h"
#include "engine/rules/RandomSource.h"

namespace veltrane {
namespace {

struct ExpertWin {
    std::string board;
    std::string moves;
    std::int32_t seconds = 0;
};

// An Expert board dealt away from (0, 0), won by opening every safe block still covered, row
// by row, one click every 100 ms; `padding` flag-and-unflag pairs on a mine come after the
// first opening.
ExpertWin MakeExpertWin(std::size_t padding) {
    SilentView view;
    MersenneRandom random(2026);
    Game game(view, random);
    game.changeLevel({29, 15, 99});
    game.InitGame();
    game.InitPlayfield(0, 0);
    const Playfield& field = game.field();

    std::vector<TimedMove> moves;
    std::int64_t ms = 0;
    const auto play = [&](const Move& move) {
        game.apply(move);
        moves.push_back({move, ms});
        ms += 100;
    };
    play(Move::open(0, 0));
    std::int32_t mineX = 0;
    std::int32_t mineY = 0;
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            if (field.Content[x][y] == bcMine) {
                mineX = x;
                mineY = y;
            }
        }
    }
    for (std::size_t i = 0; i < padding; ++i) {
        play(Move::cycleMark(mineX, mineY, false));
        play(Move::cycleMark(mineX, mineY, false));
    }
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            if (field.Content[x][y] != bcMine && field.State[x][y] != bsOpen) {
                play(Move::open(x, y));
            }
        }
    }
    return {BoardText(LayoutOfField(field)), MovesText(moves), ClockSeconds(moves.back().ms)};
}

void CheckExpertWin(benchmark::State& state) {
    const ExpertWin win = MakeExpertWin(static_cast<std::size_t>(state.range(0)));
    const SentRecord sent{"expert",  30,
                          16,        99,
                          win.board, false,
                          win.moves, "2026-12-14T12:00:00Z",
                          2,         std::min(win.seconds, 999),
                          2026,      12,
                          14};
    const RecordCheckResult first = CheckRecord(sent);
    if (!first.verified()) {
        state.SkipWithError(first.reason.c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckRecord(sent));
    }
    state.counters["moves_text_bytes"] = static_cast<double>(win.moves.size());
}
// No padding: a plain win. 2,250 pairs: a moves text of about 64 KiB. 49,900 pairs: about
// 100,000 moves, the most the check reads.
BENCHMARK(CheckExpertWin)->Arg(0)->Arg(2250)->Arg(49900)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltrane

BENCHMARK_MAIN();

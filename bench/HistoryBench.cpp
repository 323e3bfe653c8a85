// The history's costs: writing one game into a file of thousands, opening such a file (what
// the first game's end or the Statistics window pays once per run), and the 3BV of the
// largest board. Run a Release build:
//   cmake --preset release && cmake --build --preset release && build/release/bench/history_bench

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <random>
#include <vector>

#include "engine/record/Bbbv.h"
#include "engine/rules/Board.h"
#include "history/GameHistory.h"

namespace veltrane {
namespace {

MineLayout RandomLayout(std::int32_t width, std::int32_t height, std::int32_t mines,
                        unsigned seed) {
    MineLayout layout = MineLayout::empty(width, height);
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int32_t> column(0, width - 1);
    std::uniform_int_distribution<std::int32_t> row(0, height - 1);
    for (std::int32_t placed = 0; placed < mines;) {
        const std::int32_t x = column(random);
        const std::int32_t y = row(random);
        if (!layout.isMine(x, y)) {
            layout.setMine(x, y, true);
            ++placed;
        }
    }
    return layout;
}

// An Expert game as the recorder would write it: 99 mines, about 150 moves.
GameRecord ExpertGame(unsigned seed) {
    const MineLayout layout = RandomLayout(30, 16, 99, seed);
    GameRecord game;
    game.startedUtc = "2026-12-14T15:00:00Z";
    game.level = "expert";
    game.width = 30;
    game.height = 16;
    game.mines = 99;
    game.board = BoardText(layout);
    game.result = seed % 3 == 0 ? GameResult::Won : GameResult::Lost;
    game.durationMs = 95000 + seed;
    game.seconds = 96;
    game.bbbv = Bbbv(layout);
    game.bbbvDone = game.bbbv / 2;
    game.leftClicks = 120;
    game.rightClicks = 60;
    game.chordClicks = 30;
    for (int i = 0; i < 150; ++i) {
        game.moves += (game.moves.empty() ? "o" : " o") + std::to_string(i % 30) + ',' +
                      std::to_string(i % 16) + '@' + std::to_string(i * 600);
    }
    return game;
}

// Fills a history with `games` games in one transaction (the program writes one per
// transaction; that is what the write benchmark measures).
void Fill(GameHistory& history, int games) {
    std::vector<GameRecord> all;
    all.reserve(static_cast<std::size_t>(games));
    for (int i = 0; i < games; ++i) {
        all.push_back(ExpertGame(static_cast<unsigned>(i)));
    }
    if (!history.recordAll(all)) {
        qFatal("cannot fill the history: %s", qPrintable(history.problem()));
    }
}

void WriteOneGame(benchmark::State& state) {
    QTemporaryDir folder;
    GameHistory history(folder.filePath(QStringLiteral("history.sqlite")));
    Fill(history, static_cast<int>(state.range(0)));
    const GameRecord game = ExpertGame(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.record(game));
    }
}
BENCHMARK(WriteOneGame)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The end of a game while another program holds the write lock: the short wait, then the game
// kept in the pending file. What the window waits for at each game's end in a busy spell.
void WriteOneGameWhileBusy(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    GameHistory history(path);
    Fill(history, static_cast<int>(state.range(0)));
    const QString name = QStringLiteral("bench-locker");
    {
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        locker.setDatabaseName(path);
        QSqlQuery lock(locker);
        if (!locker.open() || !lock.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            qFatal("cannot lock the history");
        }
        const GameRecord game = ExpertGame(7);
        for (auto _ : state) {
            benchmark::DoNotOptimize(history.record(game));
        }
        state.counters["kept"] = static_cast<double>(history.pendingCount());
        lock.exec(QStringLiteral("ROLLBACK"));
        locker.close();
    }
    QSqlDatabase::removeDatabase(name);
}
BENCHMARK(WriteOneGameWhileBusy)
    ->Arg(3000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void OpenHistory(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    {
        GameHistory history(path);
        Fill(history, static_cast<int>(state.range(0)));
    }
    for (auto _ : state) {
        GameHistory history(path);
        benchmark::DoNotOptimize(history.isReadable());
    }
}
BENCHMARK(OpenHistory)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BbbvLargest(benchmark::State& state) {
    const MineLayout layout = RandomLayout(48, 48, static_cast<std::int32_t>(state.range(0)), 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Bbbv(layout));
    }
}
BENCHMARK(BbbvLargest)->Arg(0)->Arg(230)->Arg(460)->Unit(benchmark::kMicrosecond);

void BbbvDoneLargest(benchmark::State& state) {
    const MineLayout layout = RandomLayout(48, 48, 460, 5);
    std::vector<std::uint8_t> open(layout.mines.size(), 0);
    for (std::size_t i = 0; i < open.size(); i += 2) {
        open[i] = layout.mines[i] == 0 ? 1 : 0;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(BbbvDone(layout, open));
    }
}
BENCHMARK(BbbvDoneLargest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltrane

// The Statistics window on a large history: opening it, which reads and draws the page in
// view, and the figures alone. Every game is a Classic Expert game, so that the one page read
// holds them all (the worst case); games carry moves and gestures of a realistic length, so
// that reading rows instead of the index would show.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "history/GameHistory.h"
#include "stats/StatisticsWindow.h"

namespace {

using veltrane::GameHistory;
using veltrane::GameMode;
using veltrane::GameRecord;
using veltrane::GameResult;

constexpr int MovesLength = 1'500;     // about 120 moves of an Expert game
constexpr int GesturesLength = 4'000;  // its mouse gestures with their times

// A history of `games` games in a temporary folder, made once per size and kept for the run.
// The games are written through the history; the benchmarks change the file behind its back
// (to drop what it keeps) on a connection of their own.
class PreparedHistory {
public:
    explicit PreparedHistory(int games)
        : history_(std::make_unique<GameHistory>(path())),
          connection_(QStringLiteral("bench-%1").arg(games)) {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> result(0, 9);
        std::uniform_int_distribution<int> duration(40'000, 250'000);
        GameRecord game;
        game.startedUtc = "2026-12-14T10:00:00Z";
        game.level = "expert";
        game.width = 30;
        game.height = 16;
        game.mines = 99;
        game.board = std::string(480, '.');
        game.bbbv = 150;
        game.leftClicks = 160;
        game.rightClicks = 60;
        game.chordClicks = 30;
        game.moves = std::string(MovesLength, 'm');
        game.gestures = std::string(GesturesLength, 'g');
        std::vector<GameRecord> all(static_cast<std::size_t>(games), game);
        for (GameRecord& one : all) {
            const int roll = result(random);
            const bool won = roll < 4;
            one.result = won        ? GameResult::Won
                         : roll < 9 ? GameResult::Lost
                                    : GameResult::Abandoned;
            one.durationMs = duration(random);
            one.seconds = static_cast<std::int32_t>(one.durationMs / 1000 + 1);
            one.bbbvDone = won ? 150 : 60;
            // Analysed: a game in five needed no guess, one in three placed no flag.
            one.guesses = roll % 5;
            one.avoidableGuesses = roll % 2;
            one.mistakes = 0;
            one.effectiveClicks = 200 + roll;
            one.noFlags = one.durationMs % 3 == 0;
        }
        if (!history_->recordAll(all)) {
            qFatal("cannot prepare the history: %s", qPrintable(history_->problem()));
        }
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        database.setDatabaseName(path());
        database.open();
    }

    [[nodiscard]] GameHistory& history() const { return *history_; }
    [[nodiscard]] QString path() const {
        return folder_.filePath(QStringLiteral("history.sqlite"));
    }
    // A connection of the benchmark's own to the same file.
    [[nodiscard]] QSqlDatabase database() const {
        return QSqlDatabase::database(connection_, false);
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<GameHistory> history_;
    QString connection_;
};

const PreparedHistory& HistoryOf(int games) {
    static std::map<int, std::unique_ptr<PreparedHistory>> histories;
    if (histories.empty()) {
        // Closed while the application still exists, as Qt SQL's connections must be.
        qAddPostRoutine([] { histories.clear(); });
    }
    auto& history = histories[games];
    if (!history) {
        history = std::make_unique<PreparedHistory>(games);
    }
    return *history;
}

// Opening the window: made, shown (which reads the page in view and draws its chart) and
// closed again.
void BM_OpenStatisticsWindow(benchmark::State& state) {
    const PreparedHistory& history = HistoryOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        veltrane::StatisticsWindow window(history.history());
        window.showPage(GameMode::Classic, QStringLiteral("expert"));
        window.show();
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_OpenStatisticsWindow)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The figures of the page alone, without the window.
void BM_ReadLevelFigures(benchmark::State& state) {
    const PreparedHistory& history = HistoryOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QString error;
        auto figures =
            history.history().pageFigures(GameMode::Classic, QStringLiteral("expert"), &error);
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_ReadLevelFigures)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The figures of a page whose totals are not kept yet (the first opening after the cache
// was added, or after a game of the page was changed): every game of the page is read.
void BM_ReadLevelFiguresWhole(benchmark::State& state) {
    const PreparedHistory& history = HistoryOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QSqlQuery(history.database()).exec(QStringLiteral("DELETE FROM statistics_pages"));
        state.ResumeTiming();
        QString error;
        auto figures =
            history.history().pageFigures(GameMode::Classic, QStringLiteral("expert"), &error);
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_ReadLevelFiguresWhole)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The no-flag games of a page, which are always read whole.
void BM_ReadNoFlagFigures(benchmark::State& state) {
    const PreparedHistory& history = HistoryOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QString error;
        auto figures = history.history().pageFigures(GameMode::Classic, QStringLiteral("expert"),
                                                     &error, veltrane::KeepTotalsAfterGames,
                                                     veltrane::PageGames::NoFlags);
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_ReadNoFlagFigures)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A refresh after a game: one new game folded into the kept totals.
void BM_RefreshAfterOneGame(benchmark::State& state) {
    const PreparedHistory& history = HistoryOf(static_cast<int>(state.range(0)));
    veltrane::StatisticsWindow window(history.history());
    window.showPage(GameMode::Classic, QStringLiteral("expert"));
    window.show();
    const std::optional<veltrane::HistoryGame> first = history.history().game(1);
    for (auto _ : state) {
        state.PauseTiming();
        (void)history.history().record(first->record);
        state.ResumeTiming();
        window.refresh();
    }
}
BENCHMARK(BM_RefreshAfterOneGame)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Making the figures indexes again with the analysis' columns: once, when a history written
// by the version before them is first opened.
void BM_MigrateToFiguresCache(benchmark::State& state) {
    const PreparedHistory& history = HistoryOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QSqlQuery(history.database()).exec(QStringLiteral("PRAGMA user_version = 4"));
        GameHistory older(history.path());
        state.ResumeTiming();
        benchmark::DoNotOptimize(older.isReadable());
    }
}
BENCHMARK(BM_MigrateToFiguresCache)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

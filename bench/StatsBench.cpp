// The Statistics window on a large history: opening it, which reads and draws the page in
// view, and the figures alone. Every game is a Classic Expert game, so that the one page read
// holds them all (the worst case); games carry moves and gestures of a realistic length, so
// that reading rows instead of the index would show.

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <random>

#include "history/HistorySchema.h"
#include "stats/HistoryFigures.h"
#include "stats/StatisticsWindow.h"

namespace {

using veltrane::GameMode;

constexpr int MovesLength = 1'500;     // about 120 moves of an Expert game
constexpr int GesturesLength = 4'000;  // its mouse gestures with their times

// A history of `games` games in a temporary folder, made once per size and kept for the run.
class PreparedHistory {
public:
    explicit PreparedHistory(int games) : connection_(QStringLiteral("bench-%1").arg(games)) {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        database.setDatabaseName(folder_.filePath(QStringLiteral("history.sqlite")));
        database.open();
        QString error;
        if (!veltrane::MigrateHistory(database, &error)) {
            qFatal("cannot prepare the history: %s", qPrintable(error));
        }
        std::mt19937 random(7);
        std::uniform_int_distribution<int> result(0, 9);
        std::uniform_int_distribution<int> duration(40'000, 250'000);
        database.transaction();
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral(
            "INSERT INTO games (started_utc, mode, level, width, height, mines, board, result,"
            " duration_ms, seconds, bbbv, bbbv_done, left_clicks, right_clicks, chord_clicks,"
            " moves, gestures) VALUES ('2026-12-14T10:00:00Z', 'classic', 'expert', 30, 16, 99,"
            " ?, ?, ?, ?, 150, ?, 160, 60, 30, ?, ?)"));
        const QString board = QString(480, u'.');
        const QString moves(MovesLength, u'm');
        const QString gestures(GesturesLength, u'g');
        for (int game = 0; game < games; ++game) {
            const int roll = result(random);
            const bool won = roll < 4;
            const int durationMs = duration(random);
            insert.addBindValue(board);
            insert.addBindValue(won        ? QStringLiteral("won")
                                : roll < 9 ? QStringLiteral("lost")
                                           : QStringLiteral("abandoned"));
            insert.addBindValue(durationMs);
            insert.addBindValue(durationMs / 1000 + 1);
            insert.addBindValue(won ? 150 : 60);
            insert.addBindValue(moves);
            insert.addBindValue(gestures);
            if (!insert.exec()) {
                qFatal("cannot write a game");
            }
        }
        database.commit();
        veltrane::PrepareFiguresCache(database);
    }

    [[nodiscard]] const QString& connection() const { return connection_; }

private:
    QTemporaryDir folder_;
    QString connection_;
};

const PreparedHistory& HistoryOf(int games) {
    static std::map<int, std::unique_ptr<PreparedHistory>> histories;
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
        veltrane::StatisticsWindow window(history.connection());
        window.showPage(GameMode::Classic, QStringLiteral("expert"));
        window.show();
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_OpenStatisticsWindow)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The figures of the page alone, without the window.
void BM_ReadLevelFigures(benchmark::State& state) {
    const PreparedHistory& history = HistoryOf(static_cast<int>(state.range(0)));
    QSqlDatabase database = QSqlDatabase::database(history.connection());
    for (auto _ : state) {
        QString error;
        auto figures = veltrane::ReadLevelFigures(database, GameMode::Classic,
                                                  QStringLiteral("expert"), &error);
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_ReadLevelFigures)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The figures of a page whose totals are not kept yet (the first opening after the cache
// was added, or after a game of the page was changed): every game of the page is read.
void BM_ReadLevelFiguresWhole(benchmark::State& state) {
    const PreparedHistory& history = HistoryOf(static_cast<int>(state.range(0)));
    QSqlDatabase database = QSqlDatabase::database(history.connection());
    for (auto _ : state) {
        state.PauseTiming();
        QSqlQuery(database).exec(QStringLiteral("DELETE FROM statistics_pages"));
        state.ResumeTiming();
        QString error;
        auto figures = veltrane::ReadLevelFigures(database, GameMode::Classic,
                                                  QStringLiteral("expert"), &error);
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_ReadLevelFiguresWhole)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A refresh after a game: one new game folded into the kept totals.
void BM_RefreshAfterOneGame(benchmark::State& state) {
    const PreparedHistory& history = HistoryOf(static_cast<int>(state.range(0)));
    QSqlDatabase database = QSqlDatabase::database(history.connection());
    veltrane::StatisticsWindow window(history.connection());
    window.showPage(GameMode::Classic, QStringLiteral("expert"));
    window.show();
    for (auto _ : state) {
        state.PauseTiming();
        QSqlQuery(database).exec(QStringLiteral(
            "INSERT INTO games (started_utc, mode, level, width, height, mines, board, result,"
            " duration_ms, seconds, bbbv, bbbv_done, left_clicks, right_clicks, chord_clicks,"
            " moves) SELECT started_utc, mode, level, width, height, mines, board, result,"
            " duration_ms, seconds, bbbv, bbbv_done, left_clicks, right_clicks, chord_clicks,"
            " moves FROM games WHERE id = 1"));
        state.ResumeTiming();
        window.refresh();
    }
}
BENCHMARK(BM_RefreshAfterOneGame)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Adding the figures index to a history that lacks it: once, on the first opening of the
// window after an older copy of the game wrote the history.
void BM_PrepareFiguresCache(benchmark::State& state) {
    const PreparedHistory& history = HistoryOf(static_cast<int>(state.range(0)));
    QSqlDatabase database = QSqlDatabase::database(history.connection());
    for (auto _ : state) {
        state.PauseTiming();
        QSqlQuery(database).exec(QStringLiteral("DROP INDEX games_figures"));
        state.ResumeTiming();
        veltrane::PrepareFiguresCache(database);
    }
}
BENCHMARK(BM_PrepareFiguresCache)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

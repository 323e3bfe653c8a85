/*
 * Checks the figures of the statistics pages, the kept totals behind them, resets, the indexes
 * they are read from, and the CSV export. Tests fill the games table through the fixture, whose
 * default row is a won classic beginner game of 10 s with 3BV 20 and 25 clicks, and then ask the
 * history for a page. A page read adds newer games to the totals kept in statistics_pages, and
 * stores the new totals once enough games have come. Some tests therefore read a page twice or
 * empty that table in between, to compare both ways to the same answer.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>

#include "HistoryFixture.h"

namespace veltrane {
namespace {

using test::GameRow;

class HistoryFiguresTest : public test::HistoryFixture {
protected:
    // Keeps the totals after every read unless told otherwise, so that the kept totals are
    // used as often as possible.
    LevelFigures read(GameMode mode, const QString& level, std::int32_t keepAfterGames = 1) {
        // A failed read is reported with its error text and then gives blank figures, so the test
        // goes on without using an empty optional.
        QString error;
        std::optional<LevelFigures> figures =
            history().pageFigures(mode, level, &error, keepAfterGames);
        EXPECT_TRUE(figures.has_value()) << error.toStdString();
        return figures.value_or(LevelFigures{});
    }
};

TEST_F(HistoryFiguresTest, APageCountsOnlyItsOwnGamesThatAreInTheStatistics) {
    addResults(QStringLiteral("won won lost won abandoned won won"));
    addGame({.level = QStringLiteral("expert")});
    addGame({.mode = QStringLiteral("no-guess"), .result = QStringLiteral("lost")});
    addGame({.result = QStringLiteral("lost"), .inStatistics = 0});  // would end the streak
    addGame({.durationMs = 1'000, .inStatistics = 0});               // would be the best time
    addGame({.durationMs = 5'000, .bbbv = 20, .leftClicks = 10, .rightClicks = 0});

    // Eight games count here, six of them won. The abandoned game breaks the streak just as a loss
    // does: the two wins after it and the 5 s win make 3, where skipping it would give 4.
    const LevelFigures beginner = read(GameMode::Classic, QStringLiteral("beginner"));
    EXPECT_EQ(beginner.played, 8);
    EXPECT_EQ(beginner.won, 6);
    EXPECT_EQ(beginner.currentStreak, 3);
    EXPECT_EQ(beginner.bestStreak, 3);
    // Five wins at 10 s and one at 5 s average 55 / 6 s. The fast win has 3BV 20 in 5 s, so 4 a
    // second, and 20 over 10 clicks, so an IOE of 2.0 against 20 / 25 = 0.8 for the others.
    EXPECT_DOUBLE_EQ(*beginner.bestSeconds, 5.0);
    EXPECT_DOUBLE_EQ(*beginner.averageSeconds, (5 * 10.0 + 5.0) / 6);
    EXPECT_DOUBLE_EQ(*beginner.bestBbbvPerSecond, 4.0);
    EXPECT_DOUBLE_EQ(*beginner.averageIoe, (5 * 0.8 + 2.0) / 6);
    EXPECT_EQ(beginner.lastGame->clicks, 10);

    EXPECT_EQ(read(GameMode::Classic, QStringLiteral("expert")).played, 1);
    EXPECT_EQ(read(GameMode::NoGuess, QStringLiteral("beginner")).won, 0);
    const LevelFigures empty = read(GameMode::Replayed, QStringLiteral("custom"));
    EXPECT_EQ(empty.played, 0);
    EXPECT_FALSE(empty.lastGame);
}

TEST_F(HistoryFiguresTest, ResetTakesOnlyThatPageOutOfTheStatisticsAndKeepsItsGames) {
    addResults(QStringLiteral("won lost"));
    addResults(QStringLiteral("won"), {.level = QStringLiteral("expert")});
    addResults(QStringLiteral("won"), {.mode = QStringLiteral("no-guess")});
    QString error;
    ASSERT_TRUE(history().resetPage(GameMode::Classic, QStringLiteral("beginner"), &error));

    EXPECT_EQ(read(GameMode::Classic, QStringLiteral("beginner")).played, 0);
    EXPECT_EQ(read(GameMode::Classic, QStringLiteral("expert")).played, 1);
    EXPECT_EQ(read(GameMode::NoGuess, QStringLiteral("beginner")).played, 1);
    // Reset clears the in_statistics mark of the page's two games and deletes no row, so 4 are
    // still found. A game added afterwards starts the page again at 1.
    EXPECT_EQ(count(QStringLiteral("1")), 4);
    EXPECT_EQ(count(QStringLiteral("in_statistics = 0")), 2);

    addResults(QStringLiteral("won"));
    EXPECT_EQ(read(GameMode::Classic, QStringLiteral("beginner")).played, 1);
}

// The Custom page is one page per size: sizes most played first (a tie goes to the newest),
// only games that count, and a reset of one size leaves the others.
TEST_F(HistoryFiguresTest, CustomSizesAreKeptApart) {
    const auto custom = [](int width, int height, int mines) {
        return GameRow{
            .level = QStringLiteral("custom"), .width = width, .height = height, .mines = mines};
    };
    addResults(QStringLiteral("won"), custom(48, 48, 400));
    addResults(QStringLiteral("lost won"), custom(40, 30, 200));
    addResults(QStringLiteral("lost"), custom(9, 9, 30));
    GameRow noGuess = custom(20, 20, 50);
    noGuess.mode = QStringLiteral("no-guess");
    addResults(QStringLiteral("won won won"), noGuess);
    GameRow reset = custom(30, 30, 100);
    reset.inStatistics = 0;
    addResults(QStringLiteral("won won won"), reset);

    using Sizes = std::vector<CustomFieldSize>;
    // The three 30x30 games would head the list if they counted, and the 20x20 ones belong to
    // another mode. Of the rest, 40x30 has two games, and 9x9 comes before 48x48 at one game each
    // because its row was added later.
    EXPECT_EQ(history().customSizes(GameMode::Classic),
              (Sizes{{40, 30, 200}, {9, 9, 30}, {48, 48, 400}}));
    EXPECT_EQ(history().customSizes(GameMode::NoGuess), (Sizes{{20, 20, 50}}));

    QString error;
    const std::optional<LevelFigures> wide =
        history().customPageFigures(GameMode::Classic, {40, 30, 200}, &error);
    ASSERT_TRUE(wide.has_value()) << error.toStdString();
    EXPECT_EQ(wide->played, 2);
    EXPECT_EQ(wide->won, 1);
    EXPECT_EQ(wide->wins.size(), 1U);
    EXPECT_EQ(read(GameMode::Classic, QStringLiteral("custom")).played, 4);  // the whole level

    ASSERT_TRUE(history().resetCustomPage(GameMode::Classic, {40, 30, 200}, &error));
    EXPECT_EQ(history().customPageFigures(GameMode::Classic, {40, 30, 200}, &error)->played, 0);
    EXPECT_EQ(history().customPageFigures(GameMode::Classic, {48, 48, 400}, &error)->played, 1);
    EXPECT_EQ(history().customSizes(GameMode::Classic), (Sizes{{9, 9, 30}, {48, 48, 400}}));
}

// A page is read from an index that holds every column the figures use, so that reading
// 100,000 games never visits their boards and moves.
TEST_F(HistoryFiguresTest, APageIsReadFromTheFiguresIndexAlone) {
    QSqlQuery plan(database());
    // The statement is spelled out here and not taken from GameHistory, so keep its columns in
    // step with the page read there. Reading a column outside the index would cost a visit to the
    // table for each game.
    ASSERT_TRUE(plan.exec(QStringLiteral(
        "EXPLAIN QUERY PLAN SELECT id, CASE result WHEN 'won' THEN 0 WHEN 'lost' THEN 1 ELSE 2"
        " END, duration_ms, bbbv, bbbv_done, left_clicks + right_clicks + chord_clicks, guesses,"
        " effective_clicks, no_flags FROM games WHERE mode = 'classic' AND level = 'expert' AND"
        " in_statistics = 1 AND id > 7 ORDER BY id")));
    QString steps;
    while (plan.next()) {
        steps += plan.value(3).toString() + u'\n';
    }
    EXPECT_TRUE(steps.contains(QStringLiteral("USING COVERING INDEX games_figures")))
        << steps.toStdString();
    // A temporary b-tree would mean sorting; the index has to hand out the rows in id order by
    // itself.
    EXPECT_FALSE(steps.contains(QStringLiteral("TEMP B-TREE"))) << steps.toStdString();
}

// The Custom page's sizes and a size's games come from the custom games' own index.
TEST_F(HistoryFiguresTest, ACustomSizeIsReadFromItsIndexAlone) {
    const QString page = QStringLiteral(
        " FROM games WHERE mode = 'classic' AND level = 'custom' AND in_statistics = 1");
    const QString size = QStringLiteral(" AND width = 40 AND height = 30 AND mines = 200");
    // Both statements must be answered from the custom index. Sorting is not ruled out here as it
    // is above, since the list of sizes is ordered by a count that is known only after grouping.
    for (const QString& statement :
         {QStringLiteral("SELECT width, height, mines%1 GROUP BY width, height, mines ORDER BY"
                         " COUNT(*) DESC, MAX(id) DESC")
              .arg(page),
          QStringLiteral("SELECT id, result, duration_ms, bbbv, bbbv_done, left_clicks +"
                         " right_clicks + chord_clicks, guesses, effective_clicks, no_flags%1%2"
                         " ORDER BY id")
              .arg(page, size)}) {
        QSqlQuery plan(database());
        ASSERT_TRUE(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + statement));
        QString steps;
        while (plan.next()) {
            steps += plan.value(3).toString() + u'\n';
        }
        EXPECT_TRUE(steps.contains(QStringLiteral("USING COVERING INDEX games_custom_figures")))
            << steps.toStdString();
    }
}

// The kept totals of a page must always give what reading the whole page gives: after new
// games, a changed, deleted or out-of-order game, and a reset.
TEST_F(HistoryFiguresTest, KeptTotalsAgreeWithReadingEveryGame) {
    QSqlDatabase connection = database();
    // The first read may build on the kept totals; emptying statistics_pages forces the second to
    // start from nothing. The figures are compared exactly, averages included, so totals added up
    // in parts must come to the very same numbers. The totals are stored again at the end, ready
    // for the next step to change games beneath them.
    const auto expectSameAsWholeRead = [this, &connection](const char* step) {
        const LevelFigures kept = read(GameMode::Classic, QStringLiteral("beginner"));
        QSqlQuery(connection).exec(QStringLiteral("DELETE FROM statistics_pages"));
        const LevelFigures whole = read(GameMode::Classic, QStringLiteral("beginner"));
        EXPECT_EQ(kept.played, whole.played) << step;
        EXPECT_EQ(kept.won, whole.won) << step;
        EXPECT_EQ(kept.currentStreak, whole.currentStreak) << step;
        EXPECT_EQ(kept.bestStreak, whole.bestStreak) << step;
        EXPECT_EQ(kept.bestSeconds, whole.bestSeconds) << step;
        EXPECT_EQ(kept.averageSeconds, whole.averageSeconds) << step;
        EXPECT_EQ(kept.averageIoe, whole.averageIoe) << step;
        EXPECT_EQ(kept.noFlagWins, whole.noFlagWins) << step;
        EXPECT_EQ(kept.noGuessShare, whole.noGuessShare) << step;
        EXPECT_EQ(kept.averageCorrectness, whole.averageCorrectness) << step;
        EXPECT_EQ(kept.averageThroughput, whole.averageThroughput) << step;
        EXPECT_EQ(kept.bestRqp, whole.bestRqp) << step;
        EXPECT_EQ(kept.averageRqp, whole.averageRqp) << step;
        EXPECT_EQ(kept.lastGame.has_value(), whole.lastGame.has_value()) << step;
        if (kept.lastGame && whole.lastGame) {
            EXPECT_EQ(kept.lastGame->seconds, whole.lastGame->seconds) << step;
        }
        EXPECT_EQ(kept.wins.size(), whole.wins.size()) << step;
        EXPECT_EQ(kept.firstWinNumber, whole.firstWinNumber) << step;
        read(GameMode::Classic, QStringLiteral("beginner"));  // keeps the totals again
    };
    addResults(QStringLiteral("won won lost won"),
               {.guesses = 0, .effectiveClicks = 20, .noFlags = true});
    read(GameMode::Classic, QStringLiteral("beginner"));
    EXPECT_EQ(count(QStringLiteral("1")), 4);
    QSqlQuery kept(connection);
    // Games 1 to 4 have been read, so the totals reach through id 4 and count 4 games.
    ASSERT_TRUE(kept.exec(QStringLiteral("SELECT through_id, played FROM statistics_pages")));
    ASSERT_TRUE(kept.next());
    EXPECT_EQ(kept.value(0).toInt(), 4);
    EXPECT_EQ(kept.value(1).toInt(), 4);
    kept.finish();

    addGame({.durationMs = 3'000});
    expectSameAsWholeRead("a new win");
    addResults(QStringLiteral("lost won"));
    // The kept totals cover 5 games, and two newer ones are added on top for this answer: 7. With
    // a threshold of 3 they are not stored, so the table still says 5.
    EXPECT_EQ(read(GameMode::Classic, QStringLiteral("beginner"), 3).played, 7);
    kept.exec(QStringLiteral("SELECT played FROM statistics_pages"));
    ASSERT_TRUE(kept.next());
    EXPECT_EQ(kept.value(0).toInt(), 5);  // two games since are not worth a write
    kept.finish();
    expectSameAsWholeRead("games beyond the kept totals");
    // Game 2 is already within the kept totals and no new id appears, so looking beyond through_id
    // would miss the change. The same goes for the analysis and the deletion below.
    QSqlQuery(connection).exec(QStringLiteral("UPDATE games SET result = 'lost' WHERE id = 2"));
    expectSameAsWholeRead("a win changed to a loss");
    QSqlQuery(connection).exec(QStringLiteral("UPDATE games SET player = 'Ann' WHERE id = 5"));
    expectSameAsWholeRead("a name added");
    GameRecord analysed;
    analysed.guesses = 2;
    analysed.effectiveClicks = 10;
    analysed.noFlags = false;
    ASSERT_TRUE(history().setAnalysis(5, analysed));
    expectSameAsWholeRead("a game analysed after it was written");
    EXPECT_EQ(history().game(5)->record.guesses, 2);
    QSqlQuery(connection).exec(QStringLiteral("DELETE FROM games WHERE id = 3"));
    expectSameAsWholeRead("a loss deleted");
    // Puts a lost copy of game 1 into the gap left by game 3, below the highest id already
    // counted. The analysis columns are not in the list, so the copy gets their defaults.
    QSqlQuery(connection)
        .exec(QStringLiteral(
            "INSERT INTO games (id, started_utc, mode, level, width, height, mines, board,"
            " result, duration_ms, seconds, bbbv, bbbv_done, left_clicks, right_clicks,"
            " chord_clicks, moves, gestures, question_marks, player, in_statistics) SELECT 3,"
            " started_utc, mode, level, width, height, mines, board, 'lost', duration_ms,"
            " seconds, bbbv, bbbv_done, left_clicks, right_clicks, chord_clicks, moves, gestures,"
            " question_marks, player, in_statistics FROM games WHERE id = 1"));
    EXPECT_EQ(count(QStringLiteral("id = 3")), 1);
    expectSameAsWholeRead("a game written out of order");
    QString error;
    ASSERT_TRUE(history().resetPage(GameMode::Classic, QStringLiteral("beginner"), &error));
    EXPECT_EQ(read(GameMode::Classic, QStringLiteral("beginner")).played, 0);
    expectSameAsWholeRead("a reset");
}

// The analysis' figures count over the wins that have them; the no-flag games are a page of
// their own, read whole.
TEST_F(HistoryFiguresTest, AnalysisFiguresAndTheNoFlagGames) {
    // 3BV 20 in 10 s: 2 3BV/s, RQP 5; 25 clicks.
    addGame({.guesses = 0, .effectiveClicks = 20, .noFlags = true});
    addGame({.durationMs = 5'000, .guesses = 2, .effectiveClicks = 25, .noFlags = false});
    addGame(
        {.result = QStringLiteral("lost"), .guesses = 0, .effectiveClicks = 5, .noFlags = true});
    addGame({});  // a win never analysed
    // Two of the three wins are analysed, and one of those has no guess: a share of 0.5.
    // Correctness is effective clicks over clicks, 0.8 and 1.0; throughput is 3BV over effective
    // clicks, 1.0 and 0.8; both average 0.9. RQP needs no analysis, so its average takes in the
    // third win as well: (5 + 1.25 + 5) / 3 = 3.75. The loss enters none of these.
    const LevelFigures all = read(GameMode::Classic, QStringLiteral("beginner"));
    EXPECT_EQ(all.won, 3);
    EXPECT_EQ(all.noFlagWins, 1);
    EXPECT_DOUBLE_EQ(*all.noGuessShare, 0.5);
    EXPECT_DOUBLE_EQ(*all.averageCorrectness, (20.0 / 25 + 25.0 / 25) / 2);
    EXPECT_DOUBLE_EQ(*all.averageThroughput, (20.0 / 20 + 20.0 / 25) / 2);
    EXPECT_DOUBLE_EQ(*all.bestRqp, 5.0 / 4);
    EXPECT_DOUBLE_EQ(*all.averageRqp, (5.0 + 5.0 + 5.0 / 4) / 3);

    QString error;
    // This page holds the first win and the loss; the win never analysed is left out. The
    // threshold of 1 asks for totals to be stored as early as possible, so the whole page's 4
    // games below would come out wrong if this read had replaced them.
    const std::optional<LevelFigures> noFlags = history().pageFigures(
        GameMode::Classic, QStringLiteral("beginner"), &error, 1, PageGames::NoFlags);
    ASSERT_TRUE(noFlags.has_value()) << error.toStdString();
    EXPECT_EQ(noFlags->played, 2);
    EXPECT_EQ(noFlags->won, 1);
    EXPECT_EQ(noFlags->noFlagWins, 1);
    EXPECT_EQ(noFlags->lastGame->result, GameResult::Lost);
    EXPECT_DOUBLE_EQ(*noFlags->bestSeconds, 10.0);
    EXPECT_EQ(read(GameMode::Classic, QStringLiteral("beginner")).played, 4)
        << "the no-flag page keeps no totals in the whole page's place";
    // The rows are 8x8 with 10 mines too, but their level is beginner; a matching size alone does
    // not put a game on a custom page.
    EXPECT_EQ(history()
                  .customPageFigures(GameMode::Classic, {8, 8, 10}, &error, PageGames::NoFlags)
                  ->played,
              0);
}

TEST_F(HistoryFiguresTest, TheChartGetsTheLatestWinsNumberedOnThePage) {
    // Win n, counted from 0, lasts 1000 + n ms, so its time tells which win it is. Five more than
    // the limit drops n = 0 to 4: the chart starts with n = 5, at 1.005 s, the sixth win on the
    // page.
    for (int win = 0; win < ChartWinLimit + 5; ++win) {
        addGame({.durationMs = 1'000 + win});
    }
    addResults(QStringLiteral("lost"));
    // Both rounds make the same call. The first finds no kept totals and the second starts from
    // those the first stored. The loss stays out of the wins but is the last game in both.
    for (const char* read_ : {"whole page", "from kept totals"}) {
        const LevelFigures figures = read(GameMode::Classic, QStringLiteral("beginner"));
        ASSERT_EQ(figures.wins.size(), static_cast<std::size_t>(ChartWinLimit)) << read_;
        EXPECT_EQ(figures.firstWinNumber, 6) << read_;
        EXPECT_DOUBLE_EQ(figures.wins.front().seconds, 1.005) << read_;
        EXPECT_DOUBLE_EQ(figures.wins.back().seconds, 1.0 + (ChartWinLimit + 4) / 1000.0) << read_;
        EXPECT_EQ(figures.lastGame->result, GameResult::Lost) << read_;
    }
}

TEST_F(HistoryFiguresTest, AClosedHistoryIsAnErrorNotAnEmptyPage) {
    // Copies of a QSqlDatabase share one connection, so closing this one closes it for the history
    // too. The read must then return nothing and say why, or a failure would look like a page
    // never played.
    database().close();
    QString error;
    EXPECT_FALSE(history().pageFigures(GameMode::Classic, QStringLiteral("beginner"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(HistoryFiguresTest, ExportWritesEveryGameWithAHeaderAndQuotesTrickyFields) {
    addGame({.moves = QStringLiteral("L 0 1,1; R 250 2,2")});
    addGame({.result = QStringLiteral("lost"),
             .inStatistics = 0,
             .moves = QStringLiteral("say \"hi\"\r\nnext")});
    const QString path = folder_.filePath(QStringLiteral("out.csv"));
    QString error;
    ASSERT_TRUE(history().exportCsv(path, &error)) << error.toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting at the newline also cuts the second game in two, because its moves contain one,
    // and leaves a carriage return at the end of the pieces. Quotes inside a field come out
    // doubled.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5);  // header, two games (one spans two lines), and the end
    EXPECT_EQ(lines[0],
              "id,started_utc,mode,level,width,height,mines,board,result,duration_ms,seconds,bbbv,"
              "bbbv_done,left_clicks,right_clicks,chord_clicks,moves\r");
    EXPECT_TRUE(lines[1].startsWith("1,2026-12-14T10:00:00Z,classic,beginner,8,8,10,*......./"));
    EXPECT_TRUE(lines[1].endsWith(",10000,11,20,20,20,5,0,\"L 0 1,1; R 250 2,2\"\r"));
    EXPECT_TRUE(lines[2].startsWith("2,")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith(",lost,10000,11,20,20,20,5,0,\"say \"\"hi\"\"\r"));
    EXPECT_EQ(lines[3], "next\"\r");
    EXPECT_EQ(lines[4], "");
}

TEST_F(HistoryFiguresTest, ExportToAnUnwritablePlaceSaysWhereAndKeepsNothingHalfWritten) {
    addGame({});
    // The folder named missing is never created, so the file cannot be opened for writing.
    const QString path = folder_.filePath(QStringLiteral("missing/out.csv"));
    QString error;
    EXPECT_FALSE(history().exportCsv(path, &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace veltrane

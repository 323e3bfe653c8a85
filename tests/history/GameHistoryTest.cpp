/*
 * Exercises GameHistory against real SQLite files in a temporary folder: making and migrating the
 * schema, meeting damaged, newer, read-only or full files, and reading games back. A test usually
 * records through a GameHistory and then checks the outcome from outside its API, through the
 * history's own connection, a separate Reader or the raw bytes of the file. Where a file has to
 * look like the leftover of an earlier run, the first history lives in an inner scope, so that it
 * is closed before the file is read or changed. One test lets the engine and a GameRecorder
 * produce the games instead of building them by hand.
 */
#include "history/GameHistory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdlib>

#include "engine/EngineTestSupport.h"
#include "engine/record/GameRecorder.h"
#include "history/GameHistoryTestAccess.h"
#include "history/HistorySchema.h"

namespace veltrane {
namespace {

// The click counts 2, 3 and 4 differ from each other so that swapped columns are noticed. The
// gestures are left at their default, which the column test expects to read back as an empty text.
GameRecord sampleGame(GameResult result = GameResult::Won) {
    GameRecord game;
    game.startedUtc = "2026-12-14T15:00:00Z";
    game.mode = GameMode::Classic;
    game.level = "custom";
    game.width = 3;
    game.height = 1;
    game.mines = 1;
    game.board = "*..";
    game.result = result;
    game.durationMs = 1234;
    game.seconds = 2;
    game.bbbv = 1;
    game.bbbvDone = 1;
    game.leftClicks = 2;
    game.rightClicks = 3;
    game.chordClicks = 4;
    game.moves = "o2,0@0 n-1,-1@1234";
    game.questionMarks = true;
    game.player = "Zoë <b>O'Brien</b>";  // stored as given: bound, never spliced into SQL
    return game;
}

// A file that is missing or cannot be opened gives an empty array, just as an empty file does, so
// a test that must tell them apart checks existence as well.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. The bytes are flushed when the QFile goes out of scope, so the
// file is complete on return. A failed ASSERT leaves this helper but not the calling test, which
// carries on with the failure recorded.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Another reader of a history file, as the Statistics window or a later run would be.
struct Reader {
    // The local handle may go at the end of the constructor because Qt keeps the connection
    // registered under its name, and the other methods look it up there. The name is the same for
    // each Reader, so two must not live at once: adding a connection under a name in use replaces
    // the earlier one.
    explicit Reader(const QString& path) {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        EXPECT_TRUE(database.open());
    }
    // Handles have to be gone before removeDatabase, which warns and breaks what still uses the
    // connection. The inner block makes sure that the temporary handle has ended by then.
    ~Reader() {
        { QSqlDatabase::database(name, false).close(); }
        QSqlDatabase::removeDatabase(name);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    // Gives the first column of the first row. A failed statement or an empty result gives an
    // invalid QVariant, which toInt() turns into 0, so an expected count above 0 also proves that
    // the statement ran. The query ends with the call and leaves no statement open on the file.
    QVariant value(const QString& sql) const {
        QSqlQuery query(QSqlDatabase::database(name, false));
        if (!query.exec(sql) || !query.next()) {
            return {};
        }
        return query.value(0);
    }
    QString name = QStringLiteral("history-test-reader");
};

class GameHistoryTest : public ::testing::Test {
protected:
    // Declared before the path because members are initialised in order and the path is built from
    // it. GoogleTest makes a new fixture for each test, so no test sees another's files, and the
    // folder is deleted with the fixture.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("history.sqlite"));

    // Returns bare file names, not paths; callers join them with the folder before reading a copy.
    [[nodiscard]] QStringList damagedCopies() const {
        return QDir(folder.path()).entryList({QStringLiteral("history.sqlite.*.damaged")});
    }
};

TEST_F(GameHistoryTest, AFreshFileGetsTheSchemaAndEveryColumnOfAGame) {
    GameHistory history(path);
    EXPECT_FALSE(QFile::exists(path)) << "nothing is opened before it is needed";
    // Attached before the first game so that both signals are counted; a spy sees nothing emitted
    // earlier.
    QSignalSpy recorded(&history, &GameHistory::gameRecorded);

    const std::optional<qint64> first = history.record(sampleGame());
    const std::optional<qint64> second = history.record(sampleGame(GameResult::Lost));
    ASSERT_TRUE(first && second) << history.problem().toStdString();
    EXPECT_EQ(*second, *first + 1);
    EXPECT_TRUE(history.problem().isEmpty());
    ASSERT_EQ(recorded.count(), 2);
    // Second emission, first argument: the signal carries the id that record() returned.
    EXPECT_EQ(recorded.at(1).at(0).toLongLong(), *second);

    QSqlQuery query(GameHistoryTestAccess::database(history));
    // The columns are named one by one, in the order of the expected list below. A column added
    // here needs its value at the same place there.
    ASSERT_TRUE(query.exec(
        QStringLiteral(
            "SELECT started_utc, mode, level, width, height, mines, board, result, duration_ms,"
            " seconds, bbbv, bbbv_done, left_clicks, right_clicks, chord_clicks, moves, gestures,"
            " question_marks, player, in_statistics FROM games WHERE id = %1")
            .arg(*first)));
    ASSERT_TRUE(query.next());
    // The empty text is the gestures column, the 1 after it is questionMarks stored as a number,
    // and the last 1 is in_statistics, which the record does not set and which has to come out as
    // counted.
    const QVariantList expected{"2026-12-14T15:00:00Z",
                                "classic",
                                "custom",
                                3,
                                1,
                                1,
                                "*..",
                                "won",
                                1234,
                                2,
                                1,
                                1,
                                2,
                                3,
                                4,
                                "o2,0@0 n-1,-1@1234",
                                "",
                                1,
                                QStringLiteral("Zoë <b>O'Brien</b>"),
                                1};
    // Compared as text because the types differ on the two sides: SQLite hands back 64-bit
    // integers where the list holds plain ints, and both become "1234".
    for (int column = 0; column < expected.size(); ++column) {
        EXPECT_EQ(query.value(column).toString(), expected.at(column).toString())
            << "column " << column;
    }
    // Resets the statement so that its read lock is released before a second connection looks at
    // the file.
    query.finish();
    Reader reader(path);
    EXPECT_EQ(reader.value(QStringLiteral("PRAGMA user_version")).toInt(), HistorySchemaVersion);
    EXPECT_EQ(reader.value(QStringLiteral("SELECT count(*) FROM games")).toInt(), 2);
}

TEST_F(GameHistoryTest, AnEmptyFileIsMigratedToTheCurrentSchema) {
    // SQLite takes a file of zero bytes as a valid database without tables and with user_version
    // 0. It must therefore be migrated from the start and not be treated as damage, which the
    // check for damaged copies at the end confirms.
    writeFile(path, {});
    {
        GameHistory history(path);
        ASSERT_TRUE(GameHistoryTestAccess::database(history).isOpen())
            << history.problem().toStdString();
        EXPECT_TRUE(history.record(sampleGame()).has_value());
    }
    Reader reader(path);
    EXPECT_EQ(reader.value(QStringLiteral("PRAGMA user_version")).toInt(), HistorySchemaVersion);
    EXPECT_EQ(
        reader.value(QStringLiteral("SELECT count(*) FROM games WHERE in_statistics = 1")).toInt(),
        1);
    EXPECT_TRUE(damagedCopies().isEmpty());
}

TEST_F(GameHistoryTest, AFileThatIsNotADatabaseIsMovedAsideAndAFreshOneStarted) {
    // One line is 44 bytes, so a hundred make 4400: well past the 100-byte header with which a
    // SQLite file begins, and without the signature that has to open it. SQLite therefore refuses
    // it for its content, not for being too short.
    QByteArray notADatabase("these are not the games you are looking for\n");
    notADatabase = notADatabase.repeated(100);
    writeFile(path, notADatabase);

    GameHistory history(path);
    ASSERT_TRUE(history.record(sampleGame()).has_value()) << history.problem().toStdString();
    // Moving a damaged file aside counts as solved once the game is stored: problem() stays empty,
    // and damagedCopy() is what tells where the old file went.
    EXPECT_TRUE(history.problem().isEmpty());
    const QStringList copies = damagedCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(fileBytes(folder.filePath(copies.at(0))), notADatabase) << "kept, byte for byte";
    EXPECT_EQ(history.damagedCopy(), folder.filePath(copies.at(0)));
    // The glob in damagedCopies() accepts anything between the two dots, so the exact stamp is
    // pinned here: a date and six more digits, as in history.sqlite.2026-12-14-150000.damaged.
    EXPECT_TRUE(copies.at(0).contains(QRegularExpression(
        QStringLiteral(R"(^history\.sqlite\.\d{4}-\d\d-\d\d-\d{6}\.damaged$)"))));
}

TEST_F(GameHistoryTest, AFileFoundBrokenByAWriteIsMovedAsideWithThatGameInAFreshOne) {
    {
        GameHistory history(path);
        GameRecord game = sampleGame();
        // Forty games with 1000 characters of moves put over 40,000 bytes into the file, so the
        // range overwritten below lies well inside it. The size check after reading the bytes
        // guards that assumption.
        game.moves.assign(1000, 'x');
        for (int i = 0; i < 40; ++i) {
            ASSERT_TRUE(history.record(game).has_value());
        }
    }
    // Break the pages after the first, as a bad sector or a half-written copy would.
    QByteArray bytes = fileBytes(path);
    ASSERT_GT(bytes.size(), 16384);
    // With SQLite's default page size of 4096 this overwrites pages 2 and 3. Page 1 keeps its
    // header and the user_version in it, so the file still presents itself as a history of the
    // right version. The cast keeps the low byte of i * 7, which gives 0, 7, 14 and so on.
    for (qsizetype i = 4096; i < 12288; ++i) {
        bytes[i] = static_cast<char>(i * 7);
    }
    writeFile(path, bytes);

    GameHistory history(path);
    // The caller must not notice the damage: the same call that runs into it moves the file,
    // starts a fresh one and stores the game there.
    EXPECT_TRUE(history.record(sampleGame()).has_value()) << history.problem().toStdString();
    ASSERT_EQ(damagedCopies().size(), 1);
    // The copy has to match the broken bytes exactly, since the forty games may still be
    // recoverable from it. None of them is carried over, hence the count of 1 in the new file.
    EXPECT_EQ(fileBytes(folder.filePath(damagedCopies().at(0))), bytes);
    QSqlQuery query(GameHistoryTestAccess::database(history));
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM games")) && query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);
}

TEST_F(GameHistoryTest, AFileOfANewerVersionIsLeftUntouched) {
    {
        GameHistory history(path);
        ASSERT_TRUE(history.record(sampleGame()).has_value());
        QSqlQuery query(GameHistoryTestAccess::database(history));
        // Raising the number is enough to make the file look newer, although its tables are still
        // ours. The decision has to rest on user_version and come before any write.
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version = 99")));
    }
    // Taken after the scope has closed the first history, so the bytes are final and any later
    // difference comes from the second one.
    const QByteArray before = fileBytes(path);

    GameHistory history(path);
    EXPECT_FALSE(history.record(sampleGame()).has_value());
    EXPECT_TRUE(history.problem().contains(QStringLiteral("newer version")))
        << history.problem().toStdString();
    // No connection may stay open on a refused file, or a later call could still write through it.
    EXPECT_FALSE(GameHistoryTestAccess::database(history).isOpen());
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(damagedCopies().isEmpty());
}

TEST_F(GameHistoryTest, AFolderThatCannotBeMadeStopsNothing) {
    // A file where the folder should be: as unwritable as it gets, even for root.
    const QString blocker = folder.filePath(QStringLiteral("not-a-folder"));
    writeFile(blocker, "x");
    // The folder to be made would lie below a plain file, so making it fails at the first step.
    // The history has to report that through problem() and return no id; the game itself goes on.
    GameHistory history(blocker + QStringLiteral("/Veltrane/history.sqlite"));
    EXPECT_FALSE(history.record(sampleGame()).has_value());
    EXPECT_TRUE(history.problem().startsWith(QStringLiteral("The history folder")))
        << history.problem().toStdString();
    EXPECT_EQ(fileBytes(blocker), "x");
}

// chattr +i makes a file unwritable for root too; where the file system has no such flag the
// test cannot make the file read-only and is skipped.
bool setImmutable(const QString& path, bool on) {
    // std::system gives the shell's exit status, which is 0 when chattr did its work. A missing
    // tool, a missing right or a file system without the flag all come back as false, with the
    // error text dropped.
    const QByteArray command =
        QByteArray(on ? "chattr +i '" : "chattr -i '") + path.toLocal8Bit() + "' 2>/dev/null";
    return std::system(command.constData()) == 0;
}

TEST_F(GameHistoryTest, AReadOnlyFileKeepsItsGamesAndSaysWhy) {
    {
        GameHistory history(path);
        ASSERT_TRUE(history.record(sampleGame()).has_value());
    }
    const QByteArray before = fileBytes(path);
    // The skip comes before anything has been changed, so there is no flag to take back on this
    // way out.
    if (!setImmutable(path, true)) {
        GTEST_SKIP() << "chattr +i is not available here";
    }
    // The results are carried out of the scope so that the history is closed and the flag cleared
    // before anything is checked. No ASSERT may stand between setting and clearing the flag: it
    // would leave the test early with an immutable file, and the temporary folder could not be
    // deleted.
    std::optional<qint64> id;
    QString problem;
    {
        GameHistory history(path);
        id = history.record(sampleGame());
        problem = history.problem();
    }
    setImmutable(path, false);
    EXPECT_FALSE(id.has_value());
    EXPECT_FALSE(problem.isEmpty());
    // The refusal must also leave the file alone. Treating it as damaged would start a fresh
    // history and hide the games that can still be read.
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(damagedCopies().isEmpty()) << "a read-only file is not a damaged one";
}

TEST_F(GameHistoryTest, AFullDiskLosesTheLastGameOnlyAndTheNextOneIsWrittenAgain) {
    GameHistory history(path);
    ASSERT_TRUE(history.record(sampleGame()).has_value());
    // The limit set below belongs to a connection and is not stored in the file, so it has to be
    // set on the history's own connection; on a separate one it would not touch the history's
    // writes.
    QSqlQuery query(GameHistoryTestAccess::database(history));
    // The file may not grow: what a full disk does to a write.
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA page_count")) && query.next());
    // Capping the file at its present page count still allows writes that fit into free space on
    // existing pages, which is why the next game has to be large.
    const int pages = query.value(0).toInt();
    query.finish();
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
    query.finish();
    GameRecord large = sampleGame();
    // 200,000 characters need about 49 pages of 4096 bytes, far more than the free space left in
    // the pages the file has.
    large.moves.assign(200000, 'x');
    // Attached after the first game, so the expected count of 0 speaks of the large game alone: a
    // game that was not written must not be announced.
    QSignalSpy recorded(&history, &GameHistory::gameRecorded);
    EXPECT_FALSE(history.record(large).has_value());
    EXPECT_FALSE(history.problem().isEmpty());
    EXPECT_EQ(recorded.count(), 0);

    // Lifts the cap on the same open connection, as if space had been freed. The history has to
    // recover without being reopened.
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
    query.finish();
    EXPECT_TRUE(history.record(sampleGame()).has_value());
    EXPECT_TRUE(history.problem().isEmpty()) << "the problem goes once a game is written";
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM games")) && query.next());
    // The first game and the one after the failure. The large game left no partial row and is not
    // tried again.
    EXPECT_EQ(query.value(0).toInt(), 2);
}

TEST_F(GameHistoryTest, EachInstanceHasItsOwnConnection) {
    GameHistory a(path);
    GameHistory b(folder.filePath(QStringLiteral("other.sqlite")));
    // Qt keeps connections in one registry by name, so with a shared name the second history would
    // replace the first one's connection and the two would write into the same file.
    EXPECT_NE(GameHistoryTestAccess::connectionName(a), GameHistoryTestAccess::connectionName(b));
    ASSERT_TRUE(a.record(sampleGame()).has_value());
    ASSERT_TRUE(b.record(sampleGame()).has_value());
    EXPECT_NE(GameHistoryTestAccess::database(a).databaseName(),
              GameHistoryTestAccess::database(b).databaseName());
}

// Won, lost and abandoned games played through the engine with a fake clock reach the file.
TEST_F(GameHistoryTest, GamesPlayedThroughTheEngineAreWrittenAsTheyEnd) {
    // Declared ahead of the recorder, whose callback holds a reference to it, so that it is
    // destroyed after the recorder.
    GameHistory history(path);
    test::Table t;
    t.random.fallBackTo(3);
    // The start time is a fixed text, apart from the fake clock that drives the durations. Each
    // finished game is handed to the callback and written there, so a failed write is reported for
    // the game that caused it.
    GameRecorder recorder(
        t.game, [] { return std::string("2026-12-14T15:30:00Z"); },
        [&](GameRecord game) { EXPECT_TRUE(history.record(game).has_value()); });
    t.game.setMoveObserver(&recorder);
    // The clock is set before the move is applied, because the move takes its time from it.
    // Passing the time in with the move keeps the two from drifting apart.
    const auto at = [&](std::int64_t ms, const Move& move) {
        t.clock.now = ms;
        t.game.apply(Move::buttonRelease(move.x, move.y));
        t.game.apply(move);
    };
    t.game.InitGameOnBoard(*ParseBoardText("*.*"));
    // The board has one free cell, so the first opening wins. Time runs from the first move, not
    // from the start of the game: opened at 100, the move is stored as @0 and the duration is 0.
    at(100, Move::open(1, 0));  // won at once
    // Called after a won, a lost and an unfinished game alike, yet three games give three rows: a
    // game that has ended is not written a second time as abandoned.
    recorder.abandonGame();
    // Four columns and two rows with mines at 0,0 and 2,0. Each of the six free cells touches a
    // mine, so no opening spreads, and bbbv is 6 with 1 done after a single opening.
    t.game.InitGameOnBoard(*ParseBoardText("*.*./...."));
    at(1000, Move::open(1, 0));
    // Hits the mine at 2,0, 600 ms after the first move at 1000, hence "lost|600".
    at(1600, Move::open(2, 0));  // lost
    recorder.abandonGame();
    t.game.InitGameOnBoard(*ParseBoardText("*.*./...."));
    at(5000, Move::open(3, 1));
    // Nothing is played at 7500. The abandoned game's time still runs to that moment: 7500 - 5000
    // = 2500.
    t.clock.now = 7500;
    recorder.abandonGame();

    QSqlQuery query(GameHistoryTestAccess::database(history));
    ASSERT_TRUE(query.exec(QStringLiteral(
        "SELECT result, duration_ms, bbbv, bbbv_done, board, moves FROM games ORDER BY id")));
    QStringList rows;
    while (query.next()) {
        QStringList row;
        for (int column = 0; column < 6; ++column) {
            row << query.value(column).toString();
        }
        rows << row.join(u'|');
    }
    EXPECT_EQ(rows, (QStringList{"won|0|1|1|*.*|o1,0@0", "lost|600|6|1|*.*./....|o1,0@0 o2,0@600",
                                 "abandoned|2500|6|1|*.*./....|o3,1@0"}));
}

// A file written before the statistics' cache became a numbered step: version 1, with or
// without the index, table and triggers an older Statistics window added beside the steps.
TEST_F(GameHistoryTest, AFileOfTheFirstVersionKeepsItsGamesAndGainsTheFiguresCache) {
    // Spelled out instead of taken from the current schema, so that it stays a version 1 file
    // whatever later steps change. The inserted row omits in_statistics and gets its default of 1,
    // without which the game would be missing from the figures. The version is set last, once the
    // tables it vouches for exist.
    const QStringList firstVersion{
        QStringLiteral(
            "CREATE TABLE games (id INTEGER PRIMARY KEY, started_utc TEXT NOT NULL,"
            " mode TEXT NOT NULL, level TEXT NOT NULL, width INTEGER NOT NULL,"
            " height INTEGER NOT NULL, mines INTEGER NOT NULL, board TEXT NOT NULL,"
            " result TEXT NOT NULL, duration_ms INTEGER NOT NULL, seconds INTEGER NOT NULL,"
            " bbbv INTEGER NOT NULL, bbbv_done INTEGER NOT NULL, left_clicks INTEGER NOT NULL,"
            " right_clicks INTEGER NOT NULL, chord_clicks INTEGER NOT NULL, moves TEXT NOT NULL,"
            " gestures TEXT NOT NULL DEFAULT '', question_marks INTEGER NOT NULL DEFAULT 0,"
            " player TEXT NOT NULL DEFAULT '', in_statistics INTEGER NOT NULL DEFAULT 1)"),
        QStringLiteral("CREATE INDEX games_by_page ON games (mode, level, id)"),
        QStringLiteral("INSERT INTO games (started_utc, mode, level, width, height, mines, board,"
                       " result, duration_ms, seconds, bbbv, bbbv_done, left_clicks,"
                       " right_clicks, chord_clicks, moves, player) VALUES"
                       " ('2026-12-14T15:00:00Z', 'classic', 'custom', 3, 1, 1, '*..', 'won',"
                       " 1234, 2, 1, 1, 2, 3, 4, 'o2,0@0', 'Ann')"),
        QStringLiteral("PRAGMA user_version = 1"),
    };
    // The cached row agrees with the one stored game: 1234 ms is 1.234 seconds, 1 bbbv in that
    // time is 0.81 per second, and 1 bbbv over 2 + 3 + 4 clicks is 0.11. The insert trigger drops
    // a page when a game arrives at or below its through_id: with 1 stored, a game 2 leaves the
    // row alone while a game 1 removes it. Updates and deletes drop the pages of the level they
    // touch.
    const QStringList addedBesideTheSteps{
        QStringLiteral("CREATE INDEX games_figures ON games (mode, level, in_statistics, id,"
                       " result, duration_ms, bbbv, bbbv_done, left_clicks, right_clicks,"
                       " chord_clicks)"),
        QStringLiteral(
            "CREATE TABLE statistics_pages (mode TEXT NOT NULL, level TEXT NOT NULL,"
            " through_id INTEGER NOT NULL, played INTEGER NOT NULL, won INTEGER NOT NULL,"
            " current_streak INTEGER NOT NULL, best_streak INTEGER NOT NULL,"
            " seconds_sum REAL NOT NULL, best_seconds REAL, bbbv_per_second_sum REAL NOT NULL,"
            " bbbv_per_second_count INTEGER NOT NULL, best_bbbv_per_second REAL,"
            " ioe_sum REAL NOT NULL, ioe_count INTEGER NOT NULL, PRIMARY KEY (mode, level))"),
        QStringLiteral("INSERT INTO statistics_pages VALUES ('classic', 'custom', 1, 1, 1, 1, 1,"
                       " 1.234, 1.234, 0.81, 1, 0.81, 0.11, 1)"),
        QStringLiteral("CREATE TRIGGER statistics_pages_after_insert AFTER INSERT ON games"
                       " BEGIN DELETE FROM statistics_pages WHERE mode = NEW.mode AND"
                       " level = NEW.level AND through_id >= NEW.id; END"),
        QStringLiteral("CREATE TRIGGER statistics_pages_after_update AFTER UPDATE OF id, mode,"
                       " level, result, duration_ms, bbbv, bbbv_done, left_clicks,"
                       " right_clicks, chord_clicks, in_statistics ON games BEGIN DELETE FROM"
                       " statistics_pages WHERE (mode = OLD.mode AND level = OLD.level) OR"
                       " (mode = NEW.mode AND level = NEW.level); END"),
        QStringLiteral("CREATE TRIGGER statistics_pages_after_delete AFTER DELETE ON games"
                       " BEGIN DELETE FROM statistics_pages WHERE mode = OLD.mode AND"
                       " level = OLD.level; END"),
    };
    // Both passes start from user_version 1, so the number cannot tell whether the cache is
    // already there. The migration has to succeed in either case, although a plain CREATE fails on
    // a name that exists.
    for (const bool withCache : {false, true}) {
        SCOPED_TRACE(withCache ? "with the cache added beside the steps" : "as version 1 left it");
        // The history and the reader of the previous pass ended with the loop body, so the file is
        // closed and can be replaced.
        QFile::remove(path);
        {
            // Used for writing here. Its scope must end before the other Reader below is made,
            // since both use the same connection name.
            Reader writer(path);
            QStringList statements = firstVersion;
            if (withCache) {
                statements += addedBesideTheSteps;
            }
            for (const QString& statement : statements) {
                QSqlQuery query(QSqlDatabase::database(writer.name, false));
                ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
            }
        }
        GameHistory history(path);
        // The first call that needs the file, and so the one that opens and migrates it.
        ASSERT_TRUE(history.isReadable()) << history.problem().toStdString();
        const std::vector<HistoryGame> games = history.games();
        ASSERT_EQ(games.size(), 1U);
        EXPECT_EQ(games.front().record.player, "Ann");
        EXPECT_EQ(games.front().record.result, GameResult::Won);
        QString error;
        const std::optional<LevelFigures> figures =
            history.pageFigures(GameMode::Classic, QStringLiteral("custom"), &error, 1);
        ASSERT_TRUE(figures.has_value()) << error.toStdString();
        EXPECT_EQ(figures->played, 1);
        EXPECT_EQ(figures->won, 1);

        Reader reader(path);
        EXPECT_EQ(reader.value(QStringLiteral("PRAGMA user_version")).toInt(),
                  HistorySchemaVersion);
        // One index, one table and three triggers make 5. Both passes must end with the same set,
        // whether the migration created it or found it.
        EXPECT_EQ(reader
                      .value(QStringLiteral(
                          "SELECT count(*) FROM sqlite_master WHERE name IN ('games_figures',"
                          " 'statistics_pages', 'statistics_pages_after_insert',"
                          " 'statistics_pages_after_update', 'statistics_pages_after_delete')"))
                      .toInt(),
                  5);
        // On the pass without the cache, version 1 had no such table, so this row was put there
        // after the file was opened above. It shows that the figures are stored, not just worked
        // out.
        EXPECT_EQ(reader.value(QStringLiteral("SELECT played FROM statistics_pages")).toInt(), 1);
    }
}

TEST_F(GameHistoryTest, AWinIsNamedAfterItIsWrittenAndReadsBackWhole) {
    GameHistory history(path);
    GameRecord game = sampleGame();
    // The name is taken off before recording and put back afterwards, as when a winner types it in
    // after the game has been stored.
    const std::string player = game.player;
    game.player.clear();
    const std::optional<qint64> id = history.record(game);
    ASSERT_TRUE(id.has_value()) << history.problem().toStdString();
    // Compares the whole record, so a field that is written but not read back, or the reverse,
    // fails here.
    EXPECT_EQ(history.game(*id)->record, game);

    EXPECT_TRUE(history.setPlayer(*id, player));
    game.player = player;
    EXPECT_EQ(history.game(*id)->record, game);
    // An id that does not exist is refused instead of being taken as an update of nothing; reading
    // it gives an empty optional.
    EXPECT_FALSE(history.setPlayer(*id + 1, player));
    EXPECT_FALSE(history.game(*id + 1).has_value());
    EXPECT_EQ(history.lastId(), id);

    // What the solver, the board of the day and the hall of fame add, unknown figures as such.
    GameRecord helped = game;
    helped.mode = GameMode::Daily;
    helped.assisted = AssistedByChances;
    helped.guesses = 3;
    helped.avoidableGuesses = 1;
    // A real 0, while mistakes is left unset. The two have to come back different, one as 0 and
    // one as empty; storing an unknown figure as 0 would lose that.
    helped.effectiveClicks = 0;
    helped.noFlags = true;
    helped.daily = "2026-12-15";
    helped.hofState = "accepted";
    helped.hofAnswer = "17";
    const std::optional<qint64> helpedId = history.record(helped);
    ASSERT_TRUE(helpedId.has_value());
    EXPECT_EQ(history.game(*helpedId)->record, helped);
    EXPECT_FALSE(history.game(*helpedId)->record.mistakes.has_value());
}

// The replays read a history that is there and never make or move one.
TEST_F(GameHistoryTest, ReadingAnExistingHistoryCreatesAndMovesNothing) {
    {
        // With ReadExisting a missing file is no error: the history counts as readable, has no
        // games and gives no last id. The check after the scope makes sure that asking did not
        // create the file.
        GameHistory missing(path, GameHistory::Access::ReadExisting);
        EXPECT_TRUE(missing.isReadable());
        EXPECT_TRUE(missing.games().empty());
        EXPECT_FALSE(missing.lastId().has_value());
    }
    EXPECT_FALSE(QFile::exists(path));

    const QByteArray notADatabase = QByteArray("not a history\n").repeated(100);
    writeFile(path, notADatabase);
    {
        // The same kind of file that default access moves aside and replaces. Here it stays in
        // place, and the caller learns of it from isReadable() and problem() while games() is
        // merely empty.
        GameHistory damaged(path, GameHistory::Access::ReadExisting);
        EXPECT_FALSE(damaged.isReadable());
        EXPECT_FALSE(damaged.problem().isEmpty());
        EXPECT_TRUE(damaged.games().empty());
    }
    EXPECT_EQ(fileBytes(path), notADatabase);
    EXPECT_TRUE(damagedCopies().isEmpty());
}

}  // namespace
}  // namespace veltrane

// A history file that cannot be used, and one that another program keeps busy.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>

#include "UntranslatedTexts.h"
#include "history/GameHistory.h"
#include "history/GameHistoryTestAccess.h"

namespace veltrane {
namespace {

// The caller picks the start time because it serves as the game's identity below: storedGames()
// lists games by it.
GameRecord game(const std::string& startedUtc, GameResult result = GameResult::Won) {
    GameRecord record;
    record.startedUtc = startedUtc;
    record.level = "custom";
    record.width = 3;
    record.height = 1;
    record.mines = 1;
    record.board = "*..";
    record.result = result;
    record.durationMs = 1500;
    record.seconds = 2;
    record.bbbv = 1;
    record.bbbvDone = 1;
    record.leftClicks = 1;
    record.moves = "o2,0@0";
    return record;
}

// Gives an empty array for a file that cannot be opened as well as for an empty one.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Runs statements on a connection of its own, as another program would, and closes it.
void runOnOwnConnection(const QString& path, const QStringList& statements) {
    // The inner scope ends the handle and the queries before removeDatabase, which must not find
    // the connection in use. An empty list of statements just opens and closes the file.
    const QString name = QStringLiteral("faults-test-writer");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        for (const QString& statement : statements) {
            QSqlQuery query(database);
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The started_utc of every game in the file, oldest first, with its player if named.
QStringList storedGames(const QString& path) {
    // Being a separate connection, it sees committed games alone, which lets a test tell a stored
    // game from a waiting one. A named game reads "2026-01-02T00:00:00Z|Ann"; a file that does not
    // open gives an empty list.
    const QString name = QStringLiteral("faults-test-reader");
    QStringList rows;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            query.exec(QStringLiteral("SELECT started_utc, player FROM games ORDER BY id"));
            while (query.next()) {
                rows << (query.value(1).toString().isEmpty()
                             ? query.value(0).toString()
                             : query.value(0).toString() + u'|' + query.value(1).toString());
            }
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

class HistoryFaultsTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("history.sqlite"));

    [[nodiscard]] QStringList damagedCopies() const {
        return QDir(folder.path()).entryList({QStringLiteral("history.sqlite.*.damaged")});
    }
    // The bytes of a history of ours holding one game.
    [[nodiscard]] QByteArray realHistory() {
        // Written beside the file under test, under a name that damagedCopies() does not match.
        // The scope closes the history before its bytes are read.
        const QString other = folder.filePath(QStringLiteral("real.sqlite"));
        {
            GameHistory history(other);
            EXPECT_TRUE(history.record(game("2026-01-01T00:00:00Z")).has_value());
        }
        return fileBytes(other);
    }

    // The file is made when make is called, not when the list is built, so a test can clear the
    // path first and produce one case after the other in the same place.
    struct UnusableFile {
        const char* what;
        std::function<void()> make;
    };
    // Files in the history's place that cannot be used as one, made from `real`'s bytes.
    [[nodiscard]] std::vector<UnusableFile> unusableFiles(const QByteArray& real) {
        // The lambdas hold their own copy of the bytes and so do not depend on the caller's array.
        // Cuts at 24 and 64 bytes both fall inside SQLite's 100-byte header, the second one just
        // behind user_version at bytes 60 to 63. The third leaves the header whole and damages the
        // last page.
        return {
            {"cut to 24 bytes", [this, real] { writeBytes(path, real.left(24)); }},
            {"cut to 64 bytes", [this, real] { writeBytes(path, real.left(64)); }},
            {"cut inside a page", [this, real] { writeBytes(path, real.left(real.size() - 100)); }},
            {"another program's tables",
             [this] {
                 // A sound database with user_version 0, like an empty one. What gives it away is
                 // a table we did not make, and that program's data must survive.
                 runOnOwnConnection(path,
                                    {QStringLiteral("CREATE TABLE notes (id INTEGER, text TEXT)"),
                                     QStringLiteral("INSERT INTO notes VALUES (1, 'keep me')")});
             }},
            {"our version with tables not ours",
             [this] {
                 // Here both the version number and the table name fit, so neither proves the file
                 // is ours; the missing columns do.
                 runOnOwnConnection(path,
                                    {QStringLiteral("CREATE TABLE games (id INTEGER, x TEXT)"),
                                     QStringLiteral("PRAGMA user_version = 2")});
             }},
        };
    }
};

// Every file that cannot be used is moved aside exactly as it was, a fresh history takes the
// game, and the reason given is never empty.
TEST_F(HistoryFaultsTest, AFileThatCannotBeUsedIsMovedAsideUnchangedAndAFreshOneStarts) {
    const QByteArray real = realHistory();
    // More than one page, so that cutting 100 bytes off the end leaves the first page whole.
    ASSERT_GT(real.size(), 4096);
    for (const UnusableFile& c : unusableFiles(real)) {
        SCOPED_TRACE(c.what);
        // Removes the copies of the previous case; otherwise the count of 1 below would fail from
        // the second case on.
        for (const QString& copy : damagedCopies()) {
            QFile::remove(folder.filePath(copy));
        }
        QFile::remove(path);
        c.make();
        const QByteArray before = fileBytes(path);
        // Without this, a case that failed to make its file would compare one empty array with
        // another and pass.
        ASSERT_FALSE(before.isEmpty());

        {
            // Reading has to come before recording, because recording moves the file away.
            GameHistory reader(path, GameHistory::Access::ReadExisting);
            EXPECT_FALSE(reader.isReadable());
            // A message ending in ": " or holding "()" would have an empty place where its reason
            // belongs.
            EXPECT_FALSE(reader.problem().endsWith(QStringLiteral(": ")));
            EXPECT_FALSE(reader.problem().contains(QStringLiteral("()")));
            EXPECT_EQ(fileBytes(path), before) << "reading changes nothing";
        }
        {
            GameHistory history(path);
            ASSERT_TRUE(history.record(game("2026-02-02T00:00:00Z")).has_value())
                << history.problem().toStdString();
            EXPECT_TRUE(history.problem().isEmpty());
        }
        ASSERT_EQ(damagedCopies().size(), 1);
        EXPECT_EQ(fileBytes(folder.filePath(damagedCopies().at(0))), before) << "byte for byte";
        // Just the new game: nothing is taken over from the old file, even where most of it was
        // intact.
        EXPECT_EQ(storedGames(path), QStringList{QStringLiteral("2026-02-02T00:00:00Z")});
    }
}

// What the player is told of a history that cannot be used is in the player's language, its
// reason too, whether the game only reads the file or records in it.
TEST_F(HistoryFaultsTest, EveryReasonGoesThroughTheTranslation) {
    const QByteArray real = realHistory();
    // Set up before any of the histories below is opened, so that their messages are formed with
    // it in place. The real history is made earlier and needs no translation.
    const test::HiddenLettersLanguage hidden;
    QStringList problems;
    for (const UnusableFile& c : unusableFiles(real)) {
        QFile::remove(path);
        c.make();
        GameHistory reader(path, GameHistory::Access::ReadExisting);
        EXPECT_FALSE(reader.isReadable()) << c.what;
        problems << reader.problem();
    }
    // A file that stands where the history's folder should be.
    const QString notAFolder = folder.filePath(QStringLiteral("not a folder"));
    writeBytes(notAFolder, "x");
    GameHistory recorder(notAFolder + QStringLiteral("/history.sqlite"));
    EXPECT_FALSE(recorder.record(game("2026-01-01T00:00:00Z")).has_value());
    // The path is the user's own text and is the same in any language, so it is taken out before
    // the search for untranslated words.
    problems << recorder.problem().remove(QDir::toNativeSeparators(notAFolder));
    // An empty message would pass the translation check unnoticed, so it is ruled out first.
    EXPECT_EQ(problems.count(QString()), 0) << problems.join(u'\n').toStdString();
    problems.replaceInStrings(QStringLiteral("started_utc"), QString());  // a column's name
    EXPECT_EQ(test::UntranslatedOf(problems), "");
}

// Another program holds the write lock through two games: each write gives up after a short
// wait, the games are kept, and they are written in order, named, once the lock is gone.
TEST_F(HistoryFaultsTest, GamesEndedWhileAnotherProgramWritesAreKeptAndWrittenLater) {
    // The first game creates the schema while the file is still free. Opening it under the lock
    // would test something else.
    GameHistory history(path);
    ASSERT_TRUE(history.record(game("2026-01-01T00:00:00Z")).has_value());
    // The timeout belongs to a connection, so it has to be read from the history's own.
    QSqlQuery wait(GameHistoryTestAccess::database(history));
    ASSERT_TRUE(wait.exec(QStringLiteral("PRAGMA busy_timeout")) && wait.next());
    EXPECT_EQ(wait.value(0).toInt(), GameHistory::BusyWaitMs);
    wait.finish();

    const QString name = QStringLiteral("faults-test-locker");
    {
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        locker.setDatabaseName(path);
        ASSERT_TRUE(locker.open());
        QSqlQuery lock(locker);
        // Takes the write lock at once, without changing anything. With it held, others can still
        // read, which is how storedGames() finds the one stored game below.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

        // A waiting game already has an id, and setPlayer() accepts that id before the game is in
        // the database.
        const std::optional<qint64> won = history.record(game("2026-01-02T00:00:00Z"));
        ASSERT_TRUE(won.has_value()) << "kept, to be written later";
        EXPECT_TRUE(history.setPlayer(*won, "Ann"));
        EXPECT_TRUE(history.record(game("2026-01-03T00:00:00Z", GameResult::Lost)).has_value());
        EXPECT_EQ(history.pendingCount(), 2U);
        EXPECT_EQ(history.problem(),
                  QStringLiteral("The history is busy; 2 games are waiting to be written."));
        EXPECT_TRUE(QFile::exists(path + QStringLiteral(".pending")));
        EXPECT_EQ(storedGames(path).size(), 1);

        lock.exec(QStringLiteral("ROLLBACK"));
        locker.close();
    }
    QSqlDatabase::removeDatabase(name);

    // Attached after the two games were put off, so the count of 3 is those two, announced when
    // they are really written, and the new one.
    QSignalSpy recorded(&history, &GameHistory::gameRecorded);
    // The waiting games go in before the new one, which keeps the ids in the order in which the
    // games were played.
    ASSERT_TRUE(history.record(game("2026-01-04T00:00:00Z")).has_value());
    EXPECT_EQ(recorded.count(), 3);
    EXPECT_EQ(storedGames(path), (QStringList{QStringLiteral("2026-01-01T00:00:00Z"),
                                              QStringLiteral("2026-01-02T00:00:00Z|Ann"),
                                              QStringLiteral("2026-01-03T00:00:00Z"),
                                              QStringLiteral("2026-01-04T00:00:00Z")}));
    EXPECT_EQ(history.pendingCount(), 0U);
    EXPECT_TRUE(history.problem().isEmpty());
    // The pending file must go once its games are stored, or a later run could write them again.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".pending")));
}

TEST_F(HistoryFaultsTest, GamesStillKeptWhenARunEndsAreWrittenInTheNext) {
    const QString name = QStringLiteral("faults-test-locker");
    {
        runOnOwnConnection(path, {});  // an empty file, made a history by the first game
        GameHistory first(path);
        ASSERT_TRUE(first.record(game("2026-01-01T00:00:00Z")).has_value());
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        locker.setDatabaseName(path);
        ASSERT_TRUE(locker.open());
        QSqlQuery lock(locker);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        // Put off because of the lock. The lock is released before this history ends, yet the
        // count after the scope is still 1: closing does not write the game, and the pending file
        // carries it over.
        EXPECT_TRUE(first.record(game("2026-01-02T00:00:00Z")).has_value());
        lock.exec(QStringLiteral("ROLLBACK"));
        locker.close();
    }
    QSqlDatabase::removeDatabase(name);
    ASSERT_EQ(storedGames(path).size(), 1);

    GameHistory next(path);
    QSignalSpy recorded(&next, &GameHistory::gameRecorded);
    // Writes the leftover game without a new one having to be recorded. The spy is attached before
    // it, since the signal comes during the call.
    next.resumePending();
    EXPECT_EQ(recorded.count(), 1);
    EXPECT_EQ(storedGames(path), (QStringList{QStringLiteral("2026-01-01T00:00:00Z"),
                                              QStringLiteral("2026-01-02T00:00:00Z")}));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".pending")));
}

}  // namespace
}  // namespace veltrane

/*
 * Gives each test a freshly migrated SQLite history in a temporary folder and ways to fill and
 * count its games table. SetUp opens the database under a connection name of its own, and the
 * helpers fetch that connection again by name instead of keeping a handle. Rows go in through
 * addGame, either directly or from addResults, and count reads them back. TearDown closes and
 * removes the connection before the folder is deleted.
 */
#pragma once

// A small game history in a temporary folder, filled row by row as a test needs it.

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include "history/HistorySchema.h"

namespace veltrane::test {

// An aggregate, so a test can name only the fields that matter to it. The defaults make a won
// Beginner game of ten seconds: 20 3BV in 25 clicks, which is 2 3BV/s and an IOE of 0.8.
struct GameRow {
    QString mode = QStringLiteral("classic");
    QString level = QStringLiteral("beginner");
    QString result = QStringLiteral("won");
    qint64 durationMs = 10'000;
    int bbbv = 20;
    int bbbvDone = 20;
    int leftClicks = 20;
    int rightClicks = 5;
    int chordClicks = 0;
    int inStatistics = 1;
    QString moves = QStringLiteral("L 0 1,1");
};

class HistoryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(folder_.filePath(QStringLiteral("history.sqlite")));
        ASSERT_TRUE(database.open());
        QString error;
        ASSERT_TRUE(MigrateHistory(database, &error)) << error.toStdString();
    }

    void TearDown() override {
        // The handle is a temporary that is gone at the end of this statement. Qt warns when a
        // connection is removed while a handle to it still lives.
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }

    // The false keeps Qt from reopening the connection, so a test that closes the database finds
    // it still closed afterwards.
    [[nodiscard]] QSqlDatabase database() const {
        return QSqlDatabase::database(connection, false);
    }

    void addGame(const GameRow& game) {
        QSqlQuery query(database());
        query.prepare(QStringLiteral(
            "INSERT INTO games (started_utc, mode, level, width, height, mines, board, result,"
            " duration_ms, seconds, bbbv, bbbv_done, left_clicks, right_clicks, chord_clicks,"
            " moves, in_statistics) VALUES ('2026-12-14T10:00:00Z', ?, ?, 8, 8, 10, ?, ?, ?, ?,"
            " ?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(game.mode);
        query.addBindValue(game.level);
        query.addBindValue(
            QStringLiteral("*......./......../......../......../......../"
                           "......../......../......./"));
        query.addBindValue(game.result);
        query.addBindValue(game.durationMs);
        // Full seconds plus one: 10'000 ms is stored as 11 and 0 ms as 1.
        query.addBindValue(game.durationMs / 1000 + 1);
        query.addBindValue(game.bbbv);
        query.addBindValue(game.bbbvDone);
        query.addBindValue(game.leftClicks);
        query.addBindValue(game.rightClicks);
        query.addBindValue(game.chordClicks);
        query.addBindValue(game.moves);
        query.addBindValue(game.inStatistics);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }

    // Adds one row per word, in order. The row is taken by value, and its result and bbbvDone are
    // overwritten for each word: with a bbbv of 20, a won game gets 20 done and any other result
    // gets 10.
    void addResults(const QString& results, GameRow game = {}) {
        for (const QString& result : results.split(u' ', Qt::SkipEmptyParts)) {
            game.result = result;
            game.bbbvDone = result == QStringLiteral("won") ? game.bbbv : game.bbbv / 2;
            addGame(game);
        }
    }

    // The condition is pasted into the SQL as it stands, so "1" counts every row. A failed query
    // gives -1, which no real count can equal.
    [[nodiscard]] int count(const QString& where) const {
        QSqlQuery query(database());
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM games WHERE ") + where) ||
            !query.next()) {
            return -1;
        }
        return query.value(0).toInt();
    }

    const QString connection = QUuid::createUuid().toString();
    QTemporaryDir folder_;
};

}  // namespace veltrane::test

/*
 * Gives a test its own GameHistory and turns short row descriptions into full GameRecord values.
 * addResults() makes a row for each word of its text and hands it to addGame(), which converts the
 * text and number fields and stores the record; count() reads the games table back through the
 * history's own connection. SetUp() must succeed first: its fatal checks keep the test body from
 * running on a folder or history that did not open.
 */
#pragma once

// A small game history in a temporary folder, filled game by game through the history's own
// record() as a test needs it.

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <optional>

#include "history/GameHistory.h"
#include "history/GameHistoryTestAccess.h"

namespace veltrane::test {

// What a test says about a game; the rest is a plain Beginner game.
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
    QString moves = QStringLiteral("o1,1@0");
    int width = 8;
    int height = 8;
    int mines = 10;
    std::optional<int> guesses = std::nullopt;
    std::optional<int> effectiveClicks = std::nullopt;
    std::optional<bool> noFlags = std::nullopt;
};

// Text that matches neither the name of Won nor that of Lost gives Abandoned, a misspelt word
// included.
inline GameResult ResultNamed(const QString& name) {
    for (const GameResult result : {GameResult::Won, GameResult::Lost}) {
        if (name.toStdString() == GameResultName(result)) {
            return result;
        }
    }
    return GameResult::Abandoned;
}

class HistoryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(history_->isReadable()) << history_->problem().toStdString();
    }

    void TearDown() override {}

    [[nodiscard]] GameHistory& history() const { return *history_; }
    // The history's own connection, for what a test checks or changes behind its back.
    [[nodiscard]] QSqlDatabase database() const {
        return GameHistoryTestAccess::database(*history_);
    }

    // A failed assertion leaves this function only: the test is marked as failed but carries on
    // without the game.
    void addGame(const GameRow& row) {
        const std::optional<GameMode> mode = GameModeFromName(row.mode.toStdString());
        ASSERT_TRUE(mode.has_value()) << row.mode.toStdString();
        GameRecord game;
        game.startedUtc = "2026-12-14T10:00:00Z";
        game.mode = *mode;
        game.level = row.level.toStdString();
        game.width = row.width;
        game.height = row.height;
        game.mines = row.mines;
        game.board = "*......./......../......../......../......../......../......../......./";
        game.result = ResultNamed(row.result);
        game.durationMs = row.durationMs;
        // Counts the second that has begun: 10,000 ms gives 10 + 1 = 11, and 700 ms gives 1.
        game.seconds = static_cast<std::int32_t>(row.durationMs / 1000 + 1);
        game.bbbv = row.bbbv;
        game.bbbvDone = row.bbbvDone;
        game.leftClicks = row.leftClicks;
        game.rightClicks = row.rightClicks;
        game.chordClicks = row.chordClicks;
        game.moves = row.moves.toStdString();
        game.inStatistics = row.inStatistics != 0;
        game.guesses = row.guesses;
        game.effectiveClicks = row.effectiveClicks;
        game.noFlags = row.noFlags;
        ASSERT_TRUE(history_->record(game).has_value()) << history_->problem().toStdString();
    }

    // "won lost won" adds three games in that order. The row is taken by value, so the caller's
    // copy keeps its result.
    void addResults(const QString& results, GameRow game = {}) {
        for (const QString& result : results.split(u' ', Qt::SkipEmptyParts)) {
            game.result = result;
            // A won game has its whole bbbv done, another one half of it rounded down, so 20 gives
            // 10 and 7 gives 3. A bbbvDone set by the caller is replaced.
            game.bbbvDone = result == QStringLiteral("won") ? game.bbbv : game.bbbv / 2;
            addGame(game);
        }
    }

    [[nodiscard]] int count(const QString& where) const {
        QSqlQuery query(database());
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM games WHERE ") + where) ||
            !query.next()) {
            // No count can be -1, so a condition that SQL rejects is not mistaken for zero games.
            return -1;
        }
        return query.value(0).toInt();
    }

    QTemporaryDir folder_;
    // Declared after folder_, so the folder exists before the history opens its file and is
    // removed only after the history is destroyed.
    std::unique_ptr<GameHistory> history_ =
        std::make_unique<GameHistory>(folder_.filePath(QStringLiteral("history.sqlite")));
};

}  // namespace veltrane::test

/*
 * Turns short test rows into full game records and stores them in a new history file. A test sets
 * only the fields of HistoryRow it cares about, as the defaults describe a won classic game of one
 * second, but it has to give a board. WriteHistory() works out the size and the mine count from
 * that board text, so they cannot disagree with it.
 */
#pragma once

// A history file with the games a test lays out, written through the history's record().

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <vector>

#include "history/GameHistory.h"

namespace veltrane::test {

struct HistoryRow {
    QString startedUtc = QStringLiteral("2026-12-14T10:00:00.000Z");
    QString mode = QStringLiteral("classic");
    QString level = QStringLiteral("custom");
    QString board;
    QString result = QStringLiteral("won");
    qint64 durationMs = 1000;
    int bbbv = 1;
    int bbbvDone = 1;
    QString moves;
    QString gestures;
    bool questionMarks = false;
    QString hofState;  // what the hall of fame made of it: "accepted", "refused", "failed"
    QString hofAnswer;
};

inline void WriteHistory(const QString& path, const std::vector<HistoryRow>& rows) {
    // Without this, a second call for the same path would add to the old games, and the ids would
    // not start at 1 again.
    QFile::remove(path);
    GameHistory history(path);
    for (const HistoryRow& row : rows) {
        const std::optional<GameMode> mode = GameModeFromName(row.mode.toStdString());
        ASSERT_TRUE(mode.has_value()) << row.mode.toStdString();
        GameRecord game;
        game.startedUtc = row.startedUtc.toStdString();
        game.mode = *mode;
        game.level = row.level.toStdString();
        game.width = static_cast<std::int32_t>(
            row.board.indexOf(u'/') < 0 ? row.board.size() : row.board.indexOf(u'/'));
        game.height = static_cast<std::int32_t>(row.board.count(u'/') + 1);
        game.mines = static_cast<std::int32_t>(row.board.count(u'*'));
        game.board = row.board.toStdString();
        // Any other word, a misspelt one too, is stored as abandoned.
        game.result = row.result == QStringLiteral("won")    ? GameResult::Won
                      : row.result == QStringLiteral("lost") ? GameResult::Lost
                                                             : GameResult::Abandoned;
        game.durationMs = row.durationMs;
        game.seconds = static_cast<std::int32_t>(row.durationMs / 1000);
        game.bbbv = row.bbbv;
        game.bbbvDone = row.bbbvDone;
        game.moves = row.moves.toStdString();
        game.gestures = row.gestures.toStdString();
        game.questionMarks = row.questionMarks;
        game.hofState = row.hofState.toStdString();
        game.hofAnswer = row.hofAnswer.toStdString();
        ASSERT_TRUE(history.record(game).has_value()) << history.problem().toStdString();
    }
}

}  // namespace veltrane::test

#pragma once

// A history file with the games a test lays out, written as the history keeps them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include "history/HistorySchema.h"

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
    QString gestures = QStringLiteral("");  // never NULL, as the column requires
    bool questionMarks = false;
};

inline void WriteHistory(const QString& path, const std::vector<HistoryRow>& rows) {
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-writer"));
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        QString error;
        ASSERT_TRUE(MigrateHistory(database, &error)) << error.toStdString();
        for (const HistoryRow& row : rows) {
            QSqlQuery insert(database);
            insert.prepare(QStringLiteral(
                "INSERT INTO games (started_utc, mode, level, width, height, mines, board, result,"
                " duration_ms, seconds, bbbv, bbbv_done, left_clicks, right_clicks, chord_clicks,"
                " moves, gestures, question_marks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                " 0, 0, 0, '', ?, ?)"));
            const auto width = static_cast<int>(
                row.board.indexOf(u'/') < 0 ? row.board.size() : row.board.indexOf(u'/'));
            for (const QVariant& value :
                 {QVariant(row.startedUtc), QVariant(row.mode), QVariant(row.level),
                  QVariant(width), QVariant(static_cast<int>(row.board.count(u'/') + 1)),
                  QVariant(static_cast<int>(row.board.count(u'*'))), QVariant(row.board),
                  QVariant(row.result), QVariant(row.durationMs),
                  QVariant(static_cast<int>(row.durationMs / 1000)), QVariant(row.bbbv),
                  QVariant(row.bbbvDone), QVariant(row.gestures),
                  QVariant(row.questionMarks ? 1 : 0)}) {
                insert.addBindValue(value);
            }
            ASSERT_TRUE(insert.exec());
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-writer"));
}

}  // namespace veltrane::test

#include "HistorySchema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace veltrane {

namespace {

// Each entry brings the file from version (index) to version (index + 1). Never change an
// entry once released: add a new one and raise HistorySchemaVersion.
const QStringList& migrationSteps() {
    static const QStringList steps{
        // 0 -> 1: the games table. Columns are documented in docs/history.md.
        QStringLiteral("CREATE TABLE games ("
                       " id INTEGER PRIMARY KEY,"
                       " started_utc TEXT NOT NULL,"
                       " mode TEXT NOT NULL,"
                       " level TEXT NOT NULL,"
                       " width INTEGER NOT NULL,"
                       " height INTEGER NOT NULL,"
                       " mines INTEGER NOT NULL,"
                       " board TEXT NOT NULL,"
                       " result TEXT NOT NULL,"
                       " duration_ms INTEGER NOT NULL,"
                       " seconds INTEGER NOT NULL,"
                       " bbbv INTEGER NOT NULL,"
                       " bbbv_done INTEGER NOT NULL,"
                       " left_clicks INTEGER NOT NULL,"
                       " right_clicks INTEGER NOT NULL,"
                       " chord_clicks INTEGER NOT NULL,"
                       " moves TEXT NOT NULL,"
                       " gestures TEXT NOT NULL DEFAULT '',"
                       " question_marks INTEGER NOT NULL DEFAULT 0,"
                       " player TEXT NOT NULL DEFAULT '',"
                       " in_statistics INTEGER NOT NULL DEFAULT 1"
                       ");"
                       "CREATE INDEX games_by_page ON games (mode, level, id);"),
    };
    return steps;
}

bool run(QSqlDatabase& database, const QString& statements, QString* error) {
    for (const QString& statement : statements.split(u';', Qt::SkipEmptyParts)) {
        if (statement.trimmed().isEmpty()) {
            continue;
        }
        QSqlQuery query(database);
        if (!query.exec(statement)) {
            *error = query.lastError().text();
            return false;
        }
    }
    return true;
}

}  // namespace

bool MigrateHistory(QSqlDatabase& database, QString* error) {
    static_assert(HistorySchemaVersion >= 1);
    QSqlQuery versionQuery(database);
    if (!versionQuery.exec(QStringLiteral("PRAGMA user_version")) || !versionQuery.next()) {
        *error = versionQuery.lastError().text();
        return false;
    }
    const int version = versionQuery.value(0).toInt();
    versionQuery.finish();
    if (version == HistorySchemaVersion) {
        return true;
    }
    if (version < 0 || version > HistorySchemaVersion) {
        *error = QStringLiteral("the history was written by a newer version of Veltrane");
        return false;
    }
    if (!database.transaction()) {
        *error = database.lastError().text();
        return false;
    }
    const QStringList& steps = migrationSteps();
    for (int step = version; step < HistorySchemaVersion; ++step) {
        if (!run(database, steps.at(step), error)) {
            database.rollback();
            return false;
        }
    }
    if (!run(database, QStringLiteral("PRAGMA user_version = %1").arg(HistorySchemaVersion),
             error) ||
        !database.commit()) {
        if (error->isEmpty()) {
            *error = database.lastError().text();
        }
        database.rollback();
        return false;
    }
    return true;
}

}  // namespace veltrane

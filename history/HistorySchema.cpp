#include "HistorySchema.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace veltrane {

namespace {

// Each entry brings the file from version (index) to version (index + 1), one statement
// after another. Never change an entry once released: add a new one and raise
// HistorySchemaVersion.
const QList<QStringList>& migrationSteps() {
    static const QList<QStringList> steps{
        // 0 -> 1: the games table. Columns are documented in docs/history.md.
        {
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
                           ")"),
            QStringLiteral("CREATE INDEX games_by_page ON games (mode, level, id)"),
        },
        // 1 -> 2: what makes a statistics page quick to read. Earlier copies of the game added
        // these objects outside the numbered steps, so a file of version 1 may hold them
        // already: IF NOT EXISTS keeps those as they are.
        {
            // Every column the figures read, so that a page never visits boards and moves.
            QStringLiteral("CREATE INDEX IF NOT EXISTS games_figures ON games (mode, level,"
                           " in_statistics, id, result, duration_ms, bbbv, bbbv_done,"
                           " left_clicks, right_clicks, chord_clicks)"),
            // Each page's totals up to through_id: a cache, deleting its rows loses nothing.
            QStringLiteral("CREATE TABLE IF NOT EXISTS statistics_pages (mode TEXT NOT NULL,"
                           " level TEXT NOT NULL, through_id INTEGER NOT NULL,"
                           " played INTEGER NOT NULL, won INTEGER NOT NULL,"
                           " current_streak INTEGER NOT NULL, best_streak INTEGER NOT NULL,"
                           " seconds_sum REAL NOT NULL, best_seconds REAL,"
                           " bbbv_per_second_sum REAL NOT NULL,"
                           " bbbv_per_second_count INTEGER NOT NULL, best_bbbv_per_second REAL,"
                           " ioe_sum REAL NOT NULL, ioe_count INTEGER NOT NULL,"
                           " PRIMARY KEY (mode, level))"),
            // A page's kept totals go when one of its games is written out of order, changed
            // in a column the figures read (a reset among them) or deleted; a new player name
            // or recording keeps them.
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS statistics_pages_after_insert AFTER"
                           " INSERT ON games BEGIN DELETE FROM statistics_pages WHERE"
                           " mode = NEW.mode AND level = NEW.level AND through_id >= NEW.id;"
                           " END"),
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS statistics_pages_after_update AFTER"
                           " UPDATE OF id, mode, level, result, duration_ms, bbbv, bbbv_done,"
                           " left_clicks, right_clicks, chord_clicks, in_statistics ON games"
                           " BEGIN DELETE FROM statistics_pages WHERE (mode = OLD.mode AND"
                           " level = OLD.level) OR (mode = NEW.mode AND level = NEW.level); END"),
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS statistics_pages_after_delete AFTER"
                           " DELETE ON games BEGIN DELETE FROM statistics_pages WHERE"
                           " mode = OLD.mode AND level = OLD.level; END"),
        },
        // 2 -> 3: the Custom page is read one size at a time; this index lists the sizes and
        // reads a size's figures without visiting the boards and moves of the custom games.
        {
            QStringLiteral("CREATE INDEX IF NOT EXISTS games_custom_figures ON games (mode,"
                           " level, in_statistics, width, height, mines, id, result,"
                           " duration_ms, bbbv, bbbv_done, left_clicks, right_clicks,"
                           " chord_clicks) WHERE level = 'custom'"),
        },
        // 3 -> 4: what the solver, the board of the day and the hall of fame add to a game.
        // The analysis' columns stay NULL until a game is analysed.
        {
            QStringLiteral("ALTER TABLE games ADD COLUMN assisted INTEGER NOT NULL DEFAULT 0"),
            QStringLiteral("ALTER TABLE games ADD COLUMN guesses INTEGER"),
            QStringLiteral("ALTER TABLE games ADD COLUMN avoidable_guesses INTEGER"),
            QStringLiteral("ALTER TABLE games ADD COLUMN mistakes INTEGER"),
            QStringLiteral("ALTER TABLE games ADD COLUMN effective_clicks INTEGER"),
            QStringLiteral("ALTER TABLE games ADD COLUMN no_flags INTEGER"),
            QStringLiteral("ALTER TABLE games ADD COLUMN daily TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("ALTER TABLE games ADD COLUMN hof_state TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("ALTER TABLE games ADD COLUMN hof_answer TEXT NOT NULL DEFAULT ''"),
        },
        // 4 -> 5: the pages' figures of the analysis. The indexes gain the columns they read,
        // the cache its totals (its rows are dropped: they lack them), and a page's totals go
        // when one of its games is analysed after it was written.
        {
            QStringLiteral("DROP INDEX IF EXISTS games_figures"),
            QStringLiteral("CREATE INDEX games_figures ON games (mode, level, in_statistics, id,"
                           " result, duration_ms, bbbv, bbbv_done, left_clicks, right_clicks,"
                           " chord_clicks, guesses, effective_clicks, no_flags)"),
            QStringLiteral("DROP INDEX IF EXISTS games_custom_figures"),
            QStringLiteral("CREATE INDEX games_custom_figures ON games (mode, level,"
                           " in_statistics, width, height, mines, id, result, duration_ms, bbbv,"
                           " bbbv_done, left_clicks, right_clicks, chord_clicks, guesses,"
                           " effective_clicks, no_flags) WHERE level = 'custom'"),
            QStringLiteral("DROP TABLE IF EXISTS statistics_pages"),
            QStringLiteral("CREATE TABLE statistics_pages (mode TEXT NOT NULL,"
                           " level TEXT NOT NULL, through_id INTEGER NOT NULL,"
                           " played INTEGER NOT NULL, won INTEGER NOT NULL,"
                           " current_streak INTEGER NOT NULL, best_streak INTEGER NOT NULL,"
                           " seconds_sum REAL NOT NULL, best_seconds REAL,"
                           " bbbv_per_second_sum REAL NOT NULL,"
                           " bbbv_per_second_count INTEGER NOT NULL, best_bbbv_per_second REAL,"
                           " ioe_sum REAL NOT NULL, ioe_count INTEGER NOT NULL,"
                           " no_flag_wins INTEGER NOT NULL, analysed_wins INTEGER NOT NULL,"
                           " no_guess_wins INTEGER NOT NULL, correctness_sum REAL NOT NULL,"
                           " correctness_count INTEGER NOT NULL, throughput_sum REAL NOT NULL,"
                           " throughput_count INTEGER NOT NULL, rqp_sum REAL NOT NULL,"
                           " rqp_count INTEGER NOT NULL, best_rqp REAL,"
                           " PRIMARY KEY (mode, level))"),
            QStringLiteral("DROP TRIGGER IF EXISTS statistics_pages_after_update"),
            QStringLiteral("CREATE TRIGGER statistics_pages_after_update AFTER UPDATE OF id,"
                           " mode, level, result, duration_ms, bbbv, bbbv_done, left_clicks,"
                           " right_clicks, chord_clicks, in_statistics, guesses,"
                           " effective_clicks, no_flags ON games BEGIN DELETE FROM"
                           " statistics_pages WHERE (mode = OLD.mode AND level = OLD.level) OR"
                           " (mode = NEW.mode AND level = NEW.level); END"),
        },
    };
    return steps;
}

// The error's text, or its code when SQLite gave none: a reason is never empty. The reasons
// reach the player through GameHistory::problem(), so they are the history's own texts.
QString describe(const QSqlError& error) {
    QString text = error.text().trimmed();
    if (!text.isEmpty()) {
        return text;
    }
    return error.nativeErrorCode().isEmpty()
               ? QCoreApplication::translate("veltrane::GameHistory", "SQLite gave no reason")
               : QCoreApplication::translate("veltrane::GameHistory", "SQLite error %1")
                     .arg(error.nativeErrorCode());
}

bool run(QSqlDatabase& database, const QStringList& statements, QString* error) {
    for (const QString& statement : statements) {
        QSqlQuery query(database);
        if (!query.exec(statement)) {
            *error = describe(query.lastError());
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
        *error = describe(versionQuery.lastError());
        return false;
    }
    const int version = versionQuery.value(0).toInt();
    versionQuery.finish();
    if (version == HistorySchemaVersion) {
        return true;
    }
    if (version < 0 || version > HistorySchemaVersion) {
        *error = QCoreApplication::translate(
            "veltrane::GameHistory", "the history was written by a newer version of Veltrane");
        return false;
    }
    if (!database.transaction()) {
        *error = describe(database.lastError());
        return false;
    }
    const QList<QStringList>& steps = migrationSteps();
    for (int step = version; step < HistorySchemaVersion; ++step) {
        if (!run(database, steps.at(step), error)) {
            database.rollback();
            return false;
        }
    }
    if (!run(database, {QStringLiteral("PRAGMA user_version = %1").arg(HistorySchemaVersion)},
             error) ||
        !database.commit()) {
        if (error->isEmpty()) {
            *error = describe(database.lastError());
        }
        database.rollback();
        return false;
    }
    return true;
}

}  // namespace veltrane

/*
 * Reads games from the SQLite history over a connection private to each reader. The constructor
 * opens the file and brings its tables up to date; `open_` turns true only when both succeed, and
 * without it the reads return empty at once. They look the connection up by name instead of
 * keeping a handle, so that the destructor can remove it.
 */
#include "HistoryGames.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

#include "history/HistorySchema.h"

namespace veltrane {

namespace {

// Qt registers connections by name, and adding a name again replaces the earlier connection, so a
// shared counter numbers them: veltrane-replays-0, then veltrane-replays-1.
QString newConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("veltrane-replays-%1").arg(next++);
}

// gameOfRow() reads these by position, from 0 for id to 14 for player, so the order must change in
// both places together. game() appends gestures, which lands at 15.
const QString ListColumns = QStringLiteral(
    "id, started_utc, mode, level, width, height, mines, board, result, duration_ms, seconds, "
    "bbbv, bbbv_done, question_marks, player");

HistoryGame gameOfRow(const QSqlQuery& query) {
    HistoryGame game;
    game.id = query.value(0).toLongLong();
    game.startedUtc = query.value(1).toString();
    game.mode = query.value(2).toString();
    game.level = query.value(3).toString();
    game.width = query.value(4).toInt();
    game.height = query.value(5).toInt();
    game.mines = query.value(6).toInt();
    game.board = query.value(7).toString();
    game.result = query.value(8).toString();
    game.durationMs = query.value(9).toLongLong();
    game.seconds = query.value(10).toInt();
    game.bbbv = query.value(11).toInt();
    game.bbbvDone = query.value(12).toInt();
    game.questionMarks = query.value(13).toInt() != 0;
    game.player = query.value(14).toString();
    return game;
}

}  // namespace

// A missing file leaves `error_` empty, so it counts as readable with no games. It is tested
// before open(), because SQLite would create it.
HistoryReader::HistoryReader(const QString& filePath) : connectionName_(newConnectionName()) {
    if (!QFileInfo::exists(filePath)) {
        return;
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    database.setDatabaseName(filePath);
    if (!database.open()) {
        error_ = database.lastError().text();
        return;
    }
    QString error;
    if (!MigrateHistory(database, &error)) {
        // isReadable() goes by an empty `error_`, so a failure that brings no message is given
        // one.
        error_ = error.isEmpty() ? QStringLiteral("the history cannot be read") : error;
        return;
    }
    open_ = true;
}

HistoryReader::~HistoryReader() {
    if (QSqlDatabase::contains(connectionName_)) {
        // The handle is a temporary, gone before removeDatabase() runs, which wants the connection
        // out of use. The false keeps Qt from opening it again.
        QSqlDatabase::database(connectionName_, false).close();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

std::vector<HistoryGame> HistoryReader::games() {
    std::vector<HistoryGame> list;
    if (!open_) {
        return list;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM games ORDER BY id DESC").arg(ListColumns))) {
        error_ = query.lastError().text();
        return list;
    }
    while (query.next()) {
        list.push_back(gameOfRow(query));
    }
    return list;
}

std::optional<HistoryGame> HistoryReader::game(qint64 id) {
    if (!open_) {
        return std::nullopt;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.prepare(QStringLiteral("SELECT %1, gestures FROM games WHERE id = ?").arg(ListColumns));
    query.addBindValue(id);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    HistoryGame game = gameOfRow(query);
    game.gestures = query.value(15).toString();
    return game;
}

std::optional<qint64> HistoryReader::lastId() {
    if (!open_) {
        return std::nullopt;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    // MAX over an empty table still yields one row, holding NULL, so next() succeeding does not
    // prove that there is a game.
    if (!query.exec(QStringLiteral("SELECT MAX(id) FROM games")) || !query.next() ||
        query.value(0).isNull()) {
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

}  // namespace veltrane

#include "GameHistory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <utility>

#include "HistoryLocation.h"
#include "HistorySchema.h"

namespace veltrane {

namespace {

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("veltrane-history-%1").arg(++counter);
}

// SQLite's own codes for a file that is not a database or whose structure is broken.
bool isDamage(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11");
}

QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

}  // namespace

GameHistory::GameHistory(QObject* parent) : GameHistory(QString(), parent) {}

GameHistory::GameHistory(QString filePath, QObject* parent)
    : GameHistory(std::move(filePath), Access::Record, parent) {}

GameHistory::GameHistory(QString filePath, Access access, QObject* parent)
    : QObject(parent),
      explicitPath_(std::move(filePath)),
      access_(access),
      connectionName_(nextConnectionName()) {}

GameHistory::~GameHistory() {
    closeConnection();
}

void GameHistory::closeConnection() {
    if (QSqlDatabase::contains(connectionName_)) {
        {
            QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(connectionName_);
    }
    open_ = false;
}

bool GameHistory::isReadable() {
    return open() || (access_ == Access::ReadExisting && problem_.isEmpty());
}

bool GameHistory::open() {
    if (open_) {
        return true;
    }
    path_ = explicitPath_.isEmpty() ? HistoryFilePath() : explicitPath_;
    if (access_ == Access::ReadExisting) {
        problem_.clear();
        if (!QFileInfo::exists(path_)) {
            return false;  // nothing recorded yet: an empty history, and no file made for it
        }
        const Opened opened = openConnection();
        if (opened == Opened::Damaged) {
            closeConnection();
            problem_ = QStringLiteral("the file is not a game history or is damaged");
        }
        open_ = opened == Opened::Ready;
        return open_;
    }
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        problem_ = QStringLiteral(
                       "The history folder %1 cannot be created, so new games are "
                       "not recorded.")
                       .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    Opened opened = openConnection();
    if (opened == Opened::Damaged) {
        if (!moveAside()) {
            problem_ = QStringLiteral(
                           "The history file %1 is damaged and cannot be moved "
                           "aside, so new games are not recorded.")
                           .arg(QDir::toNativeSeparators(path_));
            return false;
        }
        opened = openConnection();
    }
    open_ = opened == Opened::Ready;
    if (!open_) {
        closeConnection();  // readers find it closed rather than a file that cannot be used
    }
    if (opened == Opened::Damaged) {
        problem_ = QStringLiteral(
                       "A fresh history file %1 cannot be started, so new games are "
                       "not recorded.")
                       .arg(QDir::toNativeSeparators(path_));
    }
    return open_;
}

GameHistory::Opened GameHistory::openConnection() {
    closeConnection();
    if (QFileInfo(path_).isDir()) {
        return Opened::Damaged;  // a folder where the file belongs
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    database.setDatabaseName(path_);
    const auto fail = [&](const QString& reason) {
        if (access_ == Access::ReadExisting) {
            problem_ = reason;
            return Opened::Failed;
        }
        problem_ = QStringLiteral(
                       "The history file %1 cannot be opened (%2), so new games are "
                       "not recorded.")
                       .arg(QDir::toNativeSeparators(path_), reason);
        return Opened::Failed;
    };
    if (!database.isValid()) {
        return fail(QStringLiteral("Qt's SQLite driver is missing"));
    }
    if (!database.open()) {
        return isDamage(database.lastError()) ? Opened::Damaged
                                              : fail(database.lastError().databaseText());
    }
    QSqlQuery query(database);
    // Reading the version reads the file's header: a file that is not a database is found
    // here. Broken pages are found by SQLite when a game is written (record() then moves the
    // file aside); a full integrity check here would cost a pass over the whole file at the
    // first game's end or the Statistics window's opening (185 ms for 10,000 games).
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        return isDamage(query.lastError()) ? Opened::Damaged
                                           : fail(query.lastError().databaseText());
    }
    if (query.value(0).toInt() > HistorySchemaVersion || query.value(0).toInt() < 0) {
        if (access_ == Access::ReadExisting) {
            return fail(QStringLiteral("the history was written by a newer version of Veltrane"));
        }
        problem_ = QStringLiteral(
                       "The history file %1 was written by a newer version of "
                       "Veltrane, so new games are not recorded in it.")
                       .arg(QDir::toNativeSeparators(path_));
        return Opened::Failed;
    }
    query.finish();
    // Write-ahead logging makes a game's commit one append to the log rather than a rewrite
    // of pages and a journal, and lets the Statistics window read while a game is written.
    // With synchronous=FULL each commit is on the disk before it returns (one flush per
    // game, once at its end, where nobody waits for it), so a power cut right after a game
    // loses nothing. Either may be refused (a read-only file): the defaults are then safe.
    query.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    query.finish();
    query.exec(QStringLiteral("PRAGMA synchronous = FULL"));
    query.finish();
    QString error;
    if (!MigrateHistory(database, &error)) {
        return fail(error);
    }
    return Opened::Ready;
}

bool GameHistory::moveAside() {
    closeConnection();
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString copy = path_ + QLatin1Char('.') + stamp + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n) {
        copy = path_ + QLatin1Char('.') + stamp + QLatin1Char('-') + QString::number(n) +
               QStringLiteral(".damaged");
    }
    if (!QFile::rename(path_, copy) && !QDir().rename(path_, copy)) {
        return false;
    }
    // The log and its index belong to the damaged file; kept beside it under its name, so
    // that SQLite still finds them if someone opens the copy to rescue its games.
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
        if (QFileInfo::exists(path_ + suffix)) {
            QFile::rename(path_ + suffix, copy + suffix);
        }
    }
    damagedCopy_ = copy;
    return true;
}

std::optional<qint64> GameHistory::record(const GameRecord& game) {
    if (!open()) {
        return std::nullopt;
    }
    bool damaged = false;
    qint64 id = 0;
    bool written = insert({&game, 1}, &id, &damaged);
    if (!written && damaged && access_ == Access::Record && moveAside()) {
        // Damage found only by the write: the game goes into a fresh history.
        if (openConnection() == Opened::Ready) {
            open_ = true;
            written = insert({&game, 1}, &id, &damaged);
        }
    }
    if (!written) {
        return std::nullopt;
    }
    problem_.clear();
    emit gameRecorded(id);
    return id;
}

bool GameHistory::recordAll(const std::vector<GameRecord>& games) {
    qint64 lastId = 0;
    bool damaged = false;
    return open() && insert(games, &lastId, &damaged);
}

bool GameHistory::setPlayer(qint64 id, const std::string& player) {
    if (!open()) {
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.prepare(QStringLiteral("UPDATE games SET player = ? WHERE id = ?"));
    query.addBindValue(text(player));
    query.addBindValue(id);
    if (!query.exec()) {
        problem_ = QStringLiteral(
                       "The player's name could not be written to the history file %1"
                       " (%2).")
                       .arg(QDir::toNativeSeparators(path_), query.lastError().databaseText());
        return false;
    }
    return query.numRowsAffected() == 1;
}

bool GameHistory::insert(std::span<const GameRecord> games, qint64* lastId, bool* damaged) {
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    const auto fail = [&](const QSqlError& error) {
        *damaged = isDamage(error);
        database.rollback();
        problem_ = QStringLiteral(
                       "The last game could not be written to the history file %1 "
                       "(%2).")
                       .arg(QDir::toNativeSeparators(path_), error.databaseText());
        return false;
    };
    if (!database.transaction()) {
        return fail(database.lastError());
    }
    QSqlQuery query(database);
    query.prepare(QStringLiteral(
        "INSERT INTO games (started_utc, mode, level, width, height, mines, board, result,"
        " duration_ms, seconds, bbbv, bbbv_done, left_clicks, right_clicks, chord_clicks,"
        " moves, gestures, question_marks, player, in_statistics)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const GameRecord& game : games) {
        query.addBindValue(text(game.startedUtc));
        query.addBindValue(text(GameModeName(game.mode)));
        query.addBindValue(text(game.level));
        query.addBindValue(game.width);
        query.addBindValue(game.height);
        query.addBindValue(game.mines);
        query.addBindValue(text(game.board));
        query.addBindValue(text(GameResultName(game.result)));
        query.addBindValue(static_cast<qint64>(game.durationMs));
        query.addBindValue(game.seconds);
        query.addBindValue(game.bbbv);
        query.addBindValue(game.bbbvDone);
        query.addBindValue(game.leftClicks);
        query.addBindValue(game.rightClicks);
        query.addBindValue(game.chordClicks);
        query.addBindValue(text(game.moves));
        query.addBindValue(text(game.gestures));
        query.addBindValue(game.questionMarks ? 1 : 0);
        query.addBindValue(text(game.player));
        query.addBindValue(game.inStatistics ? 1 : 0);
        if (!query.exec()) {
            return fail(query.lastError());
        }
        *lastId = query.lastInsertId().toLongLong();
    }
    query.finish();
    if (!database.commit()) {
        return fail(database.lastError());
    }
    return true;
}

}  // namespace veltrane

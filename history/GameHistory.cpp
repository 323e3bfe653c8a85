/*
 * Stores games in one SQLite file, and every write starts at open(), which opens the file on first
 * need and returns at once after that. openConnection() examines the file read-only, then
 * connects, sets the journal and migrates the tables. A failure takes one of three ways: damage
 * has the file moved aside and a fresh one started, a lock held elsewhere has the game kept in
 * pending_ and its side file, and the rest only leaves a sentence in problem_. busy_ carries the
 * second case from openConnection() and insert() back to record(), so it has to describe the
 * latest failure. Kept games go in before a new one, so the table stays in playing order.
 */
#include "GameHistory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <utility>

#include "HistoryLocation.h"
#include "HistorySchema.h"
#include "PendingGames.h"

namespace veltrane {

namespace {

// Qt keeps connections in one process-wide table by name, and adding a name twice replaces the
// first connection. The counter gives each GameHistory its own: veltrane-history-1, then
// veltrane-history-2.
QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("veltrane-history-%1").arg(++counter);
}

// SQLite's own codes (the primary code is the low byte of an extended one).
int primaryCode(const QSqlError& error) {
    // Qt hands the code over as text. An extended code such as 261 gives 261 & 0xff = 5, its
    // primary code; an empty or non-numeric text gives 0, which counts as neither damage nor a
    // lock.
    return error.nativeErrorCode().toInt() & 0xff;
}

// A file that is not a database or whose structure is broken.
bool isDamage(const QSqlError& error) {
    const int code = primaryCode(error);
    // SQLITE_NOTADB is 26 and SQLITE_CORRUPT is 11. Only these two lead to a file being moved
    // aside, so a full disk or a refused permission does not cost the player the history.
    return code == 26 || code == 11;
}

// Another connection holds the lock the statement needs.
bool isBusy(const QSqlError& error) {
    const int code = primaryCode(error);
    // SQLITE_BUSY is 5 and SQLITE_LOCKED is 6. Both pass with time, which is why the game is kept
    // for another try instead of being given up.
    return code == 5 || code == 6;
}

// Never an empty reason: a message that ends in "()" tells the player nothing.
QString reasonOf(const QSqlError& error) {
    // The database's own text comes first as the more exact one; the driver's text, then the bare
    // code, serve only when it is blank.
    for (const QString& text : {error.databaseText(), error.driverText()}) {
        if (!text.trimmed().isEmpty()) {
            return text.trimmed();
        }
    }
    return error.nativeErrorCode().isEmpty()
               ? GameHistory::tr("SQLite gave no reason")
               : GameHistory::tr("SQLite error %1").arg(error.nativeErrorCode());
}

// Gives "QSQLITE_BUSY_TIMEOUT=200" for a BusyWaitMs of 200. Qt reads connect options while
// opening, so they must be set before open().
QString busyOption() {
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(GameHistory::BusyWaitMs);
}

// The columns of the games table as this program writes them.
const QStringList& gameColumns() {
    // These are the columns unusableReason() insists on. insert() also writes others, such as
    // assisted, guesses and daily; they are left out here so that a file without them still passes
    // the check, which runs before MigrateHistory(). A column added here would make files lacking
    // it count as damaged.
    static const QStringList columns =
        QStringLiteral(
            "id started_utc mode level width height mines board result duration_ms seconds bbbv"
            " bbbv_done left_clicks right_clicks chord_clicks moves gestures question_marks"
            " player in_statistics")
            .split(u' ');
    return columns;
}

// Finds a free name beside the file, such as history.sqlite.<stamp>.damaged. The stamp counts
// whole seconds, so a second copy within the same second becomes <stamp>-2, the next <stamp>-3.
QString dated(const QString& path, const QString& suffix) {
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString copy = path + QLatin1Char('.') + stamp + suffix;
    // exists() follows links and is false for a link whose target is gone, so isSymLink() is asked
    // as well to treat that name as taken.
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n) {
        copy = path + QLatin1Char('.') + stamp + QLatin1Char('-') + QString::number(n) + suffix;
    }
    return copy;
}

// A string_view need not end in a null character, so its length is passed along.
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

// Nothing is opened or created here. An empty path is kept as empty and is replaced by
// HistoryFilePath() in open().
GameHistory::GameHistory(QString filePath, Access access, QObject* parent)
    : QObject(parent),
      explicitPath_(std::move(filePath)),
      access_(access),
      connectionName_(nextConnectionName()) {
    // Single shot: each try starts the timer again only if the lock is still there, so no tick
    // comes while nothing is waiting.
    retryTimer_.setSingleShot(true);
    retryTimer_.setInterval(PendingRetryMs);
    connect(&retryTimer_, &QTimer::timeout, this, &GameHistory::retryPending);
}

GameHistory::~GameHistory() {
    closeConnection();
}

void GameHistory::closeConnection() {
    // The name is registered by addDatabase() in openConnection(), so this does nothing before the
    // first opening or when called twice.
    if (QSqlDatabase::contains(connectionName_)) {
        {
            // The handle lives in its own block because Qt wants no QSqlDatabase copy left when
            // removeDatabase() runs. The false stops the lookup from opening the connection just
            // to close it.
            QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(connectionName_);
    }
    open_ = false;
}

bool GameHistory::isReadable() {
    // With ReadExisting, open() returns false both for a missing file and for a failure. Only the
    // failure leaves a text in problem_, so an empty one means an empty history.
    return open() || (access_ == Access::ReadExisting && problem_.isEmpty());
}

bool GameHistory::open() {
    if (open_) {
        return true;
    }
    // Worked out again at each attempt until one succeeds, so a changed HistoryFilePath() is
    // picked up after a failure but not while the file is open.
    path_ = explicitPath_.isEmpty() ? HistoryFilePath() : explicitPath_;
    if (access_ == Access::ReadExisting) {
        // Must come before the missing-file return: isReadable() would take a reason left from an
        // earlier attempt for a present failure.
        problem_.clear();
        if (!QFileInfo::exists(path_)) {
            return false;  // nothing recorded yet: an empty history, and no file made for it
        }
        const Opened opened = openConnection();
        // A reader only reports damage. Moving the file aside is left to Access::Record.
        if (opened == Opened::Damaged) {
            closeConnection();
            problem_ = tr("the file is not a game history or is damaged: %1").arg(damageReason_);
        }
        open_ = opened == Opened::Ready;
        return open_;
    }
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        problem_ = tr("The history folder %1 cannot be created, so new games are "
                      "not recorded.")
                       .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // openConnection() does not touch busy_ when it finds damage or a newer version. A true left
    // from an earlier lock would make record() keep a game for a file that waiting cannot help.
    busy_ = false;
    Opened opened = openConnection();
    if (opened == Opened::Damaged) {
        // One file is moved aside per call. If the fresh one is found damaged too, the code below
        // reports it instead of trying in a loop.
        if (!moveAside()) {
            problem_ = tr("The history file %1 cannot be used (%2) and cannot be moved "
                          "aside, so new games are not recorded.")
                           .arg(QDir::toNativeSeparators(path_), damageReason_);
            return false;
        }
        opened = openConnection();
    }
    open_ = opened == Opened::Ready;
    if (!open_) {
        closeConnection();  // readers find it closed rather than a file that cannot be used
    }
    if (opened == Opened::Damaged) {
        problem_ = tr("A fresh history file %1 cannot be started (%2), so new games are "
                      "not recorded.")
                       .arg(QDir::toNativeSeparators(path_), damageReason_);
    }
    if (open_) {
        // Games kept by an earlier run are only read in here; record() and retryPending() write
        // them through writePending().
        loadPending();
    }
    return open_;
}

// Goes from cheap to costly: the kind of file, its first 100 bytes, its size, then its tables. No
// reason does not mean that opening will succeed; locks and permission errors are left for
// openConnection() to report.
std::optional<QString> GameHistory::unusableReason() const {
    const QFileInfo info(path_);
    if (info.isDir()) {
        return tr("a folder is in its place");
    }
    // SQLite takes an empty file as a new database, so size 0 is no damage.
    if (!info.exists() || info.size() == 0) {
        return std::nullopt;  // a history yet to be made (or all in its log)
    }
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;  // SQLite's own opening says why
    }
    // An SQLite header is 100 bytes long, so a shorter file that is not empty cannot be a
    // database.
    const QByteArray header = file.read(100);
    file.close();
    if (header.size() < 100) {
        return tr("it holds only %n bytes, too few for a database", nullptr,
                  static_cast<int>(info.size()));
    }
    // QByteArrayLiteral takes its length from the literal, so the written \0 counts and all 16
    // bytes of the signature are compared.
    if (!header.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
        return tr("it is not an SQLite database");
    }
    // A database file is whole pages; a page size of 1 stands for 65536.
    const auto high = static_cast<unsigned char>(header.at(16));
    // Without the unsigned cast, a byte of 0x80 or more could be negative where char is signed and
    // spoil the sum below.
    const auto low = static_cast<unsigned char>(header.at(17));
    // The size is stored high byte first: 0x10 0x00 gives 16 * 256 + 0 = 4096. Two bytes cannot
    // hold 65536, hence the special case for 0x00 0x01.
    const qint64 pageSize = high == 0 && low == 1 ? 65536 : (high << 8) | low;
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1536 & 1535
    // is 1024 and is refused. The lower limit also keeps a zero out of the division below.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) {
        return tr("its header is damaged");
    }
    // With pages of 4096, a file of 10000 bytes leaves 1808 over and is refused. One cut exactly
    // between two pages passes here and is left for SQLite to find.
    if (info.size() % pageSize != 0) {
        return tr("it is cut short (%1 bytes, not a whole number of pages)").arg(info.size());
    }

    // The tables are read through a connection that cannot write, so that a file found
    // wanting is moved aside exactly as it was.
    const QString checkName = connectionName_ + QStringLiteral("-check");
    // Declared outside the block so that it outlives the connection's handles, which must be gone
    // before removeDatabase().
    std::optional<QString> reason;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), checkName);
        database.setDatabaseName(path_);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;") + busyOption());
        QSqlQuery query(database);
        // Only damage becomes a reason. After a lock or another error the result stays empty, and
        // openConnection() meets the error itself and sets busy_ and problem_.
        const auto damaged = [&](const QSqlError& error) {
            if (isDamage(error)) {
                reason = reasonOf(error);
            }
        };
        if (!database.open()) {
            damaged(database.lastError());
        } else if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            damaged(query.lastError());
        } else if (const int version = query.value(0).toInt();
                   version >= 0 && version <= HistorySchemaVersion) {
            // A version below 0 or above HistorySchemaVersion skips these checks and gives no
            // reason, so openConnection() refuses the file and leaves it in its place.
            query.finish();
            // In LIKE a bare underscore matches any character, so it is escaped. What remains is
            // everything but SQLite's own entries, such as sqlite_sequence.
            if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name NOT LIKE "
                                           "'sqlite\\_%' ESCAPE '\\'")) ||
                !query.next()) {
                damaged(query.lastError());
            } else if (version == 0 && query.value(0).toInt() > 0) {
                // user_version is 0 until a program sets it. With nothing in the file that is a
                // new database; with tables, someone else made them.
                reason = tr("it holds another program's tables, not a game history");
            } else if (version > 0) {
                query.finish();
                QSet<QString> columns;
                if (query.exec(QStringLiteral("PRAGMA table_info(games)"))) {
                    while (query.next()) {
                        // Column 1 of table_info is the name. With no games table there are no
                        // rows and no error, so the loop below reports games.id as missing.
                        columns.insert(query.value(1).toString());
                    }
                } else {
                    damaged(query.lastError());
                }
                for (const QString& column : gameColumns()) {
                    // The first reason stands, so damage met while reading the columns is not
                    // covered up by a missing column.
                    if (!reason && !columns.contains(column)) {
                        reason = tr("its tables are not those of a game history: the column "
                                    "games.%1 is missing")
                                     .arg(column);
                    }
                }
            }
        }
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase(checkName);
    return reason;
}

// Begins from a closed connection and makes one attempt. Damaged sets damageReason_ and leaves the
// wording to the caller; Failed sets problem_ here. open_ is the caller's to set.
GameHistory::Opened GameHistory::openConnection() {
    closeConnection();
    if (const std::optional<QString> reason = unusableReason()) {
        damageReason_ = *reason;
        return Opened::Damaged;
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    database.setDatabaseName(path_);
    database.setConnectOptions(busyOption());
    // The reader's problem_ is the bare reason, the recorder's a full sentence about games not
    // being recorded.
    const auto fail = [&](const QString& reason) {
        busy_ = false;
        if (access_ == Access::ReadExisting) {
            problem_ = reason;
            return Opened::Failed;
        }
        problem_ = tr("The history file %1 cannot be opened (%2), so new games are "
                      "not recorded.")
                       .arg(QDir::toNativeSeparators(path_), reason);
        return Opened::Failed;
    };
    if (!database.isValid()) {
        return fail(tr("Qt's SQLite driver is missing"));
    }
    const auto failOn = [&](const QSqlError& error) {
        if (isDamage(error)) {
            damageReason_ = reasonOf(error);
            return Opened::Damaged;
        }
        const Opened failed = fail(reasonOf(error));
        // Set after fail(), which clears busy_; in the other order the lock would be forgotten and
        // the game not kept.
        busy_ = isBusy(error);
        return failed;
    };
    if (!database.open()) {
        return failOn(database.lastError());
    }
    QSqlQuery query(database);
    // Reading the version reads the file's header: a file that is not a database is found
    // here. Broken pages are found by SQLite when a game is written (record() then moves the
    // file aside); a full integrity check here would cost a pass over the whole file at the
    // first game's end or the Statistics window's opening (185 ms for 10,000 games).
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        return failOn(query.lastError());
    }
    // Writing with an older schema could harm a newer file, so it is refused before the journal
    // mode or the tables are touched.
    if (query.value(0).toInt() > HistorySchemaVersion || query.value(0).toInt() < 0) {
        if (access_ == Access::ReadExisting) {
            return fail(tr("the history was written by a newer version of Veltrane"));
        }
        problem_ = tr("The history file %1 was written by a newer version of "
                      "Veltrane, so new games are not recorded in it.")
                       .arg(QDir::toNativeSeparators(path_));
        return Opened::Failed;
    }
    // Ends the version query so that no statement is still active when the journal mode changes.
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
        const Opened failed =
            fail(error.trimmed().isEmpty() ? reasonOf(database.lastError()) : error);
        // A failed query keeps its error to itself, so the connection's last error may say nothing
        // of a lock. SQLite's messages for one contain "locked", so the text is searched too.
        busy_ = isBusy(database.lastError()) || error.contains(QStringLiteral("locked"));
        return failed;
    }
    return Opened::Ready;
}

// The connection is closed first, as an open file cannot be renamed on every platform. On false
// the file is still under its old name and the history is closed.
bool GameHistory::moveAside() {
    closeConnection();
    const QString copy = dated(path_, QStringLiteral(".damaged"));
    // QDir's rename is the second try because unusableReason() also reports a folder in the file's
    // place.
    if (!QFile::rename(path_, copy) && !QDir().rename(path_, copy)) {
        return false;
    }
    // The log and its index belong to the damaged file; kept beside it under its name, so
    // that SQLite still finds them if someone opens the copy to rescue its games.
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
        // For example history.sqlite-wal becomes history.sqlite.<stamp>.damaged-wal, since SQLite
        // looks for the log under the database's full name plus "-wal".
        if (QFileInfo::exists(path_ + suffix)) {
            QFile::rename(path_ + suffix, copy + suffix);
        }
    }
    damagedCopy_ = copy;
    return true;
}

// A positive result is the row's id, a negative one the key of a kept game, and nullopt means the
// game was not stored. The steps run in order: open, write the kept games, write this one.
std::optional<qint64> GameHistory::record(const GameRecord& game) {
    if (!open()) {
        return busy_ ? keepPending(game) : std::nullopt;
    }
    if (!writePending()) {
        return busy_ ? keepPending(game) : std::nullopt;  // it goes after the games kept before it
    }
    bool damaged = false;
    std::vector<qint64> ids;
    bool written = insert({&game, 1}, &ids, &damaged);
    // Calls openConnection() and not open(), so that this second try cannot move another file
    // aside. moveAside() has closed the connection, so open_ is set again by hand.
    if (!written && damaged && access_ == Access::Record && moveAside()) {
        // Damage found only by the write: the game goes into a fresh history.
        if (openConnection() == Opened::Ready) {
            open_ = true;
            written = insert({&game, 1}, &ids, &damaged);
        }
    }
    if (!written) {
        return busy_ ? keepPending(game) : std::nullopt;
    }
    problem_.clear();
    // back() and not front(): an insert that failed at its commit has already added an id that was
    // rolled back, and the retry adds the valid one after it.
    emit gameRecorded(ids.back());
    return ids.back();
}

// Goes past the kept games: it does not write them first, and a lock makes it return false without
// keeping anything.
bool GameHistory::recordAll(const std::vector<GameRecord>& games) {
    bool damaged = false;
    return open() && insert(games, nullptr, &damaged);
}

bool GameHistory::setPlayer(qint64 id, const std::string& player) {
    // A negative id is a kept game's key. While the game waits, its record is changed in memory
    // and in the side file; once written, the key leads to its row. If record() gave -1 and the
    // row later became 57, writtenKeys_ turns -1 into 57.
    if (id < 0) {
        for (PendingGame& pending : pending_) {
            if (pending.key == id) {
                pending.game.player = player;
                savePending();
                return true;
            }
        }
        const auto written = writtenKeys_.find(id);
        if (written == writtenKeys_.end()) {
            return false;
        }
        id = written->second;
    }
    if (!open()) {
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.prepare(QStringLiteral("UPDATE games SET player = ? WHERE id = ?"));
    query.addBindValue(text(player));
    query.addBindValue(id);
    if (!query.exec()) {
        problem_ = tr("The player's name could not be written to the history file %1"
                      " (%2).")
                       .arg(QDir::toNativeSeparators(path_), reasonOf(query.lastError()));
        return false;
    }
    // An update that matches no row still succeeds, so the row count is what reveals an unknown
    // id; problem_ is unchanged then.
    return query.numRowsAffected() == 1;
}

bool GameHistory::setAnalysis(qint64 id, const GameRecord& analysed) {
    // Keys of kept games are refused here, not looked up in writtenKeys_ as setPlayer() does.
    if (id < 0 || !open()) {
        return false;
    }
    const auto figure = [](std::optional<std::int32_t> value) {
        // A null QVariant is bound as SQL NULL, which keeps "unknown" apart from a figure of 0.
        return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
    };
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.prepare(
        QStringLiteral("UPDATE games SET guesses = ?, avoidable_guesses = ?, mistakes = ?,"
                       " effective_clicks = ?, no_flags = ? WHERE id = ?"));
    query.addBindValue(figure(analysed.guesses));
    query.addBindValue(figure(analysed.avoidableGuesses));
    query.addBindValue(figure(analysed.mistakes));
    query.addBindValue(figure(analysed.effectiveClicks));
    // Three cases: true is written as 1, false as 0, and no value as NULL.
    query.addBindValue(analysed.noFlags ? figure(*analysed.noFlags ? 1 : 0) : figure(std::nullopt));
    query.addBindValue(id);
    return query.exec() && query.numRowsAffected() == 1;
}

bool GameHistory::noteHallOfFameAnswer(qint64 id, const std::string& state,
                                       const std::string& answer) {
    if (id < 0) {
        // Only a written game can have been read back and sent.
        const auto written = writtenKeys_.find(id);
        // A game still waiting has no entry in writtenKeys_, so it ends here too.
        if (written == writtenKeys_.end()) {
            return false;
        }
        id = written->second;
    }
    if (!open()) {
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.prepare(QStringLiteral("UPDATE games SET hof_state = ?, hof_answer = ? WHERE id = ?"));
    query.addBindValue(text(state));
    query.addBindValue(text(answer));
    query.addBindValue(id);
    if (!query.exec()) {
        problem_ = tr("The hall of fame's answer could not be written to the history file %1"
                      " (%2).")
                       .arg(QDir::toNativeSeparators(path_), reasonOf(query.lastError()));
        return false;
    }
    return query.numRowsAffected() == 1;
}

QString GameHistory::problem() const {
    // Waiting games come before problem_, whose text may be the failure that made them wait.
    if (!pending_.empty()) {
        const auto waiting = static_cast<int>(pending_.size());
        // tr() picks a plural form for %n only from a loaded translation, so one game has a
        // sentence of its own.
        return waiting == 1 ? tr("The history is busy; 1 game is waiting to be written.")
                            : tr("The history is busy; %n games are waiting to be written.",
                                 nullptr, waiting);
    }
    return problem_;
}

// resumePending() may ask before the first open(), when path_ is still empty; the fallback then
// follows the same rule as open().
QString GameHistory::pendingFilePath() const {
    const QString path =
        path_.isEmpty() ? (explicitPath_.isEmpty() ? HistoryFilePath() : explicitPath_) : path_;
    return path + QStringLiteral(".pending");
}

std::optional<qint64> GameHistory::keepPending(const GameRecord& game) {
    if (access_ != Access::Record) {
        return std::nullopt;
    }
    // Done before a key is taken, so that games from an earlier run stand ahead of this one and
    // get the earlier keys.
    loadPending();
    // Keys run -1, -2, -3 and so on. Being negative, they can be told from the row ids in
    // setPlayer().
    const qint64 key = nextPendingKey_--;
    pending_.push_back({key, game});
    savePending();
    // Starting a running timer begins its wait anew, so the next try is PendingRetryMs after the
    // latest kept game.
    retryTimer_.start();
    return key;
}

void GameHistory::loadPending() {
    if (pendingLoaded_ || access_ != Access::Record) {
        return;
    }
    // Set before the file is looked at, so it is read once per object even if that fails. A second
    // reading would put the same games in the list twice.
    pendingLoaded_ = true;
    const QString path = pendingFilePath();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return;
    }
    // One byte over the limit is enough to tell a file that is too long from one that just fits,
    // without reading all of it.
    const ParsedPendingGames parsed = ParsePendingGames(file.read(MaxPendingBytes + 1));
    file.close();
    if (!parsed.whole) {
        // Kept as it was, for whoever wants to look; the games that could be read go on.
        QFile::rename(path, dated(path, QStringLiteral(".damaged")));
    }
    std::vector<PendingGame> earlier;
    for (const GameRecord& game : parsed.games) {
        earlier.push_back({nextPendingKey_--, game});
    }
    // Put in front because they were played before anything kept in this run; insert() writes in
    // list order.
    pending_.insert(pending_.begin(), earlier.begin(), earlier.end());
    if (!parsed.whole) {
        // The old file has been moved to its .damaged name, so the games read from it need a new
        // file to outlive this run.
        savePending();
    }
}

void GameHistory::savePending() {
    const QString path = pendingFilePath();
    // Removing the file is what tells resumePending(), in this run or the next, that nothing
    // waits.
    if (pending_.empty()) {
        QFile::remove(path);
        return;
    }
    std::vector<GameRecord> games;
    games.reserve(pending_.size());
    for (const PendingGame& pending : pending_) {
        games.push_back(pending.game);
    }
    // Written whole or not at all: a kill half-way leaves the games kept before.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(PendingGamesText(games));
        // QSaveFile replaces the old file only at commit(). If this fails, the games are still in
        // pending_ for this run.
        file.commit();
    }
}

bool GameHistory::writePending() {
    loadPending();
    if (pending_.empty()) {
        return true;
    }
    std::vector<GameRecord> games;
    games.reserve(pending_.size());
    for (const PendingGame& pending : pending_) {
        games.push_back(pending.game);
    }
    bool damaged = false;
    std::vector<qint64> ids;
    // One transaction for all: on failure pending_ and its file are as they were. The timer is
    // started only for a lock, as waiting does not help with other errors.
    if (!insert(games, &ids, &damaged)) {
        if (busy_) {
            retryTimer_.start();
        }
        return false;
    }
    // The list is emptied before any signal goes out, so a slot that asks pendingCount() or
    // problem() sees the finished state. The side file goes only after the commit, so a stop in
    // between loses no game.
    const std::vector<PendingGame> written = std::move(pending_);
    pending_.clear();
    savePending();
    retryTimer_.stop();
    problem_.clear();
    for (std::size_t i = 0; i < written.size() && i < ids.size(); ++i) {
        // insert() adds ids in the order of the games, so the same index pairs a key with its row.
        // The pair is stored before the signal, so a slot can already use the key.
        writtenKeys_[written[i].key] = ids[i];
        emit gameRecorded(ids[i]);
    }
    return true;
}

void GameHistory::retryPending() {
    // Also reached when only the opening was blocked. writePending() starts the timer again on a
    // lock; after any other failure the next record() tries again.
    if (open()) {
        writePending();
    } else if (busy_) {
        retryTimer_.start();
    }
}

void GameHistory::resumePending() {
    // Looks only at memory and at whether the side file exists, so the history is not opened when
    // nothing waits.
    if (access_ != Access::Record || (pending_.empty() && !QFileInfo::exists(pendingFilePath()))) {
        return;
    }
    retryPending();
}

// Needs a connection made by openConnection(). *damaged is set only on failure, so callers begin
// with false. On failure `ids` may hold rows that were rolled back and must not be used.
bool GameHistory::insert(std::span<const GameRecord> games, std::vector<qint64>* ids,
                         bool* damaged) {
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    const auto fail = [&](const QSqlError& error) {
        *damaged = isDamage(error);
        busy_ = isBusy(error);
        database.rollback();
        problem_ = tr("The last game could not be written to the history file %1 "
                      "(%2).")
                       .arg(QDir::toNativeSeparators(path_), reasonOf(error));
        return false;
    };
    // Qt sends a plain BEGIN, which takes no write lock yet; SQLite asks for it at the first
    // INSERT, so a lock held elsewhere usually shows up at exec() below.
    if (!database.transaction()) {
        return fail(database.lastError());
    }
    QSqlQuery query(database);
    // Values are bound by position: the columns, the question marks and the addBindValue() calls
    // below must keep one order and one count, 29 of each. The id is not listed, so SQLite assigns
    // it.
    query.prepare(QStringLiteral(
        "INSERT INTO games (started_utc, mode, level, width, height, mines, board, result,"
        " duration_ms, seconds, bbbv, bbbv_done, left_clicks, right_clicks, chord_clicks,"
        " moves, gestures, question_marks, player, in_statistics, assisted, guesses,"
        " avoidable_guesses, mistakes, effective_clicks, no_flags, daily, hof_state,"
        " hof_answer)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
        " ?, ?, ?)"));
    // An unknown figure is NULL.
    const auto figure = [](const std::optional<std::int32_t>& value) {
        return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
    };
    for (const GameRecord& game : games) {
        // After each exec() Qt starts binding at the first place again, so the statement prepared
        // once serves every game.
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
        query.addBindValue(game.assisted);
        query.addBindValue(figure(game.guesses));
        query.addBindValue(figure(game.avoidableGuesses));
        query.addBindValue(figure(game.mistakes));
        query.addBindValue(figure(game.effectiveClicks));
        query.addBindValue(figure(game.noFlags ? std::optional<std::int32_t>(*game.noFlags ? 1 : 0)
                                               : std::nullopt));
        query.addBindValue(text(game.daily));
        query.addBindValue(text(game.hofState));
        query.addBindValue(text(game.hofAnswer));
        if (!query.exec()) {
            // Rolls back the games already inserted in this call as well, which is what makes it
            // all or none.
            return fail(query.lastError());
        }
        // recordAll() passes null, as it has no use for the ids.
        if (ids != nullptr) {
            ids->push_back(query.lastInsertId().toLongLong());
        }
    }
    // Ends the last INSERT before the commit, which can itself fail and then rolls back like the
    // rest.
    query.finish();
    if (!database.commit()) {
        return fail(database.lastError());
    }
    return true;
}

}  // namespace veltrane

/*
 * Stores hall-of-fame entries in SQLite or PostgreSQL through Qt SQL and reads ranks and boards
 * back. Each database operation first calls connectionName, which gives the calling thread its own
 * connection to this store and opens it if it is closed; the caller then checks that it is open.
 * The tables exist only once migrate has succeeded, so it comes before adding or reading. Rank and
 * board share one strict order, seconds, then submission time, then code, and the two must change
 * together, along with the indexes that serve them.
 */
#include "EntryStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unordered_map>

namespace veltrane::halloffame {

namespace {

// Ids are never reused. A destroyed store may leave connections listed in other threads, and a new
// store, even at the same address, must not pick those up.
std::atomic<std::uint64_t> nextStoreId{1};
// Qt keeps connection names in one register for the whole process, and a store has one connection
// per thread, so the store's id alone would not make a name unique.
std::atomic<std::uint64_t> nextConnectionNumber{1};

void dropConnection(const QString& name) {
    {
        // The handle must be gone before removeDatabase, which warns and leaves a connection
        // unusable while a handle to it is alive; hence the inner block. The false keeps the
        // lookup from opening a closed connection.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid()) {
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

// The connections this thread opened, one per store. Qt SQL connections belong to the thread
// that made them, so each worker thread of the server keeps its own and closes them on exit.
struct ThreadConnections {
    // From a store's id to the name of this thread's connection for it.
    std::unordered_map<std::uint64_t, QString> byStore;
    ThreadConnections() = default;
    // A copy would drop the same connections a second time when it is destroyed.
    ThreadConnections(const ThreadConnections&) = delete;
    ThreadConnections& operator=(const ThreadConnections&) = delete;
    ~ThreadConnections() {
        for (const auto& [store, name] : byStore) {
            dropConnection(name);
        }
    }
};
thread_local ThreadConnections threadConnections;

void logError(const char* what, const QSqlError& error) {
    std::fprintf(stderr, "veltrane-hall-of-fame: %s: %s\n", what,
                 error.text().toLocal8Bit().constData());
}

// 9 March 2024 becomes 20240309. Such numbers sort as the dates do, and dividing by 100 leaves the
// month, 202403.
int dayNumber(CalendarDate date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

// The inverse of dayNumber: 20240309 gives 2024, then 202403 % 100 = 3, then 9.
CalendarDate dateOfDayNumber(int day) {
    return {day / 10000, day / 100 % 100, day % 100};
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// Each step of the schema, applied in order; the version is the number of steps applied.
// Statements that SQLite and PostgreSQL read alike, but for a generated key, which each
// spells its own way.
std::vector<std::vector<std::string>> migrations(DatabaseUrl::Kind kind) {
    // A step that a database has already recorded is not run on it again, so editing an old step
    // changes new databases only. A change to the schema has to be a new step at the end.
    const bool sqlite = kind == DatabaseUrl::Kind::Sqlite;
    return {
        {
            "CREATE TABLE entries ("
            " code TEXT PRIMARY KEY,"
            " name TEXT NOT NULL,"
            " level INTEGER NOT NULL,"
            " seconds INTEGER NOT NULL,"
            " win_day INTEGER NOT NULL,"      // yyyymmdd
            " win_month INTEGER NOT NULL,"    // yyyymm: a month's board reads its index in order
            " submitted_us BIGINT NOT NULL,"  // microseconds since 1970-01-01 UTC
            " address TEXT NOT NULL)",
            "CREATE INDEX entries_board ON entries (level, seconds, submitted_us, code)",
            "CREATE INDEX entries_month ON entries (level, win_month, seconds, submitted_us, code)",
        },
        {
            // Games the service played again and found genuine wins. A board ranks once: the
            // unique index, not a look before the write, decides between instances that race.
            std::string(sqlite ? "CREATE TABLE verified_entries (id INTEGER PRIMARY KEY,"
                               : "CREATE TABLE verified_entries (id BIGSERIAL PRIMARY KEY,") +
                " name TEXT NOT NULL,"
                " level INTEGER NOT NULL,"
                " seconds INTEGER NOT NULL,"
                " win_day INTEGER NOT NULL,"    // yyyymmdd, the code's date
                " win_month INTEGER NOT NULL,"  // yyyymm
                " code TEXT NOT NULL,"
                " width INTEGER NOT NULL,"
                " height INTEGER NOT NULL,"
                " mines INTEGER NOT NULL,"
                " board TEXT NOT NULL,"
                " moves TEXT NOT NULL,"
                " started_utc TEXT NOT NULL,"
                " question_marks INTEGER NOT NULL,"
                " version TEXT NOT NULL,"
                " duration_ms BIGINT NOT NULL,"
                " bbbv INTEGER NOT NULL,"
                " left_clicks INTEGER NOT NULL,"
                " right_clicks INTEGER NOT NULL,"
                " chord_clicks INTEGER NOT NULL,"
                " nf INTEGER NOT NULL,"
                " daily_day INTEGER,"  // yyyymmdd of a board of the day; NULL for a ranked game
                " submitted_us BIGINT NOT NULL,"
                " address TEXT NOT NULL)",
            "CREATE UNIQUE INDEX verified_board ON verified_entries (board)"
            " WHERE daily_day IS NULL",
            "CREATE UNIQUE INDEX verified_daily ON verified_entries (daily_day, level, name)"
            " WHERE daily_day IS NOT NULL",
            "CREATE INDEX verified_any_board ON verified_entries (board)",
            "CREATE INDEX verified_rank ON verified_entries"
            " (level, daily_day, seconds, submitted_us, id)",
            "CREATE INDEX verified_month ON verified_entries"
            " (level, win_month, seconds, submitted_us, id)",
        },
        {
            // An attempt at the board of the day that ended lost: it takes the name's game of
            // the day, and never wins it. Such a game may have come without a score code.
            "ALTER TABLE verified_entries ADD COLUMN lost INTEGER NOT NULL DEFAULT 0",
        },
    };
}

// The board order, for the rank of one entry: those before it, and itself.
constexpr const char* RankQuery =
    "SELECT COUNT(*) FROM entries WHERE level = ? AND (seconds < ? OR (seconds = ? AND"
    " (submitted_us < ? OR (submitted_us = ? AND code <= ?))))";

}  // namespace

// Nothing is opened here; the first use on each thread does that, so an unreachable database shows
// up there and not in the constructor.
EntryStore::EntryStore(DatabaseUrl url) : url_(std::move(url)), id_(nextStoreId++) {}

EntryStore::~EntryStore() {
    // Only the connection of the destroying thread can be closed here, as the list is per thread.
    // Those of other threads are closed when these threads end.
    auto& names = threadConnections.byStore;
    if (const auto it = names.find(id_); it != names.end()) {
        dropConnection(it->second);
        names.erase(it);
    }
}

// Returns a name even when opening failed, so every caller has to test isOpen before it runs a
// query.
QString EntryStore::connectionName() {
    auto& names = threadConnections.byStore;
    auto it = names.find(id_);
    if (it == names.end()) {
        const QString name =
            QStringLiteral("hall-of-fame-%1-%2").arg(id_).arg(nextConnectionNumber++);
        const bool sqlite = url_.kind == DatabaseUrl::Kind::Sqlite;
        QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? "QSQLITE" : "QPSQL", name);
        if (sqlite) {
            db.setDatabaseName(text(url_.path));
            // In milliseconds: SQLite waits up to ten seconds for a lock held by another
            // connection before a statement fails as busy.
            db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000");
        } else {
            // The password, if the server asks for one, comes from PGPASSWORD through libpq.
            db.setHostName(text(url_.host));
            db.setPort(url_.port);
            db.setDatabaseName(text(url_.name));
            if (!url_.user.empty()) {
                db.setUserName(text(url_.user));
            }
            // In seconds. Without it, an unreachable server could hold the thread for as long as
            // the system's own network timeout.
            db.setConnectOptions("connect_timeout=10");
        }
        // Listed before it is opened, so that after a failed opening the next call tries this
        // connection again instead of registering another.
        it = names.emplace(id_, name).first;
    }
    QSqlDatabase db = QSqlDatabase::database(it->second, false);
    // Tried on each call while the connection is closed. This is also how a thread recovers after
    // another method closed its connection on a connection error.
    if (!db.isOpen() && !db.open()) {
        logError("cannot open the database", db.lastError());
    }
    return it->second;
}

bool EntryStore::migrate(std::string& error) {
    const QString name = connectionName();
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isOpen()) {
        error = "cannot open the database: " + db.lastError().text().toStdString();
        return false;
    }
    if (url_.kind == DatabaseUrl::Kind::Sqlite) {
        // Readers then never wait for the writer, and a write is one append to the log.
        QSqlQuery wal(db);
        // SQLite cannot switch to this mode inside a transaction, so it is done before the loop.
        // The block also ends the query before the first transaction begins.
        if (!wal.exec("PRAGMA journal_mode=WAL")) {
            error = wal.lastError().text().toStdString();
            return false;
        }
    }

    // Instances that start together race to create the tables; the loser's transaction
    // fails, and its next try finds the schema in place.
    for (int attempt = 1;; ++attempt) {
        bool done = false;
        {
            QSqlQuery query(db);
            // The chain stops at the first failure. Both databases can roll back the creation of
            // tables, so all pending steps take effect together or not at all. A new version table
            // has no rows, which COALESCE turns into version 0.
            done = db.transaction() &&
                   query.exec(
                       "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)") &&
                   query.exec("SELECT COALESCE(MAX(version), 0) FROM schema_version") &&
                   query.next();
            if (done) {
                const auto steps = migrations(url_.kind);
                const auto version = query.value(0).toULongLong();
                // The version has to be read before this, because finish discards the result. It
                // ends the SELECT so that it is not still open while the schema changes.
                query.finish();
                // Waiting cannot cure this, so it returns at once without another try.
                if (version > steps.size()) {
                    error = "the database was made by a newer version of this service";
                    db.rollback();
                    return false;
                }
                // At version 1 of three steps, the steps with index 1 and 2 run and record
                // versions 2 and 3. Each leaves its own row, and MAX finds the latest.
                for (std::size_t step = version; done && step < steps.size(); ++step) {
                    for (const std::string& statement : steps[step]) {
                        // After a failure the remaining statements are skipped, which also keeps
                        // the failed statement's error in `query` for the message below.
                        done = done && query.exec(text(statement));
                    }
                    QSqlQuery record(db);
                    done =
                        done && record.prepare("INSERT INTO schema_version (version) VALUES (?)");
                    record.addBindValue(static_cast<qulonglong>(step + 1));
                    done = done && record.exec();
                }
                done = done && db.commit();
            }
            if (!done) {
                // A failed statement leaves its error on the query; a transaction that could not
                // begin or commit leaves it on the connection.
                error = (query.lastError().isValid() ? query.lastError() : db.lastError())
                            .text()
                            .toStdString();
                // The next try uses the same connection, and PostgreSQL refuses further commands
                // in a failed transaction until it is rolled back.
                db.rollback();
            }
        }
        // `error` may still hold the text of an earlier try, so it means something only when false
        // is returned.
        if (done) {
            return true;
        }
        if (attempt == 5) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200 * attempt));
    }
}

// Counts the entries of the level up to and including this one, over all months. With stored
// entries of 40 s, 42 s and a later 42 s, the last one gets rank 3. The entry must already be
// stored, or the count comes out one too low.
std::optional<int> EntryStore::rankOf(const QString& connection, const Entry& entry) {
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    if (!query.prepare(RankQuery)) {
        logError("cannot prepare the rank query", query.lastError());
        return std::nullopt;
    }
    query.addBindValue(static_cast<int>(entry.level));
    // The placeholders are filled by position, so seconds and submission time are each bound
    // twice, in the order RankQuery names them.
    query.addBindValue(entry.seconds);
    query.addBindValue(entry.seconds);
    query.addBindValue(static_cast<qlonglong>(entry.submittedMicros));
    query.addBindValue(static_cast<qlonglong>(entry.submittedMicros));
    query.addBindValue(text(entry.code));
    if (!query.exec() || !query.next()) {
        logError("cannot rank an entry", query.lastError());
        return std::nullopt;
    }
    return query.value(0).toInt();
}

EntryStore::AddOutcome EntryStore::add(const Entry& entry) {
    const QString connection = connectionName();
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!db.isOpen()) {
        return {};
    }
    int inserted = 0;
    {
        // SQLite lets one connection write at a time. Queueing here spares threads from contending
        // for the file lock and running into the busy timeout. The lock is deferred because
        // PostgreSQL handles writers side by side and never needs it.
        std::unique_lock<std::mutex> turn(sqliteWriter_, std::defer_lock);
        if (url_.kind == DatabaseUrl::Kind::Sqlite) {
            turn.lock();
        }
        QSqlQuery query(db);
        // The primary key decides about duplicates, not a look beforehand: of two requests racing
        // with the same code, one inserts a row and the other changes none, without an error.
        query.prepare(
            "INSERT INTO entries"
            " (code, name, level, seconds, win_day, win_month, submitted_us, address)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (code) DO NOTHING");
        query.addBindValue(text(entry.code));
        query.addBindValue(text(entry.name));
        query.addBindValue(static_cast<int>(entry.level));
        query.addBindValue(entry.seconds);
        query.addBindValue(dayNumber(entry.date));
        query.addBindValue(dayNumber(entry.date) / 100);
        query.addBindValue(static_cast<qlonglong>(entry.submittedMicros));
        query.addBindValue(text(entry.address));
        if (!query.exec()) {
            logError("cannot store an entry", query.lastError());
            if (query.lastError().type() == QSqlError::ConnectionError) {
                db.close();  // opened again by the next request
            }
            return {};
        }
        inserted = query.numRowsAffected();
    }
    if (inserted != 1) {
        return {AddResult::Duplicate, 0};
    }
    // The write lock is already released, so ranking holds up no writer. Another entry may slip in
    // before the count, and the rank then includes it. A rank of 0 cannot come from a stored
    // entry, so it marks a rank that could not be read.
    const std::optional<int> rank = rankOf(connection, entry);
    // The entry is stored even if its rank cannot be read back; report it as stored.
    return {AddResult::Added, rank.value_or(0)};
}

// `month` is yyyymm, such as 202403, and without it the board covers all time. An empty list means
// that no entry matches; nullopt means that the database could not be read.
std::optional<std::vector<BoardLine>> EntryStore::board(ScoreLevel level,
                                                        std::optional<int> month) {
    const QString connection = connectionName();
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!db.isOpen()) {
        return std::nullopt;
    }
    QSqlQuery query(db);
    // Has to be set before the query runs. The rows are read once from first to last, so the
    // driver need not keep them for going back.
    query.setForwardOnly(true);
    // Each form reads its own index in board order and stops after the board's length.
    query.prepare(month ? "SELECT name, seconds, win_day, code FROM entries"
                          " WHERE level = ? AND win_month = ?"
                          " ORDER BY seconds, submitted_us, code LIMIT ?"
                        : "SELECT name, seconds, win_day, code FROM entries"
                          " WHERE level = ?"
                          " ORDER BY seconds, submitted_us, code LIMIT ?");
    query.addBindValue(static_cast<int>(level));
    // The bindings follow the placeholders: the limit comes third with a month and second without
    // one.
    if (month) {
        query.addBindValue(*month);
    }
    query.addBindValue(BoardLength);
    if (!query.exec()) {
        logError("cannot read a board", query.lastError());
        if (query.lastError().type() == QSqlError::ConnectionError) {
            db.close();
        }
        return std::nullopt;
    }
    std::vector<BoardLine> lines;
    while (query.next()) {
        BoardLine line;
        // Taken from the position, so the first line gets 1 and equal times still get different
        // ranks, as in rankOf.
        line.rank = static_cast<int>(lines.size()) + 1;
        line.name = query.value(0).toString().toStdString();
        line.seconds = query.value(1).toInt();
        line.date = dateOfDayNumber(query.value(2).toInt());
        line.code = query.value(3).toString().toStdString();
        lines.push_back(std::move(line));
    }
    return lines;
}

// nullopt stands both for a code that is not stored and for a failed read; only the log tells them
// apart.
std::optional<EntryStore::Found> EntryStore::find(const std::string& code) {
    const QString connection = connectionName();
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!db.isOpen()) {
        return std::nullopt;
    }
    Found found;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(
            "SELECT name, level, seconds, win_day, submitted_us, address FROM entries"
            " WHERE code = ?");
        query.addBindValue(text(code));
        if (!query.exec()) {
            logError("cannot look an entry up", query.lastError());
            return std::nullopt;
        }
        if (!query.next()) {
            return std::nullopt;
        }
        const int level = query.value(1).toInt();
        // Checked before the cast, so that a stored number outside the three levels cannot become
        // a ScoreLevel that matches none of them.
        if (level < 0 || level > 2) {
            return std::nullopt;
        }
        found.entry.name = query.value(0).toString().toStdString();
        found.entry.level = static_cast<ScoreLevel>(level);
        found.entry.seconds = query.value(2).toInt();
        found.entry.date = dateOfDayNumber(query.value(3).toInt());
        found.entry.submittedMicros = query.value(4).toLongLong();
        found.entry.address = query.value(5).toString().toStdString();
        found.entry.code = code;
    }
    // The lookup query has ended with its block before this one runs on the same connection.
    // Unlike in add, a missing rank makes the whole call fail, since nothing was written that has
    // to be reported.
    const std::optional<int> rank = rankOf(connection, found.entry);
    if (!rank) {
        return std::nullopt;
    }
    found.rank = *rank;
    return found;
}

bool EntryStore::healthy() {
    QSqlDatabase db = QSqlDatabase::database(connectionName(), false);
    if (!db.isOpen()) {
        return false;
    }
    QSqlQuery query(db);
    // An open handle does not prove that the server still answers, so a real round trip is made.
    // It reads no table and therefore works before migrate too.
    if (!query.exec("SELECT 1") || !query.next()) {
        if (query.lastError().type() == QSqlError::ConnectionError) {
            // This call still reports failure; closing lets the next one connect afresh.
            db.close();
        }
        return false;
    }
    return true;
}

}  // namespace veltrane::halloffame

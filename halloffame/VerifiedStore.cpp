/*
 * Keeps the replayed games in the verified_entries table and reads them back as leaderboards,
 * daily winners or one whole game. Each public method takes the connection named by the
 * EntryStore, gives up at once if it is not open, and closes it when a statement it ran to store
 * or look up games fails on a connection error. Dates travel as yyyymmdd integers, so SQL can
 * compare and sort them. A null daily_day separates the ranked games from those of the board of
 * the day, and the reading queries rely on that column to keep the two apart. Ties are broken
 * alike throughout: seconds, then submission time, then id.
 */
#include "VerifiedStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

namespace veltrane::halloffame {

namespace {

void logError(const char* what, const QSqlError& error) {
    // The temporary byte array lives until the end of this full expression, so its pointer stays
    // valid for the whole call.
    std::fprintf(stderr, "veltrane-hall-of-fame: %s: %s\n", what,
                 error.text().toLocal8Bit().constData());
}

// After a lost connection the next request opens it again.
void closeIfLost(QSqlDatabase& db, const QSqlQuery& query) {
    // Other errors, such as a rejected statement, leave the connection open for the next call.
    if (query.lastError().type() == QSqlError::ConnectionError) {
        db.close();
    }
}

// Packs a date so that numeric order is calendar order: 2024-03-07 becomes 20240307. Dividing the
// result by 100 drops the day and leaves the month, 202403.
int dayNumber(CalendarDate date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

// Undoes dayNumber: 20240307 / 10000 is 2024, 20240307 / 100 % 100 is 3, and 20240307 % 100 is 7.
// Nothing checks that the number is a real date.
CalendarDate dateOfDayNumber(int day) {
    return {day / 10000, day / 100 % 100, day % 100};
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// A NULL column comes out as an empty string.
std::string stdText(const QVariant& value) {
    return value.toString().toStdString();
}

// The order of a board: the entries before one, and itself, among the ranked games or among
// one day's games of the board of the day.
constexpr const char* RankedRankQuery =
    "SELECT COUNT(*) FROM verified_entries WHERE level = ? AND daily_day IS NULL AND"
    " (seconds < ? OR (seconds = ? AND (submitted_us < ? OR (submitted_us = ? AND id <= ?))))";
// Losses share daily_day with the wins, hence the lost = 0 here. The closing id <= ? counts the
// entry itself, which makes the count a rank starting at 1: after games of 10 and 12 seconds, a
// later one of 12 seconds counts all three and is third.
constexpr const char* DailyRankQuery =
    "SELECT COUNT(*) FROM verified_entries WHERE level = ? AND daily_day = ? AND lost = 0 AND"
    " (seconds < ? OR (seconds = ? AND (submitted_us < ? OR (submitted_us = ? AND id <= ?))))";

}  // namespace

// Works in three steps: look for the board among the daily games, insert and let the unique
// indexes refuse duplicates, then count the rank. A default AddOutcome means Failed, so each bare
// return {} reports a database failure.
VerifiedStore::AddOutcome VerifiedStore::add(const VerifiedEntry& entry) {
    const QString connection = store_.connectionName();
    // The false keeps Qt from opening a closed connection here; the isOpen test below then
    // decides.
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!db.isOpen()) {
        return {};
    }
    if (!entry.daily) {
        // A board already played here, the boards of the day included, was known beforehand.
        // Only the boards of the day need this look: for the others the unique index decides.
        QSqlQuery known(db);
        known.setForwardOnly(true);
        known.prepare(
            "SELECT 1 FROM verified_entries WHERE board = ? AND daily_day IS NOT NULL"
            " LIMIT 1");
        known.addBindValue(text(entry.board));
        if (!known.exec()) {
            logError("cannot look a board up", known.lastError());
            closeIfLost(db, known);
            return {};
        }
        if (known.next()) {
            return {AddResult::KnownBoard, 0, 0};
        }
    }

    // Declared outside the block because the rank query needs it after the writer's lock is
    // released.
    std::int64_t id = 0;
    {
        // SQLite admits one writer at a time, so inserts take turns; for PostgreSQL the lock is
        // never taken. The query is declared after the lock and so destroyed before it, which ends
        // the statement while the turn is still held.
        std::unique_lock<std::mutex> turn(store_.sqliteWriter_, std::defer_lock);
        if (store_.url_.kind == DatabaseUrl::Kind::Sqlite) {
            turn.lock();
        }
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // A duplicate is not an error here: exec succeeds, but RETURNING gives a row only for an
        // inserted game. The placeholders are positional, so the binds below must keep the order
        // of the column list.
        query.prepare(
            "INSERT INTO verified_entries (name, level, seconds, win_day, win_month, code, width,"
            " height, mines, board, moves, started_utc, question_marks, version, duration_ms, bbbv,"
            " left_clicks, right_clicks, chord_clicks, nf, daily_day, lost, submitted_us,"
            " address)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
            " ON CONFLICT DO NOTHING RETURNING id");
        query.addBindValue(text(entry.name));
        query.addBindValue(static_cast<int>(entry.level));
        query.addBindValue(entry.seconds);
        query.addBindValue(dayNumber(entry.date));
        // The yyyymm that board() compares with its month, taken from the same date as win_day so
        // the two cannot disagree.
        query.addBindValue(dayNumber(entry.date) / 100);
        query.addBindValue(text(entry.code));
        query.addBindValue(entry.width);
        query.addBindValue(entry.height);
        query.addBindValue(entry.mines);
        query.addBindValue(text(entry.board));
        query.addBindValue(text(entry.moves));
        query.addBindValue(text(entry.startedUtc));
        query.addBindValue(entry.questionMarks ? 1 : 0);
        query.addBindValue(text(entry.version));
        query.addBindValue(static_cast<qlonglong>(entry.durationMs));
        query.addBindValue(entry.bbbv);
        query.addBindValue(entry.leftClicks);
        query.addBindValue(entry.rightClicks);
        query.addBindValue(entry.chordClicks);
        query.addBindValue(entry.noFlags ? 1 : 0);
        // A null variant of type Int stores SQL NULL, which the daily_day IS NULL conditions
        // depend on; a 0 would hide the game from the ranked boards.
        query.addBindValue(entry.daily ? QVariant(dayNumber(*entry.daily))
                                       : QVariant(QMetaType(QMetaType::Int)));
        query.addBindValue(entry.lost ? 1 : 0);
        query.addBindValue(static_cast<qlonglong>(entry.submittedMicros));
        query.addBindValue(text(entry.address));
        if (!query.exec()) {
            logError("cannot store a verified game", query.lastError());
            closeIfLost(db, query);
            return {};
        }
        if (!query.next()) {
            // Nothing inserted: one of the unique indexes holds the game already.
            return {entry.daily ? AddResult::AlreadyPlayed : AddResult::KnownBoard, 0, 0};
        }
        id = query.value(0).toLongLong();
    }

    if (entry.lost) {
        return {AddResult::Added, id, 0};  // a loss has no place on any board
    }
    // Counted after the insert and outside the lock, so a faster game stored in between already
    // pushes this one down.
    QSqlQuery rank(db);
    rank.setForwardOnly(true);
    rank.prepare(entry.daily ? DailyRankQuery : RankedRankQuery);
    rank.addBindValue(static_cast<int>(entry.level));
    // Only DailyRankQuery has a placeholder for the day, between the level and the seconds.
    if (entry.daily) {
        rank.addBindValue(dayNumber(*entry.daily));
    }
    rank.addBindValue(entry.seconds);
    rank.addBindValue(entry.seconds);
    rank.addBindValue(static_cast<qlonglong>(entry.submittedMicros));
    rank.addBindValue(static_cast<qlonglong>(entry.submittedMicros));
    rank.addBindValue(static_cast<qlonglong>(id));
    if (!rank.exec() || !rank.next()) {
        // Stored all the same; say so without a rank.
        logError("cannot rank a verified game", rank.lastError());
        return {AddResult::Added, id, 0};
    }
    return {AddResult::Added, id, rank.value(0).toInt()};
}

// Reads every won game in the range, both ends included, and keeps the first row of each day and
// level. An empty range gives an empty list, not nullopt.
std::optional<std::vector<DailyWinner>> VerifiedStore::dailyWinners(CalendarDate first,
                                                                    CalendarDate last) {
    const QString connection = store_.connectionName();
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!db.isOpen()) {
        return std::nullopt;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The order does the choosing: rows of one day and level come together with the winner first.
    query.prepare(
        "SELECT daily_day, level, name, seconds FROM verified_entries"
        " WHERE daily_day >= ? AND daily_day <= ? AND lost = 0"
        " ORDER BY daily_day DESC, level, seconds, submitted_us, id");
    query.addBindValue(dayNumber(first));
    query.addBindValue(dayNumber(last));
    if (!query.exec()) {
        logError("cannot read the boards of the day's winners", query.lastError());
        closeIfLost(db, query);
        return std::nullopt;
    }
    std::vector<DailyWinner> winners;
    while (query.next()) {
        const int day = query.value(0).toInt();
        const int level = query.value(1).toInt();
        // Checked before the cast, so no value outside the three levels becomes a ScoreLevel.
        if (level < 0 || level > 2) {
            continue;
        }
        // Comparing with the last winner kept is enough because the rows are grouped. With 41 and
        // 55 seconds on the same day and level, 41 is kept and 55 skipped; the next level starts a
        // new winner.
        const bool sameBoard = !winners.empty() && dayNumber(winners.back().day) == day &&
                               static_cast<int>(winners.back().level) == level;
        if (sameBoard) {
            continue;  // a slower game of a board already won
        }
        winners.push_back({dateOfDayNumber(day), static_cast<ScoreLevel>(level),
                           stdText(query.value(2)), query.value(3).toInt()});
    }
    return winners;
}

std::optional<std::vector<VerifiedLine>> VerifiedStore::board(ScoreLevel level,
                                                              std::optional<int> month,
                                                              bool noFlagsOnly) {
    const QString connection = store_.connectionName();
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!db.isOpen()) {
        return std::nullopt;
    }
    // The optional conditions are appended in the order their values are bound: level, month if
    // given, then the limit. The click sum matches VerifiedEntry::clicks().
    QString statement =
        "SELECT id, name, seconds, win_day, duration_ms, bbbv,"
        " left_clicks + right_clicks + chord_clicks, nf FROM verified_entries"
        " WHERE level = ? AND daily_day IS NULL";
    if (month) {
        statement += " AND win_month = ?";
    }
    // Holds no placeholder, so it needs no bind below.
    if (noFlagsOnly) {
        statement += " AND nf = 1";
    }
    // The same order as in RankedRankQuery, so the all-time board without the NF filter agrees
    // with the rank add() gives.
    statement += " ORDER BY seconds, submitted_us, id LIMIT ?";
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(statement);
    query.addBindValue(static_cast<int>(level));
    if (month) {
        query.addBindValue(*month);
    }
    query.addBindValue(BoardLength);
    if (!query.exec()) {
        logError("cannot read a verified board", query.lastError());
        closeIfLost(db, query);
        return std::nullopt;
    }
    std::vector<VerifiedLine> lines;
    while (query.next()) {
        VerifiedLine line;
        // A place within this filtered list: the first line sees an empty vector and gets 1. On a
        // month's or NF board it can be better than the all-time rank.
        line.rank = static_cast<int>(lines.size()) + 1;
        line.id = query.value(0).toLongLong();
        line.name = stdText(query.value(1));
        line.seconds = query.value(2).toInt();
        line.date = dateOfDayNumber(query.value(3).toInt());
        line.durationMs = query.value(4).toLongLong();
        line.bbbv = query.value(5).toInt();
        line.clicks = query.value(6).toInt();
        line.noFlags = query.value(7).toInt() != 0;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<std::optional<VerifiedEntry>> VerifiedStore::find(std::int64_t id) {
    const QString connection = store_.connectionName();
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!db.isOpen()) {
        return std::nullopt;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Columns are read below by position, so one inserted mid-list shifts the indexes after it;
    // lost stands last, at 22.
    query.prepare(
        "SELECT name, level, seconds, win_day, code, width, height, mines, board, moves,"
        " started_utc, question_marks, version, duration_ms, bbbv, left_clicks, right_clicks,"
        " chord_clicks, nf, daily_day, submitted_us, address, lost FROM verified_entries"
        " WHERE id = ?");
    query.addBindValue(static_cast<qlonglong>(id));
    if (!query.exec()) {
        logError("cannot look a verified game up", query.lastError());
        closeIfLost(db, query);
        return std::nullopt;
    }
    if (!query.next()) {
        // An outer optional holding an empty one: the query worked and found nothing. A plain
        // std::nullopt would report a database failure instead.
        return std::optional<VerifiedEntry>();
    }
    const int level = query.value(1).toInt();
    // A row whose level is none of the three is treated as no entry.
    if (level < 0 || level > 2) {
        return std::optional<VerifiedEntry>();
    }
    VerifiedEntry entry;
    entry.id = id;
    entry.name = stdText(query.value(0));
    entry.level = static_cast<ScoreLevel>(level);
    entry.seconds = query.value(2).toInt();
    entry.date = dateOfDayNumber(query.value(3).toInt());
    entry.code = stdText(query.value(4));
    entry.width = query.value(5).toInt();
    entry.height = query.value(6).toInt();
    entry.mines = query.value(7).toInt();
    entry.board = stdText(query.value(8));
    entry.moves = stdText(query.value(9));
    entry.startedUtc = stdText(query.value(10));
    entry.questionMarks = query.value(11).toInt() != 0;
    entry.version = stdText(query.value(12));
    entry.durationMs = query.value(13).toLongLong();
    entry.bbbv = query.value(14).toInt();
    entry.leftClicks = query.value(15).toInt();
    entry.rightClicks = query.value(16).toInt();
    entry.chordClicks = query.value(17).toInt();
    entry.noFlags = query.value(18).toInt() != 0;
    // Tested for null first, because toInt would turn NULL into 0 and give a ranked game a daily
    // date of all zeros.
    if (!query.value(19).isNull()) {
        entry.daily = dateOfDayNumber(query.value(19).toInt());
    }
    entry.submittedMicros = query.value(20).toLongLong();
    entry.address = stdText(query.value(21));
    entry.lost = query.value(22).toInt() != 0;
    return std::optional<VerifiedEntry>(std::move(entry));
}

}  // namespace veltrane::halloffame

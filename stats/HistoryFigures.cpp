/*
 * Reads one page's figures from the games table and takes a page's games out of the statistics.
 * ReadLevelFigures runs one query, oldest game first, and passes each row straight to a
 * FiguresFold. ResetLevelStatistics clears the in_statistics flag that this query filters on, so
 * the same page then reads as empty until new games are counted. Both signal failure in the return
 * value and write the reason to error, which must not be null.
 */
#include "HistoryFigures.h"

#include <QSqlError>
#include <QSqlQuery>

namespace veltrane {

namespace {

QString ModeName(GameMode mode) {
    const std::string_view name = GameModeName(mode);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Integers only, so that a row costs no text conversion: the result as 0 won, 1 lost,
// 2 abandoned (anything else counts as abandoned: played, never won).
const QString& PageQuery() {
    static const QString query = QStringLiteral(
        "SELECT CASE result WHEN 'won' THEN 0 WHEN 'lost' THEN 1 ELSE 2 END,"
        " duration_ms, bbbv, bbbv_done, left_clicks + right_clicks + chord_clicks"
        " FROM games WHERE mode = ? AND level = ? AND in_statistics = 1 ORDER BY id");
    return query;
}

const QString& NotOpen() {
    static const QString text = QStringLiteral("the game history is not open");
    return text;
}

GameResult ResultOfCode(int code) {
    switch (code) {
        case 0:
            return GameResult::Won;
        case 1:
            return GameResult::Lost;
        default:
            return GameResult::Abandoned;
    }
}

}  // namespace

// The three columns compared with = come first and id next, so the index can deliver a page
// already in id order, without a sort.
bool PrepareFiguresIndex(QSqlDatabase& database) {
    QSqlQuery query(database);
    return query.exec(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS games_figures ON games (mode, level, in_statistics, id,"
        " result, duration_ms, bbbv, bbbv_done, left_clicks, right_clicks, chord_clicks)"));
}

std::optional<LevelFigures> ReadLevelFigures(QSqlDatabase& database, GameMode mode,
                                             const QString& level, QString* error) {
    if (!database.isOpen()) {
        *error = NotOpen();
        return std::nullopt;
    }
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(PageQuery())) {
        *error = query.lastError().text();
        return std::nullopt;
    }
    query.addBindValue(ModeName(mode));
    query.addBindValue(level);
    if (!query.exec()) {
        *error = query.lastError().text();
        return std::nullopt;
    }
    FiguresFold fold;
    while (query.next()) {
        // Columns are read by position, so this order must match the SELECT list; value(4) is the
        // sum of the three click counts.
        fold.add({ResultOfCode(query.value(0).toInt()), query.value(1).toLongLong(),
                  query.value(2).toInt(), query.value(3).toInt(), query.value(4).toInt()});
    }
    // next() returns false both after the last row and on a failure, so without this check a read
    // that broke off midway would pass for a complete page.
    if (query.lastError().isValid()) {
        *error = query.lastError().text();
        return std::nullopt;
    }
    return fold.figures();
}

bool ResetLevelStatistics(QSqlDatabase& database, GameMode mode, const QString& level,
                          QString* error) {
    if (!database.isOpen()) {
        *error = NotOpen();
        return false;
    }
    QSqlQuery query(database);
    query.prepare(QStringLiteral(
        "UPDATE games SET in_statistics = 0 WHERE mode = ? AND level = ? AND in_statistics = 1"));
    query.addBindValue(ModeName(mode));
    query.addBindValue(level);
    if (!query.exec()) {
        *error = query.lastError().text();
        return false;
    }
    return true;
}

}  // namespace veltrane

// GameHistory's readers: the games read back, a statistics page, its reset and the CSV
// export. The writing and the opening of the file are in GameHistory.cpp.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "GameHistory.h"
#include "HistoryCsv.h"
#include "HistoryFigures.h"

namespace veltrane {

namespace {

// GameOfRow reads these 28 columns by position, 0 to 27. A new column belongs at the end, together
// with a new line in GameOfRow and a higher WholeGameColumn.
const QString ListColumns = QStringLiteral(
    "id, started_utc, mode, level, width, height, mines, board, result, duration_ms, seconds, "
    "bbbv, bbbv_done, left_clicks, right_clicks, chord_clicks, question_marks, player, "
    "in_statistics, assisted, guesses, avoidable_guesses, mistakes, effective_clicks, no_flags, "
    "daily, hof_state, hof_answer");

// Equals the number of columns in ListColumns, so moves is read at 28 and gestures at 29.
constexpr int WholeGameColumn = 28;  // moves and gestures, when asked for, after ListColumns

std::optional<std::int32_t> FigureOf(const QVariant& value) {
    // Keeps a figure that was not stored apart from a stored 0, which toInt() alone would not.
    if (value.isNull()) {
        return std::nullopt;
    }
    return value.toInt();
}

// Compares with the names GameResultName gives, so the spelling is not repeated here. Whatever is
// neither the won nor the lost name, an empty text included, is read as abandoned.
GameResult ResultOfName(const std::string& name) {
    for (const GameResult result : {GameResult::Won, GameResult::Lost}) {
        if (GameResultName(result) == name) {
            return result;
        }
    }
    return GameResult::Abandoned;
}

// A row of ListColumns (and, when asked for, moves and gestures after them).
HistoryGame GameOfRow(const QSqlQuery& query, bool whole) {
    HistoryGame game;
    game.id = query.value(0).toLongLong();
    GameRecord& record = game.record;
    record.startedUtc = query.value(1).toString().toStdString();
    // A mode name that GameModeFromName does not know is read as Classic, so the row still yields
    // a game.
    record.mode =
        GameModeFromName(query.value(2).toString().toStdString()).value_or(GameMode::Classic);
    record.level = query.value(3).toString().toStdString();
    record.width = query.value(4).toInt();
    record.height = query.value(5).toInt();
    record.mines = query.value(6).toInt();
    record.board = query.value(7).toString().toStdString();
    record.result = ResultOfName(query.value(8).toString().toStdString());
    record.durationMs = query.value(9).toLongLong();
    record.seconds = query.value(10).toInt();
    record.bbbv = query.value(11).toInt();
    record.bbbvDone = query.value(12).toInt();
    record.leftClicks = query.value(13).toInt();
    record.rightClicks = query.value(14).toInt();
    record.chordClicks = query.value(15).toInt();
    record.questionMarks = query.value(16).toInt() != 0;
    record.player = query.value(17).toString().toStdString();
    record.inStatistics = query.value(18).toInt() != 0;
    record.assisted = query.value(19).toInt();
    record.guesses = FigureOf(query.value(20));
    record.avoidableGuesses = FigureOf(query.value(21));
    record.mistakes = FigureOf(query.value(22));
    record.effectiveClicks = FigureOf(query.value(23));
    // Has three outcomes: a null leaves the record's initial value, 0 sets false and another
    // number sets true.
    if (const std::optional<std::int32_t> noFlags = FigureOf(query.value(24))) {
        record.noFlags = *noFlags != 0;
    }
    record.daily = query.value(25).toString().toStdString();
    record.hofState = query.value(26).toString().toStdString();
    record.hofAnswer = query.value(27).toString().toStdString();
    // `whole` must be true only for a query that selects moves and gestures after ListColumns.
    // Otherwise both keep their initial values in the record.
    if (whole) {
        record.moves = query.value(WholeGameColumn).toString().toStdString();
        record.gestures = query.value(WholeGameColumn + 1).toString().toStdString();
    }
    return game;
}

}  // namespace

// Lists the games newest first, without moves and gestures; game() reads those for a single id.
// The list is also empty when the history cannot be opened or the query fails.
std::vector<HistoryGame> GameHistory::games() {
    std::vector<HistoryGame> list;
    if (!open()) {
        return list;
    }
    // The false asks for the connection as it is, without opening it, since open() has just seen
    // to that. The other readers here do the same.
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM games ORDER BY id DESC").arg(ListColumns))) {
        // The reason is recorded in problem_ only under ReadExisting; with another access the
        // caller just gets the empty list.
        if (access_ == Access::ReadExisting) {
            problem_ = query.lastError().text();
        }
        return list;
    }
    while (query.next()) {
        list.push_back(GameOfRow(query, false));
    }
    return list;
}

// Reads one game in full. None stands for a history that is not open, a failed query and an id
// that is not in the table alike; the caller gets no reason.
std::optional<HistoryGame> GameHistory::game(qint64 id) {
    if (!open()) {
        return std::nullopt;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.prepare(
        QStringLiteral("SELECT %1, moves, gestures FROM games WHERE id = ?").arg(ListColumns));
    // Fills the single question mark of the text above, so it has to come between prepare() and
    // exec().
    query.addBindValue(id);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return GameOfRow(query, true);
}

std::optional<qint64> GameHistory::lastId() {
    if (!open()) {
        return std::nullopt;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    // MAX(id) over an empty table still returns one row, holding null. Without the isNull() test
    // an empty history would report 0 as its last id.
    if (!query.exec(QStringLiteral("SELECT MAX(id) FROM games")) || !query.next() ||
        query.value(0).isNull()) {
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

// Opens the history if needed and hands the connection to ReadLevelFigures. None always comes with
// a reason in `error`, which must therefore not be null.
std::optional<LevelFigures> GameHistory::pageFigures(GameMode mode, const QString& level,
                                                     QString* error, std::int32_t keepAfterGames,
                                                     PageGames games) {
    if (!open()) {
        *error = tr("the history is not open");
        return std::nullopt;
    }
    // A named variable is needed because the reader takes the handle by non-const reference. The
    // handle refers to the shared connection, so letting it go at the end does not close the
    // history.
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    return ReadLevelFigures(database, mode, level, error, keepAfterGames, games);
}

bool GameHistory::resetPage(GameMode mode, const QString& level, QString* error) {
    if (!open()) {
        *error = tr("The game history is not open.");
        return false;
    }
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    return ResetLevelStatistics(database, mode, level, error);
}

// An empty result can mean that no custom game counts in this mode or that the history could not
// be opened or read; the two are not told apart.
std::vector<CustomFieldSize> GameHistory::customSizes(GameMode mode) {
    if (!open()) {
        return {};
    }
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    return ReadCustomSizes(database, mode);
}

// Unlike pageFigures it takes no keepAfterGames, as the totals of a single size are not kept.
std::optional<LevelFigures> GameHistory::customPageFigures(GameMode mode,
                                                           const CustomFieldSize& size,
                                                           QString* error, PageGames games) {
    if (!open()) {
        *error = tr("the history is not open");
        return std::nullopt;
    }
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    return ReadCustomSizeFigures(database, mode, size, error, games);
}

// Resets one custom size and leaves the other sizes of the mode in the statistics; resetPage with
// the level "custom" takes them all.
bool GameHistory::resetCustomPage(GameMode mode, const CustomFieldSize& size, QString* error) {
    if (!open()) {
        *error = tr("The game history is not open.");
        return false;
    }
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    return ResetCustomSizeStatistics(database, mode, size, error);
}

bool GameHistory::exportCsv(const QString& path, QString* error) {
    // Checked before the export begins, so a history that does not open leaves the file at `path`
    // untouched.
    if (!open()) {
        *error = tr("The game history is not open.");
        return false;
    }
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    return ExportHistoryCsv(database, path, error);
}

}  // namespace veltrane

/*
 * Computes the figures of a statistics page from the games table and takes pages out of the
 * statistics. A Page says which games are meant: OnPage turns it into SQL text and Run binds the
 * markers in that text, so the two must change together. ReadPageFigures starts from the totals
 * kept in statistics_pages, folds in the games with higher ids, and then fetches what the fold did
 * not meet. The public functions build the Page and pass it on; they expect a connection that is
 * already open.
 */
#include "HistoryFigures.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace veltrane {

namespace {

QString ModeName(GameMode mode) {
    // The length is passed along because a string_view need not end in a null character.
    const std::string_view name = GameModeName(mode);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The history's messages reach the player through GameHistory's calls: they share its context.
QString NotOpen() {
    return QCoreApplication::translate("veltrane::GameHistory", "the game history is not open");
}

// The columns of a game that the figures use, as integers only, so that a row costs no
// text conversion: the result as 0 won, 1 lost, 2 abandoned (anything else counts as
// abandoned: played, never won).
const QString& OutcomeColumns() {
    // OutcomeOf and ReadPageFigures read these by position, from id at 0 to no_flags at 8, so a
    // column put in the middle shifts the ones after it. The three click counts arrive as one
    // number: 10 left, 4 right and 2 chord clicks give 16 at position 5.
    static const QString columns = QStringLiteral(
        "id, CASE result WHEN 'won' THEN 0 WHEN 'lost' THEN 1 ELSE 2 END,"
        " duration_ms, bbbv, bbbv_done, left_clicks + right_clicks + chord_clicks, guesses,"
        " effective_clicks, no_flags");
    return columns;
}

// A statistics page: a mode's games at a level, or at one custom size.
struct Page {
    QString mode;
    QString level;
    // When set, it decides the page together with the mode; `level` is then neither bound nor
    // written into the query.
    std::optional<CustomFieldSize> size;
    PageGames games = PageGames::All;
};

// A custom size's page names its level in the text, not as a bound value, so that SQLite
// may use the index of the custom games (games_custom_figures), which holds only them.
QString OnPage(const Page& page) {
    // A game whose no_flags is null is left out as well, since a comparison with null is not true
    // in SQL.
    const QString noFlags =
        page.games == PageGames::NoFlags ? QStringLiteral(" AND no_flags = 1") : QString();
    if (page.size) {
        return QStringLiteral(
                   " FROM games WHERE mode = :mode AND level = 'custom' AND in_statistics = 1 AND"
                   " width = :width AND height = :height AND mines = :mines") +
               noFlags;
    }
    return QStringLiteral(
               " FROM games WHERE mode = :mode AND level = :level AND in_statistics = 1") +
           noFlags;
}

// Reads back the codes that the CASE in OutcomeColumns produces; the two must keep the same
// numbering.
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

std::optional<std::int32_t> OptionalInt(const QVariant& value) {
    // toInt() would turn a null into 0, and a figure that is not known would look like a count of
    // zero.
    if (value.isNull()) {
        return std::nullopt;
    }
    return value.toInt();
}

// Builds the outcome from the current row of a query over OutcomeColumns, so next() must have
// succeeded first. The values fill GameOutcome in the order of its members. Position 0, the id, is
// left to the caller, and a null no_flags gives false here.
GameOutcome OutcomeOf(const QSqlQuery& row) {
    return {ResultOfCode(row.value(1).toInt()),
            row.value(2).toLongLong(),
            row.value(3).toInt(),
            row.value(4).toInt(),
            row.value(5).toInt(),
            OptionalInt(row.value(6)),
            OptionalInt(row.value(7)),
            row.value(8).toInt() == 1};
}

// Binds the markers that OnPage wrote for this page and executes the query. The query must be
// prepared before, and a further marker such as :after must be bound by the caller before this
// call. On failure `error` gets the database's text.
bool Run(QSqlQuery& query, const Page& page, QString* error) {
    query.bindValue(QStringLiteral(":mode"), page.mode);
    // The text for a custom size has no :level marker, and the one for a level has no size
    // markers, so only one of the two sets is bound.
    if (!page.size) {
        query.bindValue(QStringLiteral(":level"), page.level);
    } else {
        query.bindValue(QStringLiteral(":width"), page.size->width);
        query.bindValue(QStringLiteral(":height"), page.size->height);
        query.bindValue(QStringLiteral(":mines"), page.size->mines);
    }
    if (!query.exec()) {
        *error = query.lastError().text();
        return false;
    }
    return true;
}

std::optional<double> OptionalReal(const QVariant& value) {
    if (value.isNull()) {
        return std::nullopt;
    }
    return value.toDouble();
}

// The counterpart of OptionalReal for writing: a missing best figure is stored as a null of type
// double, not as 0, which would read back as a real best.
QVariant RealOrNull(std::optional<double> value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

const QString& TotalsColumns() {
    // ReadKeptTotals reads these 22 columns by position and KeepTotals binds its values in the
    // same order after mode and level. A change here needs the same change in both, and in the
    // number of question marks.
    static const QString columns = QStringLiteral(
        "through_id, played, won, current_streak, best_streak, seconds_sum, best_seconds,"
        " bbbv_per_second_sum, bbbv_per_second_count, best_bbbv_per_second, ioe_sum, ioe_count,"
        " no_flag_wins, analysed_wins, no_guess_wins, correctness_sum, correctness_count,"
        " throughput_sum, throughput_count, rqp_sum, rqp_count, best_rqp");
    return columns;
}

// The kept totals of a page and the last game they include; none when nothing is kept.
struct KeptTotals {
    FiguresTotals totals;
    // The highest game id counted in `totals`. The default 0 goes with empty totals: "id > 0" then
    // lets in every game with a positive id.
    qint64 throughId = 0;
};

// Looks up the kept row of a whole level. A query that cannot be prepared or run gives the same
// answer as a missing row, and its reason is dropped, because the caller can still compute the
// page from the games.
std::optional<KeptTotals> ReadKeptTotals(QSqlDatabase& database, const QString& mode,
                                         const QString& level) {
    QSqlQuery query(database);
    QString ignored;
    if (!query.prepare(QStringLiteral("SELECT %1 FROM statistics_pages WHERE mode = :mode AND"
                                      " level = :level")
                           .arg(TotalsColumns())) ||
        !Run(query, Page{mode, level, std::nullopt}, &ignored) || !query.next()) {
        return std::nullopt;
    }
    KeptTotals kept;
    kept.throughId = query.value(0).toLongLong();
    FiguresTotals& totals = kept.totals;
    totals.played = query.value(1).toInt();
    totals.won = query.value(2).toInt();
    totals.currentStreak = query.value(3).toInt();
    totals.bestStreak = query.value(4).toInt();
    totals.secondsSum = query.value(5).toDouble();
    // The best figures may be null, for a page without a win for instance, and must stay apart
    // from 0.
    totals.bestSeconds = OptionalReal(query.value(6));
    totals.bbbvPerSecondSum = query.value(7).toDouble();
    totals.bbbvPerSecondCount = query.value(8).toInt();
    totals.bestBbbvPerSecond = OptionalReal(query.value(9));
    totals.ioeSum = query.value(10).toDouble();
    totals.ioeCount = query.value(11).toInt();
    totals.noFlagWins = query.value(12).toInt();
    totals.analysedWins = query.value(13).toInt();
    totals.noGuessWins = query.value(14).toInt();
    totals.correctnessSum = query.value(15).toDouble();
    totals.correctnessCount = query.value(16).toInt();
    totals.throughputSum = query.value(17).toDouble();
    totals.throughputCount = query.value(18).toInt();
    totals.rqpSum = query.value(19).toDouble();
    totals.rqpCount = query.value(20).toInt();
    totals.bestRqp = OptionalReal(query.value(21));
    return kept;
}

// Keeping the totals only saves time later: a history that cannot be written simply reads
// the whole page again next time.
void KeepTotals(QSqlDatabase& database, const QString& mode, const QString& level,
                const KeptTotals& kept) {
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("INSERT OR REPLACE INTO statistics_pages (mode, level, %1)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                                      " ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(TotalsColumns()))) {
        return;
    }
    const FiguresTotals& totals = kept.totals;
    // addBindValue fills the question marks from left to right: mode, level, then the values in
    // the order of TotalsColumns, 24 in all.
    for (const QVariant& value : {QVariant(mode),
                                  QVariant(level),
                                  QVariant(kept.throughId),
                                  QVariant(totals.played),
                                  QVariant(totals.won),
                                  QVariant(totals.currentStreak),
                                  QVariant(totals.bestStreak),
                                  QVariant(totals.secondsSum),
                                  RealOrNull(totals.bestSeconds),
                                  QVariant(totals.bbbvPerSecondSum),
                                  QVariant(totals.bbbvPerSecondCount),
                                  RealOrNull(totals.bestBbbvPerSecond),
                                  QVariant(totals.ioeSum),
                                  QVariant(totals.ioeCount),
                                  QVariant(totals.noFlagWins),
                                  QVariant(totals.analysedWins),
                                  QVariant(totals.noGuessWins),
                                  QVariant(totals.correctnessSum),
                                  QVariant(totals.correctnessCount),
                                  QVariant(totals.throughputSum),
                                  QVariant(totals.throughputCount),
                                  QVariant(totals.rqpSum),
                                  QVariant(totals.rqpCount),
                                  RealOrNull(totals.bestRqp)}) {
        query.addBindValue(value);
    }
    query.exec();
}

}  // namespace

namespace {

// Computes a page in three steps: fold the new games into the kept totals, store the totals if
// enough games were read, and complete the last game and the chart's wins. With totals kept
// through id 500 and games 501 to 503 on the page, three rows are read and lastId ends at 503; the
// totals are stored again if keepAfterGames is 3 or less.
std::optional<LevelFigures> ReadPageFigures(QSqlDatabase& database, const Page& page,
                                            QString* error, std::int32_t keepAfterGames) {
    if (!database.isOpen()) {
        *error = NotOpen();
        return std::nullopt;
    }
    // Only whole pages keep totals: a custom size or the no-flag games alone are read whole.
    const bool cached = !page.size && page.games == PageGames::All;
    // Missing totals become empty ones with throughId 0, so the same query then reads the page
    // from its first game.
    const KeptTotals totals =
        cached ? ReadKeptTotals(database, page.mode, page.level).value_or(KeptTotals{})
               : KeptTotals{};

    QSqlQuery games(database);
    games.setForwardOnly(true);
    // Without kept totals there is no lower bound to give, and none is given: with one,
    // SQLite would take the levels' index over the custom sizes' own.
    if (!games.prepare(QStringLiteral("SELECT %1%2%3 ORDER BY id")
                           .arg(OutcomeColumns(), OnPage(page),
                                cached ? QStringLiteral(" AND id > :after") : QString()))) {
        *error = games.lastError().text();
        return std::nullopt;
    }
    // The marker :after is in the text only for a cached page, so it is bound under the same
    // condition.
    if (cached) {
        games.bindValue(QStringLiteral(":after"), totals.throughId);
    }
    if (!Run(games, page, error)) {
        return std::nullopt;
    }
    // The kept totals include the current streak, which the new games carry on. That is why the
    // query orders by id and the fold must see the games in that order.
    FiguresFold fold(totals.totals);
    qint64 lastId = totals.throughId;
    std::int32_t gamesRead = 0;
    while (games.next()) {
        // Ids rise from row to row, so after the loop this is the highest one folded in. With no
        // new game it stays at the kept value.
        lastId = games.value(0).toLongLong();
        fold.add(OutcomeOf(games));
        ++gamesRead;
    }
    // The loop also ends when a read fails. Stopping here keeps totals of a partly read page from
    // being stored and used as the start of later reads.
    if (games.lastError().isValid()) {
        *error = games.lastError().text();
        return std::nullopt;
    }
    // The test for more than 0 matters when keepAfterGames is 0: without it, a page with no new
    // games would be written again at each read.
    if (cached && gamesRead > 0 && gamesRead >= keepAfterGames) {
        KeepTotals(database, page.mode, page.level, {fold.totals(), lastId});
    }
    LevelFigures figures = fold.figures();

    // The last game and the latest wins may lie before the games just folded in.
    if (!figures.lastGame && figures.played > 0) {
        // Happens when the kept totals already cover the games of the page and no newer one was
        // read. The latest game is folded alone into a fresh fold, just to have its lastGame made
        // the same way; the page's own totals are not touched.
        QSqlQuery last(database);
        last.prepare(QStringLiteral("SELECT %1%2 ORDER BY id DESC LIMIT 1")
                         .arg(OutcomeColumns(), OnPage(page)));
        if (Run(last, page, error) && last.next()) {
            FiguresFold one;
            one.add(OutcomeOf(last));
            figures.lastGame = one.figures().lastGame;
        }
    }
    // The number of wins the chart should show: all of them up to ChartWinLimit. It is compared
    // with the wins the fold collected, which can be more or fewer.
    const auto chartWins = static_cast<std::size_t>(std::min(figures.won, ChartWinLimit));
    if (figures.wins.size() > chartWins) {
        // The wins stand oldest first, so the surplus is dropped from the front and the latest
        // stay.
        figures.wins.erase(figures.wins.begin(),
                           figures.wins.end() - static_cast<std::ptrdiff_t>(chartWins));
    } else if (figures.wins.size() < chartWins) {
        // Some of the wins wanted lie within the kept totals, which hold sums and not single
        // games. The latest wins are read afresh from the table, including those just folded in.
        QSqlQuery wins(database);
        wins.setForwardOnly(true);
        wins.prepare(QStringLiteral("SELECT %1%2 AND result = 'won' ORDER BY id DESC LIMIT %3")
                         .arg(OutcomeColumns(), OnPage(page))
                         .arg(chartWins));
        if (!Run(wins, page, error)) {
            return std::nullopt;
        }
        // The query returns the new wins too, so keeping the fold's own would show them twice.
        figures.wins.clear();
        while (wins.next()) {
            const GameOutcome win = OutcomeOf(wins);
            // The chart takes seconds: 12345 ms becomes 12.345.
            figures.wins.push_back({static_cast<double>(win.durationMs) / 1000.0,
                                    BbbvPerSecond(win.bbbvDone, win.durationMs)});
        }
        // The query had to run newest first for LIMIT to pick the latest wins; the chart's order
        // is oldest first.
        std::reverse(figures.wins.begin(), figures.wins.end());
    }
    // Wins are numbered from 1 over the whole page. With 250 won and 100 in the chart, the first
    // one shown is number 151; with no wins the result is 1.
    figures.firstWinNumber = figures.won - static_cast<std::int32_t>(figures.wins.size()) + 1;
    return figures;
}

// Clears the in_statistics mark of the games on the page. Page.games is left at All by both
// callers, so games with and without flags are reset together. A page with no games left to reset
// still counts as a success.
bool ResetPage(QSqlDatabase& database, const Page& page, QString* error) {
    if (!database.isOpen()) {
        *error = NotOpen();
        return false;
    }
    QSqlQuery query(database);
    // The subquery uses the same OnPage text as the reading, so the games reset are the ones the
    // page counts.
    query.prepare(QStringLiteral("UPDATE games SET in_statistics = 0 WHERE id IN (SELECT id%1)")
                      .arg(OnPage(page)));
    return Run(query, page, error);
}

const QString& CustomLevel() {
    static const QString level = QStringLiteral("custom");
    return level;
}

}  // namespace

std::optional<LevelFigures> ReadLevelFigures(QSqlDatabase& database, GameMode mode,
                                             const QString& level, QString* error,
                                             std::int32_t keepAfterGames, PageGames games) {
    return ReadPageFigures(database, Page{ModeName(mode), level, std::nullopt, games}, error,
                           keepAfterGames);
}

std::optional<LevelFigures> ReadCustomSizeFigures(QSqlDatabase& database, GameMode mode,
                                                  const CustomFieldSize& size, QString* error,
                                                  PageGames games) {
    // The 0 for keepAfterGames has no effect, since totals are not kept for a page with a size.
    return ReadPageFigures(database, Page{ModeName(mode), CustomLevel(), size, games}, error, 0);
}

// Lists the sizes that still have a counting game; a size whose games were all reset drops out. A
// closed or unreadable history gives an empty list without a reason.
std::vector<CustomFieldSize> ReadCustomSizes(QSqlDatabase& database, GameMode mode) {
    std::vector<CustomFieldSize> sizes;
    if (!database.isOpen()) {
        return sizes;
    }
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // Sizes with the same number of games are ordered by their newest game: of two sizes played 12
    // times each, the one played last comes first.
    query.prepare(
        QStringLiteral("SELECT width, height, mines FROM games WHERE mode = :mode AND level ="
                       " 'custom' AND in_statistics = 1 GROUP BY width, height, mines ORDER BY"
                       " COUNT(*) DESC, MAX(id) DESC"));
    query.bindValue(QStringLiteral(":mode"), ModeName(mode));
    if (!query.exec()) {
        return sizes;
    }
    while (query.next()) {
        sizes.push_back({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt()});
    }
    return sizes;
}

bool ResetLevelStatistics(QSqlDatabase& database, GameMode mode, const QString& level,
                          QString* error) {
    // Leaves the size empty, so OnPage selects by level; given "custom", this resets the custom
    // games of all sizes at once.
    return ResetPage(database, Page{ModeName(mode), level, std::nullopt}, error);
}

bool ResetCustomSizeStatistics(QSqlDatabase& database, GameMode mode, const CustomFieldSize& size,
                               QString* error) {
    return ResetPage(database, Page{ModeName(mode), CustomLevel(), size}, error);
}

}  // namespace veltrane

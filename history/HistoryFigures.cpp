#include "HistoryFigures.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace veltrane {

namespace {

QString ModeName(GameMode mode) {
    const std::string_view name = GameModeName(mode);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

const QString& NotOpen() {
    static const QString text = QStringLiteral("the game history is not open");
    return text;
}

// The columns of a game that the figures use, as integers only, so that a row costs no
// text conversion: the result as 0 won, 1 lost, 2 abandoned (anything else counts as
// abandoned: played, never won).
const QString& OutcomeColumns() {
    static const QString columns = QStringLiteral(
        "id, CASE result WHEN 'won' THEN 0 WHEN 'lost' THEN 1 ELSE 2 END,"
        " duration_ms, bbbv, bbbv_done, left_clicks + right_clicks + chord_clicks");
    return columns;
}

const QString& OnPage() {
    static const QString where =
        QStringLiteral(" FROM games WHERE mode = :mode AND level = :level AND in_statistics = 1");
    return where;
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

GameOutcome OutcomeOf(const QSqlQuery& row) {
    return {ResultOfCode(row.value(1).toInt()), row.value(2).toLongLong(), row.value(3).toInt(),
            row.value(4).toInt(), row.value(5).toInt()};
}

bool Run(QSqlQuery& query, const QString& mode, const QString& level, QString* error) {
    query.bindValue(QStringLiteral(":mode"), mode);
    query.bindValue(QStringLiteral(":level"), level);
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

QVariant RealOrNull(std::optional<double> value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

const QString& TotalsColumns() {
    static const QString columns = QStringLiteral(
        "through_id, played, won, current_streak, best_streak, seconds_sum, best_seconds,"
        " bbbv_per_second_sum, bbbv_per_second_count, best_bbbv_per_second, ioe_sum, ioe_count");
    return columns;
}

// The kept totals of a page and the last game they include; none when nothing is kept.
struct KeptTotals {
    FiguresTotals totals;
    qint64 throughId = 0;
};

std::optional<KeptTotals> ReadKeptTotals(QSqlDatabase& database, const QString& mode,
                                         const QString& level) {
    QSqlQuery query(database);
    QString ignored;
    if (!query.prepare(QStringLiteral("SELECT %1 FROM statistics_pages WHERE mode = :mode AND"
                                      " level = :level")
                           .arg(TotalsColumns())) ||
        !Run(query, mode, level, &ignored) || !query.next()) {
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
    totals.bestSeconds = OptionalReal(query.value(6));
    totals.bbbvPerSecondSum = query.value(7).toDouble();
    totals.bbbvPerSecondCount = query.value(8).toInt();
    totals.bestBbbvPerSecond = OptionalReal(query.value(9));
    totals.ioeSum = query.value(10).toDouble();
    totals.ioeCount = query.value(11).toInt();
    return kept;
}

// Keeping the totals only saves time later: a history that cannot be written simply reads
// the whole page again next time.
void KeepTotals(QSqlDatabase& database, const QString& mode, const QString& level,
                const KeptTotals& kept) {
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("INSERT OR REPLACE INTO statistics_pages (mode, level, %1)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(TotalsColumns()))) {
        return;
    }
    const FiguresTotals& totals = kept.totals;
    for (const QVariant& value :
         {QVariant(mode), QVariant(level), QVariant(kept.throughId), QVariant(totals.played),
          QVariant(totals.won), QVariant(totals.currentStreak), QVariant(totals.bestStreak),
          QVariant(totals.secondsSum), RealOrNull(totals.bestSeconds),
          QVariant(totals.bbbvPerSecondSum), QVariant(totals.bbbvPerSecondCount),
          RealOrNull(totals.bestBbbvPerSecond), QVariant(totals.ioeSum),
          QVariant(totals.ioeCount)}) {
        query.addBindValue(value);
    }
    query.exec();
}

}  // namespace

std::optional<LevelFigures> ReadLevelFigures(QSqlDatabase& database, GameMode mode,
                                             const QString& level, QString* error,
                                             std::int32_t keepAfterGames) {
    if (!database.isOpen()) {
        *error = NotOpen();
        return std::nullopt;
    }
    const QString modeName = ModeName(mode);
    const KeptTotals totals = ReadKeptTotals(database, modeName, level).value_or(KeptTotals{});

    QSqlQuery games(database);
    games.setForwardOnly(true);
    if (!games.prepare(QStringLiteral("SELECT %1%2 AND id > :after ORDER BY id")
                           .arg(OutcomeColumns(), OnPage()))) {
        *error = games.lastError().text();
        return std::nullopt;
    }
    games.bindValue(QStringLiteral(":after"), totals.throughId);
    if (!Run(games, modeName, level, error)) {
        return std::nullopt;
    }
    FiguresFold fold(totals.totals);
    qint64 lastId = totals.throughId;
    std::int32_t gamesRead = 0;
    while (games.next()) {
        lastId = games.value(0).toLongLong();
        fold.add(OutcomeOf(games));
        ++gamesRead;
    }
    if (games.lastError().isValid()) {
        *error = games.lastError().text();
        return std::nullopt;
    }
    if (gamesRead > 0 && gamesRead >= keepAfterGames) {
        KeepTotals(database, modeName, level, {fold.totals(), lastId});
    }
    LevelFigures figures = fold.figures();

    // The last game and the latest wins may lie before the games just folded in.
    if (!figures.lastGame && figures.played > 0) {
        QSqlQuery last(database);
        last.prepare(
            QStringLiteral("SELECT %1%2 ORDER BY id DESC LIMIT 1").arg(OutcomeColumns(), OnPage()));
        if (Run(last, modeName, level, error) && last.next()) {
            FiguresFold one;
            one.add(OutcomeOf(last));
            figures.lastGame = one.figures().lastGame;
        }
    }
    const auto chartWins = static_cast<std::size_t>(std::min(figures.won, ChartWinLimit));
    if (figures.wins.size() > chartWins) {
        figures.wins.erase(figures.wins.begin(),
                           figures.wins.end() - static_cast<std::ptrdiff_t>(chartWins));
    } else if (figures.wins.size() < chartWins) {
        QSqlQuery wins(database);
        wins.setForwardOnly(true);
        wins.prepare(QStringLiteral("SELECT %1%2 AND result = 'won' ORDER BY id DESC LIMIT %3")
                         .arg(OutcomeColumns(), OnPage())
                         .arg(chartWins));
        if (!Run(wins, modeName, level, error)) {
            return std::nullopt;
        }
        figures.wins.clear();
        while (wins.next()) {
            const GameOutcome win = OutcomeOf(wins);
            figures.wins.push_back({static_cast<double>(win.durationMs) / 1000.0,
                                    BbbvPerSecond(win.bbbvDone, win.durationMs)});
        }
        std::reverse(figures.wins.begin(), figures.wins.end());
    }
    figures.firstWinNumber = figures.won - static_cast<std::int32_t>(figures.wins.size()) + 1;
    return figures;
}

bool ResetLevelStatistics(QSqlDatabase& database, GameMode mode, const QString& level,
                          QString* error) {
    if (!database.isOpen()) {
        *error = NotOpen();
        return false;
    }
    QSqlQuery query(database);
    query.prepare(
        QStringLiteral("UPDATE games SET in_statistics = 0 WHERE mode = :mode AND"
                       " level = :level AND in_statistics = 1"));
    return Run(query, ModeName(mode), level, error);
}

}  // namespace veltrane

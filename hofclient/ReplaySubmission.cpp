/*
 * Decides whether a recorded game may be sent and builds what is sent: the score code, the JSON
 * body that carries it and the address it goes to. The functions keep no state and leave the
 * record unchanged. SubmissionJson does not repeat the check, so IsSendableToHallOfFame has to be
 * asked first.
 */
#include "ReplaySubmission.h"

#include <QDateTime>

#include "engine/rules/Levels.h"
#include "scores/ScoreCode.h"

namespace veltrane {

namespace {

QString text(const std::string& value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

bool atFixedLevel(const GameRecord& game) {
    // The size alone is not enough: a game recorded as custom stays out even when its numbers
    // match a fixed level.
    return LevelIndex(game.width - 1, game.height - 1, game.mines) != NoLevel &&
           game.level != "custom";
}

}  // namespace

bool IsSendableToHallOfFame(const GameRecord& game) {
    if (!atFixedLevel(game) || game.hofState == "accepted") {
        return false;
    }
    switch (game.mode) {
        case GameMode::Classic:
            // A win with any assistance does not count here; the daily case does not ask about it.
            return game.result == GameResult::Won && game.assisted == 0;
        case GameMode::Daily:
            return !game.daily.empty() && game.result != GameResult::Abandoned;
        default:
            return false;
    }
}

std::string SubmissionScoreCode(const GameRecord& game) {
    QDateTime ended = QDateTime::fromString(text(game.startedUtc), Qt::ISODateWithMs);
    QDate date = QDate::currentDate();
    if (ended.isValid()) {
        // The duration is added before the date is taken, so a game that runs past local midnight
        // gets the day it ended. A start that cannot be read leaves today's date.
        date = ended.addMSecs(game.durationMs).toLocalTime().date();
    }
    return MakeScoreCode(game.seconds, game.width - 1, game.height - 1, game.mines,
                         CalendarDate{date.year(), date.month(), date.day()});
}

QJsonObject SubmissionJson(const GameRecord& game, const QString& name, const QString& version) {
    QJsonObject body{
        {QStringLiteral("name"), name},
        {QStringLiteral("code"), text(SubmissionScoreCode(game))},
        {QStringLiteral("level"), text(game.level)},
        {QStringLiteral("width"), game.width},
        {QStringLiteral("height"), game.height},
        {QStringLiteral("mines"), game.mines},
        {QStringLiteral("board"), text(game.board)},
        {QStringLiteral("question_marks"), game.questionMarks},
        {QStringLiteral("moves"), text(game.moves)},
        {QStringLiteral("started_utc"), text(game.startedUtc)},
        {QStringLiteral("version"), version},
    };
    if (game.mode == GameMode::Daily && !game.daily.empty()) {
        body.insert(QStringLiteral("daily"), text(game.daily));
    }
    return body;
}

QUrl HallOfFameApiUrl(const QString& address, const QString& path) {
    QUrl base(address);
    QString basePath = base.path();
    // Without the slash, resolving would replace the last part of the path: "/hall-of-fame" would
    // give "/api/replays" instead of "/hall-of-fame/api/replays".
    if (!basePath.endsWith(QLatin1Char('/'))) {
        base.setPath(basePath + QLatin1Char('/'));
    }
    base.setQuery(QString());
    base.setFragment(QString());
    return base.resolved(QUrl(path));
}

}  // namespace veltrane

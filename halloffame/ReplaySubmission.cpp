#include "ReplaySubmission.h"

#include <QDate>

#include "EntryRules.h"
#include "ReplayJson.h"

namespace veltrane::halloffame {

namespace {

ReplayAnswer refusal(int status, const std::string& sentence) {
    return {status, QJsonObject{{"error", QString::fromStdString(sentence)}}};
}

// The length test holds the text to the full form, and QDate then refuses days that do not exist:
// 2024-02-30 has ten characters but is not valid.
std::optional<CalendarDate> readDate(const std::string& text) {
    if (text.size() != 10) {
        return std::nullopt;
    }
    const QDate date =
        QDate::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
        return std::nullopt;
    }
    return CalendarDate{date.year(), date.month(), date.day()};
}

QDate qdate(CalendarDate date) {
    return {date.year, date.month, date.day};
}

}  // namespace

ReplayAnswer SubmitReplay(std::string_view body, const ReplaySubmissionContext& context,
                          VerifiedStore& store) {
    std::string problem;
    const std::optional<SentReplay> sent = ParseSentReplay(body, problem);
    if (!sent) {
        return refusal(400, problem);
    }
    const CheckedEntry checked =
        sent->code ? CheckEntry(sent->name, *sent->code, context.todayUtc) : CheckName(sent->name);
    if (!checked.valid) {
        return refusal(400, checked.problem);
    }

    std::optional<CalendarDate> daily;
    if (sent->daily) {
        daily = readDate(*sent->daily);
        if (!daily) {
            return refusal(400, "The record's daily is not a date of the form YYYY-MM-DD.");
        }
        // Sent when the game ends: on its day, or just after midnight on the next.
        const qint64 age = qdate(*daily).daysTo(qdate(context.todayUtc));
        if (age < 0 || age > 1) {
            return refusal(422,
                           "The board of the day of " + *sent->daily + " cannot be entered now.");
        }
    }

    const DecodedScoreCode& code = checked.decoded;
    SentRecord record{sent->level,  sent->width,      sent->height,
                      sent->mines,  sent->board,      sent->questionMarks,
                      sent->moves,  sent->startedUtc, static_cast<int>(code.level),
                      code.seconds, code.date.year,   code.date.month,
                      code.date.day};
    // A day's attempt counts however it ended, so a player cannot try the board, lose, and
    // then play it again knowing it; a lost game has no score code to send.
    record.lossAccepted = daily.has_value();
    record.withCode = sent->code.has_value();
    const RecordCheckResult result = CheckRecord(record, context.limits);
    if (result.problem == RecordProblem::TooManyMoves) {
        return refusal(413, result.reason);
    }
    if (!result.verified()) {
        return refusal(422, result.reason);
    }
    const bool lost = result.figures.lost;
    if (!lost && !sent->code) {
        return refusal(400, "The record's code is missing or not text.");
    }

    if (daily) {
        if (context.dailyBoard == nullptr || !*context.dailyBoard) {
            return refusal(503, "The board of the day is not available right now.");
        }
        const std::optional<std::string> dealt = (*context.dailyBoard)(*sent->daily, sent->level);
        if (!dealt) {
            return refusal(503, "The board of the day is not available right now.");
        }
        if (*dealt != sent->board) {
            return refusal(422, "The board is not the board of the day of " + *sent->daily + ".");
        }
    }

    VerifiedEntry entry;
    entry.name = checked.name;
    entry.level = code.level;
    if (!sent->code) {
        static_cast<void>(ParseLevelName(sent->level, entry.level));  // one of the three: checked
    }
    // The code's seconds: the clock's at the win, which the check matched against the moves
    // (a clock started by a flag before the first opening ran longer than the moves show).
    // A loss without a code: the clock's seconds at the end, dated on its day.
    entry.seconds = sent->code ? code.seconds : result.figures.seconds;
    entry.date = sent->code ? code.date : *daily;
    entry.code = checked.code;
    entry.width = sent->width;
    entry.height = sent->height;
    entry.mines = sent->mines;
    entry.board = sent->board;
    entry.moves = sent->moves;
    entry.startedUtc = sent->startedUtc;
    entry.questionMarks = sent->questionMarks;
    entry.version = sent->version;
    entry.durationMs = result.figures.durationMs;
    entry.bbbv = result.figures.bbbv;
    entry.leftClicks = result.figures.leftClicks;
    entry.rightClicks = result.figures.rightClicks;
    entry.chordClicks = result.figures.chordClicks;
    entry.noFlags = result.figures.noFlags;
    entry.daily = daily;
    entry.lost = lost;
    entry.address = context.address;
    entry.submittedMicros = context.nowMicros;

    const VerifiedStore::AddOutcome outcome = store.add(entry);
    switch (outcome.result) {
        case VerifiedStore::AddResult::Added:
            // A loss takes the name's attempt of the day but has no place among the winners.
            return {201, QJsonObject{{"id", static_cast<qint64>(outcome.id)},
                                     {"rank", lost ? QJsonValue() : QJsonValue(outcome.rank)}}};
        case VerifiedStore::AddResult::KnownBoard:
            return refusal(409,
                           "This board is in the hall of fame already: a known board does not "
                           "rank again.");
        case VerifiedStore::AddResult::AlreadyPlayed:
            return refusal(409, "Only your first game of the board of the day counts.");
        case VerifiedStore::AddResult::Failed:
            break;
    }
    return refusal(503, "The hall of fame cannot take entries right now; please try again later.");
}

}  // namespace veltrane::halloffame

/*
 * Sends a won game to a hall of fame and fetches its board of the day over HTTP, and turns what
 * comes back into a result with a sentence for the player. sendReplay() and fetchDaily() start a
 * request and hand the reply to run(), which limits its time and size and calls back once with a
 * status and body or with a failure reason. ReadReplayAnswer() and ReadDailyAnswer() then judge
 * the status and body without touching the network. pending_ and cancelled_ describe a single
 * request, so a client has room for one at a time.
 */
#include "HallOfFameClient.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

#include "ReplaySubmission.h"
#include "engine/record/GameRecord.h"
#include "engine/rules/Levels.h"

namespace veltrane {

namespace {

// No answer of the service comes near this; an address that sends more is not one.
constexpr qint64 LargestAnswer = 1 << 20;
// The service's sentences are short; a longer one is cut rather than fill the screen.
constexpr qsizetype LongestSentence = 300;

// A sentence from the service, as plain text on one line.
QString plainSentence(QString sentence) {
    // Line breaks, tabs and invisible marks such as those that turn the text direction become
    // spaces rather than vanish, so that the words on either side stay apart.
    for (QChar& character : sentence) {
        if (character.category() == QChar::Other_Control ||
            character.category() == QChar::Other_Format) {
            character = QLatin1Char(' ');
        }
    }
    // Comes after the replacement, to merge the new spaces and trim the ends. Text made only of
    // such characters ends up empty, which the callers take as no text at all.
    sentence = sentence.simplified();
    if (sentence.size() > LongestSentence) {
        sentence = sentence.left(LongestSentence) + QStringLiteral("…");
    }
    return sentence;
}

QString withFullStop(const QString& sentence) {
    return sentence.endsWith(QLatin1Char('.')) || sentence.endsWith(QLatin1Char('!')) ||
                   sentence.endsWith(QLatin1Char('?'))
               ? sentence
               : sentence + QLatin1Char('.');
}

std::optional<QJsonObject> jsonObject(const QByteArray& body) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // An empty body fails to parse, and a valid array is no object: both give none.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

QString notFromAHallOfFame() {
    return HallOfFameClient::tr("the answer did not come from a hall of fame");
}

QString dailyCannotBeFetched(const QString& reason) {
    return HallOfFameClient::tr("The board of the day cannot be fetched: %1.").arg(reason);
}

// The reason a refusal gives when the service sent no sentence of its own.
QString refusalReason(int status) {
    switch (status) {
        case 400:
            return HallOfFameClient::tr("it could not read the game");
        case 409:
            return HallOfFameClient::tr("it already has this game, or a game on its board");
        case 413:
            return HallOfFameClient::tr("the game is too large");
        case 415:
            return HallOfFameClient::tr("it did not take the game's form");
        case 422:
            return HallOfFameClient::tr("it is not a valid win");
        default:
            return HallOfFameClient::tr("HTTP status %1").arg(status);
    }
}

// Why no answer came, as the end of a sentence.
QString failureReason(const QNetworkReply& reply, bool timedOut, int timeoutMs) {
    // Asked first, because the timer ends the request with abort() and reply.error() would then
    // only say that it was cancelled.
    if (timedOut) {
        // Rounds up, so that a wait under a second never reads as 0: 1000 ms gives 1999 / 1000 =
        // 1, and 1500 ms gives 2499 / 1000 = 2.
        const int seconds = (timeoutMs + 999) / 1000;
        return seconds == 1
                   ? HallOfFameClient::tr("the hall of fame did not answer within 1 second")
                   : HallOfFameClient::tr("the hall of fame did not answer within %n seconds",
                                          nullptr, seconds);
    }
    switch (reply.error()) {
        case QNetworkReply::ConnectionRefusedError:
            return HallOfFameClient::tr("the hall of fame refused the connection");
        case QNetworkReply::HostNotFoundError:
            return HallOfFameClient::tr(
                "the hall of fame's host was not found (is the network up?)");
        case QNetworkReply::RemoteHostClosedError:
            return HallOfFameClient::tr("the hall of fame closed the connection without answering");
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
            return HallOfFameClient::tr("there is no network");
        case QNetworkReply::SslHandshakeFailedError:
            return HallOfFameClient::tr("the secure connection to the hall of fame failed");
        case QNetworkReply::UnknownContentError:
            return notFromAHallOfFame();
        default:
            return reply.errorString();
    }
}

// "X,Y": the block's column and row, from 0.
bool readBlock(const QString& text, std::int32_t* x, std::int32_t* y) {
    const QStringList parts = text.split(QLatin1Char(','));
    bool xRead = false;
    bool yRead = false;
    // "3,4" gives column 3 and row 4; "3" or "3,4,5" leaves both flags false and the outputs
    // untouched. A negative number passes here, and ReadDailyAnswer() turns it down when it checks
    // the block against the board.
    if (parts.size() == 2) {
        *x = parts[0].toInt(&xRead);
        *y = parts[1].toInt(&yRead);
    }
    return xRead && yRead;
}

}  // namespace

std::string HallOfFameAnswer::stateName() const {
    switch (outcome) {
        case Outcome::Accepted:
            return "accepted";
        case Outcome::Refused:
            return "refused";
        case Outcome::Failed:
            return "failed";
        case Outcome::Cancelled:
            break;
    }
    return {};
}

// Only status 201 with a JSON object that names an entry counts as accepted. A 201 without a
// usable id falls through to the last branch below, as a 200 does. The outcome is set only for an
// accepted or refused game; otherwise it stays as HallOfFameAnswer starts it.
HallOfFameAnswer ReadReplayAnswer(int status, const QByteArray& body) {
    HallOfFameAnswer answer;
    const std::optional<QJsonObject> json = jsonObject(body);
    if (status == 201 && json) {
        const QJsonValue id = json->value(QStringLiteral("id"));
        QString entry;
        if (id.isDouble()) {
            entry = QString::number(id.toInteger());
        } else if (id.isString()) {
            entry = plainSentence(id.toString());
        }
        if (!entry.isEmpty()) {
            answer.outcome = HallOfFameAnswer::Outcome::Accepted;
            answer.entryId = entry;
            const QJsonValue rank = json->value(QStringLiteral("rank"));
            if (rank.isDouble()) {
                answer.rank = rank.toInteger();
                answer.sentence =
                    HallOfFameClient::tr(
                        "The hall of fame accepted this game as entry #%1, at rank %2.")
                        .arg(entry)
                        .arg(*answer.rank);
            } else {
                answer.sentence =
                    HallOfFameClient::tr("The hall of fame accepted this game as entry #%1.")
                        .arg(entry);
            }
            return answer;
        }
    }
    // Must come before the 4xx branch: 429 speaks of the service's load and not of the game, which
    // would otherwise be marked as refused.
    if (status == 429) {
        answer.sentence = HallOfFameClient::tr(
            "The game was not sent: the hall of fame is taking too many games; try again in a "
            "minute.");
    } else if (status >= 500 && status <= 599) {
        answer.sentence =
            HallOfFameClient::tr(
                "The game was not sent: the hall of fame had a fault (HTTP status %1).")
                .arg(status);
    } else if (status >= 400 && status <= 499) {
        answer.outcome = HallOfFameAnswer::Outcome::Refused;
        QString reason;
        // The service's own sentence wins over the one chosen by status. A 422 without it reads
        // "The hall of fame refused this game: it is not a valid win."
        if (json && json->value(QStringLiteral("error")).isString()) {
            reason = plainSentence(json->value(QStringLiteral("error")).toString());
        }
        answer.sentence =
            withFullStop(HallOfFameClient::tr("The hall of fame refused this game: %1")
                             .arg(reason.isEmpty() ? refusalReason(status) : reason));
    } else {
        answer.sentence = HallOfFameClient::tr(
            "The game was not sent: the answer did not come from a hall of fame.");
    }
    return answer;
}

// The board is set only at the very end, once all checks have passed; each earlier return goes
// through cannot(), which leaves it empty and fills in the sentence.
DailyAnswer ReadDailyAnswer(int status, const QByteArray& body, const std::string& level) {
    DailyAnswer answer;
    auto cannot = [&answer](const QString& reason) {
        answer.sentence = dailyCannotBeFetched(reason);
        return answer;
    };
    if (status == 429) {
        return cannot(HallOfFameClient::tr("the hall of fame is busy; try again in a minute"));
    }
    if (status != 200) {
        return cannot(
            HallOfFameClient::tr("the hall of fame answered with HTTP status %1").arg(status));
    }
    const std::optional<QJsonObject> json = jsonObject(body);
    if (!json) {
        return cannot(notFromAHallOfFame());
    }
    // Missing keys need no check of their own: they read as empty text or 0, which the tests below
    // turn down.
    DailyBoard daily;
    daily.date = json->value(QStringLiteral("date")).toString();
    daily.level = json->value(QStringLiteral("level")).toString().toStdString();
    const QDate date = QDate::fromString(daily.date, Qt::ISODate);
    const std::optional<MineLayout> layout =
        ParseBoardText(json->value(QStringLiteral("board")).toString().toStdString());
    const bool firstRead =
        readBlock(json->value(QStringLiteral("first")).toString(), &daily.firstX, &daily.firstY);
    // The length test holds the date to the ten characters of yyyy-MM-dd, with nothing after the
    // day. The level must be the one asked for.
    if (!date.isValid() || daily.date.size() != 10 || daily.level != level || !layout ||
        !firstRead) {
        return cannot(notFromAHallOfFame());
    }
    // The level functions take the last column and row, counted from 0, instead of the size: a
    // board 9 wide and 9 high is passed as 8 and 8.
    const int levelIndex = LevelIndex(layout->width - 1, layout->height - 1, layout->mineCount());
    // The layout is the measure: its size and mine count must make the level asked for, and the
    // numbers sent beside it must agree. contains() stands before isMine(), so that a first block
    // off the board is never looked up.
    const bool fits =
        levelIndex != NoLevel &&
        HistoryLevelName(layout->width - 1, layout->height - 1, layout->mineCount()) == level &&
        json->value(QStringLiteral("width")).toInt() == layout->width &&
        json->value(QStringLiteral("height")).toInt() == layout->height &&
        json->value(QStringLiteral("mines")).toInt() == layout->mineCount() &&
        layout->contains(daily.firstX, daily.firstY) && !layout->isMine(daily.firstX, daily.firstY);
    if (!fits) {
        return cannot(HallOfFameClient::tr("its board does not fit the level"));
    }
    daily.layout = *layout;
    answer.board = std::move(daily);
    return answer;
}

HallOfFameClient::HallOfFameClient(QString address, QObject* parent)
    : QObject(parent), address_(std::move(address)) {}

// Sees one reply through to its end and calls `finished` once. A non-empty failure means that
// there is no answer to judge. After a cancel both status and failure are empty, so the callbacks
// look at cancelled_ first.
void HallOfFameClient::run(
    QNetworkReply* reply,
    std::function<void(int status, const QByteArray& body, const QString& failure)> finished) {
    pending_ = reply;
    cancelled_ = false;
    // Shared because the timer's and the finished handler's lambdas both outlive this call.
    auto timedOut = std::make_shared<bool>(false);
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    // The flag is set before abort(), which itself brings on the finished signal whose handler
    // reads it.
    connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    timer->start(timeoutMs_);
    // Stops an answer of more than 1048576 bytes while it is still arriving. timedOut stays false,
    // which is how the finished handler tells this abort from the timer's.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > LargestAnswer) {
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, timedOut, finished = std::move(finished)] {
                // The reply is still emitting its signal here, so it is deleted later, and the
                // timer goes with it as its child.
                reply->deleteLater();
                // Cleared before the callback, so that a request started from there keeps its own
                // pending_.
                pending_ = nullptr;
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                // An aborted reply is closed already and has nothing to read.
                const QByteArray body = reply->isOpen() ? reply->read(LargestAnswer) : QByteArray();
                if (cancelled_) {
                    // Goes by the HTTP status and not by the lack of an error: Qt also reports an
                    // error for a 409 or 422, and those answers must reach the readers with their
                    // body.
                    finished(0, {}, {});
                } else if (status.isValid() && !*timedOut && reply->bytesAvailable() == 0 &&
                           reply->error() != QNetworkReply::OperationCanceledError) {
                    finished(status.toInt(), body, {});
                } else if (reply->error() == QNetworkReply::OperationCanceledError && !*timedOut) {
                    finished(0, {}, notFromAHallOfFame());
                } else {
                    finished(0, {}, failureReason(*reply, *timedOut, timeoutMs_));
                }
            });
}

void HallOfFameClient::sendReplay(const QJsonObject& submission,
                                  std::function<void(HallOfFameAnswer)> done) {
    QNetworkRequest request(HallOfFameApiUrl(address_, QStringLiteral("api/replays")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply =
        network_.post(request, QJsonDocument(submission).toJson(QJsonDocument::Compact));
    run(reply,
        [this, done = std::move(done)](int status, const QByteArray& body, const QString& failure) {
            if (cancelled_) {
                done({HallOfFameAnswer::Outcome::Cancelled, {}, {}, {}});
            } else if (!failure.isEmpty()) {
                done({HallOfFameAnswer::Outcome::Failed,
                      tr("The game was not sent: %1.").arg(failure),
                      {},
                      {}});
            } else {
                done(ReadReplayAnswer(status, body));
            }
        });
}

// The level is copied into the callback, which runs after this call has returned, to compare it
// with the board that arrives. A cancelled fetch gives neither a board nor a sentence.
void HallOfFameClient::fetchDaily(const std::string& level, std::function<void(DailyAnswer)> done) {
    QUrl url = HallOfFameApiUrl(address_, QStringLiteral("api/daily"));
    url.setQuery(QUrlQuery{{QStringLiteral("level"), QString::fromStdString(level)}});
    QNetworkReply* reply = network_.get(QNetworkRequest(url));
    run(reply, [this, level, done = std::move(done)](int status, const QByteArray& body,
                                                     const QString& failure) {
        if (cancelled_) {
            done({std::nullopt, QString()});
        } else if (!failure.isEmpty()) {
            done({std::nullopt, dailyCannotBeFetched(failure)});
        } else {
            done(ReadDailyAnswer(status, body, level));
        }
    });
}

// The flag goes up before abort(), so that the finished handler reports a cancel and not a
// failure. The caller's `done` is still called. With no request under way nothing happens.
void HallOfFameClient::cancel() {
    if (pending_) {
        cancelled_ = true;
        pending_->abort();
    }
}

}  // namespace veltrane

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/rules/Board.h"

class QNetworkReply;

namespace veltrane {

// What the hall of fame made of a game sent to it, with the one sentence the player is shown.
struct HallOfFameAnswer {
    enum class Outcome {
        Accepted,   // entered: `entryId` and `rank` are the service's
        Refused,    // the service answered and would not take it (it says why)
        Failed,     // no answer from a hall of fame: no network, refused, timeout, TLS, ...
        Cancelled,  // the player stopped the sending; nothing to remember
    };
    Outcome outcome = Outcome::Failed;
    QString sentence;
    QString entryId;
    std::optional<std::int64_t> rank;

    // The history's hof_state for the outcome ("accepted", "refused", "failed"; empty for a
    // cancelled sending).
    [[nodiscard]] std::string stateName() const;
};

// Today's board of the day at one level, as the service deals it.
struct DailyBoard {
    QString date;       // YYYY-MM-DD, UTC
    std::string level;  // beginner, intermediate, expert
    MineLayout layout;
    std::int32_t firstX = 0;  // a block whose square holds no mine, to open first
    std::int32_t firstY = 0;
};

// The board of the day, or the sentence that says why it could not be fetched.
struct DailyAnswer {
    std::optional<DailyBoard> board;
    QString sentence;
};

// The service's answer to POST /api/replays, read: 201 with an id is an entry; a 4xx is a
// refusal with the service's own sentence when it gave one (429 and 5xx are failures, worth
// another try); anything else is no hall of fame's answer.
[[nodiscard]] HallOfFameAnswer ReadReplayAnswer(int status, const QByteArray& body);
// The service's answer to GET /api/daily for `level`: a board whose size, mines and first
// block agree with that level, else the sentence why it cannot be played.
[[nodiscard]] DailyAnswer ReadDailyAnswer(int status, const QByteArray& body,
                                          const std::string& level);

// Talks to the hall of fame at its page's address (HallOfFameAddress()). Each request ends
// with exactly one call of its callback, on the thread the client lives in, after at most
// the timeout. Nothing sent or received is logged.
class HallOfFameClient : public QObject {
    Q_OBJECT

public:
    explicit HallOfFameClient(QString address, QObject* parent = nullptr);

    static constexpr int DefaultTimeoutMs = 15000;
    void setTimeoutMs(int timeoutMs) { timeoutMs_ = timeoutMs; }

    // Posts a game (SubmissionJson) to api/replays.
    void sendReplay(const QJsonObject& submission, std::function<void(HallOfFameAnswer)> done);
    // Fetches today's board of the day at `level` (beginner, intermediate, expert).
    void fetchDaily(const std::string& level, std::function<void(DailyAnswer)> done);
    // Stops the request under way; its callback hears Cancelled (or, for the board of the
    // day, that it was stopped).
    void cancel();

private:
    // Runs `request`; `finished` gets the HTTP status (0 without one), the body, and the
    // sentence of a failure below HTTP (empty when an answer came).
    void run(
        QNetworkReply* reply,
        std::function<void(int status, const QByteArray& body, const QString& failure)> finished);

    QString address_;
    int timeoutMs_ = DefaultTimeoutMs;
    QNetworkAccessManager network_;
    QPointer<QNetworkReply> pending_;
    bool cancelled_ = false;
};

}  // namespace veltrane

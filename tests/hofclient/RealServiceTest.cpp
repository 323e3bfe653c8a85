// The game's client against the real hall-of-fame service, started on a loopback address
// over a throwaway SQLite database: a genuine win is entered, the same game again and a
// tampered one are refused with the service's own sentences, and the board of the day is
// fetched, played and lost.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QEventLoop>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <optional>

#include "halloffame/WonGames.h"
#include "hofclient/HallOfFameClient.h"
#include "hofclient/ReplaySubmission.h"

namespace veltrane {
namespace {

using Outcome = HallOfFameAnswer::Outcome;

// The service program on a free loopback port, stopped when the test ends.
class RealService {
public:
    RealService() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port_ = probe.serverPort();
        probe.close();
        service_.setProgram(QStringLiteral(VELTRANE_HALL_OF_FAME_PROGRAM));
        service_.setArguments({QStringLiteral("--listen"),
                               QStringLiteral("127.0.0.1:%1").arg(port_), QStringLiteral("--db"),
                               QStringLiteral("sqlite:") + dir_.filePath("hof.db"),
                               QStringLiteral("--daily-seed-file"), dir_.filePath("seed"),
                               QStringLiteral("--rate-limit"), QStringLiteral("0")});
        service_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        service_.start();
    }
    ~RealService() {
        service_.terminate();
        if (!service_.waitForFinished(5000)) {
            service_.kill();
            service_.waitForFinished(5000);
        }
    }
    RealService(const RealService&) = delete;
    RealService& operator=(const RealService&) = delete;

    // True once the service takes connections (it opens its database first).
    bool waitUntilListening() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port_);
            if (socket.waitForConnected(200)) {
                return true;
            }
            if (service_.state() == QProcess::NotRunning) {
                return false;
            }
            QEventLoop pause;
            QTimer::singleShot(100, &pause, &QEventLoop::quit);
            pause.exec();
        }
        return false;
    }
    [[nodiscard]] QString address() const {
        return QStringLiteral("http://127.0.0.1:%1/").arg(port_);
    }

private:
    QTemporaryDir dir_;
    QProcess service_;
    quint16 port_ = 0;
};

template <typename Answer>
Answer awaitAnswer(const std::function<void(std::function<void(Answer)>)>& start) {
    QEventLoop loop;
    std::optional<Answer> answer;
    start([&](Answer given) {
        answer = std::move(given);
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    if (!answer) {
        loop.exec();
    }
    return answer.value_or(Answer{});
}

HallOfFameAnswer send(const QString& address, const GameRecord& game) {
    HallOfFameClient client(address);
    return awaitAnswer<HallOfFameAnswer>([&](std::function<void(HallOfFameAnswer)> done) {
        client.sendReplay(SubmissionJson(game, QStringLiteral("Ann"), QStringLiteral("0.1.0")),
                          done);
    });
}

// A Beginner win played with the engine, started now (the code's date is the day it ended).
GameRecord winStartedNow(const std::string& board) {
    const QString now =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
    GameRecord game = halloffame::test::PlayWin(board, 150, false, now.toStdString());
    game.player = "Ann";
    return game;
}

TEST(RealServiceTest, AWinIsEnteredAndTheSameOrATamperedGameRefusedWithTheServicesSentence) {
    RealService service;
    ASSERT_TRUE(service.waitUntilListening());

    const GameRecord win = winStartedNow(halloffame::test::BoardVariant(2));
    const HallOfFameAnswer entered = send(service.address(), win);
    EXPECT_EQ(entered.outcome, Outcome::Accepted) << entered.sentence.toStdString();
    EXPECT_FALSE(entered.entryId.isEmpty());
    EXPECT_EQ(entered.rank, 1);

    const HallOfFameAnswer again = send(service.address(), win);
    EXPECT_EQ(again.outcome, Outcome::Refused);
    EXPECT_TRUE(again.sentence.contains(QStringLiteral("known board")))
        << again.sentence.toStdString();

    // One second taken off the clock: the moves no longer give the code's time.
    GameRecord faster = winStartedNow(halloffame::test::BoardVariant(3));
    faster.seconds -= 1;
    const HallOfFameAnswer tampered = send(service.address(), faster);
    EXPECT_EQ(tampered.outcome, Outcome::Refused);
    EXPECT_TRUE(tampered.sentence.contains(QStringLiteral("is not the game's")))
        << tampered.sentence.toStdString();
}

TEST(RealServiceTest, TheBoardOfTheDayIsFetchedWithASafeFirstBlock) {
    RealService service;
    ASSERT_TRUE(service.waitUntilListening());
    HallOfFameClient client(service.address());
    const DailyAnswer daily = awaitAnswer<DailyAnswer>(
        [&](std::function<void(DailyAnswer)> done) { client.fetchDaily("beginner", done); });
    ASSERT_TRUE(daily.board.has_value()) << daily.sentence.toStdString();
    EXPECT_EQ(daily.board->date, QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate));
    EXPECT_EQ(daily.board->layout.mineCount(), 10);
    EXPECT_FALSE(daily.board->layout.isMine(daily.board->firstX, daily.board->firstY));
}

// The board of the day lost, as the game sends it when the player says yes: the service takes
// it as the day's attempt, so a win on the same board afterwards is refused.
TEST(RealServiceTest, ALostBoardOfTheDayIsAcceptedAndTakesTheDaysAttempt) {
    RealService service;
    ASSERT_TRUE(service.waitUntilListening());
    HallOfFameClient client(service.address());
    const DailyAnswer daily = awaitAnswer<DailyAnswer>(
        [&](std::function<void(DailyAnswer)> done) { client.fetchDaily("beginner", done); });
    ASSERT_TRUE(daily.board.has_value()) << daily.sentence.toStdString();
    const std::string board = BoardText(daily.board->layout);
    const std::string now = QDateTime::currentDateTimeUtc()
                                .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"))
                                .toStdString();
    const auto ofTheDay = [&](GameRecord game) {
        game.mode = GameMode::Daily;
        game.daily = daily.board->date.toStdString();
        game.player = "Ann";
        return game;
    };

    const HallOfFameAnswer lost =
        send(service.address(), ofTheDay(halloffame::test::PlayLoss(board, 3, 150, now)));
    EXPECT_EQ(lost.outcome, Outcome::Accepted) << lost.sentence.toStdString();
    EXPECT_FALSE(lost.rank.has_value());
    EXPECT_TRUE(lost.sentence.startsWith(QStringLiteral("The hall of fame accepted this game")))
        << lost.sentence.toStdString();

    const HallOfFameAnswer won =
        send(service.address(), ofTheDay(halloffame::test::PlayWin(board, 150, false, now)));
    EXPECT_EQ(won.outcome, Outcome::Refused);
    EXPECT_TRUE(won.sentence.contains(QStringLiteral("first game of the board of the day")))
        << won.sentence.toStdString();
}

}  // namespace
}  // namespace veltrane

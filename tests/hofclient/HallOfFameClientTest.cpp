/*
 * Sends games and fetches the board of the day through the client over real loopback sockets, and
 * compares the outcome, the sentence for the player and the parsed fields with exact values. The
 * requests are asynchronous, so awaitAnswer runs a local event loop until the callback comes; the
 * responder lives in the same thread and is served by that same loop. Most records start as
 * beginnerWin, and a test then changes the fields it is about. The translation test also calls the
 * two answer readers directly with a status and a body, without a socket. Sockets, timers and the
 * loop need a QCoreApplication to exist before the tests run.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "LoopbackResponder.h"
#include "UntranslatedTexts.h"
#include "hofclient/HallOfFameClient.h"
#include "hofclient/ReplaySubmission.h"
#include "scores/ScoreCode.h"

namespace veltrane {
namespace {

using Outcome = HallOfFameAnswer::Outcome;

// Eight rows of eight blocks, parted by '/'. The ten mines fill the top row and the first two
// blocks of the second, so 0,0 is a mine and 7,7 is free; the tests below rely on both.
const char* const BeginnerBoard =
    "********/**....../......../......../......../......../......../........";

// A Beginner win as the history keeps it.
GameRecord beginnerWin() {
    // The fields have to agree with one another: the size and the mine count are those of
    // BeginnerBoard, and the one move is on the free block 7,7.
    GameRecord game;
    game.startedUtc = "2026-12-14T10:00:00.000Z";
    game.level = "beginner";
    game.width = 8;
    game.height = 8;
    game.mines = 10;
    game.board = BeginnerBoard;
    game.moves = "o7,7@0";
    game.player = "Ann";
    // The exact time and the clock's seconds are separate fields. The JSON test uses both: 700 ms
    // to find when the game ended, and 1 as the time in the score code.
    game.durationMs = 700;
    game.seconds = 1;
    game.questionMarks = true;
    game.mode = GameMode::Classic;
    game.result = GameResult::Won;
    return game;
}

// Runs one request of the client and waits for its one answer.
template <typename Answer>
Answer awaitAnswer(const std::function<void(std::function<void(Answer)>)>& start) {
    QEventLoop loop;
    std::optional<Answer> answer;
    int calls = 0;
    // The callback writes to locals of this function by reference, so it must not be called after
    // the function has returned.
    start([&](Answer given) {
        ++calls;
        answer = std::move(given);
        loop.quit();
    });
    // The loop is the timer's receiver, so a timer still pending when the function returns goes
    // away with the loop.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a client that never calls back
    // A client may call back before start() returns. quit() has no effect on a loop that is not
    // running yet, so entering exec() then would wait until the timer fires.
    if (!answer) {
        loop.exec();
    }
    // Fails for a second call made before the loop ends, and also for the timeout, where the count
    // is still 0.
    EXPECT_EQ(calls, 1);
    // Without an answer the caller gets a default one, so its own checks fail in the ordinary way
    // instead of reading an empty optional.
    return answer.value_or(Answer{});
}

// The client is a local and lives just long enough, because awaitAnswer blocks until the answer is
// in. Keep timeoutMs below the 10000 ms of awaitAnswer, or the helper gives up before the client
// reports its own timeout.
HallOfFameAnswer send(const QString& address, const QJsonObject& body, int timeoutMs = 5000) {
    HallOfFameClient client(address);
    client.setTimeoutMs(timeoutMs);
    return awaitAnswer<HallOfFameAnswer>(
        [&](std::function<void(HallOfFameAnswer)> done) { client.sendReplay(body, done); });
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores,
// and must differ from the others in the suite.
struct SendCase {
    const char* name;
    QByteArray answer;  // empty: the responder never answers
    Outcome outcome;
    QString sentence;
    QString entry;
    // GoogleTest finds this by argument-dependent lookup when it prints the parameter; otherwise
    // it would print the raw bytes of the struct.
    friend void PrintTo(const SendCase& c, std::ostream* out) { *out << c.name; }
};

class SendTest : public ::testing::TestWithParam<SendCase> {};

TEST_P(SendTest, TheAnswerIsClassifiedInOneSentence) {
    const SendCase& c = GetParam();
    test::LoopbackResponder responder(c.answer);
    // Only the silent case waits out the 300 ms, which its sentence rounds up to 1 second. The
    // other cases must be answered over loopback within that time.
    const HallOfFameAnswer answer =
        send(responder.address(), SubmissionJson(beginnerWin(), "Ann", "1.0"), 300);
    EXPECT_EQ(answer.outcome, c.outcome);
    EXPECT_EQ(answer.sentence, c.sentence);
    EXPECT_EQ(answer.entryId, c.entry);
    // The client must not retry on its own, not even after a 429, a 500 or a timeout.
    EXPECT_EQ(responder.requestCount(), 1);
}

// The status alone does not decide: a 201 without an id is a failure, since there is no entry to
// name. In NotAValidWin the line break in the service's reason becomes a space, the markup stays
// as plain text and a full stop is added. ServerFault has an empty body but still a full HTTP
// head, so the responder sends it; only the {} of NoAnswerInTime keeps it silent.
INSTANTIATE_TEST_SUITE_P(
    Answers, SendTest,
    ::testing::Values(
        SendCase{"Entered", test::HttpAnswer(201, R"({"id": 42, "rank": 3})"), Outcome::Accepted,
                 "The hall of fame accepted this game as entry #42, at rank 3.", "42"},
        SendCase{"NotAValidWin",
                 test::HttpAnswer(422, R"({"error": "The move 12\nis not <b>legal</b>"})"),
                 Outcome::Refused,
                 "The hall of fame refused this game: The move 12 is not <b>legal</b>.", ""},
        SendCase{"KnownBoardWithoutASentence", test::HttpAnswer(409, "{}"), Outcome::Refused,
                 "The hall of fame refused this game: it already has this game, or a game on its "
                 "board.",
                 ""},
        SendCase{"TooLarge", test::HttpAnswer(413, "too large", "text/plain"), Outcome::Refused,
                 "The hall of fame refused this game: the game is too large.", ""},
        SendCase{"NotTheServicesAnswer", test::HttpAnswer(200, "<html>Welcome</html>", "text/html"),
                 Outcome::Failed,
                 "The game was not sent: the answer did not come from a hall of fame.", ""},
        SendCase{"CreatedWithoutAnId", test::HttpAnswer(201, R"({"rank": 1})"), Outcome::Failed,
                 "The game was not sent: the answer did not come from a hall of fame.", ""},
        SendCase{"RateLimited", test::HttpAnswer(429, "{}"), Outcome::Failed,
                 "The game was not sent: the hall of fame is taking too many games; try again in "
                 "a minute.",
                 ""},
        SendCase{"ServerFault", test::HttpAnswer(500, ""), Outcome::Failed,
                 "The game was not sent: the hall of fame had a fault (HTTP status 500).", ""},
        SendCase{"NoAnswerInTime",
                 {},
                 Outcome::Failed,
                 "The game was not sent: the hall of fame did not answer within 1 second.",
                 ""}),
    [](const ::testing::TestParamInfo<SendCase>& param) { return std::string(param.param.name); });

// The wait is counted in whole seconds, rounded up, with the plural's form.
TEST(HallOfFameClientTest, ALongerWaitIsCountedInSeconds) {
    test::LoopbackResponder silent;  // never answers
    const HallOfFameAnswer answer =
        send(silent.address(), SubmissionJson(beginnerWin(), "Ann", "1.0"), 1001);
    // 1001 ms is just over one second: rounding down or to the nearest would give 1 and the
    // singular form.
    EXPECT_EQ(answer.sentence,
              "The game was not sent: the hall of fame did not answer within 2 seconds.");
}

// Every sentence the player is shown is in the player's language, with the reason in it.
TEST(HallOfFameClientTest, EverySentenceGoesThroughTheTranslation) {
    // The sentences come back as finished texts, so the language has to be there before the first
    // one is made.
    const test::HiddenLettersLanguage hidden;
    QStringList sentences;
    // The bodies are spelled out as QByteArray so that all pairs have one type; a braced list of
    // mixed types could not be looped over. An accepted game appears with and without a rank, as
    // its sentence differs.
    for (const auto& [status, body] :
         {std::pair{201, QByteArray(R"({"id": 42, "rank": 3})")},
          std::pair{201, QByteArray(R"({"id": 42})")}, std::pair{201, QByteArray("{}")},
          std::pair{400, QByteArray("{}")}, std::pair{409, QByteArray("{}")},
          std::pair{413, QByteArray("{}")}, std::pair{415, QByteArray("{}")},
          std::pair{422, QByteArray("{}")}, std::pair{418, QByteArray("{}")},
          std::pair{429, QByteArray("{}")}, std::pair{503, QByteArray("{}")}}) {
        sentences << ReadReplayAnswer(status, body).sentence;
    }
    // The first block to open lies on a mine.
    const QByteArray offTheLevel = R"({"date": "2026-12-15", "level": "beginner", "width": 8,
        "height": 8, "mines": 10, "first": "0,0", "board": ")" +
                                   QByteArray(BeginnerBoard) + "\"}";
    for (const auto& [status, body] :
         {std::pair{200, offTheLevel}, std::pair{200, QByteArray("<html></html>")},
          std::pair{404, QByteArray("{}")}, std::pair{429, QByteArray("{}")}}) {
        sentences << ReadDailyAnswer(status, body, "beginner").sentence;
    }
    // A refused connection has no HTTP status, so this sentence is reached through a real request.
    sentences << send(test::ClosedAddress(), SubmissionJson(beginnerWin(), "Ann", "1.0")).sentence;
    // A fetched board comes with an empty sentence, so the daily answers above must all be failing
    // ones.
    EXPECT_EQ(sentences.count(QString()), 0);
    EXPECT_EQ(test::UntranslatedOf(sentences), "");
}

TEST(HallOfFameClientTest, AnAddressWhereNothingListensFailsPlainly) {
    const HallOfFameAnswer answer =
        send(test::ClosedAddress(), SubmissionJson(beginnerWin(), "Ann", "1.0"));
    EXPECT_EQ(answer.outcome, Outcome::Failed);
    EXPECT_EQ(answer.sentence, "The game was not sent: the hall of fame refused the connection.");
    // The same word stands in hofState in the sendable cases below, where a game that failed
    // before may be sent again.
    EXPECT_EQ(answer.stateName(), "failed");
}

// Every field of the interface, by its exact name and type, posted below the page's path.
TEST(HallOfFameClientTest, TheGameIsPostedAsTheServicesJson) {
    // The id is text here and a number in the SendTest cases; the client has to take both and keep
    // them as text.
    test::LoopbackResponder responder(test::HttpAnswer(201, R"({"id": "7", "rank": 1})"));
    GameRecord daily = beginnerWin();
    daily.mode = GameMode::Daily;
    daily.daily = "2026-12-14";
    for (const GameRecord& game : {beginnerWin(), daily}) {
        const HallOfFameAnswer answer =
            send(responder.address(QStringLiteral("/hof")), SubmissionJson(game, "Zoë", "0.1.0"));
        EXPECT_EQ(answer.outcome, Outcome::Accepted);
        EXPECT_EQ(answer.entryId, "7");

        // This refers to the responder's own copy, which the next request overwrites, so it is
        // good for this pass of the loop only.
        const test::HttpRequest& request = responder.lastRequest();
        EXPECT_EQ(request.method, "POST");
        // The address given has a path without a final slash, while the default one ends in a
        // slash. Both must join to a path with neither a lost part nor a doubled slash.
        EXPECT_EQ(request.target, "/hof/api/replays");
        EXPECT_EQ(request.headers.value("content-type"), "application/json");
        QJsonParseError error{};
        const QJsonObject body = QJsonDocument::fromJson(request.body, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        QStringList expectedKeys{"name",           "code",    "level",      "width",
                                 "height",         "mines",   "board",      "moves",
                                 "question_marks", "version", "started_utc"};
        if (game.mode == GameMode::Daily) {
            expectedKeys << "daily";
            EXPECT_EQ(body.value("daily").toString(), "2026-12-14");
        }
        // QJsonObject::keys() comes back sorted, so the expected list is sorted too. Comparing
        // whole lists catches an extra key as well as a missing one, such as "daily" on a classic
        // game.
        expectedKeys.sort();
        EXPECT_EQ(body.keys(), expectedKeys);
        EXPECT_EQ(body.value("name").toString(), "Zoë");
        EXPECT_EQ(body.value("level").toString(), "beginner");
        // Qt reports JSON numbers as doubles, so this rules out a width sent as text.
        EXPECT_TRUE(body.value("width").isDouble());
        EXPECT_EQ(body.value("width").toInt(), 8);
        EXPECT_EQ(body.value("height").toInt(), 8);
        EXPECT_EQ(body.value("mines").toInt(), 10);
        EXPECT_EQ(body.value("board").toString(), BeginnerBoard);
        EXPECT_TRUE(body.value("question_marks").isBool());
        EXPECT_TRUE(body.value("question_marks").toBool());
        EXPECT_EQ(body.value("moves").toString(), "o7,7@0");
        EXPECT_EQ(body.value("started_utc").toString(), "2026-12-14T10:00:00.000Z");
        EXPECT_EQ(body.value("version").toString(), "0.1.0");

        // The code the new-highscore dialog would have made: the clock's seconds, the level
        // and the local date the game ended.
        const DecodedScoreCode code = DecodeScoreCode(body.value("code").toString().toStdString());
        ASSERT_EQ(code.problem, ScoreCodeProblem::None);
        EXPECT_EQ(code.seconds, 1);
        EXPECT_EQ(code.level, ScoreLevel::Beginner);
        // The end is the start plus 700 ms, turned into local time, so the expected day depends on
        // the machine's zone: at UTC+14 it is already 15 December, in London still the 14th.
        const QDate ended =
            QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0, 700), Qt::UTC).toLocalTime().date();
        EXPECT_EQ(QDate(code.date.year, code.date.month, code.date.day), ended);
    }
}

struct SendableCase {
    const char* name;
    std::function<void(GameRecord&)> change;
    bool sendable;
};

// A classic game must be won, at a fixed level and not yet accepted; an earlier refusal or failure
// does not bar it. A board of the day may also be lost, but needs its date and must not be
// abandoned.
TEST(HallOfFameClientTest, OnlyClassicWinsAtAFixedLevelAndBoardsOfTheDayAreSent) {
    const SendableCase cases[] = {
        {"classic win", [](GameRecord&) {}, true},
        {"refused before", [](GameRecord& g) { g.hofState = "refused"; }, true},
        {"failed before", [](GameRecord& g) { g.hofState = "failed"; }, true},
        {"accepted before", [](GameRecord& g) { g.hofState = "accepted"; }, false},
        {"lost", [](GameRecord& g) { g.result = GameResult::Lost; }, false},
        {"custom field",
         [](GameRecord& g) {
             g.level = "custom";
             g.width = 9;
         },
         false},
        {"played again", [](GameRecord& g) { g.mode = GameMode::Replayed; }, false},
        {"no-guess", [](GameRecord& g) { g.mode = GameMode::NoGuess; }, false},
        {"assisted", [](GameRecord& g) { g.mode = GameMode::Assisted; }, false},
        {"daily lost",
         [](GameRecord& g) {
             g.mode = GameMode::Daily;
             g.daily = "2026-12-14";
             // The same result bars a classic game above. Here a loss counts, because the service
             // takes it as the player's attempt for that day.
             g.result = GameResult::Lost;
         },
         true},
        {"daily abandoned",
         [](GameRecord& g) {
             g.mode = GameMode::Daily;
             g.daily = "2026-12-14";
             g.result = GameResult::Abandoned;
         },
         false},
        {"daily without its date", [](GameRecord& g) { g.mode = GameMode::Daily; }, false},
    };
    for (const SendableCase& c : cases) {
        // Each case starts from a new record, so that the changes do not add up.
        GameRecord game = beginnerWin();
        c.change(game);
        EXPECT_EQ(IsSendableToHallOfFame(game), c.sendable) << c.name;
    }
}

struct DailyCase {
    const char* name;
    QByteArray answer;
    QString sentence;  // empty: a board
};

TEST(HallOfFameClientTest, TheBoardOfTheDayIsCheckedAgainstTheLevel) {
    // Only the level and the first block vary, so each bad answer differs from the good one in a
    // single field.
    auto daily = [](const char* level, const char* first) {
        return test::HttpAnswer(
            200, QStringLiteral(R"({"date": "2026-12-15", "level": "%1", "width": 8, "height": 8,
                                    "mines": 10, "board": "%2", "first": "%3"})")
                     .arg(QLatin1String(level), QLatin1String(BeginnerBoard), QLatin1String(first))
                     .toUtf8());
    };
    const QString cannot = QStringLiteral("The board of the day cannot be fetched: ");
    // Blocks count from 0, so column 8 is just outside a field 8 wide. The expert answer is well
    // formed, but beginner was asked for, and it is treated like an answer from some other server.
    const DailyCase cases[] = {
        {"today's board", daily("beginner", "7,7"), {}},
        {"first block on a mine", daily("beginner", "0,0"),
         cannot + "its board does not fit the level."},
        {"first block off the field", daily("beginner", "8,2"),
         cannot + "its board does not fit the level."},
        {"another level", daily("expert", "7,7"),
         cannot + "the answer did not come from a hall of fame."},
        {"not found", test::HttpAnswer(404, "{}"),
         cannot + "the hall of fame answered with HTTP status 404."},
        {"not JSON", test::HttpAnswer(200, "<html></html>", "text/html"),
         cannot + "the answer did not come from a hall of fame."},
    };
    for (const DailyCase& c : cases) {
        test::LoopbackResponder responder(c.answer);
        HallOfFameClient client(responder.address());
        const DailyAnswer answer = awaitAnswer<DailyAnswer>(
            [&](std::function<void(DailyAnswer)> done) { client.fetchDaily("beginner", done); });
        EXPECT_EQ(responder.lastRequest().target, "/api/daily?level=beginner") << c.name;
        EXPECT_EQ(answer.sentence, c.sentence) << c.name;
        // A board and a sentence exclude each other: exactly one of them is given.
        ASSERT_EQ(answer.board.has_value(), c.sentence.isEmpty()) << c.name;
        if (answer.board) {
            EXPECT_EQ(answer.board->date, "2026-12-15");
            EXPECT_EQ(answer.board->layout, ParseBoardText(BeginnerBoard).value());
            EXPECT_EQ(answer.board->firstX, 7);
            EXPECT_EQ(answer.board->firstY, 7);
        }
    }

    // Without any HTTP answer the reason is the same as for a sent game, but it follows the
    // opening words of the fetch.
    HallOfFameClient offline(test::ClosedAddress());
    const DailyAnswer answer = awaitAnswer<DailyAnswer>(
        [&](std::function<void(DailyAnswer)> done) { offline.fetchDaily("beginner", done); });
    EXPECT_FALSE(answer.board.has_value());
    EXPECT_EQ(answer.sentence, cannot + "the hall of fame refused the connection.");
}

}  // namespace
}  // namespace veltrane

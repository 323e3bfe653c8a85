// The service over HTTP, against the database the test program was built for.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "CodeLetters.h"
#include "TestService.h"

namespace veltrane::halloffame {
namespace {

using Level = ScoreLevel;

// The result is dereferenced unchecked, so it must hold a response; tests that may get none assert
// the result first. A body that is not JSON gives a null document, whose object() and array() are
// empty, so values looked up in it read as missing.
QJsonDocument json(const httplib::Result& result) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(result->body));
}

// An absent "error" field, or one that is not a string, comes back as an empty string, so
// searching it for a sentence fails cleanly.
std::string errorOf(const httplib::Result& result) {
    return json(result).object().value("error").toString().toStdString();
}

// A raw connection, for what a well-behaved client never sends.
class RawConnection {
public:
    // Connects to the service on the loopback address. A constructor cannot use the ASSERT macros,
    // which return from the function, so a failed connect is only recorded for the test to check
    // through connected().
    explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval timeout{8, 0};  // only so that a failing test cannot hang
        // The limit applies to each recv() and not to the whole read: every chunk that arrives
        // starts a new eight seconds.
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(socket_); }
    // The object owns its descriptor, and a copy would close it a second time. Deleting the copies
    // also leaves the class without a move, so a container has to hold it through a pointer.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    [[nodiscard]] bool connected() const { return connected_; }
    // A failed assertion here returns from send() only; the calling test is marked as failed but
    // carries on. A short write counts as a failure too.
    void send(const std::string& bytes) {
        // MSG_NOSIGNAL turns a write to a connection the server has already closed into an error
        // return. Without it SIGPIPE would end the whole test program.
        ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    // Everything the server sends until it closes the connection; `closed` tells whether it
    // did (rather than the receive timing out).
    std::string readUntilClosed(bool& closed) {
        std::string received;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(socket_, buffer, sizeof buffer, 0);
            if (n > 0) {
                received.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            // Zero bytes is an orderly close. A server that closes while bytes from the client are
            // still unread causes a reset instead, which the refusal tests can provoke, so that
            // counts as closed as well. A receive timeout sets another errno and leaves `closed`
            // false.
            closed = n == 0 || errno == ECONNRESET;
            return received;
        }
    }

private:
    int socket_;
    bool connected_ = false;
};

// GoogleTest builds a new fixture for each test and each parameter, so every one gets its own
// TestService, and expectations such as rank 1 or an empty board concern only what that test
// posted.
class HttpTest : public ::testing::Test {
protected:
    TestService service;
};

TEST_F(HttpTest, AcceptedEntryAnswersLevelTimeDateAndRank) {
    const auto first = service.post("Ada", CodeOf(120, Level::Intermediate, {2026, 12, 1}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 201);
    EXPECT_EQ(
        json(first).object(),
        (QJsonObject{
            {"level", "intermediate"}, {"seconds", 120}, {"date", "2026-12-01"}, {"rank", 1}}));

    // Faster goes ahead; an equal time goes after the earlier submission; other levels apart.
    const auto faster = service.post("Bo", CodeOf(99, Level::Intermediate, {2026, 12, 2}));
    const auto equal = service.post("Cy", CodeOf(120, Level::Intermediate, {2026, 12, 3}));
    const auto expert = service.post("Di", CodeOf(500, Level::Expert, {2026, 12, 15}));
    const auto beginner = service.post("Ed", CodeOf(0, Level::Beginner, {2000, 1, 1}));
    EXPECT_EQ(json(faster).object().value("rank").toInt(), 1);
    // The Intermediate times are now 99, 120 and 120. The second 120 was submitted last, so it
    // stands third and does not share rank 2.
    EXPECT_EQ(json(equal).object().value("rank").toInt(), 3);
    EXPECT_EQ(json(expert).object().value("level").toString(), "expert");
    EXPECT_EQ(json(expert).object().value("rank").toInt(), 1) << "tomorrow's date is accepted";
    // toInt() also gives 0 for a missing field, so it is the level check on the next line that
    // shows a win of zero seconds was really accepted.
    EXPECT_EQ(json(beginner).object().value("seconds").toInt(), 0);
    EXPECT_EQ(json(beginner).object().value("level").toString(), "beginner");
}

// The name sent is 33 characters long with its spaces and 60 bytes long without them. It passes a
// limit of 30 only if trimming comes before counting and characters are counted instead of bytes.
TEST_F(HttpTest, NamesAreTrimmedAndCountedInCharactersAndCodesReadInEitherCase) {
    const std::string thirtyAccented = [] {
        std::string name;
        for (int i = 0; i < 30; ++i) {
            name += "\xC3\xA9";  // é: two bytes, one character
        }
        return name;
    }();
    const auto accented = service.post("  " + thirtyAccented + " ",
                                       " " + CodeOf(50, Level::Beginner, TestToday) + " ");
    ASSERT_EQ(accented->status, 201) << accented->body;

    // 51 seconds, not 50, because a code can be claimed only once and the accented entry has used
    // the other.
    std::string lower = CodeOf(51, Level::Beginner, TestToday);
    for (char& c : lower) {
        // The shift is right only for 'A' to 'Z', which is what a code consists of.
        c = static_cast<char>(c - 'A' + 'a');
    }
    EXPECT_EQ(service.post("Ann", lower)->status, 201);

    const auto board = service.client().Get("/api/leaderboard?level=beginner");
    const QJsonArray lines = json(board).array();
    ASSERT_EQ(lines.size(), 2);
    // 50 seconds sorts ahead of 51, so the accented name is on the first line, and it must come
    // back without the spaces it was sent with.
    EXPECT_EQ(lines[0].toObject().value("name").toString().toStdString(), thirtyAccented);
}

// One refused request. The body is kept as raw text so that a row can hold something that is not
// JSON at all, and `what` also becomes the test's name, so it must be unique.
struct BadEntry {
    const char* what;
    std::string body;
    const char* sentencePart;  // shows that the check meant fired
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadEntry. Without it a failure would print the bytes of the struct.
void PrintTo(const BadEntry& entry, std::ostream* os) {
    *os << entry.what;
}

// Building the body through QJsonDocument escapes quotes and control characters. A newline or a
// bell in a name therefore arrives as valid JSON and gets as far as the check of the name.
std::string entryBody(const std::string& name, const std::string& code) {
    return QJsonDocument(QJsonObject{{"name", QString::fromStdString(name)},
                                     {"code", QString::fromStdString(code)}})
        .toJson()
        .toStdString();
}

class BadEntryTest : public HttpTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(BadEntryTest, IsRefusedWithASentence) {
    const auto result = service.postBody(GetParam().body);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400);
    // All the rows answer 400, so only the sentence tells whether the intended check refused the
    // entry or another one got there first.
    EXPECT_NE(errorOf(result).find(GetParam().sentencePart), std::string::npos) << result->body;

    // The well-formed codes in the table are for Beginner, so this is the board on which an entry
    // stored by mistake would appear.
    const auto board = service.client().Get("/api/leaderboard?level=beginner");
    EXPECT_EQ(json(board).array().size(), 0) << "nothing stored";
}

// This code passes every check, so a row that pairs it with a bad name can be refused only for the
// name. Other rows cut or change it to spoil one thing at a time.
const std::string GoodCode = CodeOf(42, Level::Beginner, TestToday);

// LettersOfDigits takes three digits of seconds, two fixed digits, the date as yymmdd and the
// level. For "042", "42", "261214", "0" the digits add up to 28, and appending that makes 14
// letters. Its checksum is right even when a field is not, so such rows get past the sum and reach
// the check of that field. The changed letter does the opposite: one digit rises by one and the
// sum no longer fits. The year 1999 is written as 99 and read as 2099, hence "future".
INSTANTIATE_TEST_SUITE_P(
    Every, BadEntryTest,
    ::testing::Values(
        BadEntry{"not JSON", "name=Ada&code=X", "JSON object"},
        BadEntry{"an array", "[\"Ada\", \"ABC\"]", "JSON object"},
        BadEntry{"no code", R"({"name": "Ada"})", "JSON object"},
        BadEntry{"a number for the name", R"({"name": 7, "code": "ABJHGHMHLJRLPO"})",
                 "JSON object"},
        BadEntry{"an empty name", entryBody("", GoodCode), "enter your name"},
        BadEntry{"a name of spaces", entryBody(" \t ", GoodCode), "enter your name"},
        BadEntry{"31 characters", entryBody(std::string(31, 'n'), GoodCode), "30 characters"},
        BadEntry{"a bell in the name",
                 entryBody("Ad\x07"
                           "a",
                           GoodCode),
                 "control"},
        BadEntry{"a NUL in the name", R"({"name": "A\u0000da", "code": "ABJHGHMHLJRLPO"})",
                 "control"},
        BadEntry{"a newline in the name", entryBody("Ada\nLovelace", GoodCode), "control"},
        BadEntry{"12 letters", entryBody("Ada", GoodCode.substr(0, 12)), "13 or 14"},
        BadEntry{"15 letters", entryBody("Ada", GoodCode + "A"), "13 or 14"},
        BadEntry{"a digit for a letter", entryBody("Ada", "1" + GoodCode.substr(1)),
                 "not a valid score code"},
        BadEntry{"a changed letter",
                 entryBody("Ada", GoodCode.substr(0, 1) + static_cast<char>(GoodCode[1] + 1) +
                                      GoodCode.substr(2)),
                 "does not add up"},
        BadEntry{"other fixed digits",
                 entryBody("Ada", test::LettersOfDigits("042"
                                                        "00"
                                                        "261214"
                                                        "0")),
                 "not a score code of Veltrane"},
        BadEntry{"level digit 3",
                 entryBody("Ada", test::LettersOfDigits("042"
                                                        "42"
                                                        "261214"
                                                        "3")),
                 "not a valid score code"},
        BadEntry{"the 30th of February",
                 entryBody("Ada", test::LettersOfDigits("042"
                                                        "42"
                                                        "260230"
                                                        "0")),
                 "not a real date"},
        BadEntry{"month 13",
                 entryBody("Ada", test::LettersOfDigits("042"
                                                        "42"
                                                        "261314"
                                                        "0")),
                 "not a real date"},
        BadEntry{"two days ahead", entryBody("Ada", CodeOf(42, Level::Beginner, {2026, 12, 16})),
                 "future"},
        BadEntry{"a two-digit year read as this century's end",
                 entryBody("Ada", CodeOf(42, Level::Beginner, {1999, 12, 1})), "future"},
        BadEntry{"zero-width spaces only", entryBody("\u200B\u200B\u200B", GoodCode),
                 "one visible character"},
        BadEntry{"joiners, a byte-order mark and a Hangul filler",
                 entryBody("\u200D\u200C\u2060\uFEFF\u3164", GoodCode), "one visible character"},
        BadEntry{"a right-to-left override", entryBody("Ada\u202Eevol", GoodCode), "direction"},
        BadEntry{"a left-to-right embedding", entryBody("\u202AAda", GoodCode), "direction"},
        BadEntry{"a first-strong isolate", entryBody("Ada\u2068x\u2069", GoodCode), "direction"},
        BadEntry{"an unpaired high surrogate", R"({"name": "A\ud800da", "code": "ABJHGHMHLJRLPO"})",
                 "could not be read"},
        BadEntry{"an unpaired low surrogate", R"({"name": "\udc00", "code": "ABJHGHMHLJRLPO"})",
                 "could not be read"}),
    [](const ::testing::TestParamInfo<BadEntry>& param) {
        // Names of parameterised tests may hold only ASCII letters, digits and underscores and
        // must differ from each other: "12 letters" becomes "12_letters". Two descriptions that
        // differ only in punctuation would collide.
        std::string name = param.param.what;
        for (char& c : name) {
            // isalnum() is undefined for negative values, which a plain char can have, hence the
            // cast.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST_F(HttpTest, ACodeCanBeClaimedOnce) {
    const std::string code = CodeOf(77, Level::Expert, TestToday);
    EXPECT_EQ(service.post("Ada", code)->status, 201);
    std::string lower = code;
    for (char& c : lower) {
        c = static_cast<char>(c - 'A' + 'a');
    }
    // The lower-case spelling must count as the same code; otherwise every win could be entered a
    // second time by changing its case.
    for (const std::string& again : {code, lower}) {
        const auto result = service.post("Bo", again);
        EXPECT_EQ(result->status, 409);
        EXPECT_NE(errorOf(result).find("already been entered"), std::string::npos);
    }
    // The refused attempts must not replace the holder either: the board still has one line, with
    // the first name.
    const QJsonArray lines = json(service.client().Get("/api/leaderboard?level=expert")).array();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].toObject().value("name").toString(), "Ada");
}

TEST_F(HttpTest, ABodyOverTheLimitIsRefusedUnreadAndTheConnectionClosed) {
    // Exactly at the limit is fine.
    std::string body = entryBody("Ada", CodeOf(42, Level::Beginner, TestToday));
    // The spaces go in right after the opening brace, where JSON allows white space, so the body
    // grows to the exact limit and stays valid. The body must start out shorter than MaxBodyBytes,
    // or the unsigned subtraction would wrap round.
    body.insert(1, MaxBodyBytes - body.size(), ' ');
    ASSERT_EQ(body.size(), MaxBodyBytes);
    EXPECT_EQ(service.postBody(body)->status, 201);

    // A client that announces a megabyte and sends a little: the answer comes at once.
    RawConnection connection(service.port());
    ASSERT_TRUE(connection.connected());
    connection.send(
        "POST /api/entries HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Content-Length: 1048576\r\n\r\n{\"name\": \"Ada\", ");
    bool closed = false;
    // Only the start of the announced 1048576 bytes has been sent, so the refusal has to rest on
    // the Content-Length header. If the server waited for the rest, the read would time out and
    // `closed` would stay false.
    const std::string answer = connection.readUntilClosed(closed);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 413")) << answer;
    EXPECT_TRUE(closed) << "the server must not wait for the rest";

    // One byte over, through an ordinary client.
    body.insert(1, " ");
    // The code in this body was accepted above, so 413 instead of 409 also shows that the size is
    // judged before the content.
    EXPECT_EQ(service.postBody(body)->status, 413);
}

// With "Expect: 100-continue" a client holds its body back until an interim "100 Continue"
// arrives. The final 413 must be the very first thing sent; an interim answer ahead of it would
// fail the check of how the answer starts.
TEST_F(HttpTest, AClientWaitingForTheGoAheadGetsTheRefusalInstead) {
    RawConnection connection(service.port());
    connection.send(
        "POST /api/entries HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Content-Length: 1048576\r\nExpect: 100-continue\r\n\r\n");
    bool closed = false;
    const std::string answer = connection.readUntilClosed(closed);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 413")) << answer;
    EXPECT_TRUE(closed);
}

TEST_F(HttpTest, BodiesWithoutALengthOrWithAGarbledOneAreRefused) {
    for (const auto& [headers, status] :
         {std::pair{"Transfer-Encoding: chunked\r\n", "411"},
          std::pair{"Content-Length: 12abc\r\n", "400"},
          std::pair{"Content-Length: 99999999999999999999999\r\n", "413"}}) {
        // Each case needs a new connection because the server closes it after the refusal. The
        // last length is too large for 64 bits: it must be judged as too big, not wrap to a small
        // number or pass for garbled.
        RawConnection connection(service.port());
        connection.send(std::string("POST /api/entries HTTP/1.1\r\nHost: 127.0.0.1\r\n") +
                        "Content-Type: application/json\r\n" + headers + "\r\n{}");
        bool closed = false;
        const std::string answer = connection.readUntilClosed(closed);
        EXPECT_TRUE(answer.starts_with(std::string("HTTP/1.1 ") + status)) << answer;
        EXPECT_TRUE(closed);
    }
}

TEST_F(HttpTest, OtherContentTypesAreRefused) {
    const std::string body = entryBody("Ada", CodeOf(42, Level::Beginner, TestToday));
    EXPECT_EQ(service.postBody(body, "text/plain")->status, 415);
    EXPECT_EQ(service.postBody("name=Ada&code=X", "application/x-www-form-urlencoded")->status,
              415);
    // A parameter after the media type is allowed. The 201 also shows that the text/plain attempt
    // above, with the same code, did not claim it.
    EXPECT_EQ(service.postBody(body, "application/json; charset=utf-8")->status, 201);
    // The form address refuses JSON just as the interface refuses forms. The code is already taken
    // by now, so 415 instead of 409 means the type is checked first.
    EXPECT_EQ(service.client().Post("/submit", body, "application/json")->status, 415);
}

// Starts its own service instead of using the fixture, since the limit has to be in the settings
// before the service is built.
TEST(HttpRateLimitTest, TheLimitCountsApiAndFormPostsOfOneAddressTogether) {
    ServerSettings settings = TestService::defaultSettings();
    settings.rateLimit = 3;
    TestService service(settings);
    httplib::Params form{{"name", "Ada"}, {"code", CodeOf(3, Level::Beginner, TestToday)}};

    // Three posts use up the limit of three, each with a different outcome: 201, 400 and 303. The
    // two kinds of address share one count, so the next post is over the limit through either.
    EXPECT_EQ(service.post("Ada", CodeOf(1, Level::Beginner, TestToday))->status, 201);
    EXPECT_EQ(service.post("Ada", "not a code")->status, 400) << "refused posts count too";
    EXPECT_EQ(service.client().Post("/submit", form)->status, 303);

    const auto api = service.post("Ada", CodeOf(4, Level::Beginner, TestToday));
    EXPECT_EQ(api->status, 429);
    EXPECT_EQ(api->get_header_value("Retry-After"), "60");
    // A code not used before, so that nothing but the limit can be the reason for the refusal.
    form.find("code")->second = CodeOf(5, Level::Beginner, TestToday);
    const auto page = service.client().Post("/submit", form);
    EXPECT_EQ(page->status, 429);
    EXPECT_NE(page->body.find("wait a minute"), std::string::npos);
    const auto replay = service.client().Post("/api/replays", "{}", "application/json");
    EXPECT_EQ(replay->status, 429) << "games sent to be played again count too";
    // The two lines are the entries of 1 and 3 seconds. This read comes after the limit is spent
    // and is still answered, so it is posts that are held back.
    EXPECT_EQ(json(service.client().Get("/api/leaderboard?level=beginner")).array().size(), 2);
}

TEST(HttpProxyTest, BehindATrustedProxyTheClientIsTheAddressItForwards) {
    ServerSettings settings = TestService::defaultSettings();
    // With one post allowed per address, the status shows which address the service charged: 201
    // for a new one, 429 for one already used.
    settings.rateLimit = 1;
    settings.trustedProxy = "127.0.0.1";
    {
        TestService service(settings);
        // Each call sends different seconds and so a different code; a repeated code would answer
        // 409 and hide what the limit did.
        const auto postFrom = [&](const std::string& forwarded, std::int32_t seconds) {
            httplib::Client client = service.client();
            client.set_default_headers({{"X-Forwarded-For", forwarded}});
            const std::string body = entryBody("Ada", CodeOf(seconds, Level::Beginner, TestToday));
            return client.Post("/api/entries", body, "application/json")->status;
        };
        // The proxy appends the peer it saw; what the client claimed before that is ignored.
        EXPECT_EQ(postFrom("192.0.2.7", 1), 201);
        EXPECT_EQ(postFrom("192.0.2.8", 2), 201);
        EXPECT_EQ(postFrom("192.0.2.8, 192.0.2.7", 3), 429);
        const auto found = service.store().find(CodeOf(2, Level::Beginner, TestToday));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->entry.address, "192.0.2.8");
    }

    // Without a trusted proxy the header means nothing.
    TestService direct(TestService::defaultSettings());
    httplib::Client client = direct.client();
    client.set_default_headers({{"X-Forwarded-For", "192.0.2.9"}});
    const std::string body = entryBody("Ada", CodeOf(1, Level::Beginner, TestToday));
    EXPECT_EQ(client.Post("/api/entries", body, "application/json")->status, 201);
    const auto stored = direct.store().find(CodeOf(1, Level::Beginner, TestToday));
    ASSERT_TRUE(stored);
    // The same kind of header was sent, but the address stored is that of the connection itself.
    EXPECT_EQ(stored->entry.address, "127.0.0.1");
}

// The two services share one database but no memory of each other's entries that a test could rely
// on, so the rule that a code is taken once has to hold in the database.
TEST(HttpInstancesTest, ACodePostedToTwoInstancesAtOnceIsTakenOnce) {
    const DatabaseUrl database = NewTestDatabase();
    TestService first(database, TestService::defaultSettings());
    TestService second(database, TestService::defaultSettings());
    // Which post wins varies from run to run, so the race is repeated with a new code each time,
    // for 100 to 111 seconds.
    constexpr int Codes = 12;
    for (int i = 0; i < Codes; ++i) {
        const std::string code = CodeOf(100 + i, Level::Intermediate, TestToday);
        std::atomic<bool> go{false};
        // Each thread writes only its own element, and the array is read after join(), so it needs
        // no lock.
        int statuses[2] = {0, 0};
        std::thread other([&] {
            // Starting a thread takes time in which the other post could finish. Spinning on the
            // flag until the thread is running and released brings the two posts close together.
            while (!go) {
                std::this_thread::yield();
            }
            statuses[1] = second.post("Bo", code)->status;
        });
        go = true;
        statuses[0] = first.post("Ada", code)->status;
        other.join();
        // Either instance may win, so the pair is compared by its smaller and larger status. Two
        // acceptances would fail the second check and two refusals the first.
        EXPECT_EQ(std::min(statuses[0], statuses[1]), 201) << code;
        EXPECT_EQ(std::max(statuses[0], statuses[1]), 409) << code;
    }
    EXPECT_EQ(json(second.client().Get("/api/leaderboard?level=intermediate")).array().size(),
              Codes);
}

TEST_F(HttpTest, LeaderboardOrdersByTimeThenSubmissionAndFiltersTheMonthByTheWinsDate) {
    service.post("late-thirty", CodeOf(30, Level::Beginner, {2026, 12, 2}));
    service.post("twenty", CodeOf(20, Level::Beginner, {2026, 12, 14}));
    service.post("november", CodeOf(25, Level::Beginner, {2026, 11, 30}));
    // Submitted after "late-thirty" but with an earlier win date. It must still come second of the
    // two, which shows that equal times are ordered by submission and not by date.
    service.post("later-thirty", CodeOf(30, Level::Beginner, {2026, 12, 1}));
    service.post("tomorrow", CodeOf(40, Level::Beginner, {2026, 12, 15}));
    // The same day and month as today but a year earlier: it leads the board of all time and must
    // be missing from the month's, so the year has to be compared as well.
    service.post("last-year", CodeOf(1, Level::Beginner, {2025, 12, 14}));
    service.post("expert", CodeOf(10, Level::Expert, {2026, 12, 14}));

    const auto names = [&](const std::string& query) {
        const auto result = service.client().Get(("/api/leaderboard?" + query).c_str());
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
        std::vector<std::string> list;
        int rank = 0;
        // array() returns its own value, which the loop keeps alive; the document it came from may
        // be destroyed at once.
        for (const QJsonValue line : json(result).array()) {
            // Ranks count within the list asked for: "twenty" is second of all time behind
            // "last-year" but first in the month.
            EXPECT_EQ(line.toObject().value("rank").toInt(), ++rank);
            list.push_back(line.toObject().value("name").toString().toStdString());
        }
        return list;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(
        names("level=beginner&period=all"),
        (Names{"last-year", "twenty", "november", "late-thirty", "later-thirty", "tomorrow"}));
    EXPECT_EQ(names("level=beginner"), names("level=beginner&period=all"));
    EXPECT_EQ(names("level=beginner&period=month"),
              (Names{"twenty", "late-thirty", "later-thirty", "tomorrow"}));
    EXPECT_EQ(names("level=expert&period=month"), (Names{"expert"}));
    EXPECT_EQ(names("level=intermediate&period=all"), Names{});

    const QJsonValue line =
        json(service.client().Get("/api/leaderboard?level=beginner")).array().at(1);
    // QJsonObject writes its keys in sorted order, so the text can be compared whole whatever
    // order the service used. A field added to the line would fail here too.
    EXPECT_EQ(QJsonDocument(line.toObject()).toJson(QJsonDocument::Compact).toStdString(),
              R"({"date":"2026-12-14","name":"twenty","rank":2,"seconds":20,"verified":false})");

    // The level is required and is matched with its case, so "Beginner" is refused, and so is a
    // period sent without a level.
    for (const char* bad :
         {"", "level=master", "level=Beginner", "level=expert&period=year", "period=all"}) {
        const auto result = service.client().Get((std::string("/api/leaderboard?") + bad).c_str());
        EXPECT_EQ(result->status, 400) << bad;
        EXPECT_FALSE(errorOf(result).empty());
    }
}

TEST_F(HttpTest, ABoardShowsAtMostAHundredLines) {
    // That is 101 entries, 0 to 100 seconds, all of them accepted. The slowest one falls off the
    // board, so the last line shows 99. The default settings must let one address post this often.
    for (int seconds = 0; seconds <= 100; ++seconds) {
        ASSERT_EQ(service.post("n", CodeOf(seconds, Level::Expert, TestToday))->status, 201);
    }
    const QJsonArray lines = json(service.client().Get("/api/leaderboard?level=expert")).array();
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines.last().toObject().value("seconds").toInt(), 99);
}

// The interface returns the name exactly as typed, and escaping happens where the page is built.
// Escaping at storage would break the first check, and leaving it out of the page the second.
TEST_F(HttpTest, MarkupInANameIsDataEverywhere) {
    const std::string name = R"(<b>x</b> & "q" 'a')";
    ASSERT_EQ(service.post(name, CodeOf(42, Level::Beginner, TestToday))->status, 201);

    const auto board = service.client().Get("/api/leaderboard?level=beginner");
    EXPECT_EQ(json(board).array().at(0).toObject().value("name").toString().toStdString(), name);

    const auto page = service.client().Get("/");
    ASSERT_EQ(page->status, 200);
    EXPECT_EQ(page->body.find("<b>x</b>"), std::string::npos);
    EXPECT_NE(page->body.find("&lt;b&gt;x&lt;/b&gt; &amp; &quot;q&quot; &apos;a&apos;"),
              std::string::npos);
}

TEST_F(HttpTest, TheFormRedirectsAfterAnEntryAndShowsRefusalsOnThePage) {
    const std::string code = CodeOf(61, Level::Intermediate, TestToday);
    const httplib::Params form{{"name", "<i>Ada</i>"}, {"code", code}};
    const auto posted = service.client().Post("/submit", form);
    // 303 makes the browser fetch the next page with GET, so reloading it does not send the form
    // again.
    ASSERT_EQ(posted->status, 303);
    EXPECT_EQ(posted->get_header_value("Location"), "/?entry=" + code);

    const auto shown = service.client().Get(("/?entry=" + code).c_str());
    ASSERT_EQ(shown->status, 200);
    EXPECT_NE(shown->body.find("Welcome to the hall of fame, &lt;i&gt;Ada&lt;/i&gt;: 61 seconds "
                               "at Intermediate on 2026-12-14, rank 1 of all time."),
              std::string::npos);
    EXPECT_NE(shown->body.find("<tr class=\"mine\">"), std::string::npos);

    const auto again = service.client().Post("/submit", form);
    EXPECT_EQ(again->status, 409);
    EXPECT_NE(again->body.find("This score code has already been entered."), std::string::npos);
    EXPECT_NE(again->body.find("value=\"&lt;i&gt;Ada&lt;/i&gt;\""), std::string::npos)
        << "the form keeps what was typed";

    // The code is already taken here, yet the answer is 400 about the name: the name is checked
    // before the code is looked up as a duplicate.
    const auto bad =
        service.client().Post("/submit", httplib::Params{{"name", ""}, {"code", code}});
    EXPECT_EQ(bad->status, 400);
    EXPECT_NE(bad->body.find("Please enter your name."), std::string::npos);
    EXPECT_EQ(bad->get_header_value("Content-Type"), "text/html; charset=utf-8");
}

TEST_F(HttpTest, TheFormRefusesHostileNamesOnThePage) {
    const std::string code = CodeOf(61, Level::Intermediate, TestToday);
    // The names are given as raw UTF-8 bytes. The last one encodes a surrogate, which valid UTF-8
    // never contains, and its literal is split because "da" would otherwise be read as more
    // hexadecimal digits of the escape. The same code serves every round, as a refused entry does
    // not claim it.
    for (const auto& [name, sentence] :
         {std::pair<std::string, std::string>{"\xE2\x80\x8B\xE2\x80\x8B",
                                              "at least one visible character"},
          {"Ada\xE2\x80\xAE", "change the direction of text"},
          {"A\xED\xA0\x80"
           "da",
           "could not be read"}}) {
        const auto refused =
            service.client().Post("/submit", httplib::Params{{"name", name}, {"code", code}});
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400);
        EXPECT_NE(refused->body.find(sentence), std::string::npos) << refused->body;
    }
    EXPECT_EQ(json(service.client().Get("/api/leaderboard?level=intermediate")).array().size(), 0);
}

// The page speaks the browser's language, refusals and welcomes included, while the JSON
// interface, which programs read, stays English.
TEST_F(HttpTest, ThePageIsInTheBrowsersLanguageAndTheInterfaceInEnglish) {
    const auto get = [this](const std::string& path, const char* languages) {
        return service.client().Get(path, httplib::Headers{{"Accept-Language", languages}});
    };
    const std::string code = CodeOf(61, Level::Intermediate, TestToday);
    ASSERT_EQ(service.post("Ada", code)->status, 201);

    const auto german = get("/?entry=" + code, "de-DE,de;q=0.9,en;q=0.5");
    ASSERT_EQ(german->status, 200);
    // Tells caches that the page depends on this request header; without it a cache could hand the
    // German page to a reader of another language.
    EXPECT_EQ(german->get_header_value("Vary"), "Accept-Language");
    EXPECT_EQ(german->get_header_value("Content-Language"), "de");
    const char* const welcome =
        "Willkommen in der Ruhmeshalle, Ada: 61 Sekunden auf der Stufe Fortgeschrittene am "
        "2026-12-14, Platz 1 aller Zeiten.";
    for (const char* part :
         {"<html lang=\"de\">", "<title>Veltrane-Ruhmeshalle</title>",
          "<label for=\"name\">Ihr Name</label>", "<button type=\"submit\">Eintragen</button>",
          "<caption>Fortgeschrittene</caption>", "Dezember 2026", welcome,
          "<em>Extras &gt; Minenfeld des Tages</em>"}) {
        EXPECT_NE(german->body.find(part), std::string::npos) << part;
    }
    // The English heading must be gone, not merely joined by a German one.
    EXPECT_EQ(german->body.find("Leaderboards"), std::string::npos);

    // A refusal on the page, in the language of the request that sent the form.
    const auto refused =
        service.client().Post("/submit", httplib::Headers{{"Accept-Language", "pl"}},
                              "name=&code=" + code, "application/x-www-form-urlencoded");
    ASSERT_EQ(refused->status, 400);
    EXPECT_NE(refused->body.find("<p id=\"outcome\" class=\"outcome failure\" role=\"alert\">"
                                 "Wpisz swoje imię.</p>"),
              std::string::npos)
        << refused->body;
    EXPECT_NE(refused->body.find("<html lang=\"pl\">"), std::string::npos);

    // Languages the page is not offered in, and an empty header, all end in English, and Vary is
    // sent for that fallback as well.
    for (const char* unknown : {"xx-YY", "zh-TW", "", "it, nl;q=0.5"}) {
        const auto english = get("/", unknown);
        EXPECT_NE(english->body.find("<html lang=\"en\">"), std::string::npos) << unknown;
        EXPECT_NE(english->body.find("<h2 id=\"boards-title\">Leaderboards</h2>"),
                  std::string::npos)
            << unknown;
        EXPECT_EQ(english->get_header_value("Vary"), "Accept-Language");
    }

    // Other programs read the interface's sentences: English whatever the browser asks.
    const auto api =
        service.client().Post("/api/entries", httplib::Headers{{"Accept-Language", "de"}},
                              R"({"name": "", "code": "x"})", "application/json");
    EXPECT_EQ(api->status, 400);
    // Both fields are bad, and the sentence is about the name, so that check comes first here too.
    EXPECT_EQ(errorOf(api), "Please enter your name.");
}

TEST_F(HttpTest, ThePageShowsAllThreeBoardsForBothPeriods) {
    // A single Expert win from the month before leaves the other boards empty, and their captions
    // must appear all the same.
    service.post("Ada", CodeOf(42, Level::Expert, {2026, 11, 2}));
    const auto page = service.client().Get("/");
    ASSERT_EQ(page->status, 200);
    for (const char* part : {"<caption>Beginner</caption>", "<caption>Intermediate</caption>",
                             "<caption>Expert</caption>", "December 2026", "<label for=\"name\">",
                             "<label for=\"code\">", "action=\"/submit\"", "name=\"viewport\""}) {
        EXPECT_NE(page->body.find(part), std::string::npos) << part;
    }
    // The policy sent with the page does not contain 'unsafe-inline', so a browser would ignore
    // inline styles; the look has to come from /style.css.
    EXPECT_EQ(page->body.find("<script"), std::string::npos);
    EXPECT_EQ(page->body.find("style="), std::string::npos);

    const auto month = service.client().Get("/?period=month");
    EXPECT_NE(month->body.find("id=\"period-month\" class=\"period\" checked"), std::string::npos);

    const auto sheet = service.client().Get("/style.css");
    EXPECT_EQ(sheet->status, 200);
    EXPECT_EQ(sheet->get_header_value("Content-Type"), "text/css; charset=utf-8");
    EXPECT_FALSE(sheet->body.empty());
}

TEST_F(HttpTest, EveryAnswerCarriesTheSecurityHeaders) {
    // The answers cover a page, JSON, an unknown address, the health check, a refused entry and a
    // body over the limit, because the headers must also be on answers that no ordinary page code
    // produced.
    std::vector<httplib::Result> answers;
    answers.push_back(service.client().Get("/"));
    answers.push_back(service.client().Get("/api/leaderboard?level=beginner"));
    answers.push_back(service.client().Get("/nowhere"));
    answers.push_back(service.client().Get("/healthz"));
    answers.push_back(service.post("Ada", "bad"));
    answers.push_back(service.postBody(std::string(MaxBodyBytes + 1, ' ')));
    for (const auto& answer : answers) {
        ASSERT_TRUE(answer);
        const std::string policy = answer->get_header_value("Content-Security-Policy");
        EXPECT_NE(policy.find("default-src 'none'"), std::string::npos) << answer->status;
        // An absent policy would pass this check on its own; the one before it makes sure that
        // there is a policy.
        EXPECT_EQ(policy.find("unsafe-inline"), std::string::npos);
        EXPECT_EQ(answer->get_header_value("X-Content-Type-Options"), "nosniff");
    }
}

TEST_F(HttpTest, HealthCheckAnswersOk) {
    const auto health = service.client().Get("/healthz");
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->body, "ok");
}

TEST(HttpTimeoutTest, AClientThatStopsSendingIsDisconnected) {
    ServerSettings settings = TestService::defaultSettings();
    // This has to stay well below the eight seconds RawConnection waits for data, or the client
    // would give up first and `closed` would be false.
    settings.readTimeout = std::chrono::seconds(1);  // 10 in service
    TestService service(settings);

    RawConnection connection(service.port());
    // The blank line that ends the headers is left out, so the server keeps waiting for more until
    // its read timeout.
    connection.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    bool closed = false;
    connection.readUntilClosed(closed);
    EXPECT_TRUE(closed);
}

TEST_F(HttpTest, SlowClientsDoNotHoldUpOthers) {
    // More slow clients than the service has workers, each trickling a header line.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 12; ++i) {
        // Held by pointer because a RawConnection can be neither copied nor moved when the vector
        // grows.
        slow.push_back(std::make_unique<RawConnection>(service.port()));
        ASSERT_TRUE(slow.back()->connected());
        slow.back()->send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    for (int round = 0; round < 4; ++round) {
        for (auto& connection : slow) {
            // A further header line in every round keeps each request alive but unfinished, so all
            // twelve connections are still open while the health check below has to be answered.
            connection->send("X-Slow-" + std::to_string(round) + ": y\r\n");
        }
        const auto health = service.client().Get("/healthz");
        ASSERT_TRUE(health) << "round " << round;
        EXPECT_EQ(health->status, 200);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
}

// Describes a request by the number of extra header lines and the length of each value; `what` is
// turned into the test's name.
struct HeaderFlood {
    const char* what;
    std::size_t lines;
    std::size_t lineLength;
};

void PrintTo(const HeaderFlood& flood, std::ostream* os) {
    *os << flood.what;
}

class HeaderFloodTest : public HttpTest, public ::testing::WithParamInterface<HeaderFlood> {};

// The refusal comes as soon as the bound is passed, without reading the rest.
TEST_P(HeaderFloodTest, IsRefusedWith431AndTheConnectionClosed) {
    RawConnection connection(service.port());
    ASSERT_TRUE(connection.connected());
    std::string request = "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (std::size_t i = 0; i < GetParam().lines; ++i) {
        request +=
            "X-" + std::to_string(i) + ": " + std::string(GetParam().lineLength, 'v') + "\r\n";
    }
    request += "\r\n";
    connection.send(request);
    bool closed = false;
    // The server may close with much of the request still unread, which resets the connection;
    // readUntilClosed() counts that as closed.
    const std::string answer = connection.readUntilClosed(closed);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 431")) << answer.substr(0, 200);
    EXPECT_TRUE(closed);
}

// Each of the first two rows passes one bound only. 101 one-letter headers come to about 900
// bytes, so their number must be what is refused, while the 40000 characters sit in a single
// header. The third row is excessive in both ways.
INSTANTIATE_TEST_SUITE_P(Every, HeaderFloodTest,
                         ::testing::Values(HeaderFlood{"many small headers", 101, 1},
                                           HeaderFlood{"one long header", 1, 40000},
                                           HeaderFlood{"a megabyte of headers", 16000, 64}),
                         [](const ::testing::TestParamInfo<HeaderFlood>& param) {
                             std::string name = param.param.what;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST_F(HttpTest, HeadersWithinTheBoundsAreServed) {
    RawConnection connection(service.port());
    // "Connection: close" makes the server end the connection after its answer; otherwise the read
    // would wait on a connection kept open for further requests.
    std::string request = "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    for (int i = 0; i < 90; ++i) {
        // 90 headers of 200 characters make nearly 19 kilobytes, large but within both the bound
        // on number and the one on size.
        request += "X-" + std::to_string(i) + ": " + std::string(200, 'v') + "\r\n";
    }
    connection.send(request + "\r\n");
    bool closed = false;
    EXPECT_TRUE(connection.readUntilClosed(closed).starts_with("HTTP/1.1 200"));
}

// Counts the answers in what a connection received, in order of their status lines.
std::vector<std::string> statusLines(const std::string& received) {
    std::vector<std::string> lines;
    for (std::size_t at = received.find("HTTP/1.1 "); at != std::string::npos;
         at = received.find("HTTP/1.1 ", at + 1)) {
        // Twelve characters are the nine of "HTTP/1.1 " and the three of the status. The search
        // looks at bodies too, so it suits only answers whose bodies do not contain that text.
        lines.push_back(received.substr(at, 12));
    }
    return lines;
}

TEST_F(HttpTest, RequestsSentInOnePacketAreAllAnsweredInOrder) {
    const std::string body = entryBody("Ada", CodeOf(42, Level::Beginner, TestToday));
    RawConnection connection(service.port());
    // The second request's length must match its body exactly, because the third request starts at
    // the very next byte. Only the last one asks for the connection to be closed, so that all four
    // are answered before the read ends.
    connection.send(
        "GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n"
        "POST /api/entries HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
        "Content-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body +
        "GET /api/leaderboard?level=beginner HTTP/1.1\r\nHost: x\r\n\r\n"
        "GET /nowhere HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    bool closed = false;
    const std::string received = connection.readUntilClosed(closed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(statusLines(received), (std::vector<std::string>{"HTTP/1.1 200", "HTTP/1.1 201",
                                                               "HTTP/1.1 200", "HTTP/1.1 404"}));
    EXPECT_NE(received.find("\"name\":\"Ada\""), std::string::npos)
        << "the read after the entry sees it";
}

}  // namespace
}  // namespace veltrane::halloffame

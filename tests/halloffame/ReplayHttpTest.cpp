// Games sent to be played again, over HTTP, against the database the test program was built
// for: forged and tampered records refused with their reasons, genuine wins stored, listed
// apart and given back, the boards of the day, and two instances on one database.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "TestService.h"
#include "WonGames.h"

namespace veltrane::halloffame {
namespace {

using test::BoardVariant;
using test::PlayLoss;
using test::PlayWin;
using test::SentBody;

// The result is dereferenced without a check, so the request must have been answered. A body that
// is not JSON gives a null document, whose object and array are empty.
QJsonDocument json(const httplib::Result& result) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(result->body));
}

// An answer without an "error" text gives an empty string, so a search for part of a sentence in
// it fails the test.
std::string errorOf(const httplib::Result& result) {
    return json(result).object().value("error").toString().toStdString();
}

std::string text(const QJsonObject& object) {
    return QJsonDocument(object).toJson().toStdString();
}

// Splits at single spaces. For "a b" the first pass finds the space at 1 and pushes "a"; the
// second finds none and pushes the rest, "b". The step then wraps start round to 0, which does no
// harm because the condition ends the loop. An empty text gives one empty token, and two spaces in
// a row give an empty one between them.
std::vector<std::string> tokens(const std::string& moves) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t space = 0; space != std::string::npos; start = space + 1) {
        space = moves.find(' ', start);
        out.push_back(moves.substr(start, space - start));
    }
    return out;
}

// Undoes tokens() for a record whose tokens are not empty, so a test can split the moves, change
// one and send the rest exactly as they were.
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        out += (out.empty() ? "" : " ") + part;
    }
    return out;
}

// The time is the number after '@': "o0,0@900" gives 900. A token without '@' is read from its
// start, and stoll throws if no number stands there.
std::int64_t timeOf(const std::string& token) {
    return std::stoll(token.substr(token.find('@') + 1));
}

// Keeps the token up to and including '@' and writes a new time behind it: "o0,0@900" with 50
// becomes "o0,0@50".
std::string withTime(const std::string& token, std::int64_t ms) {
    return token.substr(0, token.find('@') + 1) + std::to_string(ms);
}

// A body with one field changed.
QJsonObject with(QJsonObject body, const char* key, const QJsonValue& value) {
    // An existing key has its value replaced and a new one is added. The body came in by value, so
    // the caller's object, shared by many cases, keeps its fields.
    body.insert(QLatin1String(key), value);
    return body;
}

QJsonObject withMoves(const QJsonObject& body, const std::vector<std::string>& moves) {
    return with(body, "moves", QString::fromStdString(joined(moves)));
}

// With the limit at 1000, a record of 1001 short moves is enough to pass it, about 9 KB, which
// stays well under the 64 KiB a body may have. Otherwise the two size checks could not be told
// apart.
ServerSettings settingsWithFewMoves() {
    ServerSettings settings = TestService::defaultSettings();
    settings.recordLimits.maxMoves = 1000;
    return settings;
}

// The body is a function because a case needs the genuine record and its JSON, which exist only
// once the test has played the game. The type comes last so that its default holds for rows that
// leave it out.
struct Refused {
    const char* what;
    std::function<std::string(const GameRecord& won, const QJsonObject& body)> body;
    int status;
    const char* sentencePart;  // shows that the check meant fired
    const char* type = "application/json";
};

// Sends one genuine win over and over with a single thing wrong each time. Because the base is the
// same throughout, a refusal can be put down to that one change, provided the unchanged record is
// accepted, which the last line shows.
TEST(ReplayHttpTest, ForgedAndTamperedRecordsAreRefusedWithTheirReasons) {
    TestService service(settingsWithFewMoves());
    const GameRecord won = PlayWin(BoardVariant(0));
    const QJsonObject good = SentBody(won, "Ada");
    const std::vector<std::string> moves = tokens(won.moves);
    // The cases below index moves up to 5 and drop the last one, so a shorter game would read past
    // the end. ASSERT stops the test before that.
    ASSERT_GT(moves.size(), 10U);

    // The statuses sort the refusals: 400 for a body that cannot be read as a record, 413 for one
    // too large, 415 for the wrong content type, and 422 for a record that reads well but
    // contradicts itself, its level or the rules of play.
    const std::vector<Refused> cases{
        {"the code's time changed",
         [](const GameRecord& r, const QJsonObject& b) {
             // The code still decodes but disagrees with the time of the record, hence 422 and not
             // the 400 of a code that cannot be read.
             return text(
                 with(b, "code",
                      QString::fromStdString(MakeScoreCode(r.seconds + 2, 7, 7, 10, TestToday))));
         },
         422, "The code's time"},
        {"a move's time before the one before it",
         [&](const GameRecord&, const QJsonObject& b) {
             // One millisecond is the smallest step back: if move 4 is at 800, move 5 becomes 799.
             // The copy leaves the captured moves intact for the other cases.
             std::vector<std::string> changed = moves;
             changed[5] = withTime(changed[5], timeOf(changed[4]) - 1);
             return text(withMoves(b, changed));
         },
         422, "earlier than the time of the move before it"},
        {"the last move removed",
         [&](const GameRecord&, const QJsonObject& b) {
             // The braces build a vector from the iterator range, leaving out the winning move.
             // The moves that remain are all legal, so the fault appears only once they have been
             // played to the end.
             return text(withMoves(b, {moves.begin(), moves.end() - 1}));
         },
         422, "not won at its last move"},
        {"a move added after the win",
         [&](const GameRecord&, const QJsonObject& b) {
             // The extra move comes 300 ms after the last, in order and well clear of the 10 ms
             // spacing rule, so the finished game is the one thing wrong with it.
             std::vector<std::string> changed = moves;
             changed.push_back("o0,0@" + std::to_string(timeOf(moves.back()) + 300));
             return text(withMoves(b, changed));
         },
         422, "comes after the end of the game"},
        {"a mine moved under the first opening",
         [](const GameRecord& r, const QJsonObject& b) {
             // Two cells are written, not one, so that the mine moves instead of being added. A
             // board with a different number of mines could be refused for its count before any
             // move is played.
             std::string board = r.board;
             board[0] = '*';
             board[1] = '.';
             return text(with(b, "board", QString::fromStdString(board)));
         },
         422, "is on a mine"},
        {"another level's size",
         [](const GameRecord&, const QJsonObject& b) { return text(with(b, "level", "expert")); },
         422, "not the level's"},
        {"a code of another level",
         [](const GameRecord& r, const QJsonObject& b) {
             // The seconds are the record's own, so the code's time agrees and its size is left as
             // the contradiction.
             return text(
                 with(b, "code",
                      QString::fromStdString(MakeScoreCode(r.seconds, 15, 15, 40, TestToday))));
         },
         422, "The code's level"},
        {"a code dated three days before the start",
         [](const GameRecord& r, const QJsonObject& b) {
             // Time and size agree with the record here. The day is three off, beyond the one day
             // that the check leaves between the code and the start of the game.
             return text(with(b, "code",
                              QString::fromStdString(
                                  MakeScoreCode(r.seconds, 7, 7, 10, CalendarDate{2026, 12, 11}))));
         },
         422, "more than a day from the start"},
        {"two clicks 5 ms apart",
         [&](const GameRecord&, const QJsonObject& b) {
             // Move 3 lands 5 ms after move 2: still later, so the check of the order passes, but
             // inside the 10 ms that two clicks must be apart.
             std::vector<std::string> changed = moves;
             changed[3] = withTime(changed[3], timeOf(changed[2]) + 5);
             return text(withMoves(b, changed));
         },
         422, "are less than 10 ms apart"},
        {"more moves than the limit",
         [&](const GameRecord&, const QJsonObject& b) {
             // The resize keeps the game's own moves and fills up to 1001 with a short token, one
             // more than the limit set for this service.
             std::vector<std::string> changed = moves;
             changed.resize(1001, "n-1,-1@0");
             return text(withMoves(b, changed));
         },
         413, "more than 1000 moves"},
        {"a body over 64 KiB",
         [](const GameRecord&, const QJsonObject& b) {
             // 70000 characters exceed the 65536 bytes of 64 KiB on their own, while the number of
             // moves stays allowed. This separates the limit on the body from the one on moves,
             // which also answers 413.
             return text(with(b, "version", QString(70000, QLatin1Char('1'))));
         },
         413, "too large"},
        {"not JSON",
         [](const GameRecord&, const QJsonObject&) { return std::string("{\"name\":"); }, 400,
         "JSON object"},
        {"no moves",
         [](const GameRecord&, const QJsonObject& b) {
             QJsonObject changed = b;
             changed.remove("moves");
             return text(changed);
         },
         400, "moves is missing"},
        {"the width as text",
         [](const GameRecord&, const QJsonObject& b) { return text(with(b, "width", "8")); }, 400,
         "width is missing or not a whole number"},
        {"question marks as a number",
         [](const GameRecord&, const QJsonObject& b) { return text(with(b, "question_marks", 0)); },
         400, "question_marks"},
        {"a code that does not decode",
         [](const GameRecord&, const QJsonObject& b) { return text(with(b, "code", "ABCDEF")); },
         400, "13 or 14"},
        {"a name of spaces",
         [](const GameRecord&, const QJsonObject& b) { return text(with(b, "name", "   ")); }, 400,
         "enter your name"},
        {"an unreadable day",
         [](const GameRecord&, const QJsonObject& b) {
             // A day that cannot be read is a malformed body, 400. A readable day that may not be
             // entered is a 422, as the tests of the board of the day show.
             return text(with(b, "daily", "14/12/2026"));
         },
         400, "YYYY-MM-DD"},
        {"sent as a form", [](const GameRecord&, const QJsonObject& b) { return text(b); }, 415,
         "application/json", "application/x-www-form-urlencoded"},
    };
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.what);
        const auto result =
            service.client().Post("/api/replays", refused.body(won, good), refused.type);
        // errorOf dereferences the result, so a request without an answer has to end the test
        // here.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, refused.status) << result->body;
        EXPECT_NE(errorOf(result).find(refused.sentencePart), std::string::npos) << result->body;
    }

    // Must be read before the genuine record is posted below, which adds an entry of its own.
    const auto board = service.client().Get("/api/leaderboard?level=beginner");
    EXPECT_EQ(json(board).array().size(), 0) << "nothing stored";
    // A 201 also shows that no refused case left its board behind, since a board already known is
    // answered 409.
    EXPECT_EQ(service.postReplay(good)->status, 201) << "the record itself is genuine";
}

// The same game is sent to two services that differ in one limit, so the different answers can
// come from nothing but that limit.
TEST(ReplayHttpTest, ClicksFasterThanAPersonAreRefused) {
    TestService service;
    const auto result = service.postReplay(SentBody(PlayWin(BoardVariant(0), 30), "Ada"));
    EXPECT_EQ(result->status, 422);
    EXPECT_NE(errorOf(result).find("More than 20 clicks fall within one second"), std::string::npos)
        << result->body;

    // The limits are the service's to set.
    ServerSettings settings = TestService::defaultSettings();
    // Raised from the default of 20 named in the refusal above, far enough for this game's clicks
    // to pass.
    settings.recordLimits.maxClicksPerSecond = 40;
    TestService lenient(settings);
    EXPECT_EQ(lenient.postReplay(SentBody(PlayWin(BoardVariant(0), 30), "Ada"))->status, 201);
}

TEST(ReplayHttpTest, AGenuineWinIsListedVerifiedApartFromCodesAndCanBeDownloaded) {
    TestService service;
    const GameRecord noFlags = PlayWin(BoardVariant(1), 150);
    const GameRecord flagged = PlayWin(BoardVariant(2), 60, true);
    // Ranks follow the time, so Bo's game must be strictly shorter in whole seconds; with a tie,
    // the expected order would not follow from speed.
    ASSERT_LT(flagged.seconds, noFlags.seconds);

    // The markup in the name is deliberate: the JSON and the RawVF file must give it back as
    // typed, while the page must escape it.
    const auto ada = service.postReplay(SentBody(noFlags, "<b>Ada</b>"));
    ASSERT_EQ(ada->status, 201) << ada->body;
    EXPECT_EQ(json(ada).object().value("rank").toInt(), 1);
    const qint64 adaId = json(ada).object().value("id").toInteger();
    const auto bo = service.postReplay(SentBody(flagged, "Bo"));
    ASSERT_EQ(bo->status, 201) << bo->body;
    EXPECT_EQ(json(bo).object().value("rank").toInt(), 1) << "faster goes ahead";
    // One second beats both played games. In a single common list Cy would come first; being
    // listed third, with a rank of 1, shows that codes are ranked on their own below the verified
    // wins.
    ASSERT_EQ(service.post("Cy", CodeOf(1, ScoreLevel::Beginner, TestToday))->status, 201);

    // Verified first, each list ranked on its own; only played games can be NF.
    const QJsonArray lines = json(service.client().Get("/api/leaderboard?level=beginner")).array();
    ASSERT_EQ(lines.size(), 3);
    const QJsonObject first = lines[0].toObject();
    const QJsonObject second = lines[1].toObject();
    const QJsonObject third = lines[2].toObject();
    EXPECT_EQ(first.value("name").toString(), "Bo");
    // The default of true makes a missing or non-boolean "nf" fail the check; a default of false
    // would let it pass unnoticed. The check of "verified" for Cy works the same way.
    EXPECT_EQ(first.value("nf").toBool(true), false);
    EXPECT_EQ(second.value("name").toString(), "<b>Ada</b>");
    EXPECT_EQ(second.value("rank").toInt(), 2);
    EXPECT_EQ(second.value("verified").toBool(), true);
    EXPECT_EQ(second.value("id").toInteger(), adaId);
    EXPECT_EQ(second.value("bbbv").toInt(), noFlags.bbbv);
    EXPECT_EQ(second.value("seconds").toInt(), noFlags.seconds);
    EXPECT_EQ(second.value("nf").toBool(), true);
    EXPECT_GT(second.value("bbbv_per_second").toDouble(), 0);
    EXPECT_GT(second.value("ioe").toDouble(), 0);
    EXPECT_EQ(third.value("name").toString(), "Cy");
    EXPECT_EQ(third.value("rank").toInt(), 1);
    EXPECT_EQ(third.value("verified").toBool(true), false);
    EXPECT_FALSE(third.contains("bbbv"));

    // The filter drops Bo, who used flags, and Cy, whose code says nothing about flags. Ada is
    // then numbered within what is left, so her rank goes from 2 to 1.
    const QJsonArray nf =
        json(service.client().Get("/api/leaderboard?level=beginner&period=month&nf=1")).array();
    ASSERT_EQ(nf.size(), 1);
    EXPECT_EQ(nf[0].toObject().value("id").toInteger(), adaId);
    EXPECT_EQ(nf[0].toObject().value("rank").toInt(), 1);
    EXPECT_EQ(json(service.client().Get("/api/leaderboard?level=expert")).array().size(), 0);

    const auto record = service.client().Get(("/api/replays/" + std::to_string(adaId)).c_str());
    ASSERT_EQ(record->status, 200);
    const QJsonObject game = json(record).object();
    // Board and moves have to come back character for character, because the game can be replayed
    // only from exactly what was sent.
    EXPECT_EQ(game.value("board").toString().toStdString(), noFlags.board);
    EXPECT_EQ(game.value("moves").toString().toStdString(), noFlags.moves);
    EXPECT_EQ(game.value("started_utc").toString().toStdString(), noFlags.startedUtc);
    EXPECT_EQ(game.value("name").toString(), "<b>Ada</b>");
    EXPECT_EQ(game.value("level").toString(), "beginner");
    EXPECT_EQ(game.value("left_clicks").toInt(), noFlags.leftClicks);
    EXPECT_EQ(game.value("duration_ms").toInteger(), noFlags.durationMs);
    EXPECT_EQ(game.value("version").toString(), "1.4.0");

    const auto file =
        service.client().Get(("/replays/" + std::to_string(adaId) + ".rawvf").c_str());
    ASSERT_EQ(file->status, 200);
    EXPECT_NE(file->get_header_value("Content-Disposition")
                  .find("veltrane-" + std::to_string(adaId) + ".rawvf"),
              std::string::npos);
    const std::string& rawvf = file->body;
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // file begins with the version line.
    EXPECT_EQ(rawvf.rfind("RawVF_Version: Rev6.1\n", 0), 0U) << rawvf;
    for (const std::string& line :
         {std::string("Player: <b>Ada</b>\n"), std::string("Level: Beginner\n"),
          std::string("Mode: Classic\n"), std::string("Style: NF\n"), std::string("Status: won\n"),
          "BBBV: " + std::to_string(noFlags.bbbv) + "\n", std::string("Version: 1.4.0\n"),
          std::string("Board:\n0*0000*0\n")}) {
        EXPECT_NE(rawvf.find(line), std::string::npos) << line << rawvf;
    }
    // Counts the left-button releases in the event lines. Each left click of the record has to
    // appear as one release, so the two numbers must be equal.
    std::size_t leftReleases = 0;
    for (std::size_t at = rawvf.find(" lr "); at != std::string::npos;
         at = rawvf.find(" lr ", at + 1)) {
        ++leftReleases;
    }
    EXPECT_EQ(leftReleases, static_cast<std::size_t>(noFlags.leftClicks));

    // An id that is not stored, an id that is not a number and a wrong file ending are all
    // answered 404, for the JSON as well as for the file.
    for (const char* unknown :
         {"/api/replays/999999", "/replays/999999.rawvf", "/api/replays/x", "/replays/1.txt"}) {
        EXPECT_EQ(service.client().Get(unknown)->status, 404) << unknown;
    }

    const auto page = service.client().Get("/");
    ASSERT_EQ(page->status, 200);
    const std::string& html = page->body;
    const std::size_t verifiedAt = html.find("Verified wins");
    const std::size_t unverifiedAt = html.find("Unverified entries");
    ASSERT_NE(verifiedAt, std::string::npos);
    ASSERT_NE(unverifiedAt, std::string::npos);
    const std::size_t link = html.find("href=\"/replays/" + std::to_string(adaId) + ".rawvf\"");
    // A link that is not found has the position npos, the largest value there is, so it fails the
    // second comparison and needs no check of its own.
    EXPECT_TRUE(link > verifiedAt && link < unverifiedAt) << "the replay link among the verified";
    EXPECT_GT(html.find("<td class=\"name\">Cy</td>"), unverifiedAt);
    // The escaped form must be there and the raw one absent; either check alone would pass a page
    // that holds the name in both forms.
    EXPECT_NE(html.find("<td class=\"name\">&lt;b&gt;Ada&lt;/b&gt;</td>"), std::string::npos);
    EXPECT_EQ(html.find("<b>Ada</b>"), std::string::npos);
    EXPECT_NE(html.find("<tr class=\"nf\">"), std::string::npos);
    EXPECT_NE(html.find("<tr class=\"flagged\">"), std::string::npos);
    EXPECT_NE(
        service.client().Get("/?nf=1")->body.find("id=\"nf-only\" class=\"nf-filter\" checked"),
        std::string::npos);
}

// What counts as already ranked is the board, not the sender or the moves: the same record is
// refused, and so is a different game by another name on that board.
TEST(ReplayHttpTest, ABoardRanksOnceWhoeverSendsIt) {
    TestService service;
    const GameRecord won = PlayWin(BoardVariant(3));
    ASSERT_EQ(service.postReplay(SentBody(won, "Ada"))->status, 201);

    const auto again = service.postReplay(SentBody(won, "Ada"));
    EXPECT_EQ(again->status, 409);
    EXPECT_NE(errorOf(again).find("known board"), std::string::npos) << again->body;
    // Another game on the same board, played knowing it.
    EXPECT_EQ(service.postReplay(SentBody(PlayWin(BoardVariant(3), 100, true), "Bo"))->status, 409);
    EXPECT_EQ(json(service.client().Get("/api/leaderboard?level=beginner")).array().size(), 1);
}

TEST(ReplayHttpTest, GamesOfTheBoardOfTheDayAreCheckedAgainstItAndKeptApart) {
    const std::string today = BoardVariant(4);
    ServerSettings settings = TestService::defaultSettings();
    // The callback below writes to this while the service handles requests. It is declared before
    // the service so that it is destroyed after it.
    std::vector<std::string> asked;
    // Takes the place of the board made from the seed: one date and one level have a board, and
    // any other pair yields nothing.
    settings.dailyBoard = [&](std::string_view date, std::string_view level) {
        asked.push_back(std::string(date) + " " + std::string(level));
        return date == "2026-12-14" && level == "beginner" ? std::optional(today) : std::nullopt;
    };
    TestService service(settings);
    const auto daily = [](QJsonObject body, const char* date) {
        body.insert("daily", date);
        return body;
    };

    const auto ada = service.postReplay(daily(SentBody(PlayWin(today, 150), "Ada"), "2026-12-14"));
    ASSERT_EQ(ada->status, 201) << ada->body;
    EXPECT_EQ(json(ada).object().value("rank").toInt(), 1);
    // A single entry shows that the service asks once for a record sent, with the date in the form
    // the record gives it.
    EXPECT_EQ(asked, std::vector<std::string>{"2026-12-14 beginner"});
    const auto bo = service.postReplay(daily(SentBody(PlayWin(today, 100), "Bo"), "2026-12-14"));
    ASSERT_EQ(bo->status, 201) << bo->body;
    EXPECT_EQ(json(bo).object().value("rank").toInt(), 1) << "ranked among the day's games";

    // A different game from Ada's first, on a board Bo was also allowed to play. What is refused
    // is therefore her second attempt, not a known board.
    const auto second =
        service.postReplay(daily(SentBody(PlayWin(today, 120, true), "Ada"), "2026-12-14"));
    EXPECT_EQ(second->status, 409);
    EXPECT_EQ(errorOf(second), "Only your first game of the board of the day counts.");

    const auto otherBoard =
        service.postReplay(daily(SentBody(PlayWin(BoardVariant(5)), "Cy"), "2026-12-14"));
    EXPECT_EQ(otherBoard->status, 422);
    EXPECT_EQ(errorOf(otherBoard), "The board is not the board of the day of 2026-12-14.");
    // The moves are a genuine win, but the day is two ahead of the accepted one, and the sentence
    // names the day instead of the board.
    const auto future = service.postReplay(daily(SentBody(PlayWin(today), "Cy"), "2026-12-16"));
    EXPECT_EQ(future->status, 422);
    EXPECT_EQ(errorOf(future), "The board of the day of 2026-12-16 cannot be entered now.");

    // The page names the day's fastest, Bo, as its winner.
    const std::string page = service.client().Get("/")->body;
    EXPECT_NE(page.find("<tr><td>2026-12-14</td><td>Beginner</td><td>Bo</td><td>"),
              std::string::npos)
        << page;
    EXPECT_EQ(page.find("<td>Ada</td>"), std::string::npos) << "one winner a board";

    // The day's games never rank, and their board is known to the ranked boards.
    EXPECT_EQ(json(service.client().Get("/api/leaderboard?level=beginner")).array().size(), 0);
    // Sent without "daily", so it asks for a ranked place. The players of the day have already
    // seen this board, and it is refused like any known one.
    EXPECT_EQ(service.postReplay(SentBody(PlayWin(today, 90), "Di"))->status, 409);

    ServerSettings unseeded = TestService::defaultSettings();
    // With neither a seed nor a callback set here there is nothing to compare the record with. The
    // answer is 503, because the service is what falls short and not the record.
    unseeded.dailySeed.reset();
    TestService without(unseeded);  // no board of the day to check against
    EXPECT_EQ(without.postReplay(daily(SentBody(PlayWin(today), "Ada"), "2026-12-14"))->status,
              503);
}

// A board of the day lost for real takes the name's attempt of the day, with or without the
// code the game shows for it, and never wins the day; a loss forged or sent for a ranked
// board is refused.
TEST(ReplayHttpTest, ALostBoardOfTheDayIsTheNamesAttemptAndNeverWins) {
    const std::string today = BoardVariant(6);
    ServerSettings settings = TestService::defaultSettings();
    settings.dailyBoard = [&](std::string_view date, std::string_view level) {
        return date == "2026-12-14" && level == "beginner" ? std::optional(today) : std::nullopt;
    };
    TestService service(settings);
    const auto daily = [](QJsonObject body) {
        body.insert("daily", "2026-12-14");
        return body;
    };
    // Only a lost game of the day may come without a code; the last two forged cases below show
    // that wins are held to it.
    const auto withoutCode = [](QJsonObject body) {
        body.remove("code");
        return body;
    };

    const auto ada = service.postReplay(withoutCode(daily(SentBody(PlayLoss(today), "Ada"))));
    ASSERT_EQ(ada->status, 201) << ada->body;
    // Qt reports any JSON number as a double, whole ones included, so this asks whether the id is
    // a number at all.
    EXPECT_TRUE(json(ada).object().value("id").isDouble()) << ada->body;
    // A missing key would be undefined, not null. The answer therefore has to carry "rank"
    // explicitly as null for a loss.
    EXPECT_TRUE(json(ada).object().value("rank").isNull()) << ada->body;
    const auto bo = service.postReplay(daily(SentBody(PlayLoss(today, 5, 200), "Bo")));
    ASSERT_EQ(bo->status, 201) << "with the code the game makes for a loss: " << bo->body;
    EXPECT_TRUE(json(bo).object().value("rank").isNull()) << bo->body;

    const auto stored = service.client().Get(
        "/api/replays/" + std::to_string(json(ada).object().value("id").toInteger()));
    ASSERT_EQ(stored->status, 200);
    EXPECT_TRUE(json(stored).object().value("lost").toBool()) << stored->body;
    EXPECT_EQ(json(stored).object().value("daily").toString(), "2026-12-14");

    // The lost attempt was Ada's game of the day: neither a win nor another loss counts now.
    for (const QJsonObject& again : {daily(SentBody(PlayWin(today, 100), "Ada")),
                                     withoutCode(daily(SentBody(PlayLoss(today, 1), "Ada")))}) {
        const auto second = service.postReplay(again);
        EXPECT_EQ(second->status, 409) << second->body;
        EXPECT_EQ(errorOf(second), "Only your first game of the board of the day counts.");
    }

    // A win after two losses is the day's winner, first among the day's wins.
    const auto cy = service.postReplay(daily(SentBody(PlayWin(today, 300), "Cy")));
    ASSERT_EQ(cy->status, 201) << cy->body;
    EXPECT_EQ(json(cy).object().value("rank").toInt(), 1);
    const std::string page = service.client().Get("/")->body;
    EXPECT_NE(page.find("<td>Beginner</td><td>Cy</td>"), std::string::npos) << page;
    EXPECT_EQ(page.find("<td>Ada</td>"), std::string::npos) << page;
    EXPECT_EQ(page.find("<td>Bo</td>"), std::string::npos) << page;
    EXPECT_EQ(json(service.client().Get("/api/leaderboard?level=beginner")).array().size(), 0);

    // The loss the forged cases start from. Di has sent nothing so far, so the name's attempt is
    // still free, and posting this very body at the end must succeed.
    const GameRecord lost = PlayLoss(today);
    const QJsonObject genuine = withoutCode(daily(SentBody(lost, "Di")));
    const std::vector<std::string> moves = tokens(lost.moves);
    const std::string last = moves.back();
    struct Forged {
        const char* what;
        QJsonObject body;
        int status;
        const char* sentencePart;
    };
    const std::vector<Forged> forged = {
        {"a move after the loss",
         withMoves(genuine,
                   [&] {
                       // Reuses the game's first move, placed 100 ms after the loss, so that its
                       // time is in order and only its coming after the end is wrong.
                       std::vector<std::string> after = moves;
                       after.push_back(withTime(moves[0], timeOf(last) + 100));
                       return after;
                   }()),
         422, "comes after the end"},
        {"not the day's board", withoutCode(daily(SentBody(PlayLoss(BoardVariant(7)), "Di"))), 422,
         "is not the board of the day"},
        {"neither won nor lost", withMoves(genuine, {moves.begin(), moves.end() - 1}), 422,
         "not won at its last move"},
        {"times going back",
         withMoves(genuine,
                   [&] {
                       // Time 0 for the final move puts it before the one preceding it, while the
                       // cell that loses the game stays the same.
                       std::vector<std::string> back = moves;
                       back.back() = withTime(last, 0);
                       return back;
                   }()),
         422, "earlier than the time"},
        {"a loss for a ranked board", SentBody(PlayLoss(BoardVariant(7)), "Di"), 422,
         "lost at its last move"},
        {"a win of the day without a code", withoutCode(daily(SentBody(PlayWin(today), "Di"))), 400,
         "code is missing"},
        {"a ranked game without a code", withoutCode(SentBody(PlayWin(BoardVariant(1)), "Di")), 400,
         "code is missing"},
    };
    for (const Forged& f : forged) {
        SCOPED_TRACE(f.what);
        const auto answer = service.postReplay(f.body);
        EXPECT_EQ(answer->status, f.status) << answer->body;
        EXPECT_NE(errorOf(answer).find(f.sentencePart), std::string::npos) << answer->body;
    }
    // None of them took Di's attempt.
    EXPECT_EQ(service.postReplay(genuine)->status, 201);
}

// However many games wait to be played again, the page and the health probe are answered:
// at most half the workers play games, a few more games wait, and one beyond them is
// answered 503 at once.
TEST(ReplayHttpTest, GamesWaitingToBePlayedAgainLeaveThePageServed) {
    std::mutex mutex;
    std::condition_variable changed;
    int taken = 0;
    bool released = false;
    ServerSettings settings = TestService::defaultSettings();
    // The numbers expected below follow from this: half of 4 workers makes 2 games in play, and 2
    // more may wait. With another default they would be wrong, so the test stops here.
    ASSERT_EQ(settings.threads, 4U);  // two of them play games
    settings.maxReplaysWaiting = 2;
    // Holds each worker that takes up a game until the test lets go. The wait gives up the mutex,
    // which lets the second worker in to be counted. The wake-up goes to all because the test and
    // the held workers share one condition variable but wait for different things; waking a single
    // thread could pick the wrong one.
    settings.replayTaken = [&] {
        std::unique_lock lock(mutex);
        ++taken;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    };
    TestService service(settings);
    // Sets the flag under the mutex, so a worker cannot miss it between checking and going to
    // sleep. Running it a second time changes nothing, as happens when the Releaser follows the
    // explicit call.
    const auto release = [&] {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    };
    struct Releaser {
        std::function<void()> release;
        ~Releaser() { release(); }
    } releaseAtEnd{release};

    const auto send = [&](int variant) {
        // The async policy forces a thread of its own; a deferred task would not run until get()
        // and would never look ready below. Each variant is another board, so no 409 gets mixed
        // in, and -1 marks a request left without an answer.
        return std::async(std::launch::async, [&service, variant] {
            const auto answer = service.postReplay(
                SentBody(PlayWin(BoardVariant(variant)), "Player " + std::to_string(variant)));
            return answer ? answer->status : -1;
        });
    };
    std::vector<std::future<int>> sent;
    sent.push_back(send(0));
    sent.push_back(send(1));
    {
        std::unique_lock lock(mutex);
        // Both workers must be held before more games are sent. Only then is it certain that the
        // next ones have to wait and are not taken up at once.
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return taken == 2; }));
    }
    // More games, one at a time, until one finds no room to wait.
    int busy = -1;
    // A game that is accepted gets no answer until the release, so one answered within 300 ms has
    // been turned away. Indices 0 and 1 are in play, 2 and 3 time out while waiting, and 4 comes
    // back at once, which makes busy 4.
    for (int variant = 2; variant < 8 && busy < 0; ++variant) {
        sent.push_back(send(variant));
        if (sent.back().wait_for(std::chrono::milliseconds(300)) == std::future_status::ready) {
            busy = static_cast<int>(sent.size()) - 1;
        }
    }
    ASSERT_GE(busy, 0) << "no game was turned away";
    EXPECT_EQ(busy, 4) << "two games played, two waiting, the fifth turned away";
    // get() uses the future up, which is why the loop at the end passes over this index.
    EXPECT_EQ(sent[static_cast<std::size_t>(busy)].get(), 503);
    EXPECT_EQ(taken, 2) << "no more than half the workers play games";

    // Asked for while the workers are still held, before the release; afterwards an answer would
    // prove nothing.
    const auto page = service.client().Get("/");
    ASSERT_TRUE(page) << "the page is not answered while games are played";
    EXPECT_EQ(page->status, 200);
    const auto health = service.client().Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->body, "ok");

    // Has to come before the futures are read, since the remaining games are answered only once
    // their workers go on.
    release();
    int stored = 0;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (static_cast<int>(i) != busy) {
            EXPECT_EQ(sent[i].get(), 201) << i;
            ++stored;
        }
    }
    // The board must hold exactly the games answered 201: with the fifth turned away, indices 0 to
    // 3 make 4.
    EXPECT_EQ(json(service.client().Get("/api/leaderboard?level=beginner")).array().size(), stored);
}

// Two instances on one database, sent the same record at the same moment: the database's
// unique index lets exactly one of them store it.
TEST(ReplayHttpTest, TwoInstancesRacingTheSameRecordStoreItOnce) {
    // Made once and handed to both. With PostgreSQL a second call would drop the tables of the
    // same database.
    const DatabaseUrl database = NewTestDatabase();
    TestService one(TestService::defaultSettings(), database);
    TestService two(TestService::defaultSettings(), database);
    for (int variant = 0; variant < 8; ++variant) {
        SCOPED_TRACE(variant);
        const QJsonObject body = SentBody(PlayWin(BoardVariant(variant)), "Ada");
        std::promise<void> go;
        // Both threads block on this shared future, so that set_value starts them together and the
        // two requests overlap as closely as possible. Sent one after the other, the second would
        // simply find the board stored.
        std::shared_future<void> start = go.get_future().share();
        auto first = std::async(std::launch::async, [&] {
            start.wait();
            return one.postReplay(body)->status;
        });
        auto second = std::async(std::launch::async, [&] {
            start.wait();
            return two.postReplay(body)->status;
        });
        go.set_value();
        // Which instance wins is left to chance, so the two statuses are sorted before they are
        // compared.
        std::vector<int> statuses{first.get(), second.get()};
        std::sort(statuses.begin(), statuses.end());
        EXPECT_EQ(statuses, (std::vector<int>{201, 409}));
    }
    // Eight boards, each sent twice and stored once. It is read through one instance but counts
    // what both have written.
    EXPECT_EQ(json(one.client().Get("/api/leaderboard?level=beginner")).array().size(), 8);
}

}  // namespace
}  // namespace veltrane::halloffame

// The boards of the day: the seed file, the deal, and GET /api/daily over HTTP.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <set>

#include "TestService.h"
#include "WonGames.h"
#include "engine/rules/Board.h"
#include "engine/solver/NoGuessGenerator.h"
#include "halloffame/DailyBoard.h"

namespace veltrane::halloffame {
namespace {

// Stream buffer iterators skip no whitespace, so the text is compared byte for byte. A file that
// can't be opened gives an empty string.
std::string fileText(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The first call finds no file and makes one; the second must read it back. A seed that changed
// between starts would change the day's boards while people are playing them.
TEST(DailySeedTest, IsMadeOnceReadableByTheOwnerOnlyAndReusedAfterwards) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("hall.db.daily-seed").toStdString();
    std::string error;
    const auto made = LoadOrCreateDailySeed(path, error);
    ASSERT_TRUE(made) << error;
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: read and write
    // for the owner, nothing for group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    const auto again = LoadOrCreateDailySeed(path, error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->bytes, made->bytes) << "the next start reads the same seed";
    EXPECT_EQ(DailyBoardText(*again, "2026-12-15", "expert"),
              DailyBoardText(*made, "2026-12-15", "expert"));

    // A separate folder, so that no existing seed is found and a new one has to be drawn.
    QTemporaryDir otherFolder;
    const auto other = LoadOrCreateDailySeed(otherFolder.filePath("seed").toStdString(), error);
    ASSERT_TRUE(other);
    EXPECT_NE(other->bytes, made->bytes) << "every service draws a seed of its own";
}

// Overwriting a file that merely has the wrong content could destroy something the user needs, so
// loading has to fail and leave it alone. The message names the path to help the operator but
// leaves out the content, which may be secret.
TEST(DailySeedTest, AFileThatIsNotASeedIsRefusedUntouchedAndNotQuoted) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("seed").toStdString();
    const std::string secretish = "0123456789abcdef-not-a-seed";
    std::ofstream(path) << secretish;
    std::string error;
    EXPECT_FALSE(LoadOrCreateDailySeed(path, error));
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_EQ(error.find(secretish), std::string::npos) << error;
    EXPECT_EQ(fileText(path), secretish);

    // The parent folders don't exist, so the file can be neither read nor created; this too must
    // end in an error text, not in a seed held in memory alone.
    std::string unreadable;
    EXPECT_FALSE(
        LoadOrCreateDailySeed(folder.filePath("no/such/folder/seed").toStdString(), unreadable));
    EXPECT_FALSE(unreadable.empty());
}

TEST(DailyBoardDealTest, EveryLevelIsANoGuessBoardOfItsSizeOpenAtTheCentre) {
    for (const auto& [level, width, height, mines] :
         {std::tuple{"beginner", 8, 8, 10}, std::tuple{"intermediate", 16, 16, 40},
          std::tuple{"expert", 30, 16, 99}}) {
        const auto board = DealDailyBoard(TestSeed(), "2026-12-14", level);
        ASSERT_TRUE(board) << level;
        EXPECT_EQ(board->date, "2026-12-14");
        EXPECT_EQ(std::tuple(board->width, board->height, board->mines),
                  std::tuple(width, height, mines));
        // Integer halves of the size: 15,8 for 30 by 16 and 4,4 for 8 by 8.
        EXPECT_EQ(std::pair(board->firstX, board->firstY), std::pair(width / 2, height / 2));

        MineLayout layout = MineLayout::empty(width, height);
        // Rows are joined by one separator, with none after the last: 9 * 8 - 1 = 71 characters
        // for a beginner board, 31 * 16 - 1 = 495 for an expert one. The assertion guards the
        // indexing below.
        ASSERT_EQ(board->board.size(), static_cast<std::size_t>((width + 1) * height - 1));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Each row takes width + 1 characters with its separator, so block (2, 1) of a
                // beginner board is at 1 * 9 + 2 = 11.
                layout.setMine(x, y,
                               board->board[static_cast<std::size_t>(y * (width + 1) + x)] == '*');
            }
        }
        EXPECT_EQ(layout.mineCount(), mines) << level;
        // Writing the layout back catches what the loop above can't see, such as a wrong separator
        // or an unexpected character read as an empty block.
        EXPECT_EQ(BoardText(layout), board->board);
        // The first block and its eight neighbours hold no mine, so the first click opens an area
        // and not just a number. The centre is at least four blocks from an edge, so these
        // coordinates stay on the board.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                EXPECT_FALSE(layout.isMine(board->firstX + dx, board->firstY + dy)) << level;
            }
        }
        EXPECT_TRUE(SolvesWithoutGuessing(layout, board->firstX, board->firstY)) << level;
    }
}

TEST(DailyBoardDealTest, DependsOnSeedDateAndLevelOnly) {
    const DailySeed seed = TestSeed();
    DailySeed otherSeed = seed;
    // A single flipped bit in one byte must be enough to give another board.
    otherSeed.bytes[31] ^= 1;
    const auto board = DailyBoardText(seed, "2026-12-14", "intermediate");
    ASSERT_TRUE(board);
    EXPECT_EQ(DailyBoardText(seed, "20261214", "intermediate"), board) << "either date form";
    std::set<std::string> boards{*board};
    // One input differs from the first call in each case: the day, the year, the seed. The set
    // refuses a duplicate, so the boards are compared with each other as well as with the first.
    for (const auto& other : {DailyBoardText(seed, "2026-12-15", "intermediate"),
                              DailyBoardText(seed, "2025-12-14", "intermediate"),
                              DailyBoardText(otherSeed, "2026-12-14", "intermediate")}) {
        ASSERT_TRUE(other);
        EXPECT_TRUE(boards.insert(*other).second) << *other;
    }
    // A day missing from the calendar, a short month, a short year, slashes, nothing, and seven
    // digits. A loose parser could take one of these for some other day.
    for (const char* date : {"2026-02-30", "2026-1-14", "26-12-14", "2026/12/14", "", "2026121"}) {
        EXPECT_FALSE(DailyBoardText(seed, date, "beginner")) << date;
    }
    for (const char* level : {"Beginner", "custom", ""}) {
        EXPECT_FALSE(DailyBoardText(seed, "2026-12-14", level)) << level;
    }
}

// A refusal becomes an object holding just its status, or -1 when no answer came, so tests can
// compare success and failure in the same way. The query carries its own question mark.
QJsonObject dailyOf(TestService& service, const std::string& query) {
    const auto answer = service.client().Get(("/api/daily" + query).c_str());
    if (!answer || answer->status != 200) {
        return {{"status", answer ? answer->status : -1}};
    }
    return QJsonDocument::fromJson(QByteArray::fromStdString(answer->body)).object();
}

TEST(DailyHttpTest, ServesTodaysBoardAloneTheSameForEveryClientAndANewOneTheNextDay) {
    // The clock function is copied along with the settings, so the day sits behind a shared
    // pointer that the copies have in common. It is atomic because the server may read it on
    // another thread while the test changes it.
    auto today = std::make_shared<std::atomic<int>>(14);
    ServerSettings settings = TestService::defaultSettings();
    settings.todayUtc = [today] { return CalendarDate{2026, 12, today->load()}; };
    TestService service(settings);

    const QJsonObject first = dailyOf(service, "?level=expert");
    // The whole object is compared, so an added or missing field fails as well.
    EXPECT_EQ(
        first,
        (QJsonObject{
            {"date", "2026-12-14"},
            {"level", "expert"},
            {"width", 30},
            {"height", 16},
            {"mines", 99},
            {"board", QString::fromStdString(*DailyBoardText(TestSeed(), "2026-12-14", "expert"))},
            {"first", "15,8"},
        }));
    TestService otherInstance(settings);  // a second instance with the same seed
    // Instances sharing a seed must deal alike, or players would get different boards depending on
    // which one answered.
    EXPECT_EQ(dailyOf(otherInstance, "?level=expert"), first);
    // Asking for another day gets today's board all the same.
    EXPECT_EQ(dailyOf(service, "?level=expert&date=2026-12-15"), first);
    // With the level given twice, the first one counts.
    EXPECT_EQ(dailyOf(service, "?date=2026-12-15&level=expert&level=beginner"), first);

    // The day changes under a running service, which must not keep serving a board it dealt
    // earlier.
    today->store(15);
    const QJsonObject next = dailyOf(service, "?level=expert");
    EXPECT_EQ(next.value("date").toString(), "2026-12-15");
    EXPECT_NE(next.value("board"), first.value("board"));
    EXPECT_EQ(next.value("board").toString().toStdString(),
              *DailyBoardText(TestSeed(), "2026-12-15", "expert"));
}

// A game won on the board the service dealt for the day is taken as that day's game; the
// same game said to be of the next day is not.
TEST(DailyHttpTest, AWinOnTheDealtBoardIsTakenAsTheDaysGame) {
    ServerSettings settings = TestService::defaultSettings();
    settings.todayUtc = [] { return CalendarDate{2026, 12, 14}; };
    TestService service(settings);
    const std::string board =
        dailyOf(service, "?level=beginner").value("board").toString().toStdString();
    // The win is played on the text the service handed out, so dealing, playing and checking are
    // tested as one chain.
    QJsonObject sent = test::SentBody(test::PlayWin(board), "Ada");
    sent.insert("daily", "2026-12-13");
    const auto wrongDay = service.postReplay(sent);
    EXPECT_EQ(wrongDay->status, 422) << wrongDay->body;
    // insert replaces the value under an existing key, so the same game goes out again with just
    // the day changed. The earlier refusal must not have recorded it as already sent.
    sent.insert("daily", "2026-12-14");
    const auto taken = service.postReplay(sent);
    EXPECT_EQ(taken->status, 201) << taken->body;
}

TEST(DailyHttpTest, AnUnknownLevelIsRefusedAndNoSeedMeansNoBoard) {
    TestService service;
    for (const char* query : {"", "?level=", "?level=custom", "?level=Expert"}) {
        // Levels match exactly, so a capital letter is refused like a missing or unknown level.
        EXPECT_EQ(dailyOf(service, query), (QJsonObject{{"status", 400}})) << query;
    }
    ServerSettings settings = TestService::defaultSettings();
    // Without a seed a known level answers 503: the request is right, but the service can't deal.
    settings.dailySeed.reset();
    TestService unseeded(settings);
    EXPECT_EQ(dailyOf(unseeded, "?level=beginner"), (QJsonObject{{"status", 503}}));
}

TEST(DailyHttpTest, ThePageLinksTodaysBoardsWhenThereAreAny) {
    TestService service;
    const auto page = service.client().Get("/");
    ASSERT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("Today, 2026-12-14 (UTC)"), std::string::npos);
    for (const char* level : {"beginner", "intermediate", "expert"}) {
        EXPECT_NE(page->body.find(std::string("href=\"/api/daily?level=") + level + "\""),
                  std::string::npos)
            << level;
    }
    ServerSettings settings = TestService::defaultSettings();
    settings.dailySeed.reset();
    TestService unseeded(settings);
    // With no seed the page must leave the links out, since they would lead to a 503.
    EXPECT_EQ(unseeded.client().Get("/")->body.find("/api/daily"), std::string::npos);
}

}  // namespace
}  // namespace veltrane::halloffame

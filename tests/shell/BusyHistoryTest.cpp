/*
 * Plays short games in a real main window while a second database connection keeps the history
 * locked for writing. The stored games are counted through a separate reader before, during and
 * after the lock, and the Statistics window's label is read for the number waiting. The steps
 * build on each other: the last count includes the games held back earlier.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "StoreFixture.h"
#include "WindowPart.h"
#include "engine/rules/Board.h"
#include "history/GameHistory.h"
#include "history/HistoryLocation.h"
#include "shell/MainWindow.h"

namespace veltrane {
namespace {

using test::PartOf;

// (3, 1) is a number that opens alone on this board, so one click makes a game.
const char* const BeginnerBoard =
    "********/**....../......../......../......../......../......../........";

// Opens the history anew for each count, so it sees what has reached the file and not what the
// window still holds.
std::size_t storedGameCount() {
    GameHistory history(HistoryFilePath(), GameHistory::Access::ReadExisting);
    return history.games().size();
}

// Another program holds the history's write lock through two games: neither is lost,
// Statistics says they wait, and both are written with the next game once the lock is gone.
TEST(BusyHistoryTest, GamesEndedWhileTheHistoryIsBusyWaitAndAreWrittenLater) {
    // Games left by an earlier run would upset the counts, so the files go before the window is
    // made.
    for (const char* suffix : {"", "-wal", "-shm", ".pending"}) {
        QFile::remove(HistoryFilePath() + QLatin1String(suffix));
    }
    test::FreshStore fresh;
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The click opens one block, and starting a new game then ends this one as abandoned, which is
    // enough for a record.
    const auto playOneGame = [&] {
        window.playBoardAgain(*ParseBoardText(BeginnerBoard));
        const PixelRect r = window.layoutValues().BlockRect(3, 1);
        QTest::mouseClick(window.fieldView(), Qt::LeftButton, {},
                          {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        test::ItemOf(window, "NewGame")->trigger();
    };
    playOneGame();
    ASSERT_EQ(storedGameCount(), 1U);

    const QString name = QStringLiteral("busy-test-locker");
    {
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        locker.setDatabaseName(HistoryFilePath());
        ASSERT_TRUE(locker.open());
        QSqlQuery lock(locker);
        // BEGIN IMMEDIATE takes the write lock at once, without writing anything. Reading still
        // works, so the count below can be taken under the lock.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        playOneGame();
        playOneGame();
        EXPECT_EQ(storedGameCount(), 1U);
        test::ItemOf(window, "Statistics")->trigger();  // F4
        const auto* waiting = PartOf<QLabel>(*window.statisticsWindow(), "HistoryProblemLabel");
        EXPECT_TRUE(waiting->isVisible());
        EXPECT_EQ(waiting->text(),
                  QStringLiteral("The history is busy; 2 games are waiting to be written."));
        lock.exec(QStringLiteral("ROLLBACK"));
        locker.close();
    }
    // The connection and its query must be destroyed before the name is removed, hence the block
    // above.
    QSqlDatabase::removeDatabase(name);

    playOneGame();
    // One game before the lock, two held back and this one make 4.
    EXPECT_EQ(storedGameCount(), 4U);
    EXPECT_FALSE(PartOf<QLabel>(*window.statisticsWindow(), "HistoryProblemLabel")->isVisible());
    EXPECT_FALSE(QFile::exists(HistoryFilePath() + QStringLiteral(".pending")));
    window.statisticsWindow()->close();
}

}  // namespace
}  // namespace veltrane

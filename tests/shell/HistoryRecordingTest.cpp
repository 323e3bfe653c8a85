/*
 * Plays games in a real MainWindow through simulated clicks, keys and menu actions, then checks
 * what reached the history file. The tests drive a Played window and compare the file's rows, read
 * back through a separate GameHistory, with the expected text. The file on disk is shared, so the
 * fixture deletes it before each test. The endings covered are a win, New Game, a level change and
 * the window going away; a game in which nothing was opened must leave no row.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ModalHelper.h"
#include "StoreFixture.h"
#include "WindowPart.h"
#include "engine/rules/Board.h"
#include "history/GameHistory.h"
#include "history/HistoryLocation.h"
#include "input/GestureText.h"
#include "shell/MainWindow.h"

namespace veltrane {
namespace {

// A Beginner board with its ten mines in the top corner: (3, 1) is a number that opens
// alone, and (7, 7) opens every other safe block at once.
const char* const BeginnerBoard =
    "********/**....../......../......../......../......../......../........";

// The suffixes name the side files SQLite keeps next to a database in write-ahead mode, which must
// go along with it. Removing a file that is not there just returns false, which is ignored.
void removeHistory() {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        QFile::remove(HistoryFilePath() + QLatin1String(suffix));
    }
}

// The games in the history file, one "result|mode|level|width|left|right|marks|player|board"
// each in the order they were played, read through a history of our own that creates
// nothing, as a later run would.
QStringList storedGames() {
    GameHistory history(HistoryFilePath(), GameHistory::Access::ReadExisting);
    std::vector<HistoryGame> games = history.games();
    // Sorting by id gives the order of play, so a test can address a game by position whatever
    // order games() returns.
    std::sort(games.begin(), games.end(),
              [](const HistoryGame& a, const HistoryGame& b) { return a.id < b.id; });
    QStringList rows;
    for (const HistoryGame& game : games) {
        const GameRecord& r = game.record;
        // data() hands over a bare pointer, so fromUtf8 reads up to a terminating zero and the
        // names must end in one. An empty player leaves two bars side by side before the board.
        rows << QStringList{QString::fromUtf8(GameResultName(r.result).data()),
                            QString::fromUtf8(GameModeName(r.mode).data()),
                            QString::fromStdString(r.level),
                            QString::number(r.width),
                            QString::number(r.leftClicks),
                            QString::number(r.rightClicks),
                            QString::number(r.questionMarks ? 1 : 0),
                            QString::fromStdString(r.player),
                            QString::fromStdString(r.board)}
                    .join(u'|');
    }
    return rows;
}

using test::PartOf;

const QString Beginner = QString::fromLatin1(BeginnerBoard);

class HistoryRecordingTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so `fresh` is already in place when the history
    // path is asked for.
    HistoryRecordingTest() { removeHistory(); }

    // A shown window playing BeginnerBoard.
    struct Played {
        Played() {
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            window.startGame(NewGame::onBoard(*ParseBoardText(BeginnerBoard), GameMode::Classic));
        }
        // Columns and rows count from 0. The block's rectangle is asked for at each click, so the
        // position follows the current layout.
        void click(Qt::MouseButton button, std::int32_t x, std::int32_t y) {
            const PixelRect r = window.layoutValues().BlockRect(x, y);
            QTest::mouseClick(window.fieldView(), button, {},
                              {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        }
        MainWindow window;
    };

    test::FreshStore fresh;
};

TEST_F(HistoryRecordingTest, NewGameAndALevelChangeEndTheGameInPlayAsAbandoned) {
    Played play;
    play.click(Qt::RightButton, 0, 7);
    play.click(Qt::LeftButton, 3, 1);
    test::ItemOf(play.window, "NewGame")->trigger();
    EXPECT_EQ(storedGames(), QStringList{"abandoned|classic|beginner|8|1|1|1||" + Beginner});

    // The game that New Game began had no moves, so replacing it adds no row and the next one
    // stored is the second.
    play.window.startGame(NewGame::onBoard(*ParseBoardText(BeginnerBoard), GameMode::Classic));
    play.click(Qt::LeftButton, 3, 1);
    test::ItemOf(play.window, "Expert")->trigger();
    EXPECT_EQ(storedGames().size(), 2);
    EXPECT_EQ(storedGames().value(1), "abandoned|classic|beginner|8|1|0|1||" + Beginner)
        << "the game as it was played, not the level chosen next";
}

TEST_F(HistoryRecordingTest, ClosingTheProgramEndsTheGameInPlayAsAbandoned) {
    {
        Played play;
        test::ItemOf(play.window, "Marks")->trigger();  // question marks off
        play.click(Qt::LeftButton, 3, 1);
        play.window.close();
    }
    // The window is gone by now, so the row must already be on disk. The last number is 0 because
    // marks were switched off before the first click.
    EXPECT_EQ(storedGames(), QStringList{"abandoned|classic|beginner|8|1|0|0||" + Beginner});
}

TEST_F(HistoryRecordingTest, AGameWithNothingOpenedLeavesNoRecord) {
    {
        Played play;
        play.click(Qt::RightButton, 3, 1);
        play.click(Qt::LeftButton, 3, 1);  // on the flag
        test::ItemOf(play.window, "NewGame")->trigger();
        // This second game ends with the window's destruction, holding a flag but no open block,
        // so that way of ending is covered too.
        play.click(Qt::RightButton, 2, 2);
    }
    EXPECT_TRUE(storedGames().isEmpty());
}

TEST_F(HistoryRecordingTest, AWinIsWrittenWithTheNameTypedForIt) {
    Played play;
    QStringList whileTheNameIsAskedFor;
    test::whenModalShows([&](QWidget*) {
        // The win is in the history before any dialog shows: a kill now must not lose it.
        whileTheNameIsAskedFor = storedGames();
        PartOf<QLineEdit>(*play.window.inputNameDialog(), "NameBox")
            ->setText(QStringLiteral("Ann"));
        PartOf<QPushButton>(*play.window.inputNameDialog(), "OkButton")->click();
        // Another modal follows the name dialog; this arms a new watch from within the first to
        // accept it. The cast relies on that widget being a QDialog.
        test::whenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    });
    // The corner has no mine around it, so this one click clears all 54 safe blocks (64 less 10
    // mines) and wins, hence the single left click in the row.
    play.click(Qt::LeftButton, 7, 7);
    EXPECT_EQ(whileTheNameIsAskedFor, QStringList{"won|classic|beginner|8|1|0|1||" + Beginner});
    // Still one row: the name is filled in on the win already stored, not added as a second game.
    EXPECT_EQ(storedGames(), QStringList{"won|classic|beginner|8|1|0|1|Ann|" + Beginner});
    EXPECT_TRUE(play.window.history().problem().isEmpty());

    // The name belongs to that win only.
    play.window.startGame(NewGame::onBoard(*ParseBoardText(BeginnerBoard), GameMode::Classic));
    play.click(Qt::LeftButton, 3, 1);
    test::ItemOf(play.window, "NewGame")->trigger();
    EXPECT_EQ(storedGames().value(1), "abandoned|classic|beginner|8|1|0|1||" + Beginner);
}

// What the window adds to the record beyond the game's own moves: the mode of a board played
// again, the gestures of mouse and keyboard, and the Statistics window that shows the game.
TEST_F(HistoryRecordingTest, ABoardPlayedAgainIsRecordedAsReplayedWithItsGesturesAndShownAtF4) {
    Played play;
    play.window.playBoardAgain(*ParseBoardText(BeginnerBoard));
    ASSERT_EQ(play.window.currentGameMode(), GameMode::Replayed);
    play.click(Qt::LeftButton, 3, 1);
    QTest::keyClick(play.window.fieldView()->fieldArea(),
                    Qt::Key_Right);                                    // shows the cursor at (4, 4)
    QTest::keyClick(play.window.fieldView()->fieldArea(), Qt::Key_F);  // flags it
    test::ItemOf(play.window, "NewGame")->trigger();
    // The 1 for right clicks comes from the F key alone. The Classic game that Played began had no
    // moves and left no row.
    EXPECT_EQ(storedGames(), QStringList{"abandoned|replayed|beginner|8|1|1|1||" + Beginner});

    GameHistory history(HistoryFilePath(), GameHistory::Access::ReadExisting);
    const std::vector<HistoryGame> games = history.games();
    ASSERT_EQ(games.size(), 1U);
    const std::optional<HistoryGame> game = history.game(games.front().id);
    ASSERT_TRUE(game.has_value());
    const QString gestures = QString::fromStdString(game->record.gestures);
    const std::optional<GestureRecording> recording = ParseGestureText(gestures.toStdString());
    ASSERT_TRUE(recording.has_value()) << gestures.toStdString();
    // Looks for a kind of gesture at a block anywhere in the recording; neither time nor order is
    // compared.
    const auto at = [&](GestureKind kind, std::int32_t column, std::int32_t row) {
        return std::any_of(recording->events.begin(), recording->events.end(),
                           [&](const GestureEvent& e) {
                               return e.kind == kind && e.column == column && e.row == row;
                           });
    };
    EXPECT_TRUE(at(GestureKind::LeftRelease, 3, 1)) << gestures.toStdString();
    EXPECT_TRUE(at(GestureKind::RightPress, 4, 4)) << "the keyboard's flag, as the mouse's";

    EXPECT_EQ(play.window.currentGameMode(), GameMode::Classic) << "a board is played again once";
    test::ItemOf(play.window, "Statistics")->trigger();  // F4
    StatisticsWindow* statistics = play.window.statisticsWindow();
    ASSERT_NE(statistics, nullptr);
    EXPECT_TRUE(statistics->isVisible());
    EXPECT_EQ(statistics->shownLevel(), QStringLiteral("beginner"));
    // The game was stored as replayed, so its count is read from that mode's page.
    statistics->showPage(GameMode::Replayed, QStringLiteral("beginner"));
    EXPECT_EQ(PartOf<QLabel>(*statistics, "PlayedValue")->text(), QStringLiteral("1"));
    statistics->close();
}

}  // namespace
}  // namespace veltrane

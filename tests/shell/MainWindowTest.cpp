/*
 * Runs the main window through its life: starting from an empty, partial or broken store, playing,
 * changing size, winning, and shutting down by scope or by signal. The store is prepared before a
 * window is created, since the window reads it then, and what shut-down writes is read after the
 * window's scope has ended. The new-game tests share a fixture that puts a game in progress by
 * writing to the playfield directly and then sends a move through the window, so that the clock
 * and the labels follow. The signal tests raise real signals in the test process and let the event
 * loop act on them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <csignal>

#include "ModalHelper.h"
#include "StoreFixture.h"
#include "WindowPart.h"
#include "engine/GameTestAccess.h"
#include "shell/MainWindow.h"
#include "shell/SignalCloser.h"

namespace veltrane {
namespace {

// The Beginner field at 12-pixel blocks is 116 pixels wide, narrower than the menu bar with
// Game, Tools and Help in the test font: the client area takes the bar's width and centres
// the field in it.
const QSize BeginnerClientSize(136, 140);

using test::PartOf;

// Processes events until the condition holds or a few seconds pass.
template <typename Condition>
bool waitFor(Condition condition) {
    // Polling keeps the event loop running, so timers, signals and window changes can take effect
    // while the test waits. The condition is asked once more at the end, so the result is its
    // current value even after the time has run out.
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition() && elapsed.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return condition();
}

// MaxX and MaxY are the last indexes and not the counts: 7 and 7 mean 64 blocks. A flag or a
// question mark also makes the answer false.
bool everyBlockCovered(const Playfield& field) {
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            if (field.State[x][y] != bsCovered) {
                return false;
            }
        }
    }
    return true;
}

TEST(MainWindowTest, AFirstRunStartsABeginnerGameAtDefaultsAndWritesTheStoreAtTheEnd) {
    test::removeStore();
    {
        MainWindow window;
        EXPECT_TRUE(test::storeExists()) << "start-up creates the key";
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Veltrane"));
        EXPECT_FALSE(window.windowIcon().isNull());
        EXPECT_EQ(window.fieldView()->size(), BeginnerClientSize);
        EXPECT_EQ(PartOf<QLabel>(*window.fieldView(), "FlagLabel")->text(), QStringLiteral("10"));
        EXPECT_EQ(PartOf<QLabel>(*window.fieldView(), "TimeLabel")->text(), QStringLiteral("0"));
        EXPECT_TRUE(window.gameSettings().QueMarks);
        const Playfield& field = GameTestAccess::field(window.game());
        EXPECT_FALSE(field.GameOver);
        EXPECT_TRUE(field.FirstClick);
        EXPECT_TRUE(everyBlockCovered(field));
        EXPECT_FALSE(window.clockTimer().isActive());
        // An invalid QVariant means that the key is absent, which differs from a stored zero.
        EXPECT_EQ(test::storedValue(QStringLiteral("BlockWidth")), QVariant())
            << "nothing is written before shut-down";
    }
    EXPECT_EQ(test::storedValue(QStringLiteral("BlockWidth")).toInt(), 12);
    EXPECT_EQ(test::storedValue(QStringLiteral("BlockHeight")).toInt(), 12);
    EXPECT_EQ(test::storedValue(QStringLiteral("QueMarks")).toInt(), 1);
    // A run without a win still writes the whole table, as Clear leaves it on a first run.
    const StoreValues store = ParseStoreText(test::storeText()).values;
    EXPECT_EQ(store.size(), 94);
    EXPECT_EQ(store.value(QStringLiteral("Highscores/Level2/Time10")), QStringLiteral("999"));
    EXPECT_EQ(store.value(QStringLiteral("Highscores/Level1/Name4")), QStringLiteral("No entry"));
    EXPECT_EQ(store.value(QStringLiteral("Highscores/Level0/Date1")), ClearedDateText(Today()));
    EXPECT_TRUE(test::keptCopies().isEmpty());
}

// Each value is read on its own: records count without stored settings.
TEST(MainWindowTest, HighscoresAreReadWithoutStoredSettings) {
    // The backslash separates groups in the INI format, so the name is found under
    // Highscores/Level1/Name1. No date is given, and the entry read back has an empty one.
    test::writeStoreText(
        "[General]\nQueMarks=0\n[Highscores]\nLevel1\\Name1=Ann\nLevel1\\Time1=33\n");
    MainWindow window;
    EXPECT_EQ(window.highscoreTable().at(1, 1),
              (THighscoreEntry{QStringLiteral("Ann"), QString(), 33}));
    EXPECT_FALSE(window.gameSettings().QueMarks);
}

TEST(MainWindowTest, ALaterRunUsesTheStoredTileSizeAndQuestionMarkSetting) {
    test::writeStoreText("[General]\nBlockWidth=16\nBlockHeight=10\nQueMarks=0\n");
    {
        MainWindow window;
        // Each block takes its stored size plus one pixel. The width is 6 + 136 + 6 = 148, more
        // than the 136 the menu bar needs, so no extra margin is added.
        EXPECT_EQ(window.fieldView()->size(), QSize(6 + 8 * 17 + 6, 6 + 24 + 8 * 11 + 6));
        EXPECT_FALSE(window.gameSettings().QueMarks);
        EXPECT_EQ(PartOf<Bevel>(*window.fieldView(), "TopLine")->width(),
                  window.fieldView()->width());
    }
    EXPECT_EQ(test::storedValue(QStringLiteral("BlockWidth")).toInt(), 16);
    EXPECT_EQ(test::storedValue(QStringLiteral("BlockHeight")).toInt(), 10);
    EXPECT_EQ(test::storedValue(QStringLiteral("QueMarks")).toInt(), 0);
}

TEST(MainWindowTest, ABrokenStoreStillStartsWithADrawableField) {
    // None of the three values is usable, and each falls back to its default: 12-pixel blocks,
    // which give the Beginner size, and question marks on.
    test::writeStoreText("[General]\nBlockWidth=-3\nBlockHeight=99999999\nQueMarks=x\n");
    MainWindow window;
    EXPECT_EQ(window.fieldView()->size(), BeginnerClientSize);
    EXPECT_TRUE(window.gameSettings().QueMarks);
}

TEST(MainWindowTest, IsAFixedSizeWindowWithoutAMaximiseBoxCentredOnTheScreen) {
    test::removeStore();
    MainWindow window;
    window.centreOnScreen();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const QRect screen = window.screen()->availableGeometry();
    // One pixel of difference is allowed because halving an odd size rounds.
    EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(window.frameGeometry().center().y() - screen.center().y()), 1);
}

// Waits until the window is active and not just exposed, because the F2 shortcut is delivered to
// the active window.
class NewGameTest : public ::testing::Test {
protected:
    NewGameTest() {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A game in progress: a region opened, a flag, the clock running at 5 seconds.
    void playABit() {
        // The flag and the region are put on the field directly. The button release on the flagged
        // block then goes through the window, which starts the clock. The 5 seconds are set last,
        // in the game and on the label, so that a later zero proves a reset of both.
        Game& game = window.game();
        GameTestAccess::field(game).FirstClick = false;
        game.DrawState(0, 0, bsFlagged);
        game.ClearArea(4, 4);
        game.GameOverCheck();
        window.applyMove(Move::buttonRelease(0, 0));
        GameTestAccess::field(game).PlaySeconds = 5;
        window.showClock(5);
    }

    // Looks at the game and at the labels, since resetting the playfield alone would leave the old
    // time and flag count on screen.
    void expectFreshGame() {
        const Playfield& field = GameTestAccess::field(window.game());
        EXPECT_FALSE(field.GameOver);
        EXPECT_TRUE(field.FirstClick);
        EXPECT_EQ(field.PlaySeconds, 0);
        EXPECT_TRUE(everyBlockCovered(field));
        EXPECT_FALSE(window.clockTimer().isActive());
        EXPECT_EQ(PartOf<QLabel>(*window.fieldView(), "TimeLabel")->text(), QStringLiteral("0"));
        EXPECT_EQ(PartOf<QLabel>(*window.fieldView(), "FlagLabel")->text(), QStringLiteral("10"));
    }

    test::FreshStore fresh;  // before the window, which reads the store when created
    MainWindow window;
};

TEST_F(NewGameTest, TheFaceButtonStartsANewGame) {
    playABit();
    QTest::mouseClick(PartOf<QToolButton>(*window.fieldView(), "Button"), Qt::LeftButton);
    expectFreshGame();
}

TEST_F(NewGameTest, F2StartsANewGame) {
    playABit();
    QTest::keyClick(&window, Qt::Key_F2);
    expectFreshGame();
}

TEST_F(NewGameTest, TheClockShowsEachSecondWhileItRuns) {
    EXPECT_EQ(window.clockTimer().interval(), 1000);
    window.applyMove(Move::buttonRelease(0, 0));
    // The loop polls far more often than the clock ticks, so the value 1 is seen before it turns
    // to 2.
    ASSERT_TRUE(waitFor([&] { return window.game().field().PlaySeconds == 1; }));
    EXPECT_EQ(PartOf<QLabel>(*window.fieldView(), "TimeLabel")->text(), QStringLiteral("1"));
}

TEST_F(NewGameTest, TheWindowFollowsTheFieldSizeBothWaysAndKeepsTheHeaderInPlace) {
    Playfield& field = GameTestAccess::field(window.game());
    field.MaxX = 29;
    field.MaxY = 15;
    field.MineCount = 99;
    window.InitGame();
    // With 12-pixel blocks the width is 6 + 30 * 13 + 6 = 402 and the height 6 + 24 + 16 * 13 + 6
    // = 244.
    EXPECT_EQ(window.fieldView()->size(), QSize(402, 244));
    EXPECT_EQ(PartOf<Bevel>(*window.fieldView(), "TopLine")->width(), 402);
    EXPECT_EQ(PartOf<Bevel>(*window.fieldView(), "TimeBevel")->x(), 366);
    EXPECT_EQ(PartOf<QToolButton>(*window.fieldView(), "Button")->x(), 190);

    field.MaxX = 7;
    field.MaxY = 7;
    field.MineCount = 10;
    window.InitGame();
    EXPECT_EQ(window.fieldView()->size(), BeginnerClientSize);
    EXPECT_EQ(PartOf<Bevel>(*window.fieldView(), "TopLine")->width(), 136);
    // The time display keeps its distance from the field's right edge, not the window's. On Expert
    // it is 402 - 366 = 36. Here the 116-pixel field is centred in 136, so it starts at 10 and
    // ends at 126, and 126 - 36 = 90.
    EXPECT_EQ(PartOf<Bevel>(*window.fieldView(), "TimeBevel")->x(), 90);
    EXPECT_EQ(window.layoutValues().LeftMargin, 16) << "the field centred under the menu bar";
}

TEST_F(NewGameTest, AFirstRunWinEntersTheTableAndIsWrittenBeforeTheTableShows) {
    Game& game = window.game();
    Playfield& field = GameTestAccess::field(game);
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            if (field.Content[x][y] != bcMine) {
                field.State[x][y] = bsOpen;
            }
        }
    }
    field.PlaySeconds = 17;
    bool tableShown = false;
    // Two dialogs follow one another inside the one applyMove call below. The handler for the
    // table can be set up after the click on OK, because the click only ends the name dialog,
    // whose loop this handler is still running in.
    test::whenModalShows([&](QWidget*) {
        PartOf<QLineEdit>(*window.inputNameDialog(), "NameBox")->setText(QStringLiteral("Ann"));
        PartOf<QPushButton>(*window.inputNameDialog(), "OkButton")->click();
        test::whenModalShows([&](QWidget* modal) {
            tableShown = true;
            EXPECT_EQ(test::storedValue(QStringLiteral("Highscores/Level0/Name1")).toString(),
                      QStringLiteral("Ann"))
                << "written before the table shows";
            EXPECT_EQ(test::storedValue(QStringLiteral("Highscores/Level0/Time1")).toInt(), 17);
            static_cast<QDialog*>(modal)->accept();
        });
    });
    window.applyMove(Move::openNothing(0, 0));  // every safe block is open: won

    EXPECT_TRUE(tableShown) << "a first run's table takes the win";
    EXPECT_EQ(window.highscoreTable().at(0, 1).Name, QStringLiteral("Ann"));
    EXPECT_EQ(window.highscoreTable().at(0, 2).Name, QStringLiteral("No entry"));
}

TEST(SignalCloserTest, SignalsDuringShutDownAreIgnoredAndTheStoreIsWrittenWhole) {
    test::removeStore();
    {
        MainWindow window;
        test::ItemOf(window, "Marks")->trigger();  // a change of this run
        {
            SignalCloser closer(window);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            // raise returns after the handler has run, so the second signal arrives before the
            // event loop has acted on the first.
            std::raise(SIGTERM);
            std::raise(SIGTERM);
            EXPECT_TRUE(waitFor([&] { return !window.isVisible(); }));
        }
        // Where the program goes on to destroy the window, which writes the store: without
        // the closer a further signal would end the process with the default action.
        std::raise(SIGTERM);
        std::raise(SIGHUP);
        // The toggled setting was already stored at once, so the file is removed to prove that the
        // window's destruction writes it whole.
        test::removeStore();  // so that only the last write counts
    }
    const ParsedStore store = ParseStoreText(test::storeText());
    EXPECT_TRUE(store.whole);
    EXPECT_EQ(store.values.size(), 94);
    EXPECT_EQ(store.values.value(QStringLiteral("QueMarks")), QStringLiteral("0"));
}

TEST(SignalCloserTest, TheRaiseSignalBringsTheWindowToTheFront) {
    test::removeStore();
    MainWindow window;
    // Has to exist before SIGUSR1 is raised, since that signal's default action ends the process.
    SignalCloser closer(window);
    window.showMinimized();
    ASSERT_TRUE(waitFor([&] { return window.isMinimized(); }));
    std::raise(SIGUSR1);
    EXPECT_TRUE(waitFor([&] { return !window.isMinimized() && window.isVisible(); }));
}

}  // namespace
}  // namespace veltrane

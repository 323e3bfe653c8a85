// Keyboard play, the pause and what screen readers hear, on a shown main window with real
// Qt key and mouse events. The moves themselves are tested without Qt (tests/input).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "../view/ImageCompare.h"
#include "ModalHelper.h"
#include "StoreFixture.h"
#include "WindowPart.h"
#include "engine/EngineTestSupport.h"
#include "engine/GameTestAccess.h"
#include "shell/MainWindow.h"
#include "view/FieldAccess.h"

namespace veltrane {
namespace {

using test::PartOf;

// Shows a real main window on a fresh store and records the moves its game reports, so a test can
// send keys or clicks and then compare the reports with the field. The store, the window and the
// recorder are created in that order and destroyed in reverse.
class KeyboardPauseTest : public ::testing::Test {
protected:
    KeyboardPauseTest() {
        window.show();
        // A failed wait is recorded with EXPECT, because ASSERT returns from the function in a way
        // that a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.game().setMoveObserver(&moves);
    }
    // The recorder is declared after the window and so dies before it; detaching it here keeps the
    // game from holding a pointer to a dead object.
    ~KeyboardPauseTest() override { window.game().setMoveObserver(nullptr); }
    KeyboardPauseTest(const KeyboardPauseTest&) = delete;
    KeyboardPauseTest& operator=(const KeyboardPauseTest&) = delete;

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.fieldView()->fieldArea(), k, modifiers);
    }
    [[nodiscard]] QPoint centreOf(std::int32_t x, std::int32_t y) const {
        const PixelRect r = window.layoutValues().BlockRect(x, y);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Renders the block through the widget's own painting, so the picture is what a player would
    // see, whatever the state table holds.
    [[nodiscard]] QImage blockOnScreen(std::int32_t x, std::int32_t y) const {
        return window.fieldView()->grab(window.fieldView()->blockRect(x, y)).toImage();
    }
    [[nodiscard]] Playfield& field() { return GameTestAccess::field(window.game()); }
    // Opens the centre block from the keyboard: the first key shows the cursor there.
    void openTheCentre() {
        // The second key alone makes a move, so a test that begins with this finds one report in
        // the recorder, the opening at (4, 4) on the 8 x 8 field.
        key(Qt::Key_Space);
        key(Qt::Key_Space);
    }

    test::FreshStore fresh;
    MainWindow window;
    test::MoveRecorder moves;
};

TEST_F(KeyboardPauseTest, KeysMoveTheCursorAndActThroughTheGamesMoves) {
    // Mines around (0, 0), which no opening reaches, so the game cannot be won below; and
    // one at (6, 7).
    MineLayout board = MineLayout::empty(8, 8);
    for (const auto& [x, y] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {1, 0}, {0, 1}, {1, 1}, {6, 7}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}}) {
        board.setMine(x, y, true);
    }
    window.startGame(NewGame::onBoard(board, GameMode::Classic));
    EXPECT_FALSE(window.keyboardCursor().visible());
    key(Qt::Key_L);
    EXPECT_TRUE(window.keyboardCursor().visible());
    EXPECT_TRUE(window.fieldView()->keyboardCursorShown());
    EXPECT_EQ(window.keyboardCursor().column(), 4) << "the first key only shows it";
    key(Qt::Key_Right, Qt::ControlModifier);
    // K and Up go up one row each, from 4 to 3 to 2. End then settles the column at 7, whatever
    // Ctrl+Right and Home did before it.
    key(Qt::Key_K);
    key(Qt::Key_Up);
    key(Qt::Key_Home);
    key(Qt::Key_End);
    EXPECT_EQ(window.keyboardCursor().column(), 7);
    EXPECT_EQ(window.keyboardCursor().row(), 2);
    key(Qt::Key_PageDown);
    key(Qt::Key_H);
    key(Qt::Key_J);  // stays on the last row
    EXPECT_EQ(window.keyboardCursor().column(), 6);
    EXPECT_EQ(window.keyboardCursor().row(), 7);
    EXPECT_EQ(window.fieldView()->keyboardCursorColumn(), 6);

    key(Qt::Key_F);
    EXPECT_EQ(field().State[6][7], bsFlagged);
    EXPECT_TRUE(window.clockTimer().isActive()) << "a key's move starts the clock";
    key(Qt::Key_Space);  // on a flag: a left release that opens nothing
    // Goes to (6, 6), just above the flag. Its one neighbouring mine is (6, 7), so opening it
    // shows a 1 and does not spread.
    key(Qt::Key_Up);
    key(Qt::Key_Space);
    EXPECT_EQ(field().State[6][6], bsOpen);
    // Return and D both ask for open-around. The flag at (6, 7) matches the 1 on (6, 6), and the
    // second key is still reported as a move though the first has dealt with the neighbours.
    key(Qt::Key_Return);
    key(Qt::Key_D);
    ASSERT_EQ(moves.reports.size(), 5U);
    EXPECT_EQ(moves.reports[0].move, Move::cycleMark(6, 7, true));
    EXPECT_EQ(moves.reports[1].move, Move::openNothing(6, 7));
    EXPECT_EQ(moves.reports[2].move, Move::open(6, 6));
    EXPECT_EQ(moves.reports[3].move, Move::openAround(6, 6));
    EXPECT_EQ(moves.reports[4].move, Move::openAround(6, 6));

    // A mouse press on the field hides the cursor until the next cursor key.
    QTest::mousePress(window.fieldView(), Qt::RightButton, {}, centreOf(0, 0));
    QTest::mouseRelease(window.fieldView(), Qt::RightButton, {}, centreOf(0, 0));
    EXPECT_FALSE(window.fieldView()->keyboardCursorShown());
    // The hidden cursor has kept its place, so Left shows it again at column 6 and does not go on
    // to 5.
    key(Qt::Key_Left);
    EXPECT_TRUE(window.fieldView()->keyboardCursorShown());
    EXPECT_EQ(window.keyboardCursor().column(), 6) << "back where it was";
}

TEST_F(KeyboardPauseTest, PCannotPauseBeforeTheFirstOpeningNorAfterTheEnd) {
    key(Qt::Key_P);
    EXPECT_FALSE(window.game().isPaused());
    // A checkable action flips its own mark when triggered, so the window has to take the mark
    // back when it refuses the pause.
    EXPECT_FALSE(test::ItemOf(window, "Pause")->isChecked());
    openTheCentre();
    key(Qt::Key_P);
    EXPECT_TRUE(window.game().isPaused());
    EXPECT_TRUE(test::ItemOf(window, "Pause")->isChecked());
    key(Qt::Key_Escape);
    EXPECT_FALSE(window.game().isPaused());

    // The first mine ends the game; the loop then goes on sending moves to the finished game.
    for (std::int32_t x = 0; x <= field().MaxX; ++x) {
        for (std::int32_t y = 0; y <= field().MaxY; ++y) {
            if (field().Content[x][y] == bcMine) {
                window.applyMove(Move::open(x, y));
            }
        }
    }
    ASSERT_TRUE(field().GameOver);
    test::ItemOf(window, "Pause")->trigger();
    EXPECT_FALSE(window.game().isPaused());
    EXPECT_FALSE(test::ItemOf(window, "Pause")->isChecked());
}

TEST_F(KeyboardPauseTest, APausedGameHidesTheFieldStopsTheClockAndAClickOnlyResumes) {
    openTheCentre();
    const Playfield before = field();
    test::ItemOf(window, "Pause")->trigger();
    ASSERT_TRUE(window.game().isPaused());
    EXPECT_FALSE(window.clockTimer().isActive());
    TileSet tiles;
    tiles.LoadTileImages();
    const QImage covered = tiles.original({ImageSet::State, bsCovered});
    for (std::int32_t x : {0, 7}) {
        for (std::int32_t y : {0, 7}) {
            EXPECT_TRUE(test::SamePixels(blockOnScreen(x, y), covered)) << x << "," << y;
        }
    }
    // In a running game these keys would move the cursor and open a block. The one report counted
    // below is the opening from openTheCentre.
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    EXPECT_EQ(moves.reports.size(), 1U) << "keys other than P and Escape do nothing";

    // A click resumes; neither its press nor its release, nor a double-click, is a move.
    QTest::mouseClick(window.fieldView(), Qt::LeftButton, {}, centreOf(0, 0));
    EXPECT_FALSE(window.game().isPaused());
    EXPECT_TRUE(window.clockTimer().isActive());
    QTest::mouseDClick(window.fieldView(), Qt::LeftButton, {}, centreOf(0, 0));  // the 2nd press
    QTest::mouseRelease(window.fieldView(), Qt::LeftButton, {}, centreOf(0, 0));
    EXPECT_EQ(std::memcmp(&before.State, &field().State, sizeof(before.State)), 0);
    EXPECT_EQ(moves.reports.size(), 1U);
    // This block was opened at the start, so it can differ from a covered one only if the field is
    // painted from its real state again.
    EXPECT_FALSE(test::SamePixels(blockOnScreen(4, 4), covered)) << "the field shows again";

    // The next click is a click again.
    QTest::mouseClick(window.fieldView(), Qt::RightButton, {}, centreOf(0, 0));
    EXPECT_EQ(moves.reports.size(), 2U);
}

TEST_F(KeyboardPauseTest, LosingTheFocusOrMinimisingPausesOnlyWithTheSettingOn) {
    openTheCentre();
    window.applicationFocusChanged(false);
    EXPECT_TRUE(window.game().isPaused());
    window.applicationFocusChanged(true);
    EXPECT_TRUE(window.game().isPaused()) << "coming back does not resume by itself";
    key(Qt::Key_P);
    ASSERT_FALSE(window.game().isPaused());

    test::ItemOf(window, "PauseOnFocusLoss")->trigger();
    EXPECT_FALSE(window.gameSettings().PauseOnFocusLoss);
    EXPECT_EQ(test::storedValue(QStringLiteral("PauseOnFocusLoss")).toInt(), 0)
        << "written at once";
    window.applicationFocusChanged(false);
    window.showMinimized();
    EXPECT_FALSE(window.game().isPaused());

    // The window is still minimised, and minimising it again would be no change of state, so it is
    // restored first.
    window.showNormal();
    test::ItemOf(window, "PauseOnFocusLoss")->trigger();
    window.showMinimized();
    EXPECT_TRUE(window.game().isPaused());
}

TEST_F(KeyboardPauseTest, ANewGameEndsAPause) {
    openTheCentre();
    test::ItemOf(window, "Pause")->trigger();
    ASSERT_TRUE(window.game().isPaused());
    test::ItemOf(window, "Expert")->trigger();
    EXPECT_FALSE(window.game().isPaused());
    EXPECT_FALSE(test::ItemOf(window, "Pause")->isChecked());
    EXPECT_FALSE(window.fieldView()->isPaused());
    // The Expert field is 30 blocks wide, so a cursor placed anew in its centre would not be in
    // column 4.
    EXPECT_EQ(window.keyboardCursor().column(), 4) << "the cursor stays where it was";
}

TEST_F(KeyboardPauseTest, TheOutcomeIsAnnounced) {
    std::vector<QObject*> alerts;
    // The listener holds a reference to the local list, so it has to be taken off before the test
    // returns.
    SetAccessibilityListenerForTests([&alerts](QAccessibleEvent& event) {
        if (event.type() == QAccessible::Alert) {
            alerts.push_back(event.object());
        }
    });
    openTheCentre();
    for (std::int32_t x = 0; x <= field().MaxX; ++x) {
        for (std::int32_t y = 0; y <= field().MaxY; ++y) {
            // Checking GameOver stops the moves after the first mine, so the single alert expected
            // below belongs to a single loss.
            if (field().Content[x][y] == bcMine && !field().GameOver) {
                window.applyMove(Move::open(x, y));
            }
        }
    }
    SetAccessibilityListenerForTests({});
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0], &window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Description),
              QStringLiteral("Game lost"));
    EXPECT_EQ(window.fieldView()->fieldArea()->accessibleDescription(),
              QStringLiteral("Game lost"));

    field().MaxX = 8;  // a custom field: a win asks for no name
    window.InitGame();
    EXPECT_TRUE(window.accessibleDescription().isEmpty()) << "no longer news";
    // The blocks below are set by hand and not opened by a move, so the game has to be told that
    // its first opening is over.
    field().FirstClick = false;
    // Every safe block open but the first of the deal's: opening that one wins.
    std::int32_t lastX = -1;
    std::int32_t lastY = -1;
    for (std::int32_t x = 0; x <= field().MaxX; ++x) {
        for (std::int32_t y = 0; y <= field().MaxY; ++y) {
            const bool mine = field().Content[x][y] == bcMine;
            // A negative lastX means that no block has been kept back yet. Columns are the outer
            // loop, so if (0, 0) is a mine and (0, 1) is safe, (0, 1) is kept.
            if (!mine && lastX < 0) {
                lastX = x;
                lastY = y;
            }
            // The conditional binds weaker than ||, so both the mines and the one block kept back
            // stay covered.
            field().State[x][y] = mine || (x == lastX && y == lastY) ? bsCovered : bsOpen;
        }
    }
    field().PlaySeconds = 42;
    window.applyMove(Move::open(lastX, lastY));
    EXPECT_EQ(window.accessibleDescription(), QStringLiteral("Game won in 42 seconds"));
}

TEST_F(KeyboardPauseTest, EveryDialogsTextBoxHasANameAndACaptionBuddy) {
    // The handler is set up before the menu item is triggered, because the trigger runs the
    // dialog's own event loop and returns once the Cancel click below has closed it.
    test::whenModalShows([this](QWidget*) {
        CustomSizeDialog* dialog = window.customDialog();
        for (const char* box : {"WidthBox", "HeightBox", "BombBox"}) {
            QLineEdit* edit = PartOf<QLineEdit>(*dialog, box);
            EXPECT_FALSE(edit->accessibleName().isEmpty()) << box;
            bool captioned = false;
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                captioned = captioned || label->buddy() == edit;
            }
            EXPECT_TRUE(captioned) << box;
        }
        PartOf<QPushButton>(*dialog, "CancelButton")->click();
    });
    test::ItemOf(window, "CustomLevel")->trigger();
}

}  // namespace
}  // namespace veltrane

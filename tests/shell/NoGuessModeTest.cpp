/*
 * Follows the no-guess choice from its menu item to the board dealt. Choosing it is stored at once
 * but changes only the next new game, so the tests compare the current mode with the wording of
 * the menu line and the tool tip. The mines are laid out at the first opening, which is why a
 * block is opened before the layout is read. The last test records a win directly and watches for
 * a dialog.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <QTimer>
#include <QToolButton>

#include "StoreFixture.h"
#include "WindowPart.h"
#include "engine/GameTestAccess.h"
#include "engine/rules/Board.h"
#include "engine/solver/NoGuessGenerator.h"
#include "shell/MainWindow.h"

namespace veltrane {
namespace {

class NoGuessModeTest : public ::testing::Test {
protected:
    NoGuessModeTest() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    const Playfield& field() { return GameTestAccess::field(window.game()); }

    // Built before the window, which then finds no earlier choice in the store.
    test::FreshStore fresh;
    MainWindow window;
};

// Searches all the window's actions for the English start of the line, and gives an empty string
// when none has it.
QString modeLine(MainWindow& window) {
    for (QAction* item : window.findChildren<QAction*>()) {
        if (item->text().startsWith(QStringLiteral("This game: "))) {
            return item->text();
        }
    }
    return {};
}

TEST_F(NoGuessModeTest, IsOffUntilChosenThenStoredAndDealsTheNextGameAtItsFirstOpening) {
    EXPECT_FALSE(test::ItemOf(window, "NoGuessBoards")->isChecked());
    EXPECT_EQ(window.currentGameMode(), GameMode::Classic);
    EXPECT_FALSE(test::storeText().contains("NoGuessBoards"));
    EXPECT_EQ(modeLine(window), "This game: a classic deal");

    // The game in play goes on: a flag placed stays, and the mode is the next game's.
    window.game().apply(Move::cycleMark(3, 3, false));
    test::ItemOf(window, "NoGuessBoards")->trigger();
    EXPECT_TRUE(test::ItemOf(window, "NoGuessBoards")->isChecked());
    EXPECT_TRUE(window.gameSettings().NoGuessBoards);
    EXPECT_TRUE(test::storeText().contains("NoGuessBoards=1"));
    EXPECT_EQ(window.currentGameMode(), GameMode::Classic);
    // Neither the flag nor the mode of the game in play may change when the item is ticked.
    EXPECT_EQ(field().State[3][3], bsFlagged);
    EXPECT_EQ(modeLine(window), "This game: a classic deal; the next: a no-guess board");
    EXPECT_TRUE(window.fieldView()
                    ->findChild<QToolButton*>(QStringLiteral("Button"))
                    ->toolTip()
                    .contains(QStringLiteral("the next: a no-guess board")));

    test::ItemOf(window, "NewGame")->trigger();
    EXPECT_EQ(window.currentGameMode(), GameMode::NoGuess);
    EXPECT_EQ(modeLine(window), "This game: a no-guess board");
    window.game().apply(Move::open(0, 7));
    const MineLayout board = LayoutOfField(field());
    EXPECT_EQ(board.mineCount(), 10);
    // Solved from the same corner that was opened, since a board can need no guess from one start
    // and still need one from another.
    EXPECT_TRUE(SolvesWithoutGuessing(board, 0, 7));
    // The corner's square is free, so the first opening opens an area.
    EXPECT_EQ(field().State[1][6], bsOpen);
    EXPECT_EQ(window.currentGameMode(), GameMode::NoGuess);

    // Switching off in the middle of a game works the same way: the mode stays until the next New
    // Game.
    test::ItemOf(window, "NoGuessBoards")->trigger();
    EXPECT_EQ(window.currentGameMode(), GameMode::NoGuess);
    // Off is the default and is kept by leaving the key out, not by writing a 0.
    EXPECT_FALSE(test::storeText().contains("NoGuessBoards"));
    EXPECT_EQ(modeLine(window), "This game: a no-guess board; the next: a classic deal");
    EXPECT_EQ(window.fieldView()->findChild<QToolButton*>(QStringLiteral("Button"))->toolTip(),
              "New game\nThis game: a no-guess board; the next: a classic deal");
    test::ItemOf(window, "NewGame")->trigger();
    EXPECT_EQ(window.currentGameMode(), GameMode::Classic);

    window.playBoardAgain(board);
    EXPECT_EQ(modeLine(window), "This game: a board played again (no ten-best entry)");
}

TEST_F(NoGuessModeTest, AWinNeverEntersTheTenBest) {
    test::ItemOf(window, "NoGuessBoards")->trigger();
    test::ItemOf(window, "NewGame")->trigger();
    // A copy, so that the comparison below is not between the table and itself.
    const HighscoreTable before = window.highscoreTable();
    // A table entry would ask for a name in a modal dialog, whose loop runs this timer; else
    // it runs below, before the test ends.
    bool sawModal = false;
    QTimer::singleShot(0, [&sawModal] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            sawModal = true;
            modal->close();
        }
    });
    // The timer is armed before this call, because a name dialog would block here until something
    // closed it.
    window.recordWin(0);
    // The functor refers to a local variable, so it must have run before the test returns.
    QCoreApplication::processEvents();
    EXPECT_FALSE(sawModal);
    EXPECT_EQ(window.highscoreTable().levels, before.levels);
}

}  // namespace
}  // namespace veltrane

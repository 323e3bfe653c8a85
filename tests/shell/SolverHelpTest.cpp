// The solver's help in the main window: the hint (F3) with its highlight, balloon and
// announcement, its move at the second press, the chance overlay, and the assisted game they
// make. The sentences and the chances themselves are tested without Qt (tests/engine).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "StoreFixture.h"
#include "WindowPart.h"
#include "engine/rules/Board.h"
#include "history/GameHistory.h"
#include "history/HistoryLocation.h"
#include "shell/MainWindow.h"
#include "view/FieldAccess.h"

namespace veltrane {
namespace {

// A Beginner board: the top row is mines but for the corner (0, 0), with (0, 1), (1, 1) and
// (7, 1) mines too. Opening (4, 5) opens every other free block, and leaves (0, 0) hemmed in
// by mines: only the count of mines proves it free, and opening it wins.
const char* const HemmedInBoard =
    ".*******/**.....*/......../......../......../......../......../........";

// The tint of a hint for a block to open.
constexpr QRgb SafeMarkColour = qRgb(0, 114, 178);

class SolverHelpTest : public ::testing::Test {
protected:
    SolverHelpTest() {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::remove(HistoryFilePath() + QLatin1String(suffix));
        }
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.startGame(NewGame::onBoard(*ParseBoardText(HemmedInBoard), GameMode::Classic));
    }

    void click(Qt::MouseButton button, std::int32_t x, std::int32_t y) {
        const PixelRect r = window.layoutValues().BlockRect(x, y);
        QTest::mouseClick(window.fieldView(), button, {},
                          {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    void key(Qt::Key k) { QTest::keyClick(window.fieldView()->fieldArea(), k); }
    [[nodiscard]] QImage blockOnScreen(std::int32_t x, std::int32_t y) const {
        return window.fieldView()->grab(window.fieldView()->blockRect(x, y)).toImage();
    }
    [[nodiscard]] const QLabel& balloon() const { return *window.solverOverlay()->balloon(); }
    [[nodiscard]] std::int32_t state(std::int32_t x, std::int32_t y) {
        return window.session().field().State[static_cast<std::size_t>(x)]
                                             [static_cast<std::size_t>(y)];
    }

    test::FreshStore fresh;
    MainWindow window;
};

TEST_F(SolverHelpTest, TheHintShowsItsBlockAndSentenceAndTheSecondPressOpensIt) {
    key(Qt::Key_F3);
    EXPECT_EQ(balloon().text(), QStringLiteral("Open a block first."));
    EXPECT_EQ(window.currentGameMode(), GameMode::Classic) << "no hint was given";

    click(Qt::LeftButton, 4, 5);
    EXPECT_FALSE(balloon().isVisible()) << "a move takes the hint away";
    const QImage corner = blockOnScreen(0, 0);
    const QImage number = blockOnScreen(1, 2);  // a 2 the proof rests on
    const QSize windowSize = window.size();
    std::vector<QString> alerts;
    SetAccessibilityListenerForTests([&](QAccessibleEvent& event) {
        if (event.type() == QAccessible::Alert) {
            alerts.push_back(QAccessible::queryAccessibleInterface(event.object())
                                 ->text(QAccessible::Description));
        }
    });
    key(Qt::Key_F3);
    SetAccessibilityListenerForTests({});
    const QString sentence = QStringLiteral(
        "Only the mines left decide it: with 10 mines on the field, column 1, "
        "row 1 is safe.");
    EXPECT_EQ(balloon().text(), sentence);
    EXPECT_TRUE(balloon().isVisible());
    EXPECT_EQ(alerts, std::vector<QString>{sentence});
    EXPECT_EQ(window.fieldView()->fieldArea()->accessibleDescription(), sentence);
    EXPECT_FALSE(balloon().geometry().intersects(window.fieldView()->blockRect(0, 0)))
        << "the balloon never hides the block: " << balloon().geometry().top() << "+"
        << balloon().geometry().height() << " in " << window.fieldView()->height();
    // On a field this small no place is free of the proof: the balloon takes the one that
    // hides least of it, and never a whole number.
    EXPECT_FALSE(balloon().geometry().contains(window.fieldView()->blockRect(1, 2)))
        << "a number the proof rests on is hidden whole";
    EXPECT_EQ(window.size(), windowSize) << "the balloon lies over the field";
    EXPECT_EQ(window.currentGameMode(), GameMode::Assisted);
    // The block is framed in the colour of a block to open; the number is tinted.
    const QImage hinted = blockOnScreen(0, 0);
    EXPECT_EQ(hinted.pixel(0, 0), SafeMarkColour);
    EXPECT_EQ(hinted.pixel(hinted.width() - 1, hinted.height() / 2), SafeMarkColour);
    EXPECT_NE(blockOnScreen(1, 2), number);

    key(Qt::Key_Escape);
    EXPECT_FALSE(balloon().isVisible());
    EXPECT_EQ(blockOnScreen(0, 0), corner);
    EXPECT_EQ(blockOnScreen(1, 2), number);
    EXPECT_TRUE(window.accessibleDescription().isEmpty());

    key(Qt::Key_F3);
    key(Qt::Key_F3);
    EXPECT_EQ(state(0, 0), bsOpen);
    EXPECT_TRUE(window.session().field().GameOver);
    EXPECT_FALSE(balloon().isVisible());
    key(Qt::Key_F3);
    EXPECT_EQ(balloon().text(), QStringLiteral("This game is over: there is nothing to hint."));
    key(Qt::Key_F2);
    EXPECT_FALSE(balloon().isVisible()) << "a new game takes it away";
}

TEST_F(SolverHelpTest, AWrongFlagIsNamedFirstAndTheSecondPressTakesItOff) {
    click(Qt::LeftButton, 4, 5);
    click(Qt::RightButton, 0, 0);
    ASSERT_EQ(state(0, 0), bsFlagged);
    key(Qt::Key_F3);
    EXPECT_TRUE(
        balloon().text().startsWith(QStringLiteral("The flag at column 1, row 1 is wrong:")))
        << balloon().text().toStdString();
    key(Qt::Key_F3);
    EXPECT_EQ(state(0, 0), bsCovered) << "not a question mark either";
    EXPECT_FALSE(balloon().isVisible());
}

TEST_F(SolverHelpTest, AHintedWinEntersNoTenBestTableAndIsKeptAsAssisted) {
    const auto tablesBefore = window.highscoreTable().levels;
    // Should the win ask for a name, the dialog is closed again from inside it and noted; the
    // timer ends with the test.
    bool dialogShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&dialogShown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogShown = true;
            modal->close();
        }
    });
    closer.start(20);
    click(Qt::LeftButton, 4, 5);
    key(Qt::Key_F3);
    key(Qt::Key_F3);
    ASSERT_TRUE(window.session().field().GameOver);
    QTest::qWait(60);
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(window.highscoreTable().levels, tablesBefore);

    GameHistory history(HistoryFilePath(), GameHistory::Access::ReadExisting);
    const std::vector<HistoryGame> games = history.games();
    ASSERT_EQ(games.size(), 1U);
    EXPECT_EQ(games[0].record.result, GameResult::Won);
    EXPECT_EQ(games[0].record.mode, GameMode::Assisted);
    EXPECT_EQ(games[0].record.assisted, AssistedByHint);
}

TEST_F(SolverHelpTest, TheChancesFollowEveryMoveAndEndWithTheGame) {
    QAction* chances = test::ItemOf(window, "ShowChances");
    chances->trigger();
    ASSERT_TRUE(chances->isChecked());
    EXPECT_EQ(window.currentGameMode(), GameMode::Assisted);
    const SolverOverlay& overlay = *window.solverOverlay();
    EXPECT_EQ(overlay.chanceText(3, 3), QStringLiteral("16")) << "10 mines in 64 blocks";

    click(Qt::LeftButton, 4, 5);
    EXPECT_EQ(overlay.chanceText(0, 0), QStringLiteral("0"));
    EXPECT_EQ(overlay.chanceText(1, 0), QStringLiteral("100"));
    EXPECT_EQ(overlay.chanceText(3, 3), QString()) << "opened";

    click(Qt::RightButton, 0, 0);  // a flag changes no chance
    EXPECT_EQ(overlay.chanceText(0, 0), QStringLiteral("0"));
    chances->trigger();
    EXPECT_FALSE(overlay.chancesShown());
    chances->trigger();
    EXPECT_TRUE(overlay.chancesShown());

    key(Qt::Key_F2);
    EXPECT_FALSE(chances->isChecked()) << "each new game starts without them";
    EXPECT_FALSE(overlay.chancesShown());
    EXPECT_EQ(window.currentGameMode(), GameMode::Classic);
}

}  // namespace
}  // namespace veltrane

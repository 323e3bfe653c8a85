/*
 * Works the main window's menus by triggering their items and reading the outcome from the game,
 * the field view, the clock and the stored settings. A dialog runs modally inside trigger(), so
 * each test first registers a callback with whenModalShows, which fills in and closes the dialog
 * while trigger() is still waiting. Most tests share a fixture with a fresh store and a shown
 * window. Those about what outlasts a run create and destroy windows of their own.
 */
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ModalHelper.h"
#include "StoreFixture.h"
#include "WindowPart.h"
#include "engine/GameTestAccess.h"
#include "engine/rules/Levels.h"
#include "shell/HallOfFameAddressDialog.h"
#include "shell/MainWindow.h"

namespace veltrane {
namespace {

using test::PartOf;
using test::whenModalShows;

class MenuTest : public ::testing::Test {
protected:
    // The wait makes sure that the window is really on screen before a test uses it. It is an
    // EXPECT because the ASSERT macros cannot return from a constructor.
    MenuTest() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Gives the first checked level in menu order, or null when none is checked. A second checked
    // item would go unnoticed.
    [[nodiscard]] QAction* checkedLevel() const {
        for (QAction* item :
             {test::ItemOf(window, "Beginner"), test::ItemOf(window, "Intermediate"),
              test::ItemOf(window, "Expert"), test::ItemOf(window, "CustomLevel")}) {
            if (item->isChecked()) {
                return item;
            }
        }
        return nullptr;
    }

    // MaxX and MaxY are the last indexes, not counts: a field 30 blocks wide gives 29.
    [[nodiscard]] LevelSize size() {
        const Playfield& field = GameTestAccess::field(window.game());
        return {field.MaxX, field.MaxY, field.MineCount};
    }

    // Chooses Custom... and fills the dialog, then presses OK or Cancel. Gives the field's
    // size as it was just before the button was pressed.
    LevelSize chooseCustom(const char* width, const char* height, const char* mines, bool ok) {
        LevelSize whileOpen{};
        // Only registered here; it runs during trigger() below, so the local it fills by reference
        // is still alive and is set before the return.
        whenModalShows([&](QWidget*) {
            CustomSizeDialog* dialog = window.customDialog();
            PartOf<QLineEdit>(*dialog, "WidthBox")->setText(QString::fromLatin1(width));
            PartOf<QLineEdit>(*dialog, "HeightBox")->setText(QString::fromLatin1(height));
            PartOf<QLineEdit>(*dialog, "BombBox")->setText(QString::fromLatin1(mines));
            // Read after the boxes are filled but before the button is pressed, so a board that
            // changed on typing alone would show up.
            whileOpen = size();
            PartOf<QPushButton>(*dialog, ok ? "ok" : "CancelButton")->click();
        });
        // Returns only when the dialog has been closed by the callback.
        test::ItemOf(window, "CustomLevel")->trigger();
        return whileOpen;
    }

    // Must stay before `window`: members are built in this order, so the store is already fresh
    // when the window reads its settings.
    test::FreshStore fresh;
    MainWindow window;
};

TEST_F(MenuTest, TheMenuBarHasTheItemsInOrderWithTheirAccessKeys) {
    QStringList captions;
    // Each top entry must have a menu, as its actions are read without a check. Only one level is
    // walked, so the items of a submenu would not be listed.
    for (QAction* top : window.menuBar()->actions()) {
        captions << top->text();
        for (QAction* item : top->menu()->actions()) {
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
    }
    EXPECT_EQ(captions, (QStringList{"&Game",
                                     "&New Game",
                                     "-",
                                     "&Beginner",
                                     "&Intermediate",
                                     "&Expert",
                                     "&Custom...",
                                     "-",
                                     "&Marks (?)",
                                     "&Settings...",
                                     "-",
                                     "&Highscores...",
                                     "-",
                                     "E&xit",
                                     "&Tools",
                                     "&Statistics...",
                                     "&Replays...",
                                     "Play &board id...",
                                     "&Hall of fame address...",
                                     "Send to the hall of &fame...",
                                     "Board of the &day",
                                     "-",
                                     "H&int",
                                     "Show &chances",
                                     "-",
                                     "&Pause",
                                     "Pause when the window loses focus",
                                     "&Accessibility",
                                     "&Tiles",
                                     "-",
                                     "&No-guess boards",
                                     "This game: a classic deal",
                                     "&Help",
                                     "&Help...",
                                     "-",
                                     "&About..."}));
    EXPECT_EQ(test::ItemOf(window, "NewGame")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(test::ItemOf(window, "Statistics")->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(test::ItemOf(window, "Help")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(test::ItemOf(window, "Pause")->shortcut(), QKeySequence(Qt::Key_P));
    EXPECT_EQ(test::ItemOf(window, "Hint")->shortcut(), QKeySequence(Qt::Key_F3));
    // Being checkable is tested too, because an item that cannot be checked would also report that
    // it is not checked. From here on these are the defaults of a fresh store.
    EXPECT_TRUE(test::ItemOf(window, "ShowChances")->isCheckable() &&
                !test::ItemOf(window, "ShowChances")->isChecked());
    EXPECT_TRUE(test::ItemOf(window, "Pause")->isCheckable() &&
                !test::ItemOf(window, "Pause")->isChecked());
    EXPECT_TRUE(test::ItemOf(window, "PauseOnFocusLoss")->isCheckable() &&
                test::ItemOf(window, "PauseOnFocusLoss")->isChecked());
    EXPECT_EQ(checkedLevel(), test::ItemOf(window, "Beginner"));
    EXPECT_TRUE(test::ItemOf(window, "Marks")->isCheckable() &&
                test::ItemOf(window, "Marks")->isChecked());
}

TEST_F(MenuTest, AFixedLevelStartsANewGameAtItsSizeAndTakesTheMark) {
    test::ItemOf(window, "Expert")->trigger();
    EXPECT_EQ(checkedLevel(), test::ItemOf(window, "Expert"));
    EXPECT_EQ(size().MaxX, 29);
    EXPECT_EQ(size().MineCount, 99);
    // The view is 6 + 30 x 13 + 6 = 402 wide and 6 + 24 + 16 x 13 + 6 = 244 high.
    EXPECT_EQ(window.fieldView()->size(), QSize(402, 244));

    // The level already in play starts a new game of that level.
    window.game().DrawState(0, 0, bsFlagged);
    window.applyMove(Move::buttonRelease(0, 0));
    // Makes sure that the clock runs before the restart; otherwise its being stopped afterwards
    // would prove nothing.
    ASSERT_TRUE(window.clockTimer().isActive());
    // The item is checked already, and triggering a checkable item can toggle it; the mark has to
    // stay all the same.
    test::ItemOf(window, "Expert")->trigger();
    EXPECT_EQ(checkedLevel(), test::ItemOf(window, "Expert"));
    EXPECT_EQ(window.game().field().State[0][0], bsCovered);
    EXPECT_FALSE(window.clockTimer().isActive());
}

TEST_F(MenuTest, CustomThenCancelStartsAgainAtTheLevelInPlayWithTheSameMark) {
    test::ItemOf(window, "Intermediate")->trigger();
    // The 40 typed is also Intermediate's own mine count, so it is the sizes that tell the two
    // apart: 15 and 15 for the level, 19 and 9 for what was typed.
    chooseCustom("20", "10", "40", false);
    EXPECT_EQ(checkedLevel(), test::ItemOf(window, "Intermediate"));
    EXPECT_EQ(size().MaxX, 15);
    EXPECT_EQ(size().MaxY, 15);
    EXPECT_EQ(size().MineCount, 40);
    EXPECT_FALSE(window.game().field().GameOver);
}

TEST_F(MenuTest, CustomThenOkPlaysTheChosenSizeUnderTheCustomMark) {
    const LevelSize whileOpen = chooseCustom("20", "10", "40", true);
    EXPECT_EQ(whileOpen.MaxX, 7) << "the board in play keeps its size until OK";
    EXPECT_EQ(whileOpen.MineCount, 10);
    EXPECT_EQ(checkedLevel(), test::ItemOf(window, "CustomLevel"));
    EXPECT_EQ(size().MaxX, 19);
    EXPECT_EQ(size().MaxY, 9);
    EXPECT_EQ(size().MineCount, 40);
    // That is 272 by 166: 20 columns and 10 rows of 13 pixels each, plus the borders and the strip
    // above the field.
    EXPECT_EQ(window.fieldView()->size(), QSize(6 + 20 * 13 + 6, 6 + 24 + 10 * 13 + 6));
}

TEST_F(MenuTest, OkAfterShrinkingBelowALargeMineCountDealsWhatFits) {
    // On 30 x 16 = 480 blocks the 200 mines are taken as typed, which gives the second dialog a
    // count too large for 64 blocks.
    chooseCustom("30", "16", "200", true);
    ASSERT_EQ(size().MineCount, 200);
    chooseCustom("8", "8", "200", true);
    EXPECT_EQ(size().MaxX, 7);
    EXPECT_EQ(size().MineCount, 24) << "the most an 8 x 8 field takes";
}

TEST_F(MenuTest, MarksTogglesWithoutTouchingTheFieldAndIsKeptAcrossRuns) {
    // A question mark set beforehand shows that switching marks off leaves those on the field
    // alone.
    window.game().DrawState(2, 2, bsQuestion);
    test::ItemOf(window, "Marks")->trigger();
    EXPECT_FALSE(window.gameSettings().QueMarks);
    EXPECT_EQ(window.game().field().State[2][2], bsQuestion);
    EXPECT_EQ(test::storedValue(QStringLiteral("QueMarks")).toString(), QStringLiteral("0"))
        << "written at once, so that a killed game keeps it";
}

TEST(MenuStoreTest, MarksOffIsKeptForTheNextRun) {
    // There is no fixture here, so the test clears the store itself before the first window reads
    // it.
    test::removeStore();
    {
        // The inner scope destroys this window before the next one is built, as if the game had
        // been closed and started again.
        MainWindow window;
        test::ItemOf(window, "Marks")->trigger();
    }
    MainWindow next;
    EXPECT_FALSE(test::ItemOf(next, "Marks")->isChecked());
    EXPECT_FALSE(next.gameSettings().QueMarks);
}

TEST_F(MenuTest, TheTileSizeDialogResizesARunningGameAndKeepsItsBlocksAndClock) {
    window.game().DrawState(3, 3, bsFlagged);
    // Puts the game past its first click without opening a block. The release on the flagged block
    // that follows leaves the flag and has the clock running.
    GameTestAccess::field(window.game()).FirstClick = false;
    window.applyMove(Move::buttonRelease(3, 3));
    whenModalShows([&](QWidget*) {
        BlockSizeDialog* dialog = window.settingsDialog();
        PartOf<QLineEdit>(*dialog, "WidthBox")->setText(QStringLiteral("24"));
        PartOf<QLineEdit>(*dialog, "HeightBox")->setText(QStringLiteral("24"));
        PartOf<QPushButton>(*dialog, "ok")->click();
    });
    test::ItemOf(window, "Settings")->trigger();
    // A typed 24 takes 25 pixels a block, so the 8 x 8 field is 6 + 8 x 25 + 6 = 212 wide and 6 +
    // 24 + 8 x 25 + 6 = 236 high.
    EXPECT_EQ(window.fieldView()->size(), QSize(212, 236));
    EXPECT_EQ(window.game().field().State[3][3], bsFlagged);
    EXPECT_TRUE(window.clockTimer().isActive());
    EXPECT_EQ(test::storedValue(QStringLiteral("BlockWidth")).toString(), QStringLiteral("24"))
        << "written at once, so that a killed game keeps it";
    EXPECT_EQ(test::storedValue(QStringLiteral("BlockHeight")).toString(), QStringLiteral("24"));
}

TEST_F(MenuTest, AClearedTableIsWrittenWhenTheDialogCloses) {
    // An entry to lose: on a fresh table, clearing would leave nothing to compare.
    window.highscoreTable().at(1, 1) = {QStringLiteral("Ann"), QStringLiteral("01 Jan 26"), 30};
    whenModalShows([&](QWidget* modal) {
        // The click on the clear button opens a second modal box and waits for it, so its answer
        // is registered before the click. The highscores dialog itself is accepted only after
        // that.
        whenModalShows(
            [&](QWidget* box) { test::pressMessageBoxButton(box, QStringLiteral("All")); });
        PartOf<QPushButton>(*window.highscoresDialog(), "ClearButton")->click();
        static_cast<QDialog*>(modal)->accept();
    });
    test::ItemOf(window, "HighscoreLabel")->trigger();
    EXPECT_EQ(test::storedValue(QStringLiteral("Highscores/Level1/Name1")).toString(),
              QStringLiteral("No entry"));
}

// The address is checked, kept at once, and named from then on by the new-highscore
// dialog's help; an empty box goes back to the build's address.
TEST_F(MenuTest, TheHallOfFameAddressIsCheckedKeptAndNamedInTheHelp) {
    // The address is taken from the seventh line of the help text, so this depends on the text's
    // layout. It is read before any address is typed, to compare with at the end.
    const QString buildAddress = window.inputNameDialog()->helpText().split(u'\n').at(6).trimmed();
    // Types each text and presses OK: all but the last are to be refused.
    const auto enter = [this](const QStringList& typed) {
        QStringList messages;
        // One opening of the dialog serves all the texts, because a refusal leaves it open for the
        // next one.
        whenModalShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            for (qsizetype index = 0; index < typed.size(); ++index) {
                auto* box = PartOf<QLineEdit>(*dialog, "AddressBox");
                box->setText(typed[index]);
                const bool last = index + 1 == typed.size();
                if (!last) {
                    // Registered before accept(), since a refused text brings up its message from
                    // inside that call. For the last text none is registered, as no message is
                    // expected.
                    whenModalShows([&messages](QWidget* message) {
                        messages << qobject_cast<QMessageBox*>(message)->text();
                        qobject_cast<QMessageBox*>(message)->accept();
                    });
                }
                dialog->accept();
                // Still open after a refusal, closed after the accepted text.
                EXPECT_EQ(dialog->isVisible(), !last);
                if (!last) {
                    EXPECT_EQ(box->selectedText(), typed[index]);  // to be mended
                }
            }
        });
        test::ItemOf(window, "HallOfFameAddress")->trigger();
        return messages;
    };

    // The first has another scheme and the second none at all, so both are refused. The third,
    // with a number address and a port, is accepted.
    const QStringList refused =
        enter({QStringLiteral("ftp://club.example/"), QStringLiteral("club.example"),
               QStringLiteral("http://192.0.2.7:8080/")});
    ASSERT_EQ(refused.size(), 2);
    EXPECT_EQ(refused.front(), HallOfFameAddressDialog::refusedMessage());
    EXPECT_EQ(test::storedValue(QStringLiteral("HallOfFameUrl")).toString(),
              QStringLiteral("http://192.0.2.7:8080/"));
    EXPECT_TRUE(
        window.inputNameDialog()->helpText().contains(QStringLiteral("http://192.0.2.7:8080/")));

    EXPECT_TRUE(enter({QString()}).isEmpty());
    // The key is gone, not stored as an empty text: a missing value gives an invalid QVariant.
    EXPECT_FALSE(test::storedValue(QStringLiteral("HallOfFameUrl")).isValid());
    EXPECT_TRUE(window.inputNameDialog()->helpText().contains(buildAddress));
}

TEST_F(MenuTest, AboutNamesTheProgramWithItsVersionAndDate) {
    QString title;
    QString text;
    // The texts are copied while the box is open; it is not touched once trigger() has returned.
    whenModalShows([&](QWidget* modal) {
        title = modal->windowTitle();
        text = qobject_cast<QMessageBox*>(modal)->text();
        qobject_cast<QMessageBox*>(modal)->accept();
    });
    test::ItemOf(window, "About")->trigger();
    EXPECT_EQ(title, QStringLiteral("Veltrane"));
    EXPECT_TRUE(text.contains(QStringLiteral("Veltrane")));
    // Only the words are matched, so a new version number or date does not break the test.
    EXPECT_TRUE(text.contains(QStringLiteral("Version ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Released ")));
}

TEST(MenuStoreTest, ExitAndTheCloseBoxWriteTheSameStore) {
    QByteArray written[2];
    for (int way = 0; way < 2; ++way) {
        // Each way starts without a store, so the second file cannot owe anything to the first.
        test::removeStore();
        {
            MainWindow window;
            window.show();
            if (way == 0) {
                test::ItemOf(window, "Exit")->trigger();
            } else {
                window.close();
            }
            EXPECT_FALSE(window.isVisible());
        }
        // Read only after the window is destroyed, so that whatever is written at closing or
        // destruction is included.
        QFile store(test::storeFilePath());
        ASSERT_TRUE(store.open(QIODevice::ReadOnly));
        written[way] = store.readAll();
    }
    // Two empty files would also be equal, so the first is checked to hold something.
    EXPECT_FALSE(written[0].isEmpty());
    EXPECT_EQ(written[0], written[1]);
}

}  // namespace
}  // namespace veltrane

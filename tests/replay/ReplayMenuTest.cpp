/*
 * Works the main window, the board id dialog and the list of replays as a player would, and checks
 * what they show. Each fixture test gets a main window of its own, already on the screen.
 * playBoardId() goes through the menu item and answers the modal windows from handlers, which have
 * to be set before the step that opens the window; what they saw is left in message_, stayedOpen_
 * and selected_. The tests of the list's contents first write a history to HistoryFilePath(), then
 * open a ReplayList on it.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "HistoryFixture.h"
#include "ModalHelper.h"
#include "UntranslatedTexts.h"
#include "WindowPart.h"
#include "engine/EngineTestSupport.h"
#include "engine/record/BoardId.h"
#include "history/HistoryLocation.h"
#include "replay/ReplayList.h"
#include "shell/BoardIdDialog.h"
#include "shell/MainWindow.h"

namespace veltrane {
namespace {

// Ten mines fill the first row and the first two cells of the second, so the rest hangs together:
// opening the far corner 7,7 spreads over the other 54 cells and wins in one move.
const char* const BeginnerBoard =
    "********/**....../......../......../......../......../......../........";
// The smallest custom board a board id plays: 9 x 8 with 5 mines.
const char* const CustomBoard =
    "*......../*......../*......../*......../*......../........./........./.........";

class ReplayMenuTest : public ::testing::Test {
protected:
    ReplayMenuTest() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Types `id` into the Play board id dialog and presses OK; a message box that follows is
    // closed and its text kept, with whether the dialog stayed open and what it selected
    // (then it is cancelled).
    void playBoardId(const QString& id) {
        test::whenModalShows([this, id](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setTextValue(id);
            // Set before accept(), because the message box opens and is closed again within that
            // call. An id that is accepted brings no box, and message_ then keeps its former text.
            test::whenModalShows([this](QWidget* box) {
                if (auto* message = qobject_cast<QMessageBox*>(box)) {
                    message_ = message->text();
                    message->accept();
                }
            });
            dialog->accept();
            // Accepting hides the dialog, so one that is still visible has refused the id. It must
            // then be closed here, or the trigger() below would not return.
            stayedOpen_ = dialog->isVisible();
            if (stayedOpen_) {
                selected_ = test::PartOf<QPlainTextEdit>(*dialog, QStringLiteral("BoardIdBox"))
                                ->textCursor()
                                .selectedText();
                dialog->reject();
            }
        });
        test::ItemOf(window, "PlayBoardId")->trigger();
    }

    MainWindow window;
    QString message_;
    bool stayedOpen_ = false;
    QString selected_;
};

TEST_F(ReplayMenuTest, AMalformedBoardIdIsExplainedAndChangesNothing) {
    // A mark on the field makes it differ from a fresh one, so a new game started by mistake would
    // show in the picture.
    window.game().apply(Move::cycleMark(2, 2, false));
    const auto before = test::picture(window.game().field());
    std::string id = BoardIdOf(ParseBoardText(BeginnerBoard).value());
    // Swaps the last character for another whatever it was: an A becomes B, anything else becomes
    // A.
    id.back() = id.back() == 'A' ? 'B' : 'A';
    playBoardId(QString::fromStdString(id));
    EXPECT_TRUE(message_.startsWith(QStringLiteral("This board id cannot be played: ")))
        << message_.toStdString();
    EXPECT_TRUE(stayedOpen_);
    EXPECT_EQ(selected_, QString::fromStdString(id));  // to be mended or pasted over
    EXPECT_EQ(test::picture(window.game().field()), before);
    EXPECT_EQ(window.currentGameMode(), GameMode::Classic);

    for (const QString& empty : {QString(), QStringLiteral("  \n ")}) {
        // Otherwise the second round could pass on the message left by the first.
        message_.clear();
        playBoardId(empty);
        EXPECT_EQ(message_, QStringLiteral("Type or paste a board id."));
        EXPECT_TRUE(stayedOpen_);
    }
    EXPECT_EQ(test::picture(window.game().field()), before);
}

// The box shows a whole id of the largest custom field, and Return plays it.
TEST_F(ReplayMenuTest, TheBoardIdBoxShowsAWholeIdAndReturnPlaysIt) {
    MineLayout largest = MineLayout::empty(48, 48);
    // Mines on 48 * 48 - 1 = 2303 cells, with only the last one free.
    std::fill(largest.mines.begin(), largest.mines.end(), std::uint8_t{1});
    largest.mines.back() = 0;
    const QString id = QString::fromStdString(BoardIdOf(largest));
    EXPECT_EQ(BoardIdDialog::longestIdLength(), id.size());

    QString checked;
    BoardIdDialog dialog(
        [&checked](const QString& typed) {
            checked = typed;
            return QString();
        },
        &window);
    dialog.setTextValue(id);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* box = test::PartOf<QPlainTextEdit>(dialog, QStringLiteral("BoardIdBox"));
    // A scroll bar whose maximum is 0 has nothing to scroll to, so the whole text is in view.
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << "the id does not fit the box";
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
    // A plain text box would take Return as a new line; here it has to accept the dialog and hand
    // over the id unchanged.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(checked, id);
}

TEST_F(ReplayMenuTest, ABoardPlayedAgainIsReplayedAndTakesNoHighscore) {
    const MineLayout board = ParseBoardText(BeginnerBoard).value();
    playBoardId(QString::fromStdString(BoardIdOf(board)));
    EXPECT_TRUE(message_.isEmpty()) << message_.toStdString();
    ASSERT_EQ(LayoutOfField(window.game().field()), board);
    EXPECT_EQ(window.currentGameMode(), GameMode::Replayed);
    EXPECT_TRUE(test::ItemOf(window, "Beginner")->isChecked());

    // A win at a fixed level would ask for a name; a board played again must not.
    bool dialogShown = false;
    test::whenModalShows([&dialogShown](QWidget* modal) {
        dialogShown = true;
        modal->close();
    });
    window.applyMove(Move::open(7, 7));
    EXPECT_TRUE(window.game().field().GameOver);
    // Gives a dialog that opens only from the event loop the time to appear.
    QTest::qWait(100);
    EXPECT_FALSE(dialogShown);

    window.InitGame();
    EXPECT_EQ(window.currentGameMode(), GameMode::Classic);
}

TEST_F(ReplayMenuTest, TheReplaysListOpensCentredOverTheGame) {
    window.move(300, 200);  // room on the screen on both sides of a list wider than the game
    const TileSet tiles;
    ReplayList list(
        HistoryFilePath(), tiles, [](const MineLayout&) {}, &window);
    list.show();
    const QPoint offset = list.frameGeometry().center() - window.frameGeometry().center();
    // Two pixels are allowed for the rounding of the two centres.
    EXPECT_LE(std::abs(offset.x()), 2) << offset.x();
}

TEST_F(ReplayMenuTest, TheMousePathIsRecorded) {
    const PixelRect r = window.layoutValues().BlockRect(3, 2);
    QTest::mouseClick(window.fieldView(), Qt::RightButton, {}, QPoint(r.left + 2, r.top + 2));
    // One click leaves two entries, the press and the release, both on column 3, row 2. A new game
    // keeps only the opening part.
    EXPECT_EQ(window.currentGestureText(), QStringLiteral("G1 B12x12 Q3,2@0 r3,2@0"));
    window.InitGame();
    EXPECT_EQ(window.currentGestureText(), QStringLiteral("G1 B12x12"));
}

TEST_F(ReplayMenuTest, TheListShowsTheHistoryNewestFirstFiltersAndPlaysABoardAgain) {
    test::HistoryRow beginnerWon;
    beginnerWon.level = QStringLiteral("beginner");
    beginnerWon.board = QString::fromLatin1(BeginnerBoard);
    test::HistoryRow customLost;
    customLost.board = QString::fromLatin1(CustomBoard);
    customLost.result = QStringLiteral("lost");
    customLost.durationMs = 12'346;
    test::HistoryRow beginnerLost = beginnerWon;
    beginnerLost.result = QStringLiteral("lost");
    test::WriteHistory(HistoryFilePath(), {beginnerWon, customLost, beginnerLost});

    // The C locale fixes the decimal point, so that 12346 ms reads 12.35 s wherever the test runs.
    QLocale::setDefault(QLocale::c());
    std::optional<MineLayout> playedAgain;
    const TileSet tiles;
    ReplayList list(HistoryFilePath(), tiles,
                    [&playedAgain](const MineLayout& board) { playedAgain = board; });
    EXPECT_EQ(list.shownIds(), (std::vector<qint64>{3, 2, 1}));
    // A custom field by its size, times with their unit as the Statistics window gives them.
    auto* table = test::PartOf<QTableWidget>(list, QStringLiteral("GameTable"));
    const QString& custom = customLost.board;  // width x height / mines, from its rows
    // Table row 1 is game 2, the second newest, and its text comes to 9 x 8 / 5.
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("%1 x %2 / %3")
                                             .arg(custom.indexOf(u'/'))
                                             .arg(custom.count(u'/') + 1)
                                             .arg(custom.count(u'*')));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("Beginner"));
    EXPECT_EQ(table->item(1, 4)->text(), QStringLiteral("12.35 s"));
    // The filters work together: Beginner leaves games 3 and 1, lost then leaves 3 alone, and
    // taking the level filter back to its first entry lets the lost custom game 2 in again.
    test::PartOf<QComboBox>(list, QStringLiteral("LevelFilter"))->setCurrentIndex(1);
    EXPECT_EQ(list.shownIds(), (std::vector<qint64>{3, 1}));
    test::PartOf<QComboBox>(list, QStringLiteral("ResultFilter"))->setCurrentIndex(2);
    EXPECT_EQ(list.shownIds(), (std::vector<qint64>{3}));
    test::PartOf<QComboBox>(list, QStringLiteral("LevelFilter"))->setCurrentIndex(0);
    EXPECT_EQ(list.shownIds(), (std::vector<qint64>{3, 2}));

    ASSERT_TRUE(list.selectGame(2));
    list.copyBoardId();
    // Compares the boards and not the texts, since the clipboard holds a board id and CustomBoard
    // is written out in rows.
    EXPECT_EQ(ParseBoardId(QApplication::clipboard()->text().toStdString()),
              ParseBoardText(CustomBoard));
    list.playSelectedAgain();
    EXPECT_EQ(playedAgain, ParseBoardText(CustomBoard));
}

// In a language whose letters are all hidden, no letter of the list is left in English: the
// games' modes, levels, results, times and hall of fame answers are translated too.
TEST_F(ReplayMenuTest, EveryTextOfTheListGoesThroughTheTranslation) {
    // Between them the five rows cover five modes, the three results, and a hall of fame state
    // that is accepted, refused, failed or empty, so each of these words has to appear in the
    // list.
    test::HistoryRow accepted;
    accepted.level = QStringLiteral("beginner");
    accepted.board = QString::fromLatin1(BeginnerBoard);
    accepted.hofState = QStringLiteral("accepted");
    accepted.hofAnswer = QStringLiteral("17");
    test::HistoryRow refused;
    refused.mode = QStringLiteral("no-guess");
    refused.board = QString::fromLatin1(CustomBoard);
    refused.result = QStringLiteral("lost");
    refused.hofState = QStringLiteral("refused");
    test::HistoryRow failed = accepted;
    failed.mode = QStringLiteral("daily");
    failed.result = QStringLiteral("abandoned");
    failed.hofState = QStringLiteral("failed");
    // The row was copied from accepted and would otherwise carry its answer of 17.
    failed.hofAnswer.clear();
    test::HistoryRow replayed = refused;
    replayed.mode = QStringLiteral("replayed");
    replayed.hofState.clear();
    test::HistoryRow assisted = replayed;
    assisted.mode = QStringLiteral("assisted");
    test::WriteHistory(HistoryFilePath(), {accepted, refused, failed, replayed, assisted});

    // In place before the list is built, so that texts set in its constructor are translated as
    // well.
    const test::HiddenLettersLanguage hidden;
    const TileSet tiles;
    ReplayList list(HistoryFilePath(), tiles, [](const MineLayout&) {});
    // An empty list would have few texts to check and could pass without showing a single game.
    ASSERT_EQ(list.shownIds().size(), 5U);
    EXPECT_EQ(test::UntranslatedOf(test::PlayerTexts(list)), "");
}

}  // namespace
}  // namespace veltrane

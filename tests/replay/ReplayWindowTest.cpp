/*
 * Drives replay windows over recorded games and checks what they show. A source made from a stored
 * record or from board and move texts goes into a window, which is then moved by seeking,
 * stepping, key presses or playing. The checks read the replay's field, the pixels drawn for it,
 * the pointer, the label texts and the accessible names. The later tests begin a step earlier,
 * with a history file written to a temporary folder and a list that opens the window for a
 * selected game. Windows are shown and exposed first where the checks depend on real layout or on
 * a running play.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "HistoryFixture.h"
#include "UntranslatedTexts.h"
#include "engine/EngineTestSupport.h"
#include "engine/StoredGames.h"
#include "replay/ReplayList.h"
#include "replay/ReplayWindow.h"

namespace veltrane {
namespace {

// The names of the stored games, in their order in the data file.
enum StoredGameIndex : std::size_t { Loss = 0, Chord = 1 };

// Turns a stored game's texts into a replay source by way of the same record type the history
// uses. A game that cannot be replayed fails the test with its name and the reason given.
ReplaySource sourceOf(const test::StoredGame& stored) {
    GameRecord record;
    record.board = stored.board;
    record.moves = stored.moves;
    record.gestures = stored.gestures;
    ReplaySourceProblem problem;
    std::optional<ReplaySource> source = ReplaySourceOf(record, &problem);
    // An ASSERT is not possible in a function that returns a value, so the failure is only noted
    // here and the empty source below lets the test run on without reading an empty optional.
    EXPECT_TRUE(source) << stored.name << ": " << problem.reason;
    return source.value_or(ReplaySource{});
}

// GoogleTest builds a new fixture for each test, so tile images and stored games are loaded afresh
// and nothing a test does to them reaches the next one.
class ReplayWindowTest : public ::testing::Test {
protected:
    ReplayWindowTest() { tiles.LoadTileImages(); }

    // Returns the pixels of one block as the field view draws them. The grab renders the widget
    // itself, so a block scrolled out of sight can be compared as well. QImage equality also needs
    // equal formats, which is why the result is converted.
    [[nodiscard]] QImage blockOnScreen(const ReplayWindow& window, std::int32_t x,
                                       std::int32_t y) const {
        // The right and bottom edges are exclusive: the differences below are the width and height
        // as they stand, with no 1 added.
        const PixelRect r = window.layoutValues().BlockRect(x, y);
        return window.fieldView()
            ->grab(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Every block but the one under the pointer's cross shows the picture the field holds.
    void expectFieldShown(const ReplayWindow& window, const Playfield& field) const {
        // With no pointer, as before the first move, no block is left out of the comparison.
        const auto pointer = window.pointer();
        // MaxX and MaxY are the last valid indices, not counts, so both loops include them.
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            for (std::int32_t y = 0; y <= field.MaxY; ++y) {
                if (pointer && pointer->column == x && pointer->row == y) {
                    continue;
                }
                // The expected tile is scaled to the window's own block size, so the comparison
                // holds for blocks of any size, square or not.
                const QSize size(window.layoutValues().BlockWidth,
                                 window.layoutValues().BlockHeight);
                EXPECT_EQ(blockOnScreen(window, x, y),
                          tiles.scaled(ImageOfBlock(field, x, y), size))
                    << "block " << x << "," << y;
            }
        }
    }

    TileSet tiles;
    const std::vector<test::StoredGame> stored = test::StoredGames();
};

TEST_F(ReplayWindowTest, SeekingToTheEndShowsTheFinalFieldAtTheGamesBlockSize) {
    ReplaySource source = sourceOf(stored.at(Chord));
    // Width and height differ on purpose: with equal values, a window that swapped the two would
    // still pass.
    source.trail.blockWidth = 20;
    source.trail.blockHeight = 18;
    ReplayWindow window(source, tiles, QStringLiteral("Replay"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.layoutValues().BlockWidth, 20);
    EXPECT_EQ(window.layoutValues().BlockHeight, 18);

    // A time far beyond the last move stands for the end, so the test needs no knowledge of how
    // long the game took.
    window.seekToMs(1'000'000);
    EXPECT_EQ(test::picture(window.replay().field()), stored.at(Chord).finalField);
    expectFieldShown(window, window.replay().field());
}

// A 48 x 48 game played at blocks of 24 px does not fit the test's screen: the window keeps
// to it, the field scrolls above the controls, and the field shows as it would whole.
TEST_F(ReplayWindowTest, AFieldLargerThanTheScreenScrollsAboveTheControls) {
    std::string rows;
    for (int y = 0; y < 48; ++y) {
        // Each row has 48 blocks and the slash goes before every row but the first. The mines are
        // all in the last column, in rows 0, 5, 10 and so on to 45, which makes ten.
        rows += (y == 0 ? "" : "/") + std::string(47, '.') + (y % 5 == 0 ? "*" : ".");
    }
    // No moves are set: the replay stays at its start, and that field is what the pixels are
    // compared with.
    ReplaySource source;
    source.board = ParseBoardText(rows).value();
    source.trail.blockWidth = 24;
    source.trail.blockHeight = 24;
    QWidget list;  // the window it is opened from, whose frame the window system has drawn
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    auto* window = new ReplayWindow(source, tiles, QStringLiteral("Replay"), &list);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The available geometry leaves out what the desktop reserves, such as a task bar, and the
    // frame geometry includes the title bar and borders. The whole framed window has to fit, not
    // just its contents.
    const QSize room = window->screen()->availableGeometry().size();
    EXPECT_LE(window->frameGeometry().width(), room.width());
    EXPECT_LE(window->frameGeometry().height(), room.height());
    auto* scroller = window->findChild<QScrollArea*>(QStringLiteral("FieldScroller"));
    ASSERT_NE(scroller, nullptr);
    // The scroll area holds the field view and nothing else, so the controls stay in place while
    // the field scrolls.
    EXPECT_EQ(scroller->widget(), window->fieldView());
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    expectFieldShown(*window, window->replay().field());
}

// Goes through positions 0, 1, 2, 1, 0, mixing keys and direct calls to show that both move the
// same replay. The pictures taken on the way forward are the expected ones on the way back.
TEST_F(ReplayWindowTest, StepsOneMoveForwardAndBack) {
    ReplayWindow window(sourceOf(stored.at(Loss)), tiles, QStringLiteral("Replay"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto start = test::picture(window.replay().field());
    expectFieldShown(window, window.replay().field());

    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(window.replay().position(), 1U);
    const auto afterFirst = test::picture(window.replay().field());
    EXPECT_NE(afterFirst, start);
    expectFieldShown(window, window.replay().field());
    window.stepForward();
    EXPECT_EQ(window.replay().position(), 2U);

    window.stepBack();
    EXPECT_EQ(test::picture(window.replay().field()), afterFirst);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(test::picture(window.replay().field()), start);
    expectFieldShown(window, window.replay().field());
}

// The pointer is where the trail has it at the time shown, and nowhere before the first move.
TEST_F(ReplayWindowTest, DrawsThePointerWhereTheTrailHasIt) {
    // The window is not shown here: the pointer follows the time sought, without anything having
    // to be painted.
    ReplayWindow window(sourceOf(stored.at(Loss)), tiles, QStringLiteral("Replay"));
    EXPECT_FALSE(window.pointer());
    window.seekToMs(300);  // "v3,3@300 v2,2@300": the last event at 300
    ASSERT_TRUE(window.pointer());
    EXPECT_EQ(window.pointer()->column, 2);
    EXPECT_EQ(window.pointer()->row, 2);
    window.seekToMs(1'000'000);
    ASSERT_TRUE(window.pointer());
    EXPECT_EQ(window.pointer()->column, 1);
    EXPECT_EQ(window.pointer()->row, 1);
}

TEST_F(ReplayWindowTest, SpacePlaysToTheEndAndPauses) {
    ReplayWindow window(sourceOf(stored.at(Loss)), tiles, QStringLiteral("Replay"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Raised before the play starts, so that the game ends well within the five seconds allowed
    // below.
    window.setSpeed(8);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(window.isPlaying());
    // qWaitFor keeps the event loop running, which the play needs in order to advance, and returns
    // false if the play has not stopped by itself in time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isPlaying(); }, 5000));
    EXPECT_EQ(window.replay().position(), window.replay().moveCount());
    EXPECT_EQ(test::picture(window.replay().field()), stored.at(Loss).finalField);
}

// Beside the field, what the numbers proved about the move last played, and the game's
// totals. Two rows of seven with mines at (0, 0) and (5, 0): after the first opening (6, 0)
// and (6, 1) are proven safe by the mine count, and the rest are even chances.
TEST_F(ReplayWindowTest, ShowsTheVerdictOfTheMovePlayedAndTheGamesTotals) {
    ReplaySource source;
    // Opening (2, 0) uncovers columns 1 to 4 of both rows, with ones in columns 1 and 4. The ones
    // in column 1 put one mine in column 0, those in column 4 put the other in column 5, so none
    // is left for column 6.
    source.board = ParseBoardText("*....*./.......").value();
    // The last move at 1500 ms sets the game's time. With a 3BV of 5 and seven clicks, the
    // throughput is 5 / 7 = 0.71, and the RQP is 1.5 s divided by 5 / 1.5 per second, which is
    // 0.45.
    source.moves =
        ParseMovesText("o2,0@0 o0,1@400 o6,0@800 f6,1@900 f6,1@950 o6,1@1000 o5,1@1500").value();
    source.trail.blockWidth = 16;
    source.trail.blockHeight = 16;
    ReplayWindow window(source, tiles, QStringLiteral("Replay"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Finds a label by its object name and reads it anew at each call, so it gives the text for
    // the move shown at that moment.
    const auto shown = [&window](const char* name) {
        return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(shown("MoveVerdictLabel"), QStringLiteral("Before the first move."));
    // Entry i belongs to move i + 1. Move 2 takes one of the two blocks in column 0 while column 6
    // was free to open, hence avoidable. By move 7 just (5, 0) and (5, 1) are undecided, so the
    // same 50 % is the best there is.
    const std::vector<QString> verdicts{
        QStringLiteral("Move 1 of 7: the first opening, safe by the rules."),
        QStringLiteral("Move 2 of 7: avoidable guess, 50.0 % chance of a mine while a safe"
                       " block was proven."),
        QStringLiteral("Move 3 of 7: certain: proven safe."),
        QStringLiteral("Move 4 of 7: mistake: a proven safe block flagged."),
        QStringLiteral("Move 5 of 7: nothing opened or flagged."),
        QStringLiteral("Move 6 of 7: certain: proven safe."),
        QStringLiteral("Move 7 of 7: guess, 50.0 % chance of a mine, the lowest on the field."),
    };
    for (const QString& verdict : verdicts) {
        QTest::keyClick(&window, Qt::Key_Right);
        EXPECT_EQ(shown("MoveVerdictLabel"), verdict);
    }
    // Back to move 6, entry 5. The totals below are read at this position and still count all
    // seven moves: they belong to the game, not to the move shown.
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(shown("MoveVerdictLabel"), verdicts[5]);
    // 3BV 5 (the opening and four lone numbers) in 1.5 s; seven clicks, every one effective.
    EXPECT_EQ(shown("AnalysisTotalsLabel"),
              QStringLiteral("Guesses: 1\nAvoidable guesses: 1\nMistakes: 1\nEffective clicks: 7"
                             " of 7\nCorrectness: 1.00\nThroughput: 0.71\nRQP: 0.45\nNF: no"));
    EXPECT_EQ(window.fieldView()->size(), window.fieldView()->sizeHint())
        << "the panel takes nothing from the field";
}

// In a language whose letters are all hidden, no letter of the window is left in English at
// any move: the controls, the time and rate, each verdict and the totals.
TEST_F(ReplayWindowTest, EveryTextOfTheWindowGoesThroughTheTranslation) {
    // Declared before the window, so the language is in place when the window makes its texts and
    // outlives it.
    const test::HiddenLettersLanguage hidden;
    ReplaySource source;
    source.board = ParseBoardText("*....*./.......").value();
    source.moves =
        ParseMovesText("o2,0@0 o0,1@400 o6,0@800 f6,1@900 f6,1@950 o6,1@1000 o5,1@1500").value();
    source.trail.blockWidth = 16;
    source.trail.blockHeight = 16;
    ReplayWindow window(source, tiles, QStringLiteral("Replay"));
    // Texts are gathered at every position, since each step replaces the verdict and the time; one
    // look at the end would miss the earlier ones.
    QStringList texts = test::PlayerTexts(window);
    for (std::size_t move = 0; move < source.moves.size(); ++move) {
        window.stepForward();
        texts << test::PlayerTexts(window);
    }
    window.togglePlay();  // from the start again: the button says Pause
    texts << test::PlayerTexts(window);
    window.togglePlay();
    texts.removeAll(QStringLiteral("Replay"));  // the caller's title
    EXPECT_EQ(test::UntranslatedOf(texts), "");
}

// Games stored before the replays ran from the moves are watched from the list to the very
// field they ended with.
TEST_F(ReplayWindowTest, GamesStoredBeforeAreWatchedFromTheListToTheFieldTheyEndedWith) {
    // Declared first and so destroyed last: the folder is removed after the list and the history
    // that use the file in it.
    QTemporaryDir folder;
    const QString historyFile = folder.filePath(QStringLiteral("history.sqlite"));
    std::vector<test::HistoryRow> rows;
    for (const test::StoredGame& game : stored) {
        // Just the board, moves, gestures and result are filled in. The analysis is left out, so
        // that the check at the end can tell that watching added it.
        test::HistoryRow row;
        row.board = QString::fromStdString(game.board);
        row.moves = QString::fromStdString(game.moves);
        row.gestures = QString::fromStdString(game.gestures);
        row.result = QString::fromStdString(game.result);
        rows.push_back(row);
    }
    test::WriteHistory(historyFile, rows);
    ReplayList list(historyFile, tiles, [](const MineLayout&) {});

    for (std::size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(stored[i].name);
        // Ids count from 1 in the order the rows were written, so the game at index i has id i +
        // 1.
        ASSERT_TRUE(list.selectGame(static_cast<qint64>(i) + 1));
        list.watch();
        const QList<ReplayWindow*> windows = list.findChildren<ReplayWindow*>();
        // Holds in each round because the window of the round before was deleted at its end; a
        // child that is deleted leaves its parent's list.
        ASSERT_EQ(windows.size(), 1);
        ReplayWindow* window = windows.front();
        window->seekToMs(1'000'000);
        EXPECT_EQ(test::picture(window->replay().field()), stored[i].finalField);
        // An abandoned game stops with the field still in play, while a won or lost one must have
        // reached its end.
        EXPECT_EQ(window->replay().field().GameOver, stored[i].result != "abandoned");
        delete window;
    }

    // Watched once, each game stored without its analysis has gained it.
    GameHistory history(historyFile, GameHistory::Access::ReadExisting);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // Read back from the file through a history of its own, so what counts is what was stored,
        // not what the list holds in memory.
        const std::optional<HistoryGame> game = history.game(static_cast<qint64>(i) + 1);
        ASSERT_TRUE(game.has_value());
        EXPECT_TRUE(game->record.guesses && game->record.effectiveClicks && game->record.noFlags)
            << stored[i].name;
    }
}

TEST_F(ReplayWindowTest, TheReplaysBlocksSayTheirPlaceWhereTheAccessibilitySettingPutsIt) {
    QTemporaryDir folder;
    const QString historyFile = folder.filePath(QStringLiteral("history.sqlite"));
    test::HistoryRow row;
    row.board = QString::fromStdString(stored.front().board);
    row.moves = QString::fromStdString(stored.front().moves);
    row.gestures = QString::fromStdString(stored.front().gestures);
    row.result = QString::fromStdString(stored.front().result);
    test::WriteHistory(historyFile, {row});

    // The comma in each text pins the side: it follows the place when the place comes first and
    // precedes it when it comes last. Rows and columns are spoken from 1, so block (0, 0) is row
    // 1, column 1.
    const std::pair<BlockPosition, const char*> cases[] = {
        {BlockPosition::Before, "row 1, column 1, "},
        {BlockPosition::After, ", row 1, column 1"},
        {BlockPosition::None, nullptr},
    };
    for (const auto& [position, place] : cases) {
        ReplayList list(historyFile, tiles, [](const MineLayout&) {});
        // Set before the game is watched, so the window is opened with the setting already in
        // place.
        list.setBlockPosition(position);
        ASSERT_TRUE(list.selectGame(1));
        list.watch();
        const QList<ReplayWindow*> windows = list.findChildren<ReplayWindow*>();
        ASSERT_EQ(windows.size(), 1);
        QAccessibleInterface* field =
            QAccessible::queryAccessibleInterface(windows.front()->fieldView()->fieldArea());
        ASSERT_NE(field, nullptr);
        ASSERT_GT(field->childCount(), 0);
        const QString name = field->child(0)->text(QAccessible::Name);
        // With no position wanted there is no text to look for, so the name must not mention a row
        // at all.
        if (place == nullptr) {
            EXPECT_FALSE(name.contains(QStringLiteral("row"))) << name.toStdString();
        } else {
            EXPECT_TRUE(name.contains(QString::fromLatin1(place))) << name.toStdString();
        }
        delete windows.front();
    }
}

}  // namespace
}  // namespace veltrane

/*
 * Puts a board into a chosen state by writing the field directly, runs GameOverCheck() and
 * compares the view calls and the board it leaves. The check shows mines less flags first; a
 * finished game then gets its marks settled and the field redrawn, and a win shows the counter
 * once more. A loss is set up by setting GameOver beforehand, whereas a win follows from every
 * safe block being open. Recorded calls are cleared after the deal where exact calls are compared.
 * The test of reported wins goes through Game::apply() instead, because it needs the move's
 * result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace veltrane {
namespace {

using test::call;
using test::picture;
using test::Table;
using test::ViewCall;
using Rows = std::vector<std::string>;

// One picture for setStates() and the counter it must lead to, on a 3 x 3 field with mines at (0,
// 0) and (2, 2).
struct CounterCase {
    const char* name;
    Rows states;
    std::int32_t counter;
};

// GoogleTest finds this through the type's namespace and prints the name in place of the raw
// bytes.
void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << c.name;
}

class MineCounterTest : public ::testing::TestWithParam<CounterCase> {};

TEST_P(MineCounterTest, ShowsMinesLessFlagsCountedInsideTheUsedAreaOnly) {
    Table t;
    t.deal(2, 2, {{0, 0}, {2, 2}});
    // Leftovers outside the used area must count neither as flags nor as opened blocks.
    for (std::int32_t x = 0; x < GridSize; ++x) {
        for (std::int32_t y = 0; y < GridSize; ++y) {
            if (!t.field.inField(x, y)) {
                // The mix of both states catches either miscount: a stray flag would lower the
                // counter, and stray opened blocks could make a running game look won.
                t.field.State[x][y] = (x + y) % 2 == 0 ? bsFlagged : bsOpen;
            }
        }
    }
    // Writes the used area only, so the leftovers around it stay in place for the check.
    test::setStates(t.field, GetParam().states);

    t.game.GameOverCheck();

    // Comparing the whole list also rules out a redraw or a second counter, which would mean the
    // game was taken as finished.
    EXPECT_EQ(t.view.calls, (std::vector{call(ViewCall::ShowMineCounter, GetParam().counter)}));
    EXPECT_FALSE(t.field.GameOver);
}

// The counter may go below zero: three flags on two mines give -1. In "openedBlocks" six of the
// seven safe blocks are open and the seventh carries a flag, so the game goes on and shows 2 - 1 =
// 1.
INSTANTIATE_TEST_SUITE_P(
    Marks, MineCounterTest,
    ::testing::Values(CounterCase{"none", {"###", "###", "###"}, 2},
                      CounterCase{"bothMinesFlagged", {"F##", "###", "##F"}, 0},
                      CounterCase{"oneFlagTooMany", {"FF#", "F##", "###"}, -1},
                      CounterCase{"questionMarksDoNotCount", {"?##", "#?#", "##?"}, 2},
                      CounterCase{"openedBlocks", {"#oo", "ooo", "oF#"}, 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The counter is expected twice, first with the player's own flags and then with those the win
// adds.
struct WinCounterCase {
    const char* name;
    Rows states;  // mines at (0, 0), (2, 0) and (2, 2); (1, 0) is opened by the test
    Rows finished;
    std::int32_t counterBefore;
    std::int32_t counterAfter;
};

void PrintTo(const WinCounterCase& c, std::ostream* os) {
    *os << c.name;
}

class WinCounterTest : public ::testing::TestWithParam<WinCounterCase> {};

TEST_P(WinCounterTest, AWinFlagsEveryCoveredMineCountsThoseFlagsAndKeepsQuestionMarks) {
    const WinCounterCase& c = GetParam();
    Table t;
    t.deal(2, 2, {{0, 0}, {2, 0}, {2, 2}});
    test::setStates(t.field, c.states);
    // Opens the last of the six safe blocks; the pictures leave it covered, so without this line
    // the game would still be running.
    t.field.State[1][0] = bsOpen;

    t.game.GameOverCheck();

    EXPECT_EQ(picture(t.field), c.finished);
    EXPECT_TRUE(t.field.GameOver);
    // With "someFlags" the counter shows 3 - 1 = 2, then the two covered mines get flags and it
    // shows 0. The second call comes even when the number stays the same, as in "allFlagged".
    EXPECT_EQ(t.view.calls, (std::vector{call(ViewCall::ShowMineCounter, c.counterBefore),
                                         call(ViewCall::ShowMineCounter, c.counterAfter),
                                         call(ViewCall::FieldRedraw)}));
}

// A mine under a question mark gets no flag, so it stays in the counter: one flag of the player's
// and one from the win leave 3 - 2 = 1.
INSTANTIATE_TEST_SUITE_P(
    Marks, WinCounterTest,
    ::testing::Values(
        WinCounterCase{"noFlags", {"###", "ooo", "oo#"}, {"F2F", "132", ".1F"}, 3, 0},
        WinCounterCase{"someFlags", {"F##", "ooo", "oo#"}, {"F2F", "132", ".1F"}, 2, 0},
        WinCounterCase{"allFlagged", {"F#F", "ooo", "ooF"}, {"F2F", "132", ".1F"}, 0, 0},
        WinCounterCase{
            "questionMarkedMineStaysUncounted", {"F##", "ooo", "oo?"}, {"F2F", "132", ".1?"}, 2, 1},
        WinCounterCase{"onlyQuestionMarks", {"?#?", "ooo", "oo?"}, {"?2?", "132", ".1?"}, 3, 3}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// maxX and maxY are last indices, so 7, 7 is a field of 8 x 8. An empty recordedLevel stands for a
// field that matches no fixed level.
struct LevelCase {
    std::int32_t maxX;
    std::int32_t maxY;
    std::int32_t mineCount;
    std::optional<int> recordedLevel;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "(" << c.maxX << ", " << c.maxY << ", " << c.mineCount << ")";
}

class WinRecordingTest : public ::testing::TestWithParam<LevelCase> {};

// The window hands a won game to the highscores of the level LevelIndex names.
TEST_P(WinRecordingTest, AWinIsReportedWithTheLevelItsNumbersMatch) {
    const LevelCase& c = GetParam();
    test::FakeView view;
    MersenneRandom random(5);
    Game game(view, random);
    Playfield& field = GameTestAccess::field(game);
    field.MaxX = c.maxX;
    field.MaxY = c.maxY;
    field.MineCount = c.mineCount;
    // The size and mine count must be set before this call, which deals the mines from them.
    game.InitGame();
    field.FirstClick = false;
    std::optional<std::pair<std::int32_t, std::int32_t>> last;  // a safe block with a mine by
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {            // it, so that it opens alone
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            if (field.Content[x][y] == bcMine) {
                continue;
            }
            // Holds back the first numbered block in column order and opens every other safe one,
            // which leaves the game a single opening short of a win.
            if (!last && field.Content[x][y] != bcEmpty) {
                last = {x, y};
            } else {
                field.State[x][y] = bsOpen;
            }
        }
    }
    // Stops the test here if no safe block touches a mine, since the move below dereferences the
    // optional.
    ASSERT_TRUE(last);
    view.calls.clear();

    const MoveResult result = game.apply(Move::open(last->first, last->second));

    EXPECT_TRUE(result.won);
    EXPECT_EQ(view.calls.back(), call(ViewCall::FieldRedraw)) << "the finish is drawn first";
    // Looks the level up from the field as it stands after the win, and turns NoLevel into an
    // empty optional to match the case.
    const int level = LevelIndex(field.MaxX, field.MaxY, field.MineCount);
    EXPECT_EQ(level == NoLevel ? std::nullopt : std::optional<int>(level), c.recordedLevel);
}

// The custom fields borrow the mine counts 10 and 99 from fixed levels, so a match on the mines
// alone would fail here.
INSTANTIATE_TEST_SUITE_P(FixedAndCustomFields, WinRecordingTest,
                         ::testing::Values(LevelCase{7, 7, 10, 0}, LevelCase{15, 15, 40, 1},
                                           LevelCase{29, 15, 99, 2},
                                           LevelCase{8, 8, 10, std::nullopt},
                                           LevelCase{47, 47, 99, std::nullopt}));

TEST(GameOverCheckTest, ALossCrossesWrongFlagsOpensCoveredMinesAndLeavesTheRest) {
    Table t;
    // Mines along the top row and at the bottom-left corner, which the player opened.
    t.deal(3, 2, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 2}});
    // The flag at (1, 1) is on a safe block; the other flag and the question mark in the top row
    // are on mines.
    test::setStates(t.field, Rows{"F#?#", "oF?#", "o###"});
    // The deal writes plain mines, so the exploded one and GameOver are set by hand before the
    // check sees the loss.
    t.field.Content[0][2] = bcExploded;
    t.field.GameOver = true;

    t.game.GameOverCheck();

    // The covered mines at (1, 0) and (3, 0) open and the wrong flag turns into a cross, while the
    // mine under the question mark and the covered safe blocks stay as they were.
    EXPECT_EQ(picture(t.field), (Rows{"F*?*", "3X?#", "!###"}));
    EXPECT_TRUE(t.field.GameOver);
    // Five mines less two flags give 3: the wrong flag counts too, and crossing it brings no
    // second counter.
    EXPECT_EQ(t.view.calls,
              (std::vector{call(ViewCall::ShowMineCounter, 3), call(ViewCall::FieldRedraw)}));
}

TEST(GameOverCheckTest, OpeningAMineWithOneSafeBlockLeftIsALossNotAWin) {
    test::FakeView view;
    MersenneRandom random(11);
    Game game(view, random);
    Playfield& field = GameTestAccess::field(game);  // Beginner, so a win would be recorded
    game.InitGame();
    std::optional<std::pair<std::int32_t, std::int32_t>> lastSafe;
    std::optional<std::pair<std::int32_t, std::int32_t>> exploded;
    // Leaves one safe block covered and one mine open, so the number of opened blocks equals the
    // number of safe blocks. A check that compared only those totals would see a win.
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            if (field.Content[x][y] == bcMine) {
                if (!exploded) {
                    exploded = {x, y};
                    field.Content[x][y] = bcExploded;
                    field.State[x][y] = bsOpen;
                }
            } else if (!lastSafe) {
                lastSafe = {x, y};
            } else {
                field.State[x][y] = bsOpen;
            }
        }
    }
    field.GameOver = true;
    view.calls.clear();

    game.GameOverCheck();

    EXPECT_EQ(view.count(ViewCall::FieldRedraw), 1);
    // A win would show the counter a second time, after placing its flags.
    EXPECT_EQ(view.count(ViewCall::ShowMineCounter), 1) << "no win's count of flags";
    EXPECT_EQ(field.State[lastSafe->first][lastSafe->second], bsCovered);
}

TEST(GameOverCheckTest, ARunningGameOnlyRefreshesTheCounter) {
    Table t;
    t.deal(2, 2, {{1, 1}});
    // Gets the clock going, so that the last expectation can tell whether the check leaves it
    // running; the states are all rewritten on the next line.
    t.game.apply(Move::buttonRelease(0, 0));
    test::setStates(t.field, Rows{"oo#", "#F#", "###"});
    t.game.GameOverCheck();
    // One mine less one flag shows 0, yet nothing is finished: having every mine flagged does not
    // win while safe blocks are covered.
    EXPECT_EQ(t.view.calls, (std::vector{call(ViewCall::ShowMineCounter, 0)}));
    EXPECT_TRUE(t.game.clockRunning());
}

}  // namespace
}  // namespace veltrane

/*
 * Feeds scripted mouse events to the gestures over small boards and compares the field, drawn as
 * rows of characters, with the expected picture. Most behaviour sits in a table of cases: each
 * sets the block states, then runs its steps on one table and checks the picture after every step,
 * so a later step starts from what the earlier ones left. The separate tests cover what a picture
 * cannot show, such as view calls, the clock, reported moves and writes outside the used area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GestureFixture.h"

namespace veltrane {
namespace {

using Rows = std::vector<std::string>;
using test::GestureTable;
using test::picture;
using test::ViewCall;

// Two boards of 5 x 5 blocks.
//
// Room: a wall of mines on the right.     Diamond: four mines around a 4, one far off.
//   . . . 2 *                               * 2 * 1 .
//   . . . 3 *                               2 4 2 2 .
//   . . . 2 *                               * 2 * 1 .
//   . . . 1 1                               1 2 1 2 1
//   . . . . .                               . . . 1 *
enum class Board { Room, Diamond };

// The script runs first, then the whole picture is compared. In the rows # is a covered block, p
// one shown pressed, . an opened zero and a digit an opened number; after a loss * is a mine, ! a
// mine that went off and X a flag with no mine under it.
struct Step {
    const char* events;
    Rows expected;
};

// The last four fields may be left out. An empty gameOver or clockStarted skips that check, which
// differs from false, where the test demands that the game goes on or that the clock was not
// started.
struct GestureCase {
    const char* name;
    Board board;
    Rows start;  // the states before the first event ('o' open)
    std::vector<Step> steps;
    bool queMarks = true;
    bool firstClick = false;
    std::optional<bool> gameOver = std::nullopt;
    std::optional<bool> clockStarted = std::nullopt;
};

// GoogleTest finds this overload through the namespace of GestureCase and prints a failing
// parameter by its name instead of as raw bytes.
void PrintTo(const GestureCase& c, std::ostream* os) {
    *os << c.name;
}

const Rows AllCovered{"#####", "#####", "#####", "#####", "#####"};
// The 4 at (1, 1) is open and all four of its mines are flagged, so opening around it is allowed;
// the fifth mine, at (4, 4), stays unmarked.
const Rows DiamondFlagged{"F#F##", "#o###", "F#F##", "#####", "#####"};
// DiamondFlagged after that opening: the four unflagged neighbours of the 4 each show 2. None is a
// zero, so nothing spreads any further.
const Rows DiamondOpenedAround{"F2F##", "242##", "F2F##", "#####", "#####"};

class GestureTableTest : public ::testing::TestWithParam<GestureCase> {};

TEST_P(GestureTableTest, EventsLeaveTheBoardAsExpected) {
    const GestureCase& c = GetParam();
    GestureTable t;
    if (c.board == Board::Room) {
        t.deal(4, 4, {{4, 0}, {4, 1}, {4, 2}});
    } else {
        t.deal(4, 4, {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {4, 4}});
    }
    test::setStates(t.field, c.start);
    // Set after the gestures were built, so they have to see the table's own queMarks and not a
    // copy of its first value.
    t.queMarks = c.queMarks;
    t.field.FirstClick = c.firstClick;

    // Buttons stay held from one step to the next. In ALostRightReleaseLeavesTheAreaGestureArmed
    // the first step presses the right button and never lets go, so the left press of the second
    // step counts as an area press.
    for (const Step& step : c.steps) {
        t.run(step.events);
        EXPECT_EQ(t.shown(), step.expected) << "after " << step.events;
    }
    if (c.gameOver) {
        EXPECT_EQ(t.field.GameOver, *c.gameOver);
    }
    if (c.clockStarted) {
        // The results gather every step of the case, so true means that some step started the
        // clock, not that the last one did.
        EXPECT_EQ(t.results.clockStarted, *c.clockStarted);
    }
}

// An area press (middle, or left and right together) shows the 3 by 3 square pressed, and its
// release opens around a number only if as many flags touch it. In the case of the misplaced flag,
// the 3 at (3, 1) has flags at (2, 0), (2, 1) and (4, 0), so the count fits, yet only the last is
// on a mine. The mines at (4, 1) and (4, 2) go off and the two wrong flags turn to X.
INSTANTIATE_TEST_SUITE_P(
    Gestures, GestureTableTest,
    ::testing::Values(
        GestureCase{"PressedLookFollowsTheDragAndOnlyTheLastBlockOpens",
                    Board::Room,
                    AllCovered,
                    {{"Ld 3,4", {"#####", "#####", "#####", "#####", "###p#"}},
                     {"m 3,3", {"#####", "#####", "#####", "###p#", "#####"}},
                     {"m 3,2", {"#####", "#####", "###p#", "#####", "#####"}},
                     {"m 3,2; Lu 3,2", {"#####", "#####", "###2#", "#####", "#####"}}},
                    true,
                    true,
                    false,
                    true},
        GestureCase{"DragOffTheFieldReleasesNothing",
                    Board::Room,
                    AllCovered,
                    {{"Ld 1,1; m @50,10; Lu @50,10", AllCovered},
                     {"Ld 1,1; m @-20,300; Lu @-20,300", AllCovered}},
                    true,
                    true,
                    false,
                    false},
        GestureCase{"AnOpeningSpreadsAndTheClockStarts",
                    Board::Room,
                    AllCovered,
                    {{"Ld 0,0; Lu 0,0", {"...2F", "...3F", "...2F", "...11", "....."}}},
                    true,
                    false,
                    true,
                    true},
        GestureCase{"ALeftClickOnAFlagChangesNothing",
                    Board::Room,
                    {"#####", "#F###", "#####", "#####", "#####"},
                    {{"Ld 1,1; Lu 1,1", {"#####", "#F###", "#####", "#####", "#####"}}}},
        GestureCase{"AQuestionMarkIsNotShownPressedButOpens",
                    Board::Room,
                    {"#####", "#####", "#####", "###?#", "#####"},
                    {{"Ld 3,3", {"#####", "#####", "#####", "###?#", "#####"}},
                     {"Lu 3,3", {"#####", "#####", "#####", "###1#", "#####"}}}},
        GestureCase{"RightClicksCycleThroughTheQuestionMark",
                    Board::Room,
                    AllCovered,
                    {{"Rd 0,0; Ru 0,0", {"F####", "#####", "#####", "#####", "#####"}},
                     {"Rd 0,0; Ru 0,0", {"?####", "#####", "#####", "#####", "#####"}},
                     {"Rd 0,0; Ru 0,0", AllCovered}},
                    true,
                    false,
                    false,
                    true},
        GestureCase{"WithoutQuestionMarksTwoClicksGoRound",
                    Board::Room,
                    {"#####", "#####", "#####", "#####", "????#"},
                    {{"Rd 0,0; Ru 0,0", {"F####", "#####", "#####", "#####", "????#"}},
                     {"Rd 0,0; Ru 0,0; Rd 0,4", {"#####", "#####", "#####", "#####", "#???#"}}},
                    false},
        GestureCase{"RightClicksOnOpenOrPressedBlocksChangeNothing",
                    Board::Room,
                    {"o####", "#####", "#####", "#####", "#####"},
                    {{"Rd 0,0; Ru 0,0", {".####", "#####", "#####", "#####", "#####"}},
                     {"Ld 1,1; Rd 1,1", {".pp##", "ppp##", "ppp##", "#####", "#####"}},
                     {"Ru 1,1", {".####", "#####", "#####", "#####", "#####"}}}},
        GestureCase{"OpensAroundANumberWithItsFlagsInPlace",
                    Board::Diamond,
                    DiamondFlagged,
                    {{"Ld 1,1; Rd 1,1", {"FpF##", "p4p##", "FpF##", "#####", "#####"}},
                     {"Lu 1,1", DiamondOpenedAround},
                     {"Ru 1,1", DiamondOpenedAround}},
                    true,
                    false,
                    false},
        GestureCase{
            "EitherButtonOrderWorks",
            Board::Diamond,
            DiamondFlagged,
            {{"Rd 1,1; Ld 1,1; Ru 1,1", DiamondOpenedAround}, {"Lu 1,1", DiamondOpenedAround}},
            true,
            false,
            false},
        GestureCase{"TheMiddleButtonOpensAroundToo",
                    Board::Diamond,
                    DiamondFlagged,
                    {{"Md 1,1", {"FpF##", "p4p##", "FpF##", "#####", "#####"}},
                     {"Mu 1,1", DiamondOpenedAround}}},
        GestureCase{"TooFewFlagsOpenNothingAndUnpressTheSquare",
                    Board::Diamond,
                    {"F#F##", "#o###", "F####", "#####", "#####"},
                    {{"Md 1,1; Mu 1,1", {"F#F##", "#4###", "F####", "#####", "#####"}}}},
        GestureCase{
            "TooManyFlagsOpenNothing",
            Board::Diamond,
            {"FFF##", "#o###", "F#F##", "#####", "#####"},
            {{"Ld 1,1; Rd 1,1; Lu 1,1; Ru 1,1", {"FFF##", "#4###", "F#F##", "#####", "#####"}}}},
        GestureCase{"AZeroNeverOpensAroundItself",
                    Board::Room,
                    {"o####", "#####", "#####", "#####", "#####"},
                    {{"Md 0,0; Mu 0,0", {".####", "#####", "#####", "#####", "#####"}}}},
        GestureCase{"AMisplacedFlagExplodesEveryUnflaggedMineOfTheSquare",
                    Board::Room,
                    {"##F#F", "##Fo#", "#####", "#####", "#####"},
                    {{"Md 3,1; Mu 3,1", {"..X2F", "..X3!", "...2!", "...11", "....."}}},
                    true,
                    false,
                    true},
        GestureCase{"BothButtonsOnACoveredBlockOpenNothing",
                    Board::Diamond,
                    AllCovered,
                    {{"Ld 3,3; Rd 3,3", {"#####", "#####", "##ppp", "##ppp", "##ppp"}},
                     {"Ru 3,3; Lu 3,3", AllCovered}}},
        GestureCase{
            "BothButtonsOnAFlagWithQuestionMarksOpenIt",
            Board::Diamond,
            {"#####", "#####", "#####", "###F#", "#####"},
            {{"Ld 3,3; Rd 3,3; Lu 3,3; Ru 3,3", {"#####", "#####", "#####", "###2#", "#####"}}}},
        GestureCase{"BothButtonsOnAFlagWithoutQuestionMarksOpenNothing",
                    Board::Diamond,
                    {"#####", "#####", "#####", "###F#", "#####"},
                    {{"Ld 3,3; Rd 3,3; Lu 3,3; Ru 3,3", AllCovered}},
                    false},
        GestureCase{"ThePressedSquareFollowsThePointer",
                    Board::Room,
                    AllCovered,
                    {{"Md 0,0; m 3,3", {"#####", "#####", "##ppp", "##ppp", "##ppp"}},
                     {"m @300,300", AllCovered},
                     {"m 4,0", {"###pp", "###pp", "#####", "#####", "#####"}},
                     {"Mu @-3,-3", AllCovered},
                     {"m 4,0; m 2,2", AllCovered}}},
        // However an area press ends off the field, the square shows covered, nothing
        // follows the pointer afterwards, and a later plain click opens nothing around.
        GestureCase{
            "AMiddleReleaseOffTheFieldEndsTheAreaPress",
            Board::Diamond,
            DiamondFlagged,
            {{"Md 1,1; m @-20,300; Mu @-20,300", {"F#F##", "#4###", "F#F##", "#####", "#####"}},
             {"m 1,1; m 2,1", {"F#F##", "#4###", "F#F##", "#####", "#####"}},
             {"Ld 1,1; Lu 1,1", {"F#F##", "#4###", "F#F##", "#####", "#####"}}}},
        GestureCase{"AMiddleReleaseOffTheFieldWithoutAMoveFirstEndsItToo",
                    Board::Diamond,
                    DiamondFlagged,
                    {{"Md 1,1; Mu @60,10", {"F#F##", "#4###", "F#F##", "#####", "#####"}},
                     {"m 3,3; Ld 1,1; Lu 1,1", {"F#F##", "#4###", "F#F##", "#####", "#####"}}}},
        GestureCase{"TheSecondButtonsReleaseOffTheFieldEndsABothButtonPress",
                    Board::Diamond,
                    DiamondFlagged,
                    {{"Ld 1,1; Rd 1,1; Ru @-3,-3", {"F#F##", "#4###", "F#F##", "#####", "#####"}},
                     {"m 1,2; Lu 1,1", {"F#F##", "#4###", "F#F##", "#####", "#####"}}}},
        GestureCase{"TheFirstButtonsReleaseOffTheFieldLeavesNothingPressed",
                    Board::Diamond,
                    DiamondFlagged,
                    {{"Ld 1,1; Rd 1,1; Lu @200,3", {"F#F##", "#4###", "F#F##", "#####", "#####"}},
                     {"m 1,2; Ru 1,1", {"F#F##", "#4###", "F#F##", "#####", "#####"}}}},
        GestureCase{"AMiddlePressOffTheFieldShowsNothing",
                    Board::Room,
                    AllCovered,
                    {{"Md @60,12; m 2,2", AllCovered}}},
        GestureCase{"ALostRightReleaseLeavesTheAreaGestureArmed",
                    Board::Diamond,
                    DiamondFlagged,
                    {{"Rd 4,0", {"F#F#F", "#4###", "F#F##", "#####", "#####"}},
                     {"Ld 1,1", {"FpF#F", "p4p##", "FpF##", "#####", "#####"}},
                     {"Lu 1,1", {"F2F#F", "242##", "F2F##", "#####", "#####"}}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The end is set by hand, so no mine is uncovered and the picture stays fully covered. The script
// never lets go of the right button, so isRightDown can only be false because a press after the
// end leaves it clear.
TEST(GestureTest, AfterTheGameHasEndedNothingReactsButRightDownClears) {
    GestureTable t;
    t.deal(4, 4, {{4, 0}, {4, 1}, {4, 2}});
    t.field.GameOver = true;
    t.run("Ld 2,2; m 3,3; Lu 3,3; Rd 2,2; Md 1,1; m 2,2; Mu 2,2; Lu 0,0");
    EXPECT_EQ(t.shown(), AllCovered);
    EXPECT_TRUE(t.view.calls.empty());
    EXPECT_FALSE(t.gestures.isLeftDown());
    EXPECT_FALSE(t.gestures.isRightDown());
    EXPECT_FALSE(t.gestures.isAreaDown());
    EXPECT_EQ(t.gestures.lastColumn(), 2) << "moves still record the block under the pointer";
    EXPECT_EQ(t.gestures.lastRow(), 2);
}

TEST(GestureTest, TheFirstOpeningOnAMineDealsAgainWithThatBlockFree) {
    GestureTable t;
    t.deal(4, 4, {{4, 0}, {4, 1}, {4, 2}});
    t.field.FirstClick = true;
    t.run("Rd 0,0; Ru 0,0; Rd 1,1; Ru 1,1");  // flags placed before the first opening
    // The new deal puts the three mines at the bottom left.
    for (std::int32_t value : {1, 3, 0, 4, 2, 4}) {
        // Read in pairs as column and row: (1, 3), (0, 4) and (2, 4). The expected numbers follow
        // from these, such as the 2 at (2, 3), which touches the first and the last. They must be
        // queued before the left release, which is what deals again.
        t.random.push(value);
    }
    t.view.calls.clear();

    t.run("Ld 4,0; Lu 4,0");

    EXPECT_EQ(t.shown(), (Rows{".....", ".....", "111..", "##21.", "###1."}));
    EXPECT_FALSE(t.field.GameOver);
    EXPECT_FALSE(t.field.FirstClick);
    const std::vector<ViewCall>& calls = t.view.calls;
    const auto redraw = std::find(calls.begin(), calls.end(), test::call(ViewCall::FieldRedraw));
    ASSERT_NE(redraw, calls.end()) << "the old marks are drawn away";
    EXPECT_EQ(redraw[1].kind, ViewCall::DrawBlock) << "then the opening is drawn";
    // With the two early flags still counted it would show 1.
    EXPECT_EQ(calls.back(), test::call(ViewCall::ShowMineCounter, 3)) << "no flags any more";
}

// Even a drag that ends off the field and opens nothing uses up the protection. FirstClick is set
// again in each round because the round before cleared it; the table is shared, so the clock
// checks after the loop speak for both releases.
TEST(GestureTest, EveryLeftReleaseInPlaySpendsTheFirstClickProtection) {
    GestureTable t;
    t.deal(4, 4, {{4, 0}, {4, 1}, {4, 2}});
    for (const char* release : {"Lu @50,10", "Lu @-20,300"}) {
        t.field.FirstClick = true;
        t.run(std::string("Ld 1,1; m @50,10; ") + release);
        EXPECT_FALSE(t.field.FirstClick) << release;
        EXPECT_EQ(t.shown(), AllCovered) << release;
    }
    EXPECT_FALSE(t.game.clockRunning()) << "releases off the field do not start the clock";
    EXPECT_FALSE(t.results.clockStarted);
}

// The clicks the moves of a gesture count as: their kinds' letters, a chord's part in upper
// case as the history writes it.
std::string clicksOf(const std::vector<MoveReport>& reports) {
    std::string kinds;
    for (const MoveReport& r : reports) {
        // Indexed by the numeric value of the move's kind, so the letters must stay in the order
        // of that enum, and a new kind needs its letter here, or the lookup reads past the array.
        const char letters[] = {'o', 'n', 'f', 'c', 'g', 'r', 'b'};
        const char letter = letters[static_cast<int>(r.move.kind)];
        kinds += r.move.chordPart ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return kinds;
}

// A chord with both buttons counts once: whichever button goes down or up first, the other
// button's moves are its parts. A right click on a number alone is still a click.
TEST(GestureTest, ABothButtonChordIsOneClick) {
    struct Case {
        const char* script;
        const char* moves;  // o open, n nothing, f mark, c chord; upper case: the chord's part
    };
    // The chord is reported at the first release, whichever button that is, and the second release
    // gives only the N. With the left button down first, the right press counts at once as a part,
    // F; with the right button first it is held back and, once the left press follows, not
    // counted.
    const Case cases[] = {
        // The right press on the open 3 cycles nothing.
        {"Ld 3,1; Rd 3,1; Ru 3,1; Lu 3,1", "FcN"},
        {"Ld 3,1; Rd 3,1; Lu 3,1; Ru 3,1", "FcN"},
        {"Rd 3,1; Ld 3,1; Ru 3,1; Lu 3,1", "cN"},  // the right press waited, then was dropped
        {"Rd 3,1; Ld 3,1; Lu 3,1; Ru 3,1", "cN"},
        {"Md 3,1; Mu 3,1", "c"},
        {"Rd 3,1; Ru 3,1", "f"},  // a right click on a number, alone: one right click
        {"Rd 4,1; Ru 4,1", "f"},  // on a covered block: flagged at the press, as always
    };
    for (const Case& c : cases) {
        GestureTable t;
        t.deal(4, 4, {{4, 0}, {4, 1}, {4, 2}});
        // Only one of the three mines around the 3 is flagged, so the chords below open nothing,
        // yet they still count as c.
        t.run("Ld 3,1; Lu 3,1; Rd 4,0; Ru 4,0");  // open the 3 at (3, 1); flag (4, 0)
        t.moves.clear();
        t.run(c.script);
        std::string kinds = clicksOf(t.moves.reports);
        // Only the lower-case letter is dropped; a 'b' that was part of a chord would be 'B', stay
        // in the string and fail the comparison.
        kinds.erase(std::remove(kinds.begin(), kinds.end(), 'b'), kinds.end());
        EXPECT_EQ(kinds, c.moves) << c.script;
    }
}

// The first click opens the 1 at (3, 3), and its release spends any first-click protection, so the
// mine at (4, 1) goes off instead of being dealt away. The other two mines are then shown as *.
TEST(GestureTest, AMineOpenedLaterExplodesAndLoses) {
    GestureTable t;
    t.deal(4, 4, {{4, 0}, {4, 1}, {4, 2}});
    t.run("Ld 3,3; Lu 3,3; Ld 4,1; Lu 4,1");
    EXPECT_TRUE(t.field.GameOver);
    EXPECT_EQ(t.shown(), (Rows{"####*", "####!", "####*", "###1#", "#####"}));
    EXPECT_EQ(t.view.count(ViewCall::FieldRedraw), 1);
    EXPECT_TRUE(t.results.clockStarted && t.results.lost);
    EXPECT_FALSE(t.game.clockRunning()) << "the loss stops the clock";
}

// The used area is columns and rows 0 to 4, so index 5 is the first outside it. The grids have
// room there for larger fields, so a stray write would not show in the picture; the planted 99s
// would reveal it.
TEST(GestureTest, PositionsBeyondTheFieldNeverReachTheGrids) {
    GestureTable t;
    t.deal(4, 4, {{4, 0}});
    // Pixel (20, 300) now lies inside the client area but below the last row of blocks, so a check
    // against the client height alone would let it through.
    t.clientHeight = 400;  // a client area much taller than the field
    // Marks outside the used area would show up if anything wrote there.
    t.field.State[5][5] = 99;
    t.field.State[0][5] = 99;
    t.field.State[5][0] = 99;
    t.run("Ld 0,4; m @20,300; m @-1,-1; Lu @20,300; Md @200,200; Mu @200,350; Rd @20,390");
    EXPECT_EQ(t.field.State[5][5], 99);
    EXPECT_EQ(t.field.State[0][5], 99);
    EXPECT_EQ(t.field.State[5][0], 99);
    EXPECT_EQ(t.shown(), AllCovered);
}

TEST(GestureTest, AStaleBlockFromALargerFieldIsNeverTouched) {
    GestureTable t;
    t.deal(29, 15, {{0, 0}});
    t.run("Md 25,12");  // an area press on a large field, its release lost
    EXPECT_TRUE(t.gestures.isAreaDown());
    t.deal(4, 4, {{4, 0}});  // a new, smaller game; the gestures keep their state
    // Planted where the lost press had been: a release that still acted on the old block would
    // change it. The area press must end all the same.
    t.field.State[25][12] = bsPressed;
    t.run("Mu 1,1");
    EXPECT_EQ(t.field.State[25][12], bsPressed) << "outside the used area now";
    EXPECT_FALSE(t.gestures.isAreaDown());
}

}  // namespace
}  // namespace veltrane

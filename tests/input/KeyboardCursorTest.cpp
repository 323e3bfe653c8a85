/*
 * Drives a keyboard cursor over a minefield and checks where it lands and which moves it asks for.
 * The first tests send movement keys to a cursor on a bare Playfield, the middle ones play action
 * keys against a real game through KeyTable, and the last ones jump between blocks on fields drawn
 * as strings. In KeyTable a key goes through the cursor's act(), which may yield a Move; applying
 * that Move to the game changes the field and adds to the reports the tests read. A cursor starts
 * hidden and its first movement or action key is spent on showing it, so scripts begin with a key
 * whose direction does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GestureFixture.h"
#include "input/KeyboardCursor.h"

namespace veltrane {
namespace {

using test::GestureTable;
using test::picture;

struct Step {
    CursorKey key;
    bool ctrl = false;
};

// The name doubles as the suffix of the generated test's name, so it must be unique within the
// suite and made of letters and digits.
struct CursorCase {
    const char* name;
    std::vector<Step> steps;
    std::int32_t x;
    std::int32_t y;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CursorCase; without it a failing case would be printed as raw bytes.
void PrintTo(const CursorCase& c, std::ostream* os) {
    *os << c.name;
}

class CursorMoveTest : public ::testing::TestWithParam<CursorCase> {};

// On Beginner (8 x 8); the first key only shows the cursor on (4, 4).
TEST_P(CursorMoveTest, EndsOnItsBlock) {
    const CursorCase& c = GetParam();
    // A default Playfield serves as the 8 x 8 board, with last index 7 both ways, so the centre is
    // (7 + 1) / 2 = 4.
    Playfield field;
    KeyboardCursor cursor;
    for (const Step& step : c.steps) {
        cursor.move(step.key, step.ctrl, field);
    }
    EXPECT_TRUE(cursor.visible());
    EXPECT_EQ(cursor.column(), c.x);
    EXPECT_EQ(cursor.row(), c.y);
}

using K = CursorKey;
// The opening Up in most cases is the key spent on showing. In StopsAtTheLeftEdge the six Lefts
// then give columns 3, 2, 1, 0, 0, 0, so the last two prove that the edge holds.
INSTANTIATE_TEST_SUITE_P(
    Beginner, CursorMoveTest,
    ::testing::Values(
        CursorCase{"FirstKeyOnlyShows", {{K::Left}}, 4, 4},
        CursorCase{"FirstCtrlKeyOnlyShows", {{K::Down, true}}, 4, 4},
        CursorCase{
            "OneEachWay", {{K::Up}, {K::Up}, {K::Left}, {K::Down}, {K::Right}, {K::Right}}, 5, 4},
        CursorCase{"StopsAtTheLeftEdge",
                   {{K::Up}, {K::Left}, {K::Left}, {K::Left}, {K::Left}, {K::Left}, {K::Left}},
                   0,
                   4},
        CursorCase{
            "StopsAtTheBottomEdge", {{K::Up}, {K::Down}, {K::Down}, {K::Down}, {K::Down}}, 4, 7},
        CursorCase{"CtrlGoesToEachEdge", {{K::Up}, {K::Right, true}, {K::Down, true}}, 7, 7},
        CursorCase{"CtrlLeftAndUp", {{K::Up}, {K::Left, true}, {K::Up, true}}, 0, 0},
        CursorCase{"HomeAndPageDown", {{K::Up}, {K::FirstColumn}, {K::LastRow}}, 0, 7},
        CursorCase{"EndAndPageUp", {{K::Up}, {K::LastColumn}, {K::FirstRow}}, 7, 0},
        CursorCase{
            "AtTheEdgeAMoveOutStays", {{K::Up}, {K::FirstRow}, {K::Up}, {K::Up, true}}, 4, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(KeyboardCursorTest, CentresOnEveryFieldAndKeepsItsPlaceOnASmallerOne) {
    Playfield field;
    // MaxX and MaxY are last indexes, not sizes: 30 columns and 16 rows put the centre at (15, 8).
    field.MaxX = 29;  // Expert
    field.MaxY = 15;
    KeyboardCursor cursor;
    EXPECT_FALSE(cursor.visible());
    cursor.move(CursorKey::Right, false, field);
    EXPECT_EQ(cursor.column(), 15);
    EXPECT_EQ(cursor.row(), 8);
    // Goes to column 29, so that the smaller field below has to pull both coordinates in: 29 to 7
    // and 8 to 7.
    cursor.move(CursorKey::LastColumn, false, field);

    field.MaxX = 7;
    field.MaxY = 7;
    cursor.fitTo(field);
    EXPECT_EQ(cursor.column(), 7);
    EXPECT_EQ(cursor.row(), 7);

    cursor.hide();  // a mouse press on the field
    EXPECT_FALSE(cursor.visible());
    // A hidden cursor spends this Left on reappearing, which still counts as a change and returns
    // true; had it moved as well, the column would be 6.
    EXPECT_TRUE(cursor.move(CursorKey::Left, false, field)) << "shown again, where it was";
    EXPECT_EQ(cursor.column(), 7);
}

// A known deal: mines at (0, 0), (1, 0) and (7, 7) on Beginner.
struct KeyTable : GestureTable {
    KeyTable() {
        deal(7, 7, {{0, 0}, {1, 0}, {7, 7}});
        // While this is true, opening a mine re-deals the field instead of ending the game. Tests
        // that need the mines exactly where they were dealt set it to false first.
        field.FirstClick = true;  // as a new game leaves it
        random.fallBackTo(3);     // for the re-deal of a first opening on a mine
    }

    // Shows the cursor, then goes to (x, y).
    void goTo(std::int32_t x, std::int32_t y) {
        // Shows a hidden cursor, or moves a visible one up a row; either way the next two keys
        // bring it to (0, 0), so the counted steps below start from a known corner.
        cursor.move(CursorKey::Up, false, field);
        cursor.move(CursorKey::FirstColumn, false, field);
        cursor.move(CursorKey::FirstRow, false, field);
        for (std::int32_t i = 0; i < x; ++i) {
            cursor.move(CursorKey::Right, false, field);
        }
        for (std::int32_t i = 0; i < y; ++i) {
            cursor.move(CursorKey::Down, false, field);
        }
    }

    // What the window does with an action key.
    std::optional<Move> press(ActionKey key) {
        // act() only proposes a move; the field stays as it was until the game applies it. The
        // question mark setting is read at each press, so a test can change it beforehand.
        std::optional<Move> move = cursor.act(key, field, queMarks);
        if (move) {
            game.apply(*move);
        }
        return move;
    }

    KeyboardCursor cursor;
};

TEST(KeyboardMovesTest, SpaceOnAMineBeforeTheFirstOpeningIsSafe) {
    KeyTable t;
    t.goTo(1, 0);
    // The cursor hands over a release, as the mouse would, and the game turns it into the opening
    // that the report below shows.
    EXPECT_EQ(t.press(ActionKey::Open), Move::release(1, 0));
    ASSERT_EQ(t.moves.reports.size(), 1U);
    EXPECT_EQ(t.moves.reports[0].move, Move::open(1, 0));
    EXPECT_FALSE(t.field.GameOver);
    EXPECT_EQ(t.field.State[1][0], bsOpen);
    EXPECT_NE(t.field.Content[1][0], bcMine);
    EXPECT_TRUE(t.game.clockRunning()) << "the clock starts as at a release on the field";
    EXPECT_FALSE(t.field.FirstClick);
}

TEST(KeyboardMovesTest, FCyclesTheMarkWithTheQuestionMarkSettingInForce) {
    for (const bool queMarks : {true, false}) {
        // A fresh table for each setting, so that both cycles start from a covered block.
        KeyTable t;
        t.queMarks = queMarks;
        t.goTo(5, 5);
        std::vector<std::int32_t> states;
        for (int i = 0; i < 3; ++i) {
            // The Move carries the setting it was made under. With question marks off the cycle
            // has two states, so the third press flags the block again.
            EXPECT_EQ(t.press(ActionKey::CycleMark), Move::cycleMark(5, 5, queMarks));
            states.push_back(t.field.State[5][5]);
        }
        const std::vector<std::int32_t> expected =
            queMarks ? std::vector<std::int32_t>{bsFlagged, bsQuestion, bsCovered}
                     : std::vector<std::int32_t>{bsFlagged, bsCovered, bsFlagged};
        EXPECT_EQ(states, expected) << "question marks " << (queMarks ? "on" : "off");
    }
}

TEST(KeyboardMovesTest, DOpensAroundASatisfiedNumber) {
    KeyTable t;
    t.field.FirstClick = false;
    t.goTo(1, 1);
    t.press(ActionKey::Open);  // (1, 1) shows 2: the mines (0, 0) and (1, 0)
    ASSERT_EQ(t.field.State[1][1], bsOpen);
    ASSERT_EQ(t.field.Content[1][1], 2);
    t.goTo(0, 0);
    t.press(ActionKey::CycleMark);
    t.goTo(1, 1);
    t.press(ActionKey::OpenAround);
    // Block (2, 0), since State is indexed by column first. The 2 at (1, 1) has one flag beside
    // it, so opening around it must leave its neighbours covered.
    EXPECT_EQ(t.field.State[2][0], bsCovered) << "one flag short: nothing opens";
    t.goTo(1, 0);
    t.press(ActionKey::CycleMark);
    t.goTo(1, 1);
    EXPECT_EQ(t.press(ActionKey::OpenAround), Move::openAround(1, 1));
    // Both mines are flagged now. (2, 0) and (2, 1) touch only the mine at (1, 0) and show 1, (0,
    // 1) touches both and shows 2, and the row below touches neither and opens empty.
    EXPECT_EQ(picture(t.field)[0].substr(0, 3), "FF1");
    EXPECT_EQ(picture(t.field)[1].substr(0, 3), "221");
    EXPECT_EQ(picture(t.field)[2].substr(0, 3), "...");
}

// Space is a left click at the cursor: for every state a block can be in, the game hears the
// same move, and the field ends the same.
TEST(KeyboardMovesTest, SpaceMakesTheMoveOfALeftClickThere) {
    for (const char state : {'#', 'F', '?', 'o'}) {
        KeyTable mouse;
        KeyTable keys;
        // Both tables get the same deal and the same block state, so any difference at the end
        // comes from the input path alone.
        for (KeyTable* t : {&mouse, &keys}) {
            t->field.FirstClick = false;
            std::vector<std::string> rows(8, std::string(8, '#'));
            rows[3][3] = state;
            test::setStates(t->field, rows);
        }
        mouse.run("Ld 3,3; Lu 3,3");
        keys.goTo(3, 3);
        keys.press(ActionKey::Open);
        // Exactly one report is expected even on a flagged or already open block. These are
        // ASSERTs because reports[0] is read next.
        ASSERT_EQ(keys.moves.reports.size(), 1U) << state;
        ASSERT_EQ(mouse.moves.reports.size(), 1U) << state;
        EXPECT_EQ(keys.moves.reports[0].move, mouse.moves.reports[0].move) << state;
        EXPECT_EQ(picture(keys.field), picture(mouse.field)) << state;
    }
}

TEST(KeyboardMovesTest, AnActionKeyOnAHiddenCursorOrAfterTheEndDoesNothing) {
    KeyTable t;
    EXPECT_EQ(t.press(ActionKey::Open), std::nullopt) << "the first key only shows the cursor";
    EXPECT_TRUE(t.cursor.visible());
    EXPECT_TRUE(t.moves.reports.empty());

    // Keeps the mine at (0, 0), so that opening it loses the game rather than causing a re-deal.
    t.field.FirstClick = false;
    t.goTo(0, 0);
    t.press(ActionKey::Open);  // a mine
    ASSERT_TRUE(t.field.GameOver);
    // Drops the report of the losing opening, so the emptiness check below speaks only of the keys
    // pressed after the end.
    t.moves.clear();
    t.goTo(3, 3);
    EXPECT_EQ(t.press(ActionKey::Open), std::nullopt);
    EXPECT_EQ(t.press(ActionKey::CycleMark), std::nullopt);
    EXPECT_TRUE(t.moves.reports.empty());
}

// A 5 x 3 field as the player sees it: '#' covered, '?' question-marked, 'F' flagged, a digit
// an open number, '.' open and empty. Reading order: (0,0) (1,0) ... (4,0) (0,1) ...
Playfield seenField(const std::vector<std::string>& rows) {
    // Rows are read as rows[y][x] but stored as State[x][y]. The width comes from the first row,
    // so there must be at least one row and all must be equally long.
    Playfield field;
    field.MaxY = static_cast<std::int32_t>(rows.size()) - 1;
    field.MaxX = static_cast<std::int32_t>(rows[0].size()) - 1;
    for (std::int32_t y = 0; y <= field.MaxY; ++y) {
        for (std::int32_t x = 0; x <= field.MaxX; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            field.State[x][y] = c == '#'   ? bsCovered
                                : c == '?' ? bsQuestion
                                : c == 'F' ? bsFlagged
                                           : bsOpen;
            // Flagged, covered and question-marked blocks get empty content too; no mines are
            // placed, so these fields suit only code that looks at what the player can see.
            field.Content[x][y] = c >= '1' && c <= '8' ? c - '0' : bcEmpty;
        }
    }
    return field;
}

// Numbers with a block still to decide: (1,0) beside the question mark and (3,2) beside the
// covered block; the 1 at (0,2) has only a flag and open blocks around it, the 2 at (3,0)
// only open ones and a flag. Blocks to decide: (0,0) '?' and (4,2) '#'.
TEST(KeyboardCursorTest, JumpsGoToTheNextBlockOfTheirKindInReadingOrderAndWrap) {
    const Playfield field = seenField({"?2.2F",  //
                                       ".....",  //
                                       "1F.1#"});
    struct Jump {
        JumpTarget target;
        bool backwards;
        std::int32_t x;
        std::int32_t y;
    };
    // From the centre (2, 1), each jump from where the last one ended.
    const std::vector<Jump> jumps = {
        {JumpTarget::Number, false, 3, 2},  {JumpTarget::Number, false, 1, 0},  // wraps
        {JumpTarget::Number, false, 3, 2},  {JumpTarget::Number, true, 1, 0},
        {JumpTarget::Number, true, 3, 2},                                        // wraps backwards
        {JumpTarget::Covered, false, 4, 2}, {JumpTarget::Covered, false, 0, 0},  // wraps
        {JumpTarget::Covered, true, 4, 2},  {JumpTarget::Covered, true, 0, 0},
    };
    KeyboardCursor cursor;
    // Counting blocks in reading order, the numbers to find are at 1 and 13 and the centre is 7.
    // Forward from 7 gives 13, then wraps to 1; backwards from 1 wraps to 13. The blocks to decide
    // are at 0 and 14.
    for (std::size_t i = 0; i < jumps.size(); ++i) {
        EXPECT_TRUE(cursor.jump(jumps[i].target, jumps[i].backwards, field)) << i;
        // Unlike a movement key, the first jump on a hidden cursor both shows it and moves it.
        EXPECT_TRUE(cursor.visible());
        EXPECT_EQ(std::pair(cursor.column(), cursor.row()), std::pair(jumps[i].x, jumps[i].y))
            << "jump " << i;
    }
}

TEST(KeyboardCursorTest, AJumpWithNothingToFindStaysAndTheOnlyOneIsFoundFromItself) {
    // The flag is already decided and no 1 has a covered or question-marked neighbour, so neither
    // kind of target exists. The failed jumps still leave the cursor placed on the field.
    const Playfield done = seenField({"1F", "11"});
    KeyboardCursor cursor;
    EXPECT_FALSE(cursor.jump(JumpTarget::Covered, false, done));
    EXPECT_FALSE(cursor.jump(JumpTarget::Number, true, done));
    EXPECT_EQ(std::pair(cursor.column(), cursor.row()), std::pair(1, 1)) << "the centre";

    // The same 2 x 2 size, so the cursor's place remains valid. It already stands on the one
    // covered block, and the search must come full circle to it in either direction and count that
    // as found.
    const Playfield one = seenField({"..", ".#"});
    EXPECT_TRUE(cursor.jump(JumpTarget::Covered, false, one));
    EXPECT_TRUE(cursor.jump(JumpTarget::Covered, true, one));
    EXPECT_EQ(std::pair(cursor.column(), cursor.row()), std::pair(1, 1));
}

}  // namespace
}  // namespace veltrane

#include <gtest/gtest.h>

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

struct CursorCase {
    const char* name;
    std::vector<Step> steps;
    std::int32_t x;
    std::int32_t y;
};

void PrintTo(const CursorCase& c, std::ostream* os) {
    *os << c.name;
}

class CursorMoveTest : public ::testing::TestWithParam<CursorCase> {};

// On Beginner (8 x 8); the first key only shows the cursor on (4, 4).
TEST_P(CursorMoveTest, EndsOnItsBlock) {
    const CursorCase& c = GetParam();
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
    field.MaxX = 29;  // Expert
    field.MaxY = 15;
    KeyboardCursor cursor;
    EXPECT_FALSE(cursor.visible());
    cursor.move(CursorKey::Right, false, field);
    EXPECT_EQ(cursor.column(), 15);
    EXPECT_EQ(cursor.row(), 8);
    cursor.move(CursorKey::LastColumn, false, field);

    field.MaxX = 7;
    field.MaxY = 7;
    cursor.fitTo(field);
    EXPECT_EQ(cursor.column(), 7);
    EXPECT_EQ(cursor.row(), 7);

    cursor.hide();  // a mouse press on the field
    EXPECT_FALSE(cursor.visible());
    EXPECT_TRUE(cursor.move(CursorKey::Left, false, field)) << "shown again, where it was";
    EXPECT_EQ(cursor.column(), 7);
}

// A known deal: mines at (0, 0), (1, 0) and (7, 7) on Beginner.
struct KeyTable : GestureTable {
    KeyTable() {
        deal(7, 7, {{0, 0}, {1, 0}, {7, 7}});
        field.FirstClick = true;  // as a new game leaves it
        random.fallBackTo(3);     // for the re-deal of a first opening on a mine
    }

    // Shows the cursor, then goes to (x, y).
    void goTo(std::int32_t x, std::int32_t y) {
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
        KeyTable t;
        t.queMarks = queMarks;
        t.goTo(5, 5);
        std::vector<std::int32_t> states;
        for (int i = 0; i < 3; ++i) {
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
    EXPECT_EQ(t.field.State[2][0], bsCovered) << "one flag short: nothing opens";
    t.goTo(1, 0);
    t.press(ActionKey::CycleMark);
    t.goTo(1, 1);
    EXPECT_EQ(t.press(ActionKey::OpenAround), Move::openAround(1, 1));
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
        for (KeyTable* t : {&mouse, &keys}) {
            t->field.FirstClick = false;
            std::vector<std::string> rows(8, std::string(8, '#'));
            rows[3][3] = state;
            test::setStates(t->field, rows);
        }
        mouse.run("Ld 3,3; Lu 3,3");
        keys.goTo(3, 3);
        keys.press(ActionKey::Open);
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

    t.field.FirstClick = false;
    t.goTo(0, 0);
    t.press(ActionKey::Open);  // a mine
    ASSERT_TRUE(t.field.GameOver);
    t.moves.clear();
    t.goTo(3, 3);
    EXPECT_EQ(t.press(ActionKey::Open), std::nullopt);
    EXPECT_EQ(t.press(ActionKey::CycleMark), std::nullopt);
    EXPECT_TRUE(t.moves.reports.empty());
}

}  // namespace
}  // namespace veltrane

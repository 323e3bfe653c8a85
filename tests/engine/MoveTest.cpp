// Every move on every kind of block, as a table: what the screen is asked to do, in order,
// and what the game reports.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/rules/GameClock.h"

namespace veltrane {
namespace {

using test::Table;
using test::ViewCall;

// The screen calls as one short line: "1,1=C1" a block drawn with ContentImages[1]
// ("=S" for StateImages), "m2" the mine counter, "c0" the clock, and the other calls by name.
std::string describe(const std::vector<ViewCall>& calls) {
    std::string text;
    for (const ViewCall& c : calls) {
        if (!text.empty()) {
            text += ' ';
        }
        switch (c.kind) {
            case ViewCall::DrawBlock:
                text += std::to_string(c.x) + "," + std::to_string(c.y) +
                        (c.image.set == ImageSet::State ? "=S" : "=C") +
                        std::to_string(c.image.index);
                break;
            case ViewCall::FieldRedraw:
                text += "redraw";
                break;
            case ViewCall::FieldResize:
                text += "resize";
                break;
            case ViewCall::ShowMineCounter:
                text += "m" + std::to_string(c.value);
                break;
            case ViewCall::ShowClock:
                text += "c" + std::to_string(c.value);
                break;
        }
    }
    return text;
}

// A 5 x 2 field with two mines:
//   * 1 0 1 *
//   1 1 0 1 1
// (1, 1) is a 1 whose mine is (0, 0); (2, 0) is a 0 whose neighbours are all numbers.
void dealTheBoard(Table& t) {
    t.deal(4, 1, {{0, 0}, {4, 0}});
}

enum class Phase { BeforeFirstOpening, AfterFirstOpening };

struct MoveCase {
    const char* name;
    std::vector<std::string> states;  // as test::setStates reads them
    Move move;
    std::string calls;   // what the screen is asked to do, as describe() writes it
    bool changesBlocks;  // the move changes a block or the game's end (not counting FirstClick)
    bool endsFirstClick;
};

// clang-format off
const MoveCase moveCases[] = {
    // Open: a left release over a block shown pressed, or a question mark.
    {"OpenCoveredNumber", {"#####", "#####"}, Move::open(1, 1), "1,1=C1 m2", true, true},
    {"OpenQuestionMark", {"#####", "#?###"}, Move::open(1, 1), "1,1=C1 m2", true, true},
    {"OpenFlagOpensNothing", {"#####", "#F###"}, Move::open(1, 1), "m1", false, true},
    {"OpenOpenNumberOpensNothing", {"#####", "#o###"}, Move::open(1, 1), "m2", false, true},
    {"OpenOpenEmptyOpensNothing", {"##o##", "#####"}, Move::open(2, 0), "m2", false, true},
    {"OpenEmptySpreadsToItsNumbers", {"#####", "#####"}, Move::open(2, 0),
     "2,0=C0 1,0=C1 1,1=C1 2,1=C0 3,0=C1 3,1=C1 m2", true, true},
    {"OpenTheLastSafeBlockWins", {"#ooo#", "oooo#"}, Move::open(4, 1),
     "4,1=C1 m2 m0 redraw", true, true},
    // A left release that opens nothing still counts as the game's first.
    {"OpenNothingOnTheField", {"#####", "#F###"}, Move::openNothing(1, 1), "m1", false, true},
    {"OpenNothingOffTheField", {"#####", "#####"}, Move::openNothing(-1, 1), "", false, true},
    // CycleMark with question marks on, and off.
    {"MarkCovered", {"#####", "#####"}, Move::cycleMark(1, 1, true), "1,1=S2 m1", true, false},
    {"MarkFlagWithQuestionMarks", {"#####", "#F###"},
     Move::cycleMark(1, 1, true), "1,1=S3 m2", true, false},
    {"MarkFlagWithoutQuestionMarks", {"#####", "#F###"},
     Move::cycleMark(1, 1, false), "1,1=S1 m2", true, false},
    {"MarkQuestionMark", {"#####", "#?###"}, Move::cycleMark(1, 1, true), "1,1=S1 m2", true, false},
    {"MarkQuestionMarkWithoutQuestionMarks", {"#####", "#?###"},
     Move::cycleMark(1, 1, false), "1,1=S1 m2", true, false},
    {"MarkOpenNumber", {"#####", "#o###"}, Move::cycleMark(1, 1, true), "m2", false, false},
    {"MarkOpenEmpty", {"##o##", "#####"}, Move::cycleMark(2, 0, true), "m2", false, false},
    // OpenAround: only an open number with exactly its count of flags opens its square.
    {"AroundCovered", {"F####", "#####"}, Move::openAround(1, 1), "m1", false, false},
    {"AroundFlag", {"#####", "#F###"}, Move::openAround(1, 1), "m1", false, false},
    {"AroundQuestionMark", {"F####", "#?###"}, Move::openAround(1, 1), "m1", false, false},
    {"AroundOpenNumberWithoutItsFlag", {"#####", "#o###"},
     Move::openAround(1, 1), "m2", false, false},
    {"AroundOpenNumberWithTooManyFlags", {"FF###", "#o###"},
     Move::openAround(1, 1), "m0", false, false},
    {"AroundOpenNumberWithItsFlag", {"F####", "#o###"}, Move::openAround(1, 1),
     "0,1=C1 1,0=C1 1,1=C1 2,0=C0 2,1=C0 3,0=C1 3,1=C1 2,1=C0 m1", true, false},
    {"AroundOpenNumberWithAMisplacedFlag", {"#F###", "#o###"}, Move::openAround(1, 1),
     "0,0=C10 0,0=C10 0,1=C1 1,1=C1 2,0=C0 2,1=C0 3,0=C1 3,1=C1 2,1=C0 m1 redraw",
     true, false},
    {"AroundOpenEmptyNeverOpens", {"##o##", "##F##"}, Move::openAround(2, 0), "m1", false, false},
};
// clang-format on

class MoveTableTest : public ::testing::TestWithParam<MoveCase> {};

void setUp(Table& t, const MoveCase& c, Phase phase) {
    dealTheBoard(t);
    test::setStates(t.field, c.states);
    t.field.FirstClick = phase == Phase::BeforeFirstOpening;
}

TEST_P(MoveTableTest, DuringPlayTheScreenSeesTheRuleAndTheMoveIsReported) {
    const MoveCase& c = GetParam();
    for (const Phase phase : {Phase::BeforeFirstOpening, Phase::AfterFirstOpening}) {
        const bool first = phase == Phase::BeforeFirstOpening;
        SCOPED_TRACE(first ? "before the first opening" : "after the first opening");
        Table t;
        setUp(t, c, phase);
        t.game.apply(c.move);
        EXPECT_EQ(describe(t.view.calls), c.calls);
        const bool changed = c.changesBlocks || (first && c.endsFirstClick);
        ASSERT_EQ(t.moves.reports.size(), 1u);
        EXPECT_EQ(t.moves.reports[0], (MoveReport{c.move, 0, changed}));
        EXPECT_EQ(t.field.FirstClick, first && !c.endsFirstClick);
    }
}

TEST_P(MoveTableTest, AfterTheEndNothingHappensButTheReport) {
    const MoveCase& c = GetParam();
    Table t;
    setUp(t, c, Phase::AfterFirstOpening);
    t.field.GameOver = true;
    const Playfield before = t.field;
    t.game.apply(c.move);
    EXPECT_EQ(describe(t.view.calls), "");
    ASSERT_EQ(t.moves.reports.size(), 1u);
    EXPECT_EQ(t.moves.reports[0], (MoveReport{c.move, 0, false}));
    EXPECT_EQ(test::picture(t.field), test::picture(before));
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveTableTest, ::testing::ValuesIn(moveCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The first opening of a game never finds a mine: the field is dealt anew with that block
// kept free, and redrawn, since marks of the old deal are gone. A later one loses.
TEST(MoveTest, OpeningAMineReDealsOnlyBeforeTheFirstOpening) {
    Table t;
    dealTheBoard(t);
    test::setStates(t.field, {"#F###", "#####"});
    t.field.FirstClick = true;
    t.random.push(1);  // the new mines: (1, 0) and (4, 0), so (0, 0) shows a 1
    t.random.push(0);
    t.random.push(4);
    t.random.push(0);
    t.game.apply(Move::open(0, 0));
    EXPECT_EQ(describe(t.view.calls), "redraw 0,0=C1 m2");
    EXPECT_EQ(t.moves.reports.at(0), (MoveReport{Move::open(0, 0), 0, true}));
    EXPECT_FALSE(t.field.GameOver);

    Table later;
    dealTheBoard(later);
    test::setStates(later.field, {"#F###", "#####"});
    later.game.apply(Move::open(0, 0));
    EXPECT_EQ(describe(later.view.calls), "0,0=C10 0,0=C10 m1 redraw");
    EXPECT_TRUE(later.field.GameOver);
    EXPECT_EQ(test::picture(later.field), (std::vector<std::string>{"!X##*", "#####"}));
}

TEST(MoveTest, ANewGameDealsAtItsSizeAndARefusedSizeKeepsTheOldOne) {
    Table t;
    dealTheBoard(t);
    t.random.fallBackTo(5);
    t.game.apply(Move::newGame({9, 9, 12}));
    EXPECT_EQ(describe(t.view.calls), "c0 m12 resize");
    EXPECT_EQ(t.game.level().MaxX, 9);
    EXPECT_EQ(test::countMines(t.field), 12);
    EXPECT_TRUE(t.field.FirstClick);
    EXPECT_EQ(t.moves.reports.at(0), (MoveReport{Move::newGame({9, 9, 12}), 0, true}));

    for (const LevelSize& refused :
         {LevelSize{GridSize, 9, 10}, LevelSize{9, -1, 10}, LevelSize{9, 9, -1}}) {
        EXPECT_FALSE(t.game.changeLevel(refused));
        t.game.apply(Move::newGame(refused));
        EXPECT_EQ(t.game.level().MaxX, 9);
        EXPECT_EQ(t.game.level().MaxY, 9);
        EXPECT_EQ(t.game.level().MineCount, 12);
    }
    EXPECT_TRUE(t.game.changeLevel({GridSize - 1, 0, 0}));
}

// Moves are timed from the clock's start at the first release on the field: the moves of a
// game can be replayed at their pace, and the last one's time is the length of the game.
TEST(MoveTest, MovesAreTimedFromTheStartOfTheClock) {
    Table t;
    dealTheBoard(t);
    t.random.fallBackTo(1);  // for the new game at the end
    t.field.FirstClick = true;
    t.clock.now = 5'000;
    t.game.apply(Move::cycleMark(0, 0, true));  // a right press, before any release
    t.clock.now = 5'200;
    EXPECT_TRUE(t.game.apply(Move::buttonRelease(0, 0)).clockStarted);
    t.clock.now = 6'950;
    t.game.apply(Move::open(1, 1));
    EXPECT_FALSE(t.game.apply(Move::buttonRelease(0, 0)).clockStarted)
        << "already running: the start stays";
    t.clock.now = 9'000;
    t.game.apply(Move::open(4, 1));
    t.clock.now = 12'000;
    t.game.apply(Move::newGame(t.game.level()));

    std::vector<std::int64_t> times;
    for (const MoveReport& r : t.moves.reports) {
        times.push_back(r.elapsedMs);
    }
    EXPECT_EQ(times, (std::vector<std::int64_t>{0, 1'750, 3'800, 0}));
}

TEST(MoveTest, TheClockStartsOnlyWhileAGameRuns) {
    Table t;
    dealTheBoard(t);
    t.field.GameOver = true;
    EXPECT_FALSE(t.game.apply(Move::buttonRelease(0, 0)).clockStarted);
    EXPECT_FALSE(t.game.clockRunning());
    t.field.GameOver = false;
    EXPECT_FALSE(t.game.apply(Move::buttonRelease(-1, 0)).clockStarted) << "off the field";
    EXPECT_FALSE(t.game.clockRunning());
    EXPECT_TRUE(t.game.apply(Move::buttonRelease(4, 1)).clockStarted);
    EXPECT_TRUE(t.game.clockRunning());
    EXPECT_EQ(describe(t.view.calls), "") << "the clock shown waits for its first second";
    EXPECT_TRUE(t.moves.reports.empty()) << "a release of the other buttons is no move";
}

// The left release, from the mouse or the key standing for it: what it opens is decided
// here, once, and it is reported as what it came to.
struct ReleaseCase {
    const char* name;
    char state;  // as in setStates
    bool pressedLook;
    MoveKind reported;
};

class ReleaseTest : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseTest, OpensWhatShowsPressedAndQuestionMarksAndStartsTheClock) {
    const ReleaseCase& c = GetParam();
    Table t;
    dealTheBoard(t);
    t.field.State[2][0] = c.state == 'F'   ? bsFlagged
                          : c.state == '?' ? bsQuestion
                          : c.state == 'o' ? bsOpen
                                           : bsCovered;
    const MoveResult result = t.game.apply(Move::release(2, 0, c.pressedLook));
    EXPECT_TRUE(result.clockStarted);
    ASSERT_EQ(t.moves.reports.size(), 1u);
    EXPECT_EQ(t.moves.reports[0].move.kind, c.reported);
    EXPECT_EQ(t.moves.reports[0].move.x, 2);
    EXPECT_EQ(t.field.State[2][0] == bsOpen, c.reported == MoveKind::Open || c.state == 'o');
}

INSTANTIATE_TEST_SUITE_P(
    States, ReleaseTest,
    ::testing::Values(ReleaseCase{"coveredShownPressed", '#', true, MoveKind::Open},
                      ReleaseCase{"coveredNotShownPressed", '#', false, MoveKind::OpenNothing},
                      ReleaseCase{"questionMark", '?', false, MoveKind::Open},
                      ReleaseCase{"flag", 'F', true, MoveKind::OpenNothing},
                      ReleaseCase{"open", 'o', true, MoveKind::OpenNothing}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MoveTest, AReleaseOffTheFieldOpensNothingAndStartsNoClock) {
    Table t;
    dealTheBoard(t);
    t.field.FirstClick = true;
    const MoveResult result = t.game.apply(Move::release(-1, 0));
    EXPECT_FALSE(result.clockStarted);
    EXPECT_TRUE(result.changed) << "the first-click protection has ended";
    ASSERT_EQ(t.moves.reports.size(), 1u);
    EXPECT_EQ(t.moves.reports[0].move, Move::openNothing(-1, 0));
}

TEST(MoveTest, TheResultSaysWhatTheMoveDid) {
    Table t;
    t.deal(2, 0, {{0, 0}});  // * 1 .
    t.field.FirstClick = true;
    t.random.push(1);  // the re-deal puts the mine at (1, 0): 1 * 1
    t.random.push(0);
    const MoveResult redealt = t.game.apply(Move::release(0, 0));
    EXPECT_TRUE(redealt.redealt);
    EXPECT_TRUE(redealt.changed);
    EXPECT_FALSE(redealt.won || redealt.lost);
    const MoveResult won = t.game.apply(Move::release(2, 0));
    EXPECT_TRUE(won.won);
    EXPECT_FALSE(won.lost || won.redealt || won.clockStarted);
    EXPECT_EQ(t.game.apply(Move::release(2, 0)), MoveResult{}) << "after the end nothing happens";

    Table lost;
    lost.deal(2, 0, {{0, 0}});
    const MoveResult explosion = lost.game.apply(Move::open(0, 0));
    EXPECT_TRUE(explosion.lost);
    EXPECT_FALSE(explosion.won);
}

TEST(ClockSecondsTest, CountsWholeSecondsPlayedAndNeverWraps) {
    EXPECT_EQ(ClockSeconds(-5), 0);
    EXPECT_EQ(ClockSeconds(0), 0);
    EXPECT_EQ(ClockSeconds(999), 0) << "a game won within its first second takes 0";
    EXPECT_EQ(ClockSeconds(1000), 1);
    EXPECT_EQ(ClockSeconds(1'000'999), 1000) << "no limit at 999";
    EXPECT_EQ(ClockSeconds(std::int64_t{1} << 60), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace veltrane

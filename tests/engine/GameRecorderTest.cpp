#include "engine/record/GameRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/record/Bbbv.h"

namespace veltrane {
namespace {

// Four numbers between five mines: every safe block is a click of its own (3BV 4), and the
// 3 above (1, 0) can open around itself once its three mines carry flags.
const char* const LoneNumbers = "*.*/.*./*.*";

struct RecorderTable : test::Table {
    std::vector<GameRecord> records;
    int wallClockReads = 0;
    GameRecorder recorder{game,
                          [this] {
                              ++wallClockReads;
                              return "2026-12-14T15:00:0" + std::to_string(wallClockReads) + "Z";
                          },
                          [this](GameRecord record) { records.push_back(std::move(record)); }};

    RecorderTable() {
        game.setMoveObserver(&recorder);
        random.fallBackTo(1);  // the deals of new games
    }

    void start(const char* board) { game.InitGameOnBoard(*ParseBoardText(board)); }
    // A move completed by a release at `ms` on the machine's clock, as the gestures make it.
    void at(std::int64_t ms, const Move& move) {
        clock.now = ms;
        game.apply(Move::buttonRelease(move.x, move.y));
        game.apply(move);
    }
};

TEST(GameRecorderTest, AWonGameIsRecordedWithItsMovesClicksAndTimes) {
    RecorderTable t;
    t.start(LoneNumbers);
    t.at(900, Move::cycleMark(0, 0, false));  // before the first opening: time 0
    t.at(1000, Move::open(1, 0));
    t.at(1700, Move::cycleMark(2, 0, false));
    t.at(1800, Move::cycleMark(1, 1, false));
    t.at(2000, Move::openNothing(-1, 3));  // let go of off the field: a move, not a click
    t.at(2100, Move::openNothing(1, 1));   // on a flag: changes nothing, still a click
    t.at(2500, Move::openAround(1, 0));
    EXPECT_TRUE(t.records.empty()) << "still in play";
    t.at(3000, Move::open(1, 2));

    ASSERT_EQ(t.records.size(), 1U);
    const GameRecord& r = t.records[0];
    EXPECT_EQ(r.startedUtc, "2026-12-14T15:00:01Z");
    EXPECT_EQ(t.wallClockReads, 1) << "the wall clock is read at the first opening only";
    EXPECT_EQ(r.mode, GameMode::Classic);
    EXPECT_EQ(r.level, "custom");
    EXPECT_EQ(r.width, 3);
    EXPECT_EQ(r.height, 3);
    EXPECT_EQ(r.mines, 5);
    EXPECT_EQ(r.board, LoneNumbers);
    EXPECT_EQ(r.result, GameResult::Won);
    EXPECT_EQ(r.durationMs, 2000);
    EXPECT_EQ(r.seconds, 2);
    EXPECT_EQ(r.bbbv, 4);
    EXPECT_EQ(r.bbbvDone, 4);
    EXPECT_EQ(r.leftClicks, 3);
    EXPECT_EQ(r.rightClicks, 3);
    EXPECT_EQ(r.chordClicks, 1);
    EXPECT_EQ(r.moves, "f0,0@0 o1,0@0 f2,0@700 f1,1@800 n-1,3@1000 n1,1@1100 c1,0@1500 o1,2@2000");
    EXPECT_TRUE(r.gestures.empty());
    EXPECT_TRUE(r.player.empty());
    EXPECT_TRUE(r.inStatistics);

    // What the moves say replays to the same end on the same board.
    RecorderTable replay;
    replay.start(LoneNumbers);
    const std::optional<std::vector<TimedMove>> moves = ParseMovesText(r.moves);
    ASSERT_TRUE(moves.has_value());
    for (const TimedMove& move : *moves) {
        replay.at(1000 + move.ms, move.move);
    }
    ASSERT_EQ(replay.records.size(), 1U);
    EXPECT_EQ(replay.records[0].moves, r.moves);
    EXPECT_EQ(test::picture(replay.field), test::picture(t.field));
}

TEST(GameRecorderTest, ALostGameIsRecordedAndMovesAfterTheEndAreNot) {
    RecorderTable t;
    t.start(LoneNumbers);
    t.at(5000, Move::open(1, 0));
    t.at(5400, Move::open(0, 1));
    t.at(6250, Move::open(0, 0));  // a mine
    t.at(7000, Move::open(2, 1));  // after the end: nothing
    t.clock.now = 60000;
    EXPECT_FALSE(t.recorder.abandonGame()) << "an ended game is not abandoned";

    ASSERT_EQ(t.records.size(), 1U);
    const GameRecord& r = t.records[0];
    EXPECT_EQ(r.result, GameResult::Lost);
    EXPECT_EQ(r.durationMs, 1250);
    EXPECT_EQ(r.bbbv, 4);
    EXPECT_EQ(r.bbbvDone, 2) << "the exploded mine and the mines shown count for nothing";
    EXPECT_EQ(r.leftClicks, 3);
    EXPECT_EQ(r.moves, "o1,0@0 o0,1@400 o0,0@1250");
    EXPECT_EQ(r.board, LoneNumbers);
}

TEST(GameRecorderTest, AnAbandonedGameIsRecordedWhenTheProgramSaysSoAndOnlyOnce) {
    RecorderTable t;
    t.start("..*../..*../..*..");
    t.at(100, Move::open(0, 0));
    t.clock.now = 1100;
    t.game.refreshClock();  // the clock shows 1
    t.clock.now = 1850;
    EXPECT_TRUE(t.recorder.gameInPlay());
    // A level change may already have been made; the record keeps the game's own size.
    t.game.changeLevel({7, 7, 10});
    EXPECT_TRUE(t.recorder.abandonGame());
    EXPECT_FALSE(t.recorder.abandonGame());
    t.game.apply(Move::newGame(t.game.level()));

    ASSERT_EQ(t.records.size(), 1U);
    const GameRecord& r = t.records[0];
    EXPECT_EQ(r.result, GameResult::Abandoned);
    EXPECT_EQ(r.durationMs, 1750);
    EXPECT_EQ(r.seconds, 1);
    EXPECT_EQ(r.width, 5);
    EXPECT_EQ(r.height, 3);
    EXPECT_EQ(r.board, "..*../..*../..*..");
    EXPECT_EQ(r.bbbv, 2);
    EXPECT_EQ(r.bbbvDone, 1);
    EXPECT_EQ(r.moves, "o0,0@0");
}

TEST(GameRecorderTest, AGameWithNothingOpenedIsNoGame) {
    RecorderTable t;
    t.start(LoneNumbers);
    t.at(100, Move::cycleMark(1, 0, true));
    t.at(200, Move::open(1, 0));  // on the flag: opens nothing
    t.at(300, Move::openNothing(-1, -1));
    EXPECT_FALSE(t.recorder.gameInPlay());
    EXPECT_FALSE(t.recorder.abandonGame());
    t.game.apply(Move::newGame(t.game.level()));
    EXPECT_TRUE(t.records.empty());
    EXPECT_EQ(t.wallClockReads, 0);
}

TEST(GameRecorderTest, TheBoardRecordedIsTheOneAfterTheFirstClickDeal) {
    RecorderTable t;
    // A 4 x 1 field with its mine under the first opening, which moves it to (3, 0).
    t.deal(3, 0, {{0, 0}});
    t.field.FirstClick = true;
    t.random.push(3);
    t.random.push(0);
    t.at(10, Move::open(0, 0));
    ASSERT_EQ(test::picture(t.field), std::vector<std::string>{"..1F"});
    ASSERT_EQ(t.records.size(), 1U);
    EXPECT_EQ(t.records[0].result, GameResult::Won);
    EXPECT_EQ(t.records[0].board, "...*");
    EXPECT_EQ(t.records[0].durationMs, 0) << "a win with the first click";
}

TEST(GameRecorderTest, AGameOnAGivenBoardAfterAnEndedOneStartsAfresh) {
    RecorderTable t;
    t.start(".*");
    t.at(0, Move::open(0, 0));
    ASSERT_EQ(t.records.size(), 1U);

    // The program ends the game in play before it starts another; one that forgets still
    // gets a record of the new game alone once it has a move that does not end it.
    EXPECT_FALSE(t.recorder.abandonGame());
    t.start("*.");
    t.at(500, Move::open(1, 0));
    t.start("*.*.");
    t.at(900, Move::open(1, 0));
    t.at(1000, Move::open(3, 0));
    ASSERT_EQ(t.records.size(), 3U);
    EXPECT_EQ(t.records[1].moves, "o1,0@0");
    EXPECT_EQ(t.records[2].moves, "o1,0@0 o3,0@100");
    EXPECT_EQ(t.records[2].leftClicks, 2);
}

TEST(GameRecorderTest, TheGamesClockStandsStillFromTheEnd) {
    RecorderTable t;
    t.start(LoneNumbers);
    t.at(1000, Move::open(1, 0));
    t.at(1400, Move::open(0, 0));
    EXPECT_EQ(t.game.elapsedMs(), 400);
    t.clock.now = 90000;  // the time a dialog stays open at the end of a game
    EXPECT_EQ(t.game.elapsedMs(), 400);
    t.game.apply(Move::newGame(t.game.level()));
    EXPECT_EQ(t.game.elapsedMs(), 0);
}

}  // namespace
}  // namespace veltrane

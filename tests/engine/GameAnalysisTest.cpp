#include "engine/analysis/GameAnalysis.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/record/Bbbv.h"
#include "engine/record/GameRecorder.h"

namespace veltrane {
namespace {

std::vector<TimedMove> Moves(const char* text) {
    return *ParseMovesText(text);
}

// Two rows of seven with mines at (0, 0) and (5, 0). The first opening at (2, 0) leaves
// one mine between (0, 0) and (0, 1), one between (5, 0) and (5, 1), each even, and so by
// the mine count none on (6, 0) and (6, 1): both proven safe.
//   *1001*1
//   1100111
const char* const TwoPairs = "*....*./.......";

TEST(GameAnalysisTest, JudgesEachMoveByWhatWasProvenWhenItWasMade) {
    const std::vector<TimedMove> moves = Moves(
        "o2,0@0"      // the first opening
        " o0,1@400"   // a coin toss while (6, 0) and (6, 1) were proven safe
        " o6,0@800"   // proven safe
        " f6,1@900"   // a flag on a proven safe block
        " f6,1@950"   // taken away again: judged as nothing
        " o6,1@1000"  // proven safe; leaves (5, 0) and (5, 1) even, nothing else covered
        " o5,1@1500"  // the forced coin toss, which wins
    );
    const GameAnalysis analysis = AnalyseGame(*ParseBoardText(TwoPairs), moves, false);

    struct Expected {
        MoveVerdict verdict;
        double chance;
        bool lowest;
    };
    const std::vector<Expected> expected{
        {MoveVerdict::FirstOpening, 0, false}, {MoveVerdict::AvoidableGuess, 0.5, false},
        {MoveVerdict::Certain, 0, false},      {MoveVerdict::Mistake, 0, false},
        {MoveVerdict::None, 0, false},         {MoveVerdict::Certain, 0, false},
        {MoveVerdict::Guess, 0.5, true},
    };
    ASSERT_EQ(analysis.moves.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(analysis.moves[i].verdict, expected[i].verdict);
        EXPECT_NEAR(analysis.moves[i].chance, expected[i].chance, 1e-9);
        EXPECT_EQ(analysis.moves[i].lowest, expected[i].lowest);
    }
    EXPECT_EQ(analysis.guesses, 1);
    EXPECT_EQ(analysis.avoidableGuesses, 1);
    EXPECT_EQ(analysis.mistakes, 1);
    EXPECT_EQ(analysis.clicks, 7);
    EXPECT_EQ(analysis.effectiveClicks, 7) << "the flag taken away changed the board too";
    EXPECT_FALSE(analysis.noFlags);
}

TEST(GameAnalysisTest, OpeningAProvenMineIsAMistake) {
    // The 1 opened at (0, 1) touches one covered block: (0, 0), a proven mine from then on.
    const GameAnalysis analysis =
        AnalyseGame(*ParseBoardText(TwoPairs), Moves("o2,0@0 o0,1@300 o0,0@600"), false);
    ASSERT_EQ(analysis.moves.size(), 3U);
    EXPECT_EQ(analysis.moves[2].verdict, MoveVerdict::Mistake);
    EXPECT_EQ(analysis.mistakes, 1);
    EXPECT_EQ(analysis.avoidableGuesses, 1);
}

// Plays the moves through a real game and its recorder, as the session does, so that the
// analysis is held to the clicks the record counts.
GameRecord Recorded(const char* board, const std::vector<TimedMove>& moves) {
    test::Table table;
    std::optional<GameRecord> record;
    GameRecorder recorder(
        table.game, [] { return std::string("2026-12-15T00:00:00Z"); },
        [&record](GameRecord r) { record = std::move(r); });
    table.game.setMoveObserver(&recorder);
    table.game.InitGameOnBoard(*ParseBoardText(board));
    for (const TimedMove& timed : moves) {
        table.clock.now = timed.ms;
        table.game.apply(Move::buttonRelease(timed.move.x, timed.move.y));
        table.game.apply(timed.move);
    }
    return *record;
}

TEST(GameAnalysisTest, EfficiencyFiguresOfRecordedGames) {
    struct Case {
        const char* name;
        const char* board;
        const char* moves;
        std::int32_t clicks;
        std::int32_t effective;
        std::int32_t bbbv;
        std::int64_t durationMs;
        bool noFlags;
    };
    const std::vector<Case> cases{
        // A chord of both buttons with no flag beside it (one click, no change, the left
        // release after it no click), a flag, then a chord that opens the rest and wins.
        {"chords", "*./..", "o1,1@0 c1,1@150 N1,1@160 f0,0@300 c1,1@500", 4, 3, 3, 500, false},
        // One click wins; the flag the win puts on the mine is not the player's.
        {"no flags", ".*.../.....", "o4,1@0 o0,0@2000 o0,1@2200 o1,1@2500", 4, 4, 4, 2500, true},
        // A click on an open number and one on a flag change nothing.
        {"idle clicks", ".*.../.....",
         "o4,1@0 o3,0@600 f0,0@700 n0,0@800 f0,0@950 o0,0@1000 o0,1@1100 o1,1@1200", 8, 6, 4, 1200,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TimedMove> moves = Moves(c.moves);
        const GameRecord record = Recorded(c.board, moves);
        ASSERT_EQ(record.result, GameResult::Won);
        const GameAnalysis analysis =
            AnalyseGame(*ParseBoardText(record.board), *ParseMovesText(record.moves), false);
        EXPECT_EQ(analysis.clicks, record.leftClicks + record.rightClicks + record.chordClicks);
        EXPECT_EQ(analysis.clicks, c.clicks);
        EXPECT_EQ(analysis.effectiveClicks, c.effective);
        EXPECT_EQ(analysis.noFlags, c.noFlags);
        EXPECT_EQ(record.bbbvDone, c.bbbv);
        EXPECT_EQ(record.durationMs, c.durationMs);

        const double seconds = static_cast<double>(c.durationMs) / 1000.0;
        EXPECT_DOUBLE_EQ(*Correctness(analysis.effectiveClicks, analysis.clicks),
                         static_cast<double>(c.effective) / c.clicks);
        EXPECT_DOUBLE_EQ(*Throughput(record.bbbvDone, analysis.effectiveClicks),
                         static_cast<double>(c.bbbv) / c.effective);
        EXPECT_DOUBLE_EQ(*Rqp(record.bbbvDone, record.durationMs), seconds / (c.bbbv / seconds));
    }
}

TEST(GameAnalysisTest, EfficiencyFiguresWithNothingToDivideBy) {
    EXPECT_FALSE(Correctness(0, 0));
    EXPECT_FALSE(Throughput(3, 0));
    EXPECT_FALSE(Rqp(3, 0)) << "a win at the first click has no 3BV/s";
    EXPECT_FALSE(Rqp(0, 1000));
}

}  // namespace
}  // namespace veltrane

/*
 * Replays stored games through MoveReplay and compares the outcome with what was stored beside
 * them. Each game is parsed, sought to its last move, stepped back to the start and sought forward
 * again by time, so the two directions and the two ways of seeking must agree. A second test asks
 * what the replay knows of its move list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "StoredGames.h"
#include "engine/record/Bbbv.h"
#include "engine/record/MoveReplay.h"

namespace veltrane {
namespace {

using test::StoredGame;
using test::StoredGames;

// The pointer trail marks the release that re-dealt the first opening with a 'd' token.
bool trailMarksARedeal(const std::string& gestures) {
    // The space ties the match to the start of a token, so a 'd' inside one does not count.
    return gestures.find(" d") != std::string::npos;
}

TEST(MoveReplayTest, GamesStoredBeforeReplayFromTheirMovesToTheFieldTheyEndedWith) {
    const std::vector<StoredGame> games = StoredGames();
    // An empty list would let the loop pass without checking a game.
    ASSERT_EQ(games.size(), 7U);
    for (const StoredGame& game : games) {
        SCOPED_TRACE(game.name);
        const std::optional<MineLayout> board = ParseBoardText(game.board);
        const std::optional<std::vector<TimedMove>> moves = ParseMovesText(game.moves);
        ASSERT_TRUE(board && moves);
        MoveReplay replay(*board, *moves, trailMarksARedeal(game.gestures));
        EXPECT_EQ(replay.position(), 0U);
        replay.seekToMove(replay.moveCount());
        EXPECT_EQ(test::picture(replay.field()), game.finalField);
        EXPECT_EQ(BbbvDone(replay.field()), game.bbbvDone);
        // An abandoned game replays to a field still in play; any other result must have ended it.
        EXPECT_EQ(replay.field().GameOver, game.result != "abandoned");

        // Back to the start move by move, then to the end by time.
        while (replay.position() > 0) {
            replay.stepBack();
        }
        // Back at the start each block is covered again, so stepping back must undo marks as well
        // as openings.
        EXPECT_EQ(test::picture(replay.field()),
                  std::vector<std::string>(game.finalField.size(),
                                           std::string(game.finalField[0].size(), '#')));
        // Moves timed exactly at endMs must be included, or the position would stop short of the
        // count.
        replay.seekToTime(replay.endMs());
        EXPECT_EQ(replay.position(), replay.moveCount());
        EXPECT_EQ(test::picture(replay.field()), game.finalField);
    }
}

TEST(MoveReplayTest, KnowsTheFirstOpeningAndWhetherThePlayerPlacedAFlag) {
    for (const StoredGame& game : StoredGames()) {
        SCOPED_TRACE(game.name);
        const MoveReplay replay(*ParseBoardText(game.board), *ParseMovesText(game.moves),
                                trailMarksARedeal(game.gestures));
        ASSERT_TRUE(replay.firstOpeningMove());
        EXPECT_EQ(replay.moves()[*replay.firstOpeningMove()].move.kind, MoveKind::Open);
        EXPECT_TRUE(replay.playerPlacedFlag()) << "every stored game placed one";
    }
    // A flag only set and taken away again is placed; a question mark alone is not.
    const MineLayout board = *ParseBoardText(".../.../..*");
    EXPECT_FALSE(MoveReplay(board, *ParseMovesText("n-1,0@0 o0,0@0"), false).playerPlacedFlag());
    // Three marks take the block from covered to flag to question mark and back, so no flag is
    // left at the end.
    EXPECT_TRUE(
        MoveReplay(board, *ParseMovesText("q1,1@0 q1,1@0 q1,1@0"), false).playerPlacedFlag());
    // Move 0 is a release that opens nothing, so the first opening has index 1.
    EXPECT_EQ(MoveReplay(board, *ParseMovesText("n-1,0@0 o0,0@0"), false).firstOpeningMove(), 1U);
}

}  // namespace
}  // namespace veltrane

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Bbbv.h"
#include "engine/MoveReplay.h"

namespace veltrane {
namespace {

// Games written to the history by an earlier version of the program: their board, moves and
// pointer trail as stored, their result, 3BV done and clicks, and the field they ended on.
struct StoredGame {
    std::string name;
    std::string board;
    std::string moves;
    std::string gestures;
    std::string result;
    std::int32_t bbbvDone = 0;
    std::vector<std::string> finalField;
};

std::vector<StoredGame> storedGames() {
    std::ifstream in(VELTRANE_TEST_DATA "/recorded-games.txt");
    std::vector<StoredGame> games;
    StoredGame game;
    while (std::getline(in, game.name) && std::getline(in, game.board) &&
           std::getline(in, game.moves) && std::getline(in, game.gestures)) {
        std::string summary;
        std::getline(in, summary);
        std::istringstream(summary) >> game.result >> game.bbbvDone;
        const auto rows =
            static_cast<std::size_t>(std::count(game.board.begin(), game.board.end(), '/') + 1);
        game.finalField.resize(rows);
        for (std::string& row : game.finalField) {
            std::getline(in, row);
        }
        games.push_back(game);
    }
    return games;
}

// The pointer trail marks the release that re-dealt the first opening with a 'd' token.
bool trailMarksARedeal(const std::string& gestures) {
    return gestures.find(" d") != std::string::npos;
}

TEST(MoveReplayTest, GamesStoredBeforeReplayFromTheirMovesToTheFieldTheyEndedWith) {
    const std::vector<StoredGame> games = storedGames();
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
        EXPECT_EQ(replay.field().GameOver, game.result != "abandoned");

        // Back to the start move by move, then to the end by time.
        while (replay.position() > 0) {
            replay.stepBack();
        }
        EXPECT_EQ(test::picture(replay.field()),
                  std::vector<std::string>(game.finalField.size(),
                                           std::string(game.finalField[0].size(), '#')));
        replay.seekToTime(replay.endMs());
        EXPECT_EQ(replay.position(), replay.moveCount());
        EXPECT_EQ(test::picture(replay.field()), game.finalField);
    }
}

TEST(MoveReplayTest, KnowsTheFirstOpeningAndWhetherThePlayerPlacedAFlag) {
    for (const StoredGame& game : storedGames()) {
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
    EXPECT_TRUE(
        MoveReplay(board, *ParseMovesText("q1,1@0 q1,1@0 q1,1@0"), false).playerPlacedFlag());
    EXPECT_EQ(MoveReplay(board, *ParseMovesText("n-1,0@0 o0,0@0"), false).firstOpeningMove(), 1U);
}

}  // namespace
}  // namespace veltrane

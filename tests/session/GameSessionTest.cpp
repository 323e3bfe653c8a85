// The session: one way to start a game, the game in play ended as abandoned by the next
// start, and every ended game handed to the sink before the move that ended it returns.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/rules/Board.h"
#include "session/GameSession.h"

namespace veltrane {
namespace {

class FixedClock final : public PlayClock {
public:
    std::int64_t now = 1000;
    [[nodiscard]] std::int64_t milliseconds() const override { return now; }
};

class KeptGames final : public GameSink {
public:
    std::vector<GameRecord> records;
    std::vector<std::pair<std::int64_t, std::string>> names;
    std::optional<std::int64_t> keep(const GameRecord& record) override {
        records.push_back(record);
        return static_cast<std::int64_t>(records.size());
    }
    void nameWinner(std::int64_t id, const std::string& name) override {
        names.emplace_back(id, name);
    }
};

MineLayout Board(const char* text) {
    return *ParseBoardText(text);
}

class GameSessionTest : public ::testing::Test {
protected:
    SilentView view;
    MersenneRandom random{7};
    FixedClock clock;
    KeptGames sink;
    GameSession session{view, random, clock, sink,
                        GameSession::Setup{[] { return std::string("2026-12-14T10:00:00Z"); },
                                           [] { return std::string("trail"); },
                                           1,
                                           std::chrono::milliseconds(0),
                                           {}}};

    // Opens a block as a left release on it does.
    SessionResult open(std::int32_t x, std::int32_t y) {
        return session.apply(Move::release(x, y));
    }
};

TEST_F(GameSessionTest, AStartEndsTheGameInPlayAsAbandoned) {
    session.start(NewGame::onBoard(Board("*..*/..../..../...."), GameMode::Replayed));
    EXPECT_TRUE(open(1, 3).move.clockStarted);
    ASSERT_TRUE(sink.records.empty());
    clock.now += 2500;
    session.abandon();  // the player turns to the level menu: the game ends there
    EXPECT_FALSE(session.game().clockRunning());
    clock.now += 4000;
    session.start(NewGame::deal(FixedLevels[0], GameMode::Classic));
    ASSERT_EQ(sink.records.size(), 1U);
    EXPECT_EQ(sink.records[0].result, GameResult::Abandoned);
    EXPECT_EQ(sink.records[0].durationMs, 2500);
    EXPECT_EQ(sink.records[0].mode, GameMode::Replayed);
    EXPECT_EQ(sink.records[0].gestures, "trail");
    EXPECT_EQ(session.mode(), GameMode::Classic);

    // A game in which nothing was opened leaves no record.
    session.start(NewGame::deal(FixedLevels[1], GameMode::Classic));
    EXPECT_EQ(sink.records.size(), 1U);
    EXPECT_EQ(session.level().MaxX, 15);
}

TEST_F(GameSessionTest, AWinIsKeptBeforeTheMoveReturnsAndTheNameJoinsItLater) {
    session.setQuestionMarks(true);
    session.start(NewGame::onBoard(Board("*.../..../..../...."), GameMode::Classic));
    const SessionResult result = open(3, 3);
    EXPECT_TRUE(result.move.won);
    EXPECT_FALSE(result.move.lost);
    ASSERT_EQ(sink.records.size(), 1U);
    EXPECT_EQ(sink.records[0].result, GameResult::Won);
    EXPECT_TRUE(sink.records[0].questionMarks);
    EXPECT_EQ(sink.records[0].player, "");
    ASSERT_TRUE(result.recordId.has_value());

    session.nameWinner("Ada");
    ASSERT_EQ(sink.names.size(), 1U);
    EXPECT_EQ(sink.names[0], std::make_pair(*result.recordId, std::string("Ada")));

    // The next game is not that win: nothing to name, and nothing more to keep.
    session.start(NewGame::deal(FixedLevels[0], GameMode::Classic));
    session.nameWinner("Bea");
    EXPECT_EQ(sink.names.size(), 1U);
    EXPECT_EQ(sink.records.size(), 1U);
}

TEST_F(GameSessionTest, ALossIsKeptAndMovesAfterTheEndChangeNothing) {
    session.start(NewGame::onBoard(Board("*..*/..../..../...."), GameMode::Classic));
    ASSERT_FALSE(open(1, 3).move.lost);
    const SessionResult lost = session.apply(Move::open(0, 0));
    EXPECT_TRUE(lost.move.lost);
    ASSERT_EQ(sink.records.size(), 1U);
    EXPECT_EQ(sink.records[0].result, GameResult::Lost);
    session.nameWinner("Ada");  // no win to name
    EXPECT_TRUE(sink.names.empty());
    EXPECT_FALSE(session.game().clockRunning());

    const SessionResult after = session.apply(Move::open(2, 0));
    EXPECT_FALSE(after.move.changed);
    EXPECT_EQ(sink.records.size(), 1U);
}

// Every ended game is kept with its analysis. Here (0, 0) is a proven mine once the first
// opening has shown the numbers below it.
TEST_F(GameSessionTest, AnEndedGameIsKeptWithItsAnalysis) {
    session.start(NewGame::onBoard(Board("*..*/..../..../...."), GameMode::Classic));
    open(1, 3);
    session.apply(Move::open(0, 0));
    ASSERT_EQ(sink.records.size(), 1U);
    const GameRecord& lost = sink.records[0];
    EXPECT_EQ(lost.guesses, 0);
    EXPECT_EQ(lost.avoidableGuesses, 0);
    EXPECT_EQ(lost.mistakes, 1);
    EXPECT_EQ(lost.effectiveClicks, 2);
    EXPECT_EQ(lost.noFlags, true);
}

// The solver's help makes the game in play assisted for good; the next game starts plain.
// A board of the day carries its date into the record.
TEST_F(GameSessionTest, HelpMakesTheGameAssistedAndABoardOfTheDayKeepsItsDate) {
    NewGame daily = NewGame::onBoard(Board("*..*/..../..../...."), GameMode::Daily);
    daily.daily = "2026-12-15";
    session.start(daily);
    ASSERT_FALSE(open(1, 3).move.lost);
    session.assist(0);
    EXPECT_EQ(session.mode(), GameMode::Daily);
    session.assist(AssistedByHint);
    session.assist(AssistedByChances);
    EXPECT_EQ(session.mode(), GameMode::Assisted);
    session.start(NewGame::onBoard(Board("*..*/..../..../...."), GameMode::Daily));
    ASSERT_EQ(sink.records.size(), 1U);
    EXPECT_EQ(sink.records[0].mode, GameMode::Assisted);
    EXPECT_EQ(sink.records[0].assisted, AssistedByHint | AssistedByChances);
    EXPECT_EQ(sink.records[0].daily, "2026-12-15");

    ASSERT_FALSE(open(1, 3).move.lost);
    session.abandon();
    ASSERT_EQ(sink.records.size(), 2U);
    EXPECT_EQ(sink.records[1].mode, GameMode::Daily);
    EXPECT_EQ(sink.records[1].assisted, 0);
    EXPECT_EQ(sink.records[1].daily, "");  // a board of the day without its date
}

TEST_F(GameSessionTest, ANewGameMoveStartsNothing) {
    session.start(NewGame::onBoard(Board("*.../..../..../...."), GameMode::Classic));
    open(3, 3);  // won
    session.apply(Move::newGame(FixedLevels[2]));
    EXPECT_TRUE(session.field().GameOver);
    EXPECT_EQ(session.level().MaxX, 3);
}

TEST_F(GameSessionTest, ANoGuessBoardNotFoundInTimeIsPlayedAndKeptAsClassic) {
    // No time at all for a dense field: the classic deal stands in, and the result says so.
    session.start(NewGame::deal({7, 7, 40}, GameMode::NoGuess));
    EXPECT_EQ(session.mode(), GameMode::NoGuess);
    const SessionResult result = open(4, 4);
    EXPECT_TRUE(result.noGuessGaveUp);
    EXPECT_EQ(session.mode(), GameMode::Classic);
    session.abandon();
    ASSERT_EQ(sink.records.size(), 1U);
    EXPECT_EQ(sink.records[0].mode, GameMode::Classic);
}

}  // namespace
}  // namespace veltrane

/*
 * Checks that games written by PendingGamesText() come back equal from ParsePendingGames(), and
 * that damaged text costs only the damaged entries. Both tests start from sample(). The second
 * takes the JSON object of that game out of its array, changes one value at a time and parses the
 * result beside the intact object, which must survive while `whole` turns false.
 */
#include "history/PendingGames.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

// Unequal sizes and the click counts 4, 5 and 6 would reveal fields that were exchanged. The
// player's name holds a non-ASCII letter, quotes and a line break, so it comes back only if
// escaping works both ways.
GameRecord sample() {
    GameRecord game;
    game.startedUtc = "2026-12-14T15:00:00Z";
    game.mode = GameMode::NoGuess;
    game.level = "custom";
    game.width = 3;
    game.height = 2;
    game.mines = 1;
    game.board = "*../...";
    game.result = GameResult::Lost;
    game.durationMs = 98765;
    game.seconds = 99;
    game.bbbv = 2;
    game.bbbvDone = 1;
    game.leftClicks = 4;
    game.rightClicks = 5;
    game.chordClicks = 6;
    game.moves = "o2,0@0 o0,0@98765";
    game.gestures = "G1 B12x12 L2,0@0";
    game.questionMarks = true;
    game.player = "Zoë \"Q\"\n";
    game.inStatistics = false;
    return game;
}

TEST(PendingGamesTest, GamesReadBackAsTheyWereWritten) {
    GameRecord helped = sample();
    helped.mode = GameMode::Assisted;
    helped.assisted = AssistedByHint | AssistedByChances;
    helped.guesses = 2;
    helped.avoidableGuesses = 0;
    helped.mistakes = 1;
    helped.effectiveClicks = 7;
    // An optional set to false has to come back as false, not as no value.
    helped.noFlags = false;
    helped.daily = "2026-12-15";
    helped.hofState = "refused";
    helped.hofAnswer = "The game is not won at its last move.";
    const std::vector<GameRecord> games{sample(), helped};
    const ParsedPendingGames parsed = ParsePendingGames(PendingGamesText(games));
    EXPECT_TRUE(parsed.whole);
    EXPECT_EQ(parsed.games, games);
    EXPECT_TRUE(ParsePendingGames(PendingGamesText({})).games.empty());
}

// The file is read as outside input: what is not a game of ours is refused, the rest is kept.
TEST(PendingGamesTest, AnythingButAGameIsRefusedAndTheOtherGamesKept) {
    const QByteArray good = PendingGamesText({sample()}).mid(1).chopped(1);  // one object
    // Replaces the raw text of one value. The value ends at the first comma or brace outside a
    // string, and a quote after a backslash does not end the string, which the player's name
    // needs. with("width", "0") turns "width":3 into "width":0; a text value has to bring its own
    // quotes.
    const auto with = [&](const char* key, const char* value) {
        QByteArray changed = good;
        const QByteArray field = QByteArray("\"") + key + "\":";
        const qsizetype at = changed.indexOf(field) + field.size();
        qsizetype end = at;
        for (bool inString = false; end < changed.size(); ++end) {
            const char c = changed.at(end);
            if (c == '"' && changed.at(end - 1) != '\\') {
                inString = !inString;
            } else if (!inString && (c == ',' || c == '}')) {
                break;
            }
        }
        return changed.replace(at, end - at, value);
    };
    // One bad value per entry: out of range, not whole, of the wrong JSON type, or a board that
    // does not fit 3 by 2. The last two entries are not objects at all.
    const std::vector<QByteArray> refused{
        with("width", "0"),
        with("width", "1e300"),
        with("mines", "-1"),
        with("mines", "2.5"),
        with("duration_ms", "-100"),
        with("mode", "\"x\""),
        with("result", "7"),
        with("board", "\"*.\""),
        with("player", "null"),
        with("seconds", "\"12\""),
        with("question_marks", "2"),
        "17",
        "\"text\"",
    };
    for (const QByteArray& entry : refused) {
        SCOPED_TRACE(entry.toStdString());
        const ParsedPendingGames parsed = ParsePendingGames("[" + good + "," + entry + "]");
        EXPECT_FALSE(parsed.whole);
        EXPECT_EQ(parsed.games, std::vector<GameRecord>{sample()});
    }
    // Here the text as a whole is unusable, so no game is kept: empty, not an array, cut off, not
    // UTF-8, or one byte over the limit.
    for (const QByteArray& file :
         {QByteArray(), QByteArray("{}"), QByteArray("[1,"), QByteArray("\xff\xfe[]"),
          QByteArray(MaxPendingBytes + 1, ' ')}) {
        EXPECT_FALSE(ParsePendingGames(file).whole);
        EXPECT_TRUE(ParsePendingGames(file).games.empty());
    }
}

}  // namespace
}  // namespace veltrane

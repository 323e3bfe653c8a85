#include "engine/record/MovesText.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <string>

#include "FakeTranslator.h"

namespace veltrane {
namespace {

TEST(MovesTextTest, WritesEachKindCompactlyAndReadsItBack) {
    const std::vector<TimedMove> moves{
        {Move::cycleMark(2, 3, false), 0},
        {Move::open(0, 0), 0},
        {Move::openNothing(-1, 4), 812},
        {Move::cycleMark(5, 5, true), 1300},
        {Move::openAround(3, 4), 2210},
        {Move::openNothing(99, 0), 2210},
        {Move::newGame({47, 47, 99}), 9000},
        {Move::newGame({-1, 100, 0}), 9000},
        {Move::openNothing(3, 4).asChordPart(), 9100},
        {Move::cycleMark(1, 1, true).asChordPart(), 9200},
    };
    const std::string text = MovesText(moves);
    EXPECT_EQ(text,
              "f2,3@0 o0,0@0 n-1,4@812 q5,5@1300 c3,4@2210 n99,0@2210 g47,47,99@9000 "
              "g-1,100,0@9000 N3,4@9100 Q1,1@9200");
    std::string error;
    const auto back = ParseMovesText(text, &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(*back, moves);

    EXPECT_EQ(MovesText({}), "");
    EXPECT_EQ(ParseMovesText("").value(), std::vector<TimedMove>{});
}

TEST(MovesTextTest, WritesOnlyWhatReadsBack) {
    // Positions outside the grid are all the same to the rules (off the field), and times run
    // forward only.
    const std::vector<TimedMove> moves{
        {Move::open(-7, 100), -3},
        {Move::openAround(250, 3), 50},
        {Move::openNothing(4, 4), 20},
        {Move::newGame({std::numeric_limits<std::int32_t>::min(), 0, 0}), 60},
    };
    const std::string text = MovesText(moves);
    EXPECT_EQ(text, "o-1,-1@0 c-1,3@50 n4,4@50 g-2147483647,0,0@60");
    EXPECT_TRUE(ParseMovesText(text).has_value());

    // Random moves of every kind, at random times: each text reads back to the same moves.
    std::mt19937 random(12);
    std::uniform_int_distribution<int> kind(0, 4);
    std::uniform_int_distribution<std::int32_t> position(-1, 99);
    std::uniform_int_distribution<std::int64_t> step(0, 100000);
    for (int round = 0; round < 200; ++round) {
        std::vector<TimedMove> game;
        std::int64_t ms = 0;
        for (int i = 0; i < round % 40; ++i) {
            ms += step(random);
            const std::int32_t x = position(random);
            const std::int32_t y = position(random);
            const Move moves5[] = {Move::open(x, y), Move::openNothing(x, y),
                                   Move::cycleMark(x, y, (x & 1) != 0), Move::openAround(x, y),
                                   Move::newGame({x, y, x * y})};
            game.push_back({moves5[kind(random)], ms});
        }
        const auto back = ParseMovesText(MovesText(game));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, game);
    }
}

TEST(MovesTextTest, RefusesAnythingElseWithAReason) {
    const char* const malformed[] = {
        " o1,1@0",         // leading space
        "o1,1@0 ",         // trailing space
        "o1,1@0  o2,2@5",  // two spaces
        "o1,1@0,o2,2@5",   // wrong separator
        "x1,1@0",          // unknown kind
        "C1,1@0",          // a chord is never a chord's part
        "G7,7,10@0",
        "o1,1",                      // no time
        "o1,1@",                     // no number after '@'
        "o1@0",                      // one coordinate
        "o1,1,1@0",                  // three coordinates
        "o,1@0",                     // missing x
        "o+1,1@0",                   // plus sign
        "o01,1@0",                   // leading zero
        "o-0,1@0",                   // minus zero
        "o-2,1@0",                   // below -1
        "o100,1@0",                  // beyond the grid
        "o1,1@-5",                   // negative time
        "o1,1@00",                   // leading zero in the time
        "o1,1@9223372036854775808",  // time past int64
        "o1,1@99999999999999999999999",
        "o1,1@10 o1,1@9",  // time runs backward
        "g1,1@0",          // a new game needs three numbers
        "g1,1,2147483648@0",
        "g1,1,-2147483648@0",
        "o1,1@0\n",
        "o99999999999999999999,1@0",
        "@",
        "o",
        "n-",
        "-",
    };
    for (const char* text : malformed) {
        std::string error;
        EXPECT_FALSE(ParseMovesText(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_FALSE(ParseMovesText(std::string_view("o1,1@0\0", 7), &error).has_value());
    EXPECT_FALSE(ParseMovesText("o1,1@0 zz", &error).has_value());
    EXPECT_EQ(error, "an unknown kind of move at character 8");
}

TEST(MovesTextTest, TheReasonNamesWhatWasExpectedAndWhere) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"o1,1@0o", "a space between moves expected at character 7"},
        {"o1,1@10 o1,1@9", "a time earlier than the move before at character 9"},
        {"o01,1@0", "a leading zero at character 3"},
        {"o,1@0", "a number expected at character 2"},
        {"o-0,1@0", "a number out of range at character 4"},
        {"o1;1@0", "a comma expected at character 3"},
        {"g1,1@0", "a comma expected at character 5"},
        {"o1,1@0 ", "a move expected at character 8"},
        {"zz", "an unknown kind of move at character 1"},
        {"o1,1x", "'@' and the time expected at character 5"},
        {"o1,1@99999999999999999999", "a number too large at character 24"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseMovesText(c.text, &error).has_value()) << c.text;
        EXPECT_EQ(error, c.reason) << c.text;
    }
}

// The player reads why a game cannot be watched in the player's language; the hall of fame's
// check quotes the same reason in English whatever language is installed.
TEST(MovesTextTest, TheReasonIsInThePlayersLanguageUnlessEnglishIsAsked) {
    const FakeTranslator french([](const std::string& context, const std::string& source,
                                   int) -> std::optional<std::string> {
        if (context == "MovesText" && source == "an unknown kind of move at character %1") {
            return "coup d'un genre inconnu au caract\u00e8re %1";
        }
        return std::nullopt;
    });
    std::string error;
    EXPECT_FALSE(ParseMovesText("o1,1@0 zz", &error).has_value());
    EXPECT_EQ(error, "coup d'un genre inconnu au caract\u00e8re 8");
    EXPECT_FALSE(ParseMovesText("o1,1@0 zz", &error, TextLanguage::English).has_value());
    EXPECT_EQ(error, "an unknown kind of move at character 8");
    // A reason the language lacks stays English.
    EXPECT_FALSE(ParseMovesText("o1,1@0o", &error).has_value());
    EXPECT_EQ(error, "a space between moves expected at character 7");
}

TEST(MovesTextTest, NeverCrashesOnMangledText) {
    // Every prefix and every single-character change of a valid text is handled: read or
    // refused, never more.
    const std::string valid = "f2,3@0 o0,0@0 n-1,4@812 q5,5@1300 c3,4@2210 g47,47,99@9000";
    const std::string alphabet = "ofqcng0123456789-,@ x";
    for (std::size_t i = 0; i <= valid.size(); ++i) {
        (void)ParseMovesText(std::string_view(valid).substr(0, i));
        for (const char c : alphabet) {
            std::string changed = valid;
            if (i < changed.size()) {
                changed[i] = c;
            } else {
                changed += c;
            }
            const auto moves = ParseMovesText(changed);
            if (moves) {
                EXPECT_EQ(MovesText(*moves), changed) << "what reads must be the form itself";
            }
        }
    }
}

}  // namespace
}  // namespace veltrane

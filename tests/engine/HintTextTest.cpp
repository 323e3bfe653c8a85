// The hint's sentence for every kind of reasoning, the chance labels, and the position the
// window hands the solver.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FakeTranslator.h"
#include "HintPositionText.h"
#include "engine/rules/Playfield.h"
#include "engine/solver/HintText.h"
#include "engine/solver/ShownPosition.h"

namespace veltrane {
namespace {

// A position for each kind of reasoning and the sentence its hint reads in English.
const struct {
    // Rows run from top to bottom with a slash between them: a digit is an opened block with its
    // number, # a covered block and F a flag. Columns and rows in the sentences count from 1.
    const char* rows;
    // The count for the whole field, flagged mines included: "F1/11" has 1 mine and its flag
    // stands on it.
    std::int32_t mines;
    // In "###/121/000" no pair of numbers is named because it takes all three: the outer 1s allow
    // one mine in the left pair and one in the right pair, and the 2 wants two in the whole row,
    // so the middle block must be free. A guess shows its chance rounded, 1 mine in 12 blocks
    // giving 8 %, and the article follows the number: "a 33 %" but "an 8 %".
    const char* sentence;
} SentenceCases[] = {
    {"1#", 1,
     "The 1 at column 1, row 1 touches only one covered block, so column 2, row 1 "
     "is a mine."},
    {"##/22", 2,
     "The 2 at column 1, row 2 touches only 2 covered blocks, all of them mines, "
     "so column 1, row 1 is a mine."},
    {"0##", 1, "The 0 at column 1, row 1 has no mine around it, so column 2, row 1 is safe."},
    {"01#/01#/01#", 1,
     "The 1 at column 2, row 2 and the 1 at column 2, row 3 together "
     "prove that column 3, row 1 is safe."},
    {"###/121/000", 2,
     "The numbers around this part of the field together prove that "
     "column 2, row 1 is safe."},
    // The 1's mine is the only one, so the block no number touches is free.
    {"#1##", 1,
     "Only the mines left decide it: with 1 mine on the field, column 4, row 1 "
     "is safe."},
    {"##", 2,
     "Only the mines left decide it: with 2 mines on the field, column 1, row 1 is "
     "a mine."},
    {"F##/01#", 1,
     "The flag at column 1, row 1 is wrong: the 0 at column 1, row 2 has no "
     "mine around it, so it is safe."},
    {"01F/01#/01#", 1,
     "The flag at column 3, row 1 is wrong: the 1 at column 2, row 2 and "
     "the 1 at column 2, row 3 together prove that it is safe."},
    {"#F#/121/000", 2,
     "The flag at column 2, row 1 is wrong: the numbers around this part "
     "of the field together prove that it is safe."},
    {"#1#F", 1,
     "The flag at column 4, row 1 is wrong: only the mines left decide it, and "
     "with 1 mine on the field it is safe."},
    {"###/###/###", 3,
     "Nothing can be proven: the best guess is column 2, row 2, with a "
     "33 % chance of a mine."},
    {"############", 1,
     "Nothing can be proven: the best guess is column 2, row 1, with an "
     "8 % chance of a mine."},
    {"F1/11", 1, "Nothing is left to open or flag."},
    {"1#", 0, "No layout of mines fits these numbers, so nothing can be proven."},
};

TEST(HintTextTest, EachKindOfReasoningHasItsSentence) {
    for (const auto& c : SentenceCases) {
        // The analysis gets only what the field shows, while FindHint gets the whole position with
        // its flags. That is how a flag can be contradicted: in "F##/01#" the 0 proves the flagged
        // block safe.
        const HintPosition position = positionOf(c.rows, c.mines);
        const Hint hint = FindHint(position, AnalysePosition(position.seen));
        EXPECT_EQ(HintSentence(hint, position), c.sentence) << c.rows;
    }
}

// A translator sees each sentence whole, never pieces glued in English order: a "language"
// that brackets every text it is asked for brackets each sentence once, around all of it.
TEST(HintTextTest, EachSentenceIsOneWholeTextToTranslate) {
    // The object is not passed to any call below. Its being alive is what routes the texts through
    // it, so it must stay in scope until the last check.
    const FakeTranslator brackets([](const std::string& context, const std::string& source,
                                     int) -> std::optional<std::string> {
        // Texts asked for under another context stay without brackets, so a sentence looked up in
        // the wrong place fails the comparison.
        if (context != "HintText") {
            return std::nullopt;
        }
        return "[" + source + "]";
    });
    for (const auto& c : SentenceCases) {
        const HintPosition position = positionOf(c.rows, c.mines);
        const Hint hint = FindHint(position, AnalysePosition(position.seen));
        EXPECT_EQ(HintSentence(hint, position), "[" + std::string(c.sentence) + "]") << c.rows;
    }
    // Built by hand, because a chance this small would need a field of hundreds of blocks. Block 0
    // is column 1, row 1.
    Hint guess;
    guess.kind = HintKind::Guess;
    guess.block = 0;
    guess.chance = 0.003;
    EXPECT_EQ(HintSentence(guess, positionOf("##", 1)),
              "[Nothing can be proven: the best guess is column 1, row 1, with a less than 1 % "
              "chance of a mine.]");
    EXPECT_EQ(HintBeforeFirstOpening(), "[Open a block first.]");
    EXPECT_EQ(HintAfterTheGame(), "[This game is over: there is nothing to hint.]");
    // The percent sign is part of a translatable text, hence the brackets. Without it the label is
    // bare digits and no translation is asked for.
    EXPECT_EQ(ChanceLabel(BlockVerdict::Unknown, 0.2349, true), "[23 %]");
    EXPECT_EQ(ChanceLabel(BlockVerdict::Unknown, 0.2349, false), "23");
}

// A language may name the blocks in another order, choose its words by the count, and write
// the percent sign its own way.
TEST(HintTextTest, ATranslationOrdersTheBlocksAndCountsItsOwnWay) {
    const FakeTranslator german([](const std::string&, const std::string& source,
                                   int n) -> std::optional<std::string> {
        // Here %1 to %3 are the number and its place, %4 and %5 the place of the mine, and %n the
        // covered blocks. For "##/22" they become 2, 1, 2, 1, 1 and 2.
        if (source.starts_with("The %1 at column %2, row %3 touches only %n covered blocks")) {
            return "Spalte %4, Zeile %5 ist eine Mine: die %1 in Spalte %2, Zeile %3 hat nur %n "
                   "verdeckte Felder.";
        }
        if (source.starts_with("Only the mines left decide it: with %n mines")) {
            return std::string(n == 1 ? "Bei %n Mine" : "Bei %n Minen") +
                   " ist Spalte %1, Zeile %2 eine Mine.";
        }
        if (source == "%1 %") {
            return "%1\u00a0%";
        }
        return std::nullopt;
    });
    HintPosition position = positionOf("##/22", 2);
    EXPECT_EQ(HintSentence(FindHint(position, AnalysePosition(position.seen)), position),
              "Spalte 1, Zeile 1 ist eine Mine: die 2 in Spalte 1, Zeile 2 hat nur 2 verdeckte "
              "Felder.");
    // The count has to reach the translator as a number too, since it picks the word form by it.
    // Read it before the next text is asked for.
    EXPECT_EQ(FakeTranslator::lastCount(), 2);
    position = positionOf("###", 3);
    EXPECT_EQ(HintSentence(FindHint(position, AnalysePosition(position.seen)), position),
              "Bei 3 Minen ist Spalte 1, Zeile 1 eine Mine.");
    EXPECT_EQ(FakeTranslator::lastCount(), 3);
    EXPECT_EQ(ChanceLabel(BlockVerdict::Mine, 1.0, true), "100\u00a0%");
    // What the language lacks stays English.
    position = positionOf("0##", 1);
    EXPECT_EQ(HintSentence(FindHint(position, AnalysePosition(position.seen)), position),
              "The 0 at column 1, row 1 has no mine around it, so column 2, row 1 is safe.");
}

TEST(HintTextTest, AGuessNeverReadsAsCertain) {
    Hint guess;
    guess.kind = HintKind::Guess;
    guess.block = 0;
    const HintPosition position = positionOf("##", 1);
    // Plain rounding would turn 0.3 % into 0 % and 99.7 % into 100 %, which would read as proof.
    guess.chance = 0.003;
    EXPECT_EQ(HintSentence(guess, position),
              "Nothing can be proven: the best guess is column 1, row 1, with a less than 1 % "
              "chance of a mine.");
    guess.chance = 0.997;
    EXPECT_EQ(HintSentence(guess, position),
              "Nothing can be proven: the best guess is column 1, row 1, with a more than 99 % "
              "chance of a mine.");
}

// The verdict decides, not the number: 0.0 reads "0 %" when Safe but "<1" when Unknown. An Unknown
// 0.995 would round to 100 and so becomes ">99", while 0.987 still rounds to 99. An open block
// gets an empty label.
TEST(HintTextTest, ChanceLabelsShowCertaintyOnlyWhereProven) {
    const struct {
        BlockVerdict verdict;
        double chance;
        bool withPercent;
        const char* label;
    } cases[] = {
        {BlockVerdict::Safe, 0.0, true, "0 %"},       {BlockVerdict::Mine, 1.0, true, "100 %"},
        {BlockVerdict::Mine, 1.0, false, "100"},      {BlockVerdict::Unknown, 0.003, true, "<1 %"},
        {BlockVerdict::Unknown, 0.0, false, "<1"},  // an estimate where the search gave up
        {BlockVerdict::Unknown, 0.997, false, ">99"}, {BlockVerdict::Unknown, 0.2349, false, "23"},
        {BlockVerdict::Unknown, 0.995, false, ">99"}, {BlockVerdict::Unknown, 0.987, false, "99"},
        {BlockVerdict::Open, 0.0, true, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChanceLabel(c.verdict, c.chance, c.withPercent), c.label) << c.chance;
    }
}

TEST(HintTextTest, TheShownPositionHasTheNumbersTheFlagsAndTheWholeMineCount) {
    Playfield field;
    // MaxX and MaxY are the highest indexes, so 2 and 1 make a field 3 wide and 2 high.
    field.MaxX = 2;
    field.MaxY = 1;
    field.MineCount = 2;
    //   1 F ?      opened 1, a flag, a question mark
    //   # 2 #      covered, opened 2, covered
    for (auto& column : field.State) {
        column.fill(bsCovered);
    }
    field.Content[0][0] = 1;
    field.State[0][0] = bsOpen;
    field.State[1][0] = bsFlagged;
    // The mine under the flag must not show in the result, which may tell only what a player sees.
    field.Content[1][0] = bcMine;
    field.State[2][0] = bsQuestion;
    field.Content[1][1] = 2;
    field.State[1][1] = bsOpen;
    const HintPosition position = PositionShown(field);
    EXPECT_EQ(position.seen.width, 3);
    EXPECT_EQ(position.seen.height, 2);
    // The flag takes nothing off the count. Only one mine is placed above, so the 2 comes from
    // MineCount.
    EXPECT_EQ(position.seen.mines, 2);
    const std::int8_t c = SolverPosition::Covered;
    // Blocks go row by row, index = y * width + x, although State is indexed column first: the 2
    // at [1][1] lands at 1 * 3 + 1 = 4. Flag and question mark both read as covered.
    EXPECT_EQ(position.seen.shown, (std::vector<std::int8_t>{1, c, c, c, 2, c}));
    // Only the flag is marked, at index 1; the question mark at index 2 counts as no claim about a
    // mine.
    EXPECT_EQ(position.flagged, (std::vector<std::uint8_t>{0, 1, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace veltrane

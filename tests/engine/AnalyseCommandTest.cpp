#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FakeTranslator.h"
#include "engine/command/AnalyseCommand.h"

namespace veltrane {
namespace {

struct CommandRun {
    int status = 0;
    std::string out;
    std::string err;
};

CommandRun analyse(const std::string& mines, const std::string& rows) {
    std::ostringstream out;
    std::ostringstream err;
    CommandRun r;
    r.status = RunAnalyseCommand({"--analyse", "--mines", mines, rows}, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(AnalyseCommandTest, PrintsTheHintThenEveryChance) {
    const struct {
        const char* mines;
        const char* rows;
        const char* out;
    } cases[] = {
        // The mine is the middle one: the middle 1 and the bottom one together free the top.
        {"1", "01#/01#/01#",
         "hint safe 2,0 because 1,1 1,2 two-numbers\n"
         "chances\n"
         "- - 0.0000\n"
         "- - 1.0000\n"
         "- - 0.0000\n"},
        // Only mines left to find: the number touching one covered block is enough.
        {"1", "1#/11",
         "hint mine 1,0 because 0,0 one-number\n"
         "chances\n"
         "- 1.0000\n"
         "- -\n"},
        // The 1-2-1 pattern: the middle block is free only by all three numbers.
        {"2", "###/121/000",
         "hint safe 1,0 because 0,1 1,1 2,1 several-numbers\n"
         "chances\n"
         "1.0000 0.0000 1.0000\n"
         "- - -\n"
         "- - -\n"},
        // No number: the count alone, and a guess in the middle of equals.
        {"3", "###/###/###",
         "hint guess 1,1 chance 0.3333\n"
         "chances\n"
         "0.3333 0.3333 0.3333\n"
         "0.3333 0.3333 0.3333\n"
         "0.3333 0.3333 0.3333\n"},
        // Every covered block free: the count alone decides, no number needed.
        {"0", "##/##", "hint safe 0,0 because mine-count\nchances\n0.0000 0.0000\n0.0000 0.0000\n"},
        // A flag on a block the 0 proves free is named before the safe block beside it.
        {"1", "F##/01#",
         "hint wrong-flag 0,0 because 0,1 one-number\n"
         "chances\n"
         "0.0000 0.0000 0.5000\n"
         "- - 0.5000\n"},
        {"1", "F1/11", "hint none\nchances\n1.0000 -\n- -\n"},
    };
    for (const auto& c : cases) {
        const CommandRun r = analyse(c.mines, c.rows);
        EXPECT_EQ(r.status, 0) << c.rows;
        EXPECT_EQ(r.out, c.out) << c.rows;
        EXPECT_EQ(r.err, "") << c.rows;
    }
}

TEST(AnalyseCommandTest, ContradictionsEndWithStatusOne) {
    for (const auto& [mines, rows] : std::vector<std::pair<std::string, std::string>>{
             {"1", "2#/##"}, {"3", "#4/##"}, {"5", "1#/##"}, {"0", "1#/##"}, {"1", "1/1"}}) {
        const CommandRun r = analyse(mines, rows);
        EXPECT_EQ(r.status, 1) << rows;
        EXPECT_EQ(r.out, "contradiction\n") << rows;
    }
}

TEST(AnalyseCommandTest, MalformedRequestsPrintNothingAndEndWithStatusTwo) {
    const std::vector<std::vector<std::string>> requests = {
        {"--analyse", "--mines", "1", "##/#"},      // rows of unequal length
        {"--analyse", "--mines", "1", "#9/##"},     // no such number
        {"--analyse", "--mines", "1", "#?/##"},     // no such block
        {"--analyse", "--mines", "1", "##//##"},    // an empty row
        {"--analyse", "--mines", "1", ""},          // nothing at all
        {"--analyse", "--mines", "-1", "##"},       // a negative count
        {"--analyse", "--mines", "x", "##"},        // not a number
        {"--analyse", "--mines", "1"},              // no position
        {"--analyse", "##"},                        // no count
        {"--analyse", "--mines", "1", "##", "##"},  // two positions
        {"--analyse", "--mines", "1", "--size", "##"},
        {"--analyse", "--mines", "1", std::string(49, '#')},  // wider than any field
    };
    for (const auto& args : requests) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunAnalyseCommand(args, out, err), 2) << args.back();
        EXPECT_EQ(out.str(), "") << args.back();
        EXPECT_NE(err.str().find("usage: veltrane --analyse"), std::string::npos);
    }
}

TEST(AnalyseCommandTest, SaysWhatIsWrongAndHowToAsk) {
    const std::string usage =
        "usage: veltrane --analyse --mines M POSITION\n"
        "       POSITION: rows joined by /, # covered, F flagged, 0-8 a number\n";
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {{"--analyse", "--mines", "1", "##/#"},
         "every row of the position must hold the same number of blocks, at least one"},
        {{"--analyse", "--mines", "1", "#?/##"},
         "unknown block '?' in the position: # covered, F flagged, 0-8 a number"},
        {{"--analyse", "--mines", "1", std::string(49, '#')},
         "the position is 1 to 48 blocks each way"},
        {{"--analyse", "--mines", "x", "##"}, "--mines takes a whole number of mines"},
        {{"--analyse", "--mines"}, "--mines needs a value"},
        {{"--analyse", "--mines", "1", "--size", "##"}, "unknown argument '--size'"},
        {{"--analyse", "--mines", "1"}, "--analyse, --mines and the position are all needed"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunAnalyseCommand(c.args, out, err), 2);
        EXPECT_EQ(err.str(), "veltrane: " + std::string(c.problem) + "\n" + usage);
    }
}

// Scripts read the answer: its words stay English in any language; only the messages for
// people are translated.
TEST(AnalyseCommandTest, TheAnswersWordsStayEnglishInAnyLanguage) {
    const FakeTranslator everything([](const std::string&, const std::string&,
                                       int) -> std::optional<std::string> { return "?"; });
    const CommandRun proven = analyse("1", "01#/01#/01#");
    EXPECT_EQ(proven.out,
              "hint safe 2,0 because 1,1 1,2 two-numbers\n"
              "chances\n"
              "- - 0.0000\n"
              "- - 1.0000\n"
              "- - 0.0000\n");
    EXPECT_EQ(analyse("2", "###/###/###").out.substr(0, 28), "hint guess 1,1 chance 0.2222");
    EXPECT_EQ(analyse("0", "1#/##").out, "contradiction\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunAnalyseCommand({"--analyse", "--mines", "x", "##"}, out, err), 2);
    EXPECT_EQ(err.str(), "veltrane: ?\n?\n       ?\n");
}

}  // namespace
}  // namespace veltrane

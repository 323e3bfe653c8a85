/*
 * Calls the board-generating command in-process with lists of arguments and checks the status, the
 * board lines and the messages it gives back. Most tests go through run, which catches both
 * streams in strings, and then split the text with lines and parse boards back into layouts to
 * check them against the request. The streaming test instead hands the command a stream over
 * WriteLog, since finished text can't show when it was written. Seeds are fixed or come from the
 * constant clock value, so that a run can be repeated and compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FakeTranslator.h"
#include "engine/command/GenerateCommand.h"
#include "engine/rules/Board.h"
#include "engine/solver/NoGuessGenerator.h"

namespace veltrane {
namespace {

// What one call left behind. The tests below expect status 0 when the boards asked for were made,
// 1 when boards were not made in time, and 2 when the request itself was refused.
struct CommandRun {
    int status = 0;
    std::string out;
    std::string err;
};

// The last argument, 99, stands in for the clock's seed and matters only when the arguments have
// no --seed. Keeping it constant makes runs without a seed repeatable too.
CommandRun run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    CommandRun r;
    r.status = RunGenerateCommand(args, out, err, 99);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The newline that ends the text yields no extra empty entry, and empty text yields no entries, so
// the size is the number of lines printed.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

TEST(GenerateCommandTest, PrintsNoGuessBoardsInTheLineForm) {
    const CommandRun r = run({"--generate", "3", "--size", "30x16", "--mines", "99", "--no-guess",
                              "--first", "4,7", "--seed", "12"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> boards = lines(r.out);
    ASSERT_EQ(boards.size(), 3U);
    for (const std::string& line : boards) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The prefix "30x16:4,7:" is 10 characters long, which is why the board text is
        // taken from index 10.
        ASSERT_EQ(line.rfind("30x16:4,7:", 0), 0U) << line;
        const std::optional<MineLayout> layout = ParseBoardText(line.substr(10));
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->width, 30);
        EXPECT_EQ(layout->height, 16);
        EXPECT_EQ(layout->mineCount(), 99);
        EXPECT_TRUE(SolvesWithoutGuessing(*layout, 4, 7));
    }
}

// Without --first the click is drawn from the seed, so the whole output, clicks included, has to
// be equal between two runs with the same arguments. The no-guess output is compared only with
// itself, not with the classic deals.
TEST(GenerateCommandTest, DrawsTheFirstClickFromTheSeedAndRepeatsItself) {
    const std::vector<std::string> args = {"--generate", "4",  "--size", "9x8",
                                           "--mines",    "12", "--seed", "5"};
    const CommandRun a = run(args);
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(run(args).out, a.out);
    std::vector<std::string> noGuess = args;
    noGuess.emplace_back("--no-guess");
    EXPECT_EQ(run(noGuess).out, run(noGuess).out);
    for (const std::string& line : lines(a.out)) {
        // Classic deals: only the first block itself is kept free.
        std::int32_t x = 0;
        std::int32_t y = 0;
        // The click isn't known beforehand, so it is read back from the line. The board is what
        // follows the last colon, as in "9x8:X,Y:board".
        ASSERT_EQ(std::sscanf(line.c_str(), "9x8:%d,%d:", &x, &y), 2) << line;
        const std::optional<MineLayout> layout = ParseBoardText(line.substr(line.rfind(':') + 1));
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->mineCount(), 12);
        EXPECT_FALSE(layout->isMine(x, y));
    }
}

// Keeps every write apart, to see what had been written when.
class WriteLog : public std::stringbuf {
public:
    // For each logged write, the number of complete lines the buffer held just before it.
    std::vector<std::size_t> linesBeforeEachWrite;

protected:
    // Streams pass runs of characters here and single ones to overflow when the buffer has no
    // room. A single character that fits reaches neither, but the next logged write still counts
    // it, because note reads the whole buffer.
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        note();
        return std::stringbuf::xsputn(text, count);
    }
    int_type overflow(int_type ch) override {
        note();
        return std::stringbuf::overflow(ch);
    }

private:
    // Has to run before the base class stores the new text; otherwise a write would count its own
    // newline.
    void note() {
        const std::string text = str();
        linesBeforeEachWrite.push_back(
            static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    }
};

TEST(GenerateCommandTest, WritesEachBoardAsItIsMade) {
    WriteLog log;
    std::ostream out(&log);
    std::ostringstream err;
    ASSERT_EQ(
        RunGenerateCommand({"--generate", "3", "--size", "8x8", "--mines", "10", "--seed", "1"},
                           out, err, 0),
        0);
    EXPECT_EQ(lines(log.str()).size(), 3U);
    // Writes came after the first line and after the second, not all at the end.
    EXPECT_NE(std::find(log.linesBeforeEachWrite.begin(), log.linesBeforeEachWrite.end(), 1),
              log.linesBeforeEachWrite.end());
    EXPECT_NE(std::find(log.linesBeforeEachWrite.begin(), log.linesBeforeEachWrite.end(), 2),
              log.linesBeforeEachWrite.end());
}

// With 1151 mines on 2304 blocks, nearly half the field, a no-guess board isn't expected within a
// millisecond. A board that fails doesn't stop the run: both are named, and a summary makes the
// third line.
TEST(GenerateCommandTest, NamesEveryBoardNotMadeWithinTheTimeLimit) {
    const CommandRun r = run({"--generate", "2", "--size", "48x48", "--mines", "1151", "--no-guess",
                              "--seed", "3", "--time-limit", "0.001"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const std::vector<std::string> messages = lines(r.err);
    ASSERT_EQ(messages.size(), 3U) << r.err;
    // The prefix stops before the coordinates, which are drawn from the seed.
    EXPECT_EQ(messages[0].rfind("veltrane: board 1 of 2 (first click ", 0), 0U) << messages[0];
    EXPECT_EQ(messages[1].rfind("veltrane: board 2 of 2 (first click ", 0), 0U) << messages[1];
    EXPECT_NE(messages[1].find("within 0.001 seconds"), std::string::npos) << messages[1];
    EXPECT_EQ(messages[2], "veltrane: 2 of 2 boards not made");
}

// The seed is printed on the error stream, which keeps the output to boards alone, and giving that
// number as --seed yields the same board again.
TEST(GenerateCommandTest, NamesTheClockSeedWhenNoneIsGiven) {
    const CommandRun r = run({"--generate", "1", "--size", "8x8", "--mines", "10"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "veltrane: seed 99\n");
    const CommandRun again =
        run({"--generate", "1", "--size", "8x8", "--mines", "10", "--seed", "99"});
    EXPECT_EQ(again.out, r.out);
}

TEST(GenerateCommandTest, RefusesBadRequestsWithStatusTwoAndNothingOnOutput) {
    // The mine limits follow from the blocks kept free. On 8x8, a classic deal keeps one, so 63
    // fit and 64 is refused. No-guess keeps a 3 x 3 square, so 64 - 9 = 55 fit and 56 is refused.
    // With the click in the corner only four blocks of that square lie on the field, so 60 fit and
    // 61 is refused. "nan" is listed because comparisons with it are false, so a plain range test
    // could let it through.
    const std::vector<std::vector<std::string>> bad = {
        {"--generate", "1", "--size", "7x8", "--mines", "5"},
        {"--generate", "1", "--size", "8x49", "--mines", "5"},
        {"--generate", "1", "--size", "8x8", "--mines", "64"},
        {"--generate", "1", "--size", "8x8", "--mines", "56", "--no-guess"},
        {"--generate", "1", "--size", "8x8", "--mines", "61", "--no-guess", "--first", "0,0"},
        {"--generate", "1", "--size", "8x8", "--mines", "5", "--first", "8,0"},
        {"--generate", "1", "--size", "8x8", "--mines", "5", "--first", "-1,0"},
        {"--generate", "0", "--size", "8x8", "--mines", "5"},
        {"--generate", "x", "--size", "8x8", "--mines", "5"},
        {"--generate", "1", "--size", "8by8", "--mines", "5"},
        {"--generate", "1", "--size", "8x8", "--mines", "-1"},
        {"--generate", "1", "--size", "8x8"},
        {"--generate", "1", "--size", "8x8", "--mines", "5", "--seed"},
        {"--generate", "1", "--size", "8x8", "--mines", "5", "--colour"},
        {"--generate", "1", "--size", "8x8", "--mines", "5", "--seed", "12a"},
        {"--generate", "1", "--size", "8x8", "--mines", "5", "--time-limit", "0"},
        {"--generate", "1", "--size", "8x8", "--mines", "5", "--time-limit", "-1"},
        {"--generate", "1", "--size", "8x8", "--mines", "5", "--time-limit", "86401"},
        {"--generate", "1", "--size", "8x8", "--mines", "5", "--time-limit", "nan"},
        {"--generate", "1", "--size", "8x8", "--mines", "5", "--time-limit", "1s"},
    };
    for (const std::vector<std::string>& args : bad) {
        std::string joined;
        for (const std::string& a : args) {
            joined += a + " ";
        }
        // Names the failing argument list, which the loop would otherwise hide.
        SCOPED_TRACE(joined);
        const CommandRun r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("veltrane: "), std::string::npos);
    }
    // The largest count that fits is taken.
    EXPECT_EQ(
        run({"--generate", "1", "--size", "8x8", "--mines", "60", "--no-guess", "--first", "0,0"})
            .status,
        0);
}

TEST(GenerateCommandTest, SaysWhatIsWrongAndHowToAsk) {
    // Shared by the English and the translated checks; the latter cuts off the first 7 characters,
    // "usage: ", and keeps the syntax.
    const std::string usage =
        "usage: veltrane --generate N --size WxH --mines M [--no-guess] [--first X,Y] [--seed S] "
        "[--time-limit SECONDS]\n";
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {{"--generate", "1", "--size", "7x8", "--mines", "5"},
         "the field is 8 to 48 blocks each way"},
        {{"--generate", "1", "--size", "8x8", "--mines", "64"}, "too many mines: at most 63 fit"},
        {{"--generate", "1", "--size", "8x8", "--mines", "56", "--no-guess"},
         "too many mines: at most 55 fit outside the first click's 3 x 3 square"},
        {{"--generate", "1", "--size", "8x8", "--mines", "5", "--first", "8,0"},
         "the first click lies off the field"},
        {{"--generate", "0", "--size", "8x8", "--mines", "5"},
         "--generate takes a count from 1 to 1000000"},
        {{"--generate", "1", "--size", "8by8", "--mines", "5"},
         "--size takes WIDTHxHEIGHT, e.g. 30x16"},
        {{"--generate", "1", "--size", "8x8", "--mines", "-1"},
         "--mines takes a whole number of mines"},
        {{"--generate", "1", "--size", "8x8", "--mines", "5", "--first", "4;7"},
         "--first takes COLUMN,ROW, e.g. 4,7"},
        {{"--generate", "1", "--size", "8x8", "--mines", "5", "--seed", "12a"},
         "--seed takes a whole number from 0 to 18446744073709551615"},
        {{"--generate", "1", "--size", "8x8", "--mines", "5", "--time-limit", "0"},
         "--time-limit takes seconds per board, more than 0 and at most 86400"},
        {{"--generate", "1", "--size", "8x8"}, "--generate, --size and --mines are all needed"},
        {{"--generate", "1", "--size", "8x8", "--mines", "5", "--seed"}, "--seed needs a value"},
        {{"--generate", "1", "--size", "8x8", "--mines", "5", "--colour"},
         "unknown argument '--colour'"},
    };
    // The whole error text is compared, so exactly one problem is reported, followed by the usage
    // line.
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args).err, "veltrane: " + std::string(c.problem) + "\n" + usage);
    }
    // In another language the words change and the command's own syntax stays.
    const FakeTranslator german(
        [](const std::string&, const std::string& source, int n) -> std::optional<std::string> {
            // The lookup uses the source text with %n still in it; the number is filled in
            // afterwards. Here n is 63, so the plural form is chosen.
            if (source == "too many mines: at most %n fit") {
                return n == 1 ? "zu viele Minen: h\u00f6chstens %n passt"
                              : "zu viele Minen: h\u00f6chstens %n passen";
            }
            if (source == "usage: %1") {
                return "Aufruf: %1";
            }
            return std::nullopt;
        });
    // The translator isn't passed to run: it takes effect by existing, so it is created after the
    // English cases and must outlive this call.
    EXPECT_EQ(run({"--generate", "1", "--size", "8x8", "--mines", "64"}).err,
              "veltrane: zu viele Minen: h\u00f6chstens 63 passen\nAufruf: " + usage.substr(7));
}

}  // namespace
}  // namespace veltrane

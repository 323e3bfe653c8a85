/*
 * Writes random boards as text, one per line, after checking all the arguments. One master
 * generator, seeded from the option or the clock value, draws a first click where none was given
 * and then a separate seed for each board, so a board's seed does not depend on how earlier boards
 * turned out. Plain boards are dealt by one reused Game, while no-guess boards are made under a
 * time limit and may fail. Boards go to the output stream; the clock seed, the usage and the
 * failures go to the error stream.
 */
#include "engine/command/GenerateCommand.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>

#include "engine/command/CommandText.h"
#include "engine/rules/Board.h"
#include "engine/rules/CustomSize.h"
#include "engine/rules/FieldGrid.h"
#include "engine/rules/Game.h"
#include "engine/rules/SeededRandom.h"
#include "engine/rules/Translate.h"
#include "engine/solver/NoGuessGenerator.h"

namespace veltrane {

namespace {

constexpr std::int32_t MostBoards = 1'000'000;
constexpr double LongestTimeLimit = 86'400;  // seconds: a day

// The defaults mark what was not given: -1 mines cannot be typed, since negative values are
// refused, and an empty first or seed means that the run picks its own.
struct GenerateOptions {
    std::int32_t boards = 0;
    FieldSize size{0, 0, -1};
    bool noGuess = false;
    std::optional<std::pair<std::int32_t, std::int32_t>> first;
    std::optional<std::uint64_t> seed;
    double timeLimit = DefaultGenerateTimeLimit;  // seconds per no-guess board
};

// Yields a value only when the whole text is one number in range; 16x, an empty text or an
// overflowing number gives none.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Two numbers joined by `separator`, as in 30x16 or 4,7.
std::optional<std::pair<std::int32_t, std::int32_t>> parsePair(std::string_view text,
                                                               char separator) {
    // Splits at the first separator, so in 1x2x3 the second part is 2x3, which is no number, and
    // the pair is refused.
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const auto a = parseNumber<std::int32_t>(text.substr(0, at));
    const auto b = parseNumber<std::int32_t>(text.substr(at + 1));
    if (!a || !b) {
        return std::nullopt;
    }
    return std::pair{*a, *b};
}

// Reads the arguments, or returns the message that explains why not.
std::string readOptions(const std::vector<std::string>& args, GenerateOptions& options) {
    bool sawGenerate = false;
    bool sawSize = false;
    // Options may come in any order and a repeated one overrides the earlier value, so checks that
    // involve several options wait until after the loop.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--no-guess") {
            options.noGuess = true;
            continue;
        }
        // Unknown names are refused before a value is looked for, so a stray last argument is not
        // reported as lacking one. This also leaves --seed as the only name that can reach the
        // final else below.
        if (name != "--generate" && name != "--size" && name != "--mines" && name != "--first" &&
            name != "--seed" && name != "--time-limit") {
            return UnknownArgumentText(name);
        }
        if (i + 1 >= args.size()) {
            return NeedsAValueText(name);
        }
        const std::string& value = args[++i];
        if (name == "--generate") {
            const auto n = parseNumber<std::int32_t>(value);
            if (!n || *n < 1 || *n > MostBoards) {
                return fillText(
                    translate("GenerateCommand", "--generate takes a count from 1 to %1"),
                    {std::to_string(MostBoards)});
            }
            options.boards = *n;
            sawGenerate = true;
        } else if (name == "--size") {
            const auto size = parsePair(value, 'x');
            if (!size) {
                return translate("GenerateCommand", "--size takes WIDTHxHEIGHT, e.g. 30x16");
            }
            options.size.width = size->first;
            options.size.height = size->second;
            sawSize = true;
        } else if (name == "--mines") {
            const auto mines = parseNumber<std::int32_t>(value);
            if (!mines || *mines < 0) {
                return MinesValueText();
            }
            options.size.mines = *mines;
        } else if (name == "--first") {
            options.first = parsePair(value, ',');
            if (!options.first) {
                return translate("GenerateCommand", "--first takes COLUMN,ROW, e.g. 4,7");
            }
        } else if (name == "--time-limit") {
            const auto seconds = parseNumber<double>(value);
            // Written as a negated comparison so that nan, which from_chars accepts, is refused
            // too; inf fails the upper limit.
            if (!seconds || !(*seconds > 0) || *seconds > LongestTimeLimit) {
                return translate(
                    "GenerateCommand",
                    "--time-limit takes seconds per board, more than 0 and at most 86400");
            }
            options.timeLimit = *seconds;
        } else {
            options.seed = parseNumber<std::uint64_t>(value);
            if (!options.seed) {
                return translate("GenerateCommand",
                                 "--seed takes a whole number from 0 to 18446744073709551615");
            }
        }
    }
    const FieldSize& field = options.size;
    if (!sawGenerate || !sawSize || field.mines < 0) {
        return translate("GenerateCommand", "--generate, --size and --mines are all needed");
    }
    if (field.width < CustomMinSide || field.width > CustomMaxSide ||
        field.height < CustomMinSide || field.height > CustomMaxSide) {
        return fillText(translate("GenerateCommand", "the field is %1 to %2 blocks each way"),
                        {std::to_string(CustomMinSide), std::to_string(CustomMaxSide)});
    }
    if (options.first && !field.contains(options.first->first, options.first->second)) {
        return translate("GenerateCommand", "the first click lies off the field");
    }
    // Without --first every board may have its click anywhere, so the count must fit the
    // smallest room any click leaves.
    const std::int32_t blocks = field.blocks();
    std::int32_t room = blocks - 1;
    // A click inside the field has a 3 x 3 square of nine blocks, while in a corner only four of
    // them lie on the field. Without a given click the full nine are taken off: 30x16 leaves 480 -
    // 9 = 471. A plain board gives up just one block, leaving 479.
    if (options.noGuess) {
        room = options.first ? NoGuessFreeBlocks({field.width, field.height, field.mines,
                                                  options.first->first, options.first->second})
                             : blocks - 9;
    }
    if (field.mines > room) {
        return options.noGuess
                   ? translate("GenerateCommand",
                               "too many mines: at most %n fit outside the "
                               "first click's 3 x 3 square",
                               nullptr, room)
                   : translate("GenerateCommand", "too many mines: at most %n fit", nullptr, room);
    }
    return {};
}

}  // namespace

bool IsGenerateCommand(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--generate") {
            return true;
        }
    }
    return false;
}

// Returns 0 when every board was made, 1 when some were not and 2 for bad arguments. clockSeed
// counts only when no --seed was given.
int RunGenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       std::uint64_t clockSeed) {
    GenerateOptions options;
    if (const std::string problem = readOptions(args, options); !problem.empty()) {
        err << "veltrane: " << problem << "\n"
            << UsageText(
                   "veltrane --generate N --size WxH --mines M [--no-guess] [--first X,Y] "
                   "[--seed S] [--time-limit SECONDS]")
            << "\n";
        return 2;
    }
    // The seed is reported so that passing it as --seed, with the other options unchanged, repeats
    // the same draws.
    if (!options.seed) {
        err << "veltrane: "
            << fillText(translate("GenerateCommand", "seed %1"), {std::to_string(clockSeed)})
            << "\n";
    }
    SeededRandom master(options.seed.value_or(clockSeed));
    const FieldSize& field = options.size;
    SilentView view;
    // The 0 is only a starting value: each plain board puts its own seed here before it is dealt.
    SeededRandom dealRandom(0);
    Game game(view, dealRandom);
    // Turns fractional seconds into clock ticks, dropping any part of a tick. The cap of a day
    // keeps the result far within the clock's range.
    const auto timeLimit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(options.timeLimit));
    std::int32_t failed = 0;
    const std::pair<std::int32_t, std::int32_t> firstClick =
        options.first.value_or(std::pair{0, 0});
    // Each board is written as soon as it is made, so that memory stays that of one board
    // however many are asked for, and a reader sees them come.
    for (std::int32_t n = 0; n < options.boards; ++n) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        if (options.first) {
            x = firstClick.first;
            y = firstClick.second;
        } else {
            // Column before row, in separate statements: the order of the draws decides what a
            // seed yields, so changing it would change the boards of existing seeds.
            x = master.uniform(field.width);
            y = master.uniform(field.height);
        }
        // Drawn in both modes and before the board is made, so a board that fails does not shift
        // the seeds of those after it.
        const std::uint64_t boardSeed = master.next();
        MineLayout layout;
        if (options.noGuess) {
            NoGuessLimits limits;
            limits.deadline = std::chrono::steady_clock::now() + timeLimit;
            NoGuessResult made =
                GenerateNoGuess({field.width, field.height, field.mines, x, y}, boardSeed, limits);
            // Any status but Done counts as a failure: the board gets a message and no output
            // line, and the run goes on.
            if (made.status != NoGuessStatus::Done) {
                ++failed;
                // The limit as the stream writes a number, as it was given: 10, 0.5, 0.001.
                std::ostringstream seconds;
                seconds << options.timeLimit;
                //: %5 is the time limit in seconds as it was given, perhaps a fraction (0.5).
                err << "veltrane: "
                    << fillText(
                           translate("GenerateCommand",
                                     "board %1 of %2 (first click %3,%4) not made: no no-guess "
                                     "board found within %5 seconds"),
                           {std::to_string(n + 1), std::to_string(options.boards),
                            std::to_string(x), std::to_string(y), seconds.str()})
                    << "\n";
                continue;
            }
            layout = std::move(made.layout);
        } else {
            // Reseed, set the size, deal around the click, then read the field: the next board
            // reuses the same game, so the layout must be taken out before then.
            dealRandom = SeededRandom(boardSeed);
            game.changeLevel(LevelSizeOf(field));
            game.InitPlayfield(x, y);
            layout = LayoutOfField(game.field());
        }
        out << field.width << 'x' << field.height << ':' << x << ',' << y << ':'
            << BoardText(layout) << '\n';
        if (options.noGuess) {
            out.flush();  // each may take seconds: shown as soon as it is made
        }
    }
    // One failure is enough for the result 1, though the boards that were made have already been
    // written.
    if (failed > 0) {
        //: %1 of the %n boards asked for could not be made.
        err << "veltrane: "
            << fillText(translate("GenerateCommand", "%1 of %n boards not made", nullptr,
                                  options.boards),
                        {std::to_string(failed)})
            << "\n";
        return 1;
    }
    return 0;
}

}  // namespace veltrane

/*
 * Prints minefields as lines of text, either dealt by the game's own rules or built to need no
 * guess. readOptions parses all the arguments before it checks them against each other, so their
 * order does not matter. RunGenerateCommand draws a seed for each board, and the first click
 * unless it was given, from one master generator and passes them to Game or GenerateNoGuess. A
 * no-guess board that is not made in time is reported and skipped, and the later ones still
 * follow.
 */
#include "engine/command/GenerateCommand.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <ostream>
#include <string_view>

#include "engine/rules/Board.h"
#include "engine/rules/CustomSize.h"
#include "engine/rules/FieldGrid.h"
#include "engine/rules/Game.h"
#include "engine/rules/SeededRandom.h"
#include "engine/solver/NoGuessGenerator.h"

namespace veltrane {

namespace {

constexpr std::int32_t MostBoards = 1'000'000;
// The message in readOptions spells this limit out as 86400, so the two must change together. In
// nanosecond ticks a day is 8.64e13, which keeps a 64-bit deadline far from overflow.
constexpr double LongestTimeLimit = 86'400;  // seconds: a day

struct GenerateOptions {
    std::int32_t boards = 0;
    // -1 mines stands for --mines not given, as 0 is a count the option accepts. A negative count
    // is refused while parsing, so it cannot be mistaken for this.
    FieldSize size{0, 0, -1};
    bool noGuess = false;
    std::optional<std::pair<std::int32_t, std::int32_t>> first;
    std::optional<std::uint64_t> seed;
    double timeLimit = DefaultGenerateTimeLimit;  // seconds per no-guess board
};

// The whole text must be one number: from_chars stops at the first character it cannot use, so 12x
// gives none. So do an empty text, a value too large for Number and, for the unsigned seed, a
// minus sign.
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
    // The split is at the first separator, so 30x16x2 leaves 16x2 as the second number, which
    // parseNumber refuses. Signs pass: -1,4 is a valid pair here, and readOptions catches it later
    // by its range checks.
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
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--no-guess") {
            options.noGuess = true;
            continue;
        }
        if (name != "--generate" && name != "--size" && name != "--mines" && name != "--first" &&
            name != "--seed" && name != "--time-limit") {
            return "unknown argument '" + name + "'";
        }
        if (i + 1 >= args.size()) {
            return name + " needs a value";
        }
        const std::string& value = args[++i];
        if (name == "--generate") {
            const auto n = parseNumber<std::int32_t>(value);
            if (!n || *n < 1 || *n > MostBoards) {
                return "--generate takes a count from 1 to " + std::to_string(MostBoards);
            }
            options.boards = *n;
            sawGenerate = true;
        } else if (name == "--size") {
            const auto size = parsePair(value, 'x');
            if (!size) {
                return "--size takes WIDTHxHEIGHT, e.g. 30x16";
            }
            options.size.width = size->first;
            options.size.height = size->second;
            sawSize = true;
        } else if (name == "--mines") {
            const auto mines = parseNumber<std::int32_t>(value);
            if (!mines || *mines < 0) {
                return "--mines takes a whole number of mines";
            }
            options.size.mines = *mines;
        } else if (name == "--first") {
            options.first = parsePair(value, ',');
            if (!options.first) {
                return "--first takes COLUMN,ROW, e.g. 4,7";
            }
        } else if (name == "--time-limit") {
            const auto seconds = parseNumber<double>(value);
            // Written as not greater than 0 so that nan, which from_chars can parse and which
            // fails every ordered comparison, is refused; inf is stopped by the upper limit.
            if (!seconds || !(*seconds > 0) || *seconds > LongestTimeLimit) {
                return "--time-limit takes seconds per board, more than 0 and at most 86400";
            }
            options.timeLimit = *seconds;
        } else {
            options.seed = parseNumber<std::uint64_t>(value);
            if (!options.seed) {
                return "--seed takes a whole number from 0 to 18446744073709551615";
            }
        }
    }
    const FieldSize& field = options.size;
    if (!sawGenerate || !sawSize || field.mines < 0) {
        return "--generate, --size and --mines are all needed";
    }
    // The sides are checked before the first click is placed on the field and before the blocks
    // are counted, so that count is at most 48 x 48 = 2304.
    if (field.width < CustomMinSide || field.width > CustomMaxSide ||
        field.height < CustomMinSide || field.height > CustomMaxSide) {
        return "the field is " + std::to_string(CustomMinSide) + " to " +
               std::to_string(CustomMaxSide) + " blocks each way";
    }
    if (options.first && !field.contains(options.first->first, options.first->second)) {
        return "the first click lies off the field";
    }
    // Without --first every board may have its click anywhere, so the count must fit the
    // smallest room any click leaves.
    const std::int32_t blocks = field.blocks();
    // On an 8 x 8 field a plain deal keeps one block free, so 63 mines fit. A no-guess board keeps
    // the click's 3 x 3 square free, 9 blocks for a click away from the edges, so only 55 fit
    // while the click is unknown.
    std::int32_t room = blocks - 1;
    if (options.noGuess) {
        room = options.first ? NoGuessFreeBlocks({field.width, field.height, field.mines,
                                                  options.first->first, options.first->second})
                             : blocks - 9;
    }
    if (field.mines > room) {
        return "too many mines: at most " + std::to_string(room) + " fit" +
               (options.noGuess ? " outside the first click's 3 x 3 square" : "");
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

int RunGenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       std::uint64_t clockSeed) {
    GenerateOptions options;
    if (const std::string problem = readOptions(args, options); !problem.empty()) {
        err << "veltrane: " << problem << "\n"
            << "usage: veltrane --generate N --size WxH --mines M [--no-guess] [--first X,Y] "
               "[--seed S] [--time-limit SECONDS]\n";
        return 2;
    }
    if (!options.seed) {
        err << "veltrane: seed " << clockSeed << "\n";
    }
    SeededRandom master(options.seed.value_or(clockSeed));
    const FieldSize& field = options.size;
    SilentView view;
    SeededRandom dealRandom(0);
    Game game(view, dealRandom);
    const auto timeLimit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(options.timeLimit));
    std::int32_t failed = 0;
    // Each board is written as soon as it is made, so that memory stays that of one board
    // however many are asked for, and a reader sees them come.
    for (std::int32_t n = 0; n < options.boards; ++n) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        if (options.first) {
            std::tie(x, y) = *options.first;
        } else {
            x = master.uniform(field.width);
            y = master.uniform(field.height);
        }
        // The draws from master come in a fixed order, x, y, then this seed, and changing it
        // changes the boards a given --seed leads to. The seed is drawn before the board is
        // attempted, so one that runs out of time does not shift those after it.
        const std::uint64_t boardSeed = master.next();
        MineLayout layout;
        if (options.noGuess) {
            NoGuessLimits limits;
            // Counted from now for each board, so a slow board does not use up the time of the
            // next.
            limits.deadline = std::chrono::steady_clock::now() + timeLimit;
            NoGuessResult made =
                GenerateNoGuess({field.width, field.height, field.mines, x, y}, boardSeed, limits);
            if (made.status != NoGuessStatus::Done) {
                ++failed;
                err << "veltrane: board " << n + 1 << " of " << options.boards << " (first click "
                    << x << ',' << y << ") not made: no no-guess board found"
                    << " within " << options.timeLimit << " seconds\n";
                continue;
            }
            layout = std::move(made.layout);
        } else {
            // game was built with dealRandom, so it is reseeded in place, before the level is set
            // and the field dealt, to start this deal from the board's own seed.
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
    if (failed > 0) {
        err << "veltrane: " << failed << " of " << options.boards << " boards not made\n";
        return 1;
    }
    return 0;
}

}  // namespace veltrane

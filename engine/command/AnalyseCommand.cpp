/*
 * Turns a typed position into printed advice: the arguments are parsed into a HintPosition, the
 * solver judges what it shows, and the hint and the chances are written from that one answer. The
 * parsing helpers return an empty string for success and otherwise the message to show, so nothing
 * reaches the output stream until the input has been accepted. Blocks are numbered row by row
 * throughout, which ties the parsed vectors, the hint and the solver's tables together. Flags are
 * kept apart from the shown blocks, so a flagged block counts as covered.
 */
#include "engine/command/AnalyseCommand.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string_view>

#include "engine/command/CommandText.h"
#include "engine/rules/CustomSize.h"
#include "engine/rules/Translate.h"
#include "engine/solver/Hint.h"

namespace veltrane {

namespace {

// The smallest and largest chance shown for a block nothing proves: rounding must not make a
// guess look certain.
constexpr double LeastUnproven = 0.0001;
constexpr double MostUnproven = 0.9999;

// Reads the rows into `position`, or returns the message that explains why not.
std::string readPosition(std::string_view text, HintPosition& position) {
    SolverPosition& seen = position.seen;
    // -1 means that no row has been read yet; the first row then sets the width that the later
    // rows must match.
    seen.width = -1;
    seen.height = 0;
    for (std::size_t start = 0;;) {
        // Without a further slash, find gives npos, which min turns into the end of the text. A
        // trailing slash leaves an empty last row, which is refused below: ##/ reads ## and then
        // nothing.
        const std::size_t end = std::min(text.find('/', start), text.size());
        const std::string_view row = text.substr(start, end - start);
        if (seen.width < 0) {
            seen.width = static_cast<std::int32_t>(row.size());
        }
        if (row.empty() || static_cast<std::int32_t>(row.size()) != seen.width) {
            return translate(
                "AnalyseCommand",
                "every row of the position must hold the same number of blocks, at least one");
        }
        for (const char c : row) {
            if (c == '#' || c == 'F') {
                // Both vectors grow by one entry per block, in step, so an index means the same
                // block in each. ##/1F gives covered, covered, 1, covered, with only entry 3
                // flagged.
                seen.shown.push_back(SolverPosition::Covered);
                position.flagged.push_back(c == 'F' ? 1 : 0);
            } else if (c >= '0' && c <= '8') {
                seen.shown.push_back(static_cast<std::int8_t>(c - '0'));
                position.flagged.push_back(0);
            } else {
                //: #, F and 0-8 are typed as they are.
                return fillText(
                    translate(
                        "AnalyseCommand",
                        "unknown block '%1' in the position: # covered, F flagged, 0-8 a number"),
                    {std::string_view(&c, 1)});
            }
        }
        ++seen.height;
        if (end == text.size()) {
            break;
        }
        start = end + 1;
    }
    // Only the upper bound needs a test here, as an empty row has already been refused.
    if (seen.width > CustomMaxSide || seen.height > CustomMaxSide) {
        return fillText(translate("AnalyseCommand", "the position is 1 to %1 blocks each way"),
                        {std::to_string(CustomMaxSide)});
    }
    return {};
}

// Takes the arguments in any order, with the position as the one argument that does not start with
// two dashes; a second such argument is reported as unknown. When --mines is repeated, the last
// value counts.
std::string readOptions(const std::vector<std::string>& args, HintPosition& position) {
    bool sawAnalyse = false;
    std::optional<std::string_view> rows;
    std::optional<std::int32_t> mines;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--analyse") {
            sawAnalyse = true;
        } else if (name == "--mines") {
            if (i + 1 >= args.size()) {
                return NeedsAValueText("--mines");
            }
            const std::string& value = args[++i];
            std::int32_t m = 0;
            // The number must use up the whole value: 10x parses as 10 but stops at the x, so it
            // is refused, as is a number too large for 32 bits.
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), m);
            if (error != std::errc{} || end != value.data() + value.size() || value.empty() ||
                m < 0) {
                return MinesValueText();
            }
            mines = m;
        } else if (!name.starts_with("--") && !rows) {
            // The view points into args, which outlives its use in readPosition.
            rows = name;
        } else {
            return UnknownArgumentText(name);
        }
    }
    if (!sawAnalyse || !mines || !rows) {
        return translate("AnalyseCommand", "--analyse, --mines and the position are all needed");
    }
    position.seen.mines = *mines;
    return readPosition(*rows, position);
}

// Turns an index back into column and row: block 7 in a field 5 wide is 2,1.
void writeBlock(std::ostream& out, std::int32_t block, std::int32_t width) {
    out << block % width << ',' << block / width;
}

std::string_view reasonWord(HintReason reason) {
    switch (reason) {
        case HintReason::OneNumber:
            return "one-number";
        case HintReason::TwoNumbers:
            return "two-numbers";
        case HintReason::SeveralNumbers:
            return "several-numbers";
        case HintReason::MineCount:
            break;
    }
    return "mine-count";
}

std::string_view kindWord(HintKind kind) {
    switch (kind) {
        case HintKind::WrongFlag:
            return "wrong-flag";
        case HintKind::Safe:
            return "safe";
        case HintKind::Mine:
            return "mine";
        case HintKind::Guess:
            return "guess";
        case HintKind::Nothing:
        case HintKind::Contradiction:
            break;
    }
    return "none";
}

// Callers pass values from 0 to 1, so the text is six characters, such as 0.2500, and fits the
// buffer with its terminator.
std::string fourDecimals(double chance) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%.4f", chance);
    return text.data();
}

}  // namespace

bool IsAnalyseCommand(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--analyse") {
            return true;
        }
    }
    return false;
}

int RunAnalyseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    HintPosition position;
    if (const std::string problem = readOptions(args, position); !problem.empty()) {
        err << "veltrane: " << problem << "\n"
            << UsageText("veltrane --analyse --mines M POSITION") << "\n"
            << "       "
            //: POSITION is the synopsis' word; #, F and 0-8 are typed as they are.
            << translate("AnalyseCommand",
                         "POSITION: rows joined by /, # covered, F flagged, 0-8 a number")
            << "\n";
        return 2;
    }
    const SolverPosition& seen = position.seen;
    const std::int32_t covered = static_cast<std::int32_t>(
        std::count(seen.shown.begin(), seen.shown.end(), SolverPosition::Covered));
    SolverAnswer answer;
    // An impossible mine count is settled without the solver. Only the contradiction is set in
    // that case, so the tables read further down must not be reached.
    if (seen.mines > covered) {
        answer.contradictory = true;  // more mines than blocks to hold them
    } else {
        answer = AnalysePosition(seen);
    }
    const Hint hint = FindHint(position, answer);
    if (hint.kind == HintKind::Contradiction) {
        out << "contradiction\n";
        return 1;
    }
    out << "hint " << kindWord(hint.kind);
    if (hint.block >= 0) {
        out << ' ';
        writeBlock(out, hint.block, seen.width);
    }
    if (hint.kind == HintKind::Guess) {
        // A chance of 0.00003 would print as 0.0000, the mark of a proven safe block; clamped, it
        // prints as 0.0001.
        out << " chance " << fourDecimals(std::clamp(hint.chance, LeastUnproven, MostUnproven));
    } else if (hint.kind != HintKind::Nothing) {
        out << " because";
        for (const std::int32_t n : hint.numbers) {
            out << ' ';
            writeBlock(out, n, seen.width);
        }
        out << ' ' << reasonWord(hint.reason);
    }
    out << "\nchances\n";
    for (std::int32_t y = 0; y < seen.height; ++y) {
        for (std::int32_t x = 0; x < seen.width; ++x) {
            // The same row-by-row numbering as in the parser: in a field 5 wide, column 2 of row 1
            // is entry 7.
            const auto b = static_cast<std::size_t>(y * seen.width + x);
            out << (x > 0 ? " " : "");
            switch (answer.verdict[b]) {
                case BlockVerdict::Open:
                    out << '-';
                    break;
                case BlockVerdict::Safe:
                    out << fourDecimals(0.0);
                    break;
                case BlockVerdict::Mine:
                    out << fourDecimals(1.0);
                    break;
                case BlockVerdict::Unknown:
                    out << fourDecimals(
                        std::clamp(answer.mineProbability[b], LeastUnproven, MostUnproven));
                    break;
            }
        }
        out << '\n';
    }
    // The note goes to the error stream and the result stays 0, so the printed chances keep their
    // format for a program that reads them.
    if (!answer.complete) {
        err << "veltrane: "
            << translate("AnalyseCommand",
                         "part of the field was too large to search in full: some blocks may be "
                         "certain without being called so, and their chances are estimates")
            << "\n";
    }
    return 0;
}

}  // namespace veltrane

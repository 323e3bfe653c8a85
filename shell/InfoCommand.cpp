#include "InfoCommand.h"

#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/rules/Translate.h"

namespace veltrane {

namespace {

// One form of the command and what it does. The command's words are the same in every
// language; only the description is translated, and the layout is made here, so that no
// translation has to keep the columns by hand.
struct UsageLine {
    std::string_view command;  // a second line starts with its own indentation
    const char* description;   // may take two lines
};

constexpr UsageLine UsageLines[] = {
    {"veltrane",
     QT_TRANSLATE_NOOP("InfoCommand", "start the game, or bring the running copy to the front")},
    {"veltrane --generate N --size WxH --mines M [--no-guess] [--first X,Y]\n"
     "         [--seed S] [--time-limit SECONDS]",
     QT_TRANSLATE_NOOP("InfoCommand", "print N boards, one a line: WxH:X,Y:BOARD")},
    {"veltrane --analyse --mines M POSITION",
     QT_TRANSLATE_NOOP("InfoCommand",
                       "print the hint and every block's chance of a mine;\n"
                       "POSITION: rows joined by /, # covered, F flagged, 0-8")},
    {"veltrane --export-replay ID|last FILE",
     QT_TRANSLATE_NOOP("InfoCommand", "write a game of the history as a RAW video file")},
    {"veltrane --help", QT_TRANSLATE_NOOP("InfoCommand", "this text")},
    {"veltrane --version", QT_TRANSLATE_NOOP("InfoCommand", "the version")},
};

// The descriptions start this many columns after the commands' indentation (the width of
// "usage: "), or on a line of their own where the command reaches that far.
constexpr std::size_t CommandColumns = 27;

// The columns `text` (UTF-8) takes on a terminal: a translated "usage:" may be written in
// Chinese or Japanese characters, which take two columns each.
std::size_t columns(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80U ? 1 : lead < 0xE0U ? 2 : lead < 0xF0U ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
        }
        const bool wide =
            (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
            (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
            (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
            (code >= 0xFFE0 && code <= 0xFFE6) || (code >= 0x20000 && code <= 0x3FFFD);
        width += wide ? 2 : 1;
        i += length;
    }
    return width;
}

// Each line of `text` after `indent` spaces, the first after `first` instead.
void writeLines(std::ostream& out, std::string_view text, std::string_view first,
                std::size_t indent) {
    bool firstLine = true;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        out << (firstLine ? std::string(first) : std::string(indent, ' '))
            << text.substr(start, end - start);
        if (end < text.size()) {
            out << '\n';
        }
        firstLine = false;
        start = end + 1;
    }
}

void writeUsage(std::ostream& out) {
    //: Starts the first line of --help; the lines below are indented as far as it is long
    const std::string prefix = translate("InfoCommand", "usage:") + ' ';
    const std::size_t indent = columns(prefix);
    const std::size_t column = indent + CommandColumns;
    bool first = true;
    for (const UsageLine& line : UsageLines) {
        writeLines(out, line.command, first ? prefix : std::string(indent, ' '), indent);
        first = false;
        const std::size_t lastLineStart = line.command.rfind('\n');
        const std::size_t reached =
            indent + columns(line.command.substr(
                         lastLineStart == std::string_view::npos ? 0 : lastLineStart + 1));
        const std::string description = translate("InfoCommand", line.description);
        if (reached < column) {
            writeLines(out, description, std::string(column - reached, ' '), column);
        } else {
            out << '\n';
            writeLines(out, description, std::string(column, ' '), column);
        }
        out << '\n';
    }
}

}  // namespace

bool RunInfoCommand(int argc, const char* const* argv, std::ostream& out) {
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            writeUsage(out);
            return true;
        }
        version = version || argument == "--version";
    }
    if (version) {
        out << "veltrane " << VELTRANE_VERSION << "\n";
    }
    return version;
}

}  // namespace veltrane

/*
 * Looks through the arguments for a request for the help text or the version and writes the answer
 * to the given stream. Other arguments are passed over without complaint, and without either
 * request nothing is written and the result is false.
 */
#include "InfoCommand.h"

#include <ostream>
#include <string_view>

namespace veltrane {

namespace {

constexpr std::string_view Usage =
    "usage: veltrane                   start the game, or bring the running copy to the front\n"
    "       veltrane --generate N --size WxH --mines M [--no-guess] [--first X,Y]\n"
    "                [--seed S] [--time-limit SECONDS]\n"
    "                                  print N boards, one a line: WxH:X,Y:BOARD\n"
    "       veltrane --analyse --mines M POSITION\n"
    "                                  print the hint and every block's chance of a mine;\n"
    "                                  POSITION: rows joined by /, # covered, F flagged, 0-8\n"
    "       veltrane --export-replay ID|last FILE\n"
    "                                  write a game of the history as a RAW video file\n"
    "       veltrane --help            this text\n"
    "       veltrane --version         the version\n";

}  // namespace

bool RunInfoCommand(int argc, const char* const* argv, std::ostream& out) {
    bool version = false;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            out << Usage;
            return true;
        }
        // Only remembered here, since a help option may still follow: "--version --help" prints
        // the usage text and no version.
        version = version || argument == "--version";
    }
    if (version) {
        out << "veltrane " << VELTRANE_VERSION << "\n";
    }
    return version;
}

}  // namespace veltrane

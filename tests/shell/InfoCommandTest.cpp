/*
 * Checks the help text that RunInfoCommand writes, first word for word in English and then with
 * translated pieces. The translation test installs a fake translator that reads its "usage:" from
 * a variable, so the variable is set before the text is made and the translator is removed right
 * after. Expected lines are built from counted runs of spaces, which makes the column rules
 * visible.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules/Translate.h"
#include "shell/InfoCommand.h"

namespace veltrane {
namespace {

// Taken by value so that the program name can be put in front, where a real argument list has it.
// The call must return true, meaning that the arguments were an information command.
std::string answerTo(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "veltrane");
    std::ostringstream out;
    EXPECT_TRUE(RunInfoCommand(static_cast<int>(arguments.size()), arguments.data(), out));
    return out.str();
}

TEST(InfoCommandTest, TheHelpKeepsItsColumnsInEnglish) {
    EXPECT_EQ(
        answerTo({"--help"}),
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
        "       veltrane --version         the version\n");
    EXPECT_EQ(answerTo({"--version", "-h"}), answerTo({"--help"})) << "the help wins";
}

// Literals, char pointers and strings all convert to string_view, so they can be mixed in one
// list.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

// A translator whose "usage:" is longer, or written in characters two columns wide.
const char* usagePrefix = nullptr;
// Null means that there is no translation, and the English text is used; "start the game" below
// relies on that.
const char* fakeTranslator(const char* context, const char* source, const char*, int) {
    if (std::strcmp(context, "InfoCommand") != 0) {
        return nullptr;
    }
    if (std::strcmp(source, "usage:") == 0) {
        return usagePrefix;
    }
    if (std::strcmp(source, "this text") == 0) {
        return "dieser Text";
    }
    // The translation holds a line break, so its second line must be indented to the description
    // column as well.
    if (std::string_view(source).starts_with("print the hint")) {
        return "zeigt den Hinweis\nund die Chancen";
    }
    return nullptr;
}

TEST(InfoCommandTest, TranslatedTextsAreLaidOutInTheSameColumns) {
    struct Case {
        const char* prefix;
        std::string indent;  // as wide as the prefix and its space
    };
    // "Aufruf mit:" is 11 columns and a space, 12. The last prefix is 10 bytes long but takes 3 x
    // 2 columns, a colon and a space, 8, so counting bytes would misplace the lines.
    const Case cases[] = {
        {"Aufruf mit:", std::string(12, ' ')},
        {"uso:", std::string(5, ' ')},
        {"\xE4\xBD\xBF\xE3\x81\x84\xE6\x96\xB9:", std::string(8, ' ')},  // three wide characters
    };
    for (const Case& test : cases) {
        usagePrefix = test.prefix;
        setTranslator(&fakeTranslator);
        const std::string text = answerTo({"--help"});
        setTranslator(nullptr);
        // Descriptions start 27 columns after the prefix: "veltrane" is 8 wide and 19 spaces
        // follow. With the English prefix of 7 that is column 34.
        const std::string descriptions = joined({test.indent, std::string(27, ' ')});
        const std::string& in = test.indent;
        EXPECT_TRUE(text.starts_with(
            joined({test.prefix, " veltrane", std::string(19, ' '), "start the game"})))
            << text;
        // Continued options line up after "veltrane ", 9 columns past the prefix.
        EXPECT_NE(text.find(joined({"\n", in, "         [--seed S]"})), std::string::npos) << text;
        EXPECT_NE(
            text.find(joined({"\n", in, "veltrane --analyse --mines M POSITION\n", descriptions,
                              "zeigt den Hinweis\n", descriptions, "und die Chancen\n"})),
            std::string::npos)
            << text;
        EXPECT_NE(text.find(joined({"\n", in, "veltrane --help            dieser Text\n"})),
                  std::string::npos)
            << text;
    }
}

}  // namespace
}  // namespace veltrane

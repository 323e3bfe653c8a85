/*
 * Builds the hall of fame's HTML: RenderPage turns a PageContent into a tree of mustache data and
 * renders it through a template read from the Qt resources. Small helpers each make one branch of
 * that tree, and the page's words go through PageText to appear in its language. Players' names
 * enter the tree as plain text, so escaping them is left to the template's tags; only the
 * paragraph of the boards of the day is escaped here, because it carries markup of its own. The
 * state kept between calls is the style sheet and the template's text, one per process, and the
 * parsed template, one per thread.
 */
#include "Page.h"

#include <QFile>
#include <QtGlobal>

#include <kainjow/mustache.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "EntryRules.h"
#include "engine/record/Bbbv.h"
#include "engine/rules/Translate.h"

namespace veltrane::halloffame {

namespace {

using kainjow::mustache::data;
using kainjow::mustache::mustache;

// Shared by Words and period(), so that the word list and the period's title look up the same
// source text and get the same translation.
constexpr const char* AllTime = QT_TRANSLATE_NOOP("HallOfFamePage", "All time");

// The page's own words, each under the name the template gives it (as t_NAME). Only the
// figures' names 3BV, 3BV/s and IOE stay as they are in every language.
constexpr std::pair<const char*, const char*> Words[] = {
    {"title", QT_TRANSLATE_NOOP("HallOfFamePage", "Veltrane Hall of Fame")},
    {"intro",
     QT_TRANSLATE_NOOP("HallOfFamePage", "The fastest wins at Beginner, Intermediate and Expert.")},
    {"enterTitle", QT_TRANSLATE_NOOP("HallOfFamePage", "Enter your score code")},
    {"yourName", QT_TRANSLATE_NOOP("HallOfFamePage", "Your name")},
    {"scoreCode", QT_TRANSLATE_NOOP("HallOfFamePage", "Score code")},
    //: The button that sends the form's name and score code.
    {"enter", QT_TRANSLATE_NOOP("HallOfFamePage", "Enter")},
    {"codeHint", QT_TRANSLATE_NOOP("HallOfFamePage",
                                   "A fast win gives you a score code in the game; it is also on "
                                   "your clipboard. Each code can be entered once.")},
    {"leaderboards", QT_TRANSLATE_NOOP("HallOfFamePage", "Leaderboards")},
    {"allTime", AllTime},
    //: NF (no flags): a win without a flag placed by the player; the abbreviation is the
    //: players' own in every language.
    {"nfOnly", QT_TRANSLATE_NOOP("HallOfFamePage", "NF wins only")},
    {"verifiedWins", QT_TRANSLATE_NOOP("HallOfFamePage", "Verified wins")},
    {"verifiedHint", QT_TRANSLATE_NOOP("HallOfFamePage",
                                       "Games the hall of fame played again move by move. NF: "
                                       "won without placing a flag.")},
    {"rank", QT_TRANSLATE_NOOP("HallOfFamePage", "Rank")},
    {"name", QT_TRANSLATE_NOOP("HallOfFamePage", "Name")},
    {"seconds", QT_TRANSLATE_NOOP("HallOfFamePage", "Seconds")},
    //: A column: NF for a win without flags, else empty.
    {"style", QT_TRANSLATE_NOOP("HallOfFamePage", "Style")},
    {"date", QT_TRANSLATE_NOOP("HallOfFamePage", "Date")},
    //: A column and its links: the game as a RAW video file to watch in a replay viewer.
    {"replay", QT_TRANSLATE_NOOP("HallOfFamePage", "Replay")},
    {"noVerifiedWins", QT_TRANSLATE_NOOP("HallOfFamePage", "No verified wins yet.")},
    {"unverified", QT_TRANSLATE_NOOP("HallOfFamePage", "Unverified entries")},
    {"unverifiedHint", QT_TRANSLATE_NOOP("HallOfFamePage",
                                         "Entered with a score code alone; these games were not "
                                         "played again.")},
    {"noEntries", QT_TRANSLATE_NOOP("HallOfFamePage", "No entries yet.")},
    {"dailyTitle", QT_TRANSLATE_NOOP("HallOfFamePage", "Boards of the day")},
    {"winnersTitle", QT_TRANSLATE_NOOP("HallOfFamePage", "Winners of the last seven days")},
    {"day", QT_TRANSLATE_NOOP("HallOfFamePage", "Day")},
    {"level", QT_TRANSLATE_NOOP("HallOfFamePage", "Level")},
    {"noWinners", QT_TRANSLATE_NOOP("HallOfFamePage",
                                    "No board of the day has been won in the last seven days.")},
};

// Indexed by the month less one, so the order matters: month 12 is MonthNames[11]. The macro only
// marks a name for lupdate; the translation is looked up when MonthTitle hands the name to
// PageText.
constexpr const char* MonthNames[12] = {
    QT_TRANSLATE_NOOP("HallOfFamePage", "January"),
    QT_TRANSLATE_NOOP("HallOfFamePage", "February"),
    QT_TRANSLATE_NOOP("HallOfFamePage", "March"),
    QT_TRANSLATE_NOOP("HallOfFamePage", "April"),
    QT_TRANSLATE_NOOP("HallOfFamePage", "May"),
    QT_TRANSLATE_NOOP("HallOfFamePage", "June"),
    QT_TRANSLATE_NOOP("HallOfFamePage", "July"),
    QT_TRANSLATE_NOOP("HallOfFamePage", "August"),
    QT_TRANSLATE_NOOP("HallOfFamePage", "September"),
    QT_TRANSLATE_NOOP("HallOfFamePage", "October"),
    QT_TRANSLATE_NOOP("HallOfFamePage", "November"),
    QT_TRANSLATE_NOOP("HallOfFamePage", "December"),
};

// The Expert text stands after the switch so that every path returns one; a value outside the enum
// would end there too. Each literal is marked where it is used, because lupdate collects marked
// texts and does not know PageText.
std::string levelTitle(ScoreLevel level, const PageLanguage& language) {
    switch (level) {
        case ScoreLevel::Beginner:
            return PageText(language, QT_TRANSLATE_NOOP("HallOfFamePage", "Beginner"));
        case ScoreLevel::Intermediate:
            return PageText(language, QT_TRANSLATE_NOOP("HallOfFamePage", "Intermediate"));
        case ScoreLevel::Expert:
            break;
    }
    return PageText(language, QT_TRANSLATE_NOOP("HallOfFamePage", "Expert"));
}

// Replaces the five characters that have a meaning in HTML text or in a quoted attribute. It reads
// the source once and writes to another string, so the ampersand of an entity just written is not
// escaped again. The bytes of UTF-8 letters beyond ASCII match no case and pass through unchanged.
std::string htmlEscaped(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// PageText gets the seconds as its count, picks the plural form by it and replaces %n, which
// leaves %1 to %4 for fillText. The name goes in only after that, so a player called "%n" keeps
// that name. The seconds must not be negative, or %n would stay in the sentence. The result is
// plain text, not HTML.
std::string welcomeSentence(const PageContent::Welcome& welcome, const PageLanguage& language) {
    //: %1 the player's name, %n the seconds, %2 the level, %3 the date, %4 the rank.
    const std::string pattern =
        PageText(language,
                 QT_TRANSLATE_N_NOOP("HallOfFamePage",
                                     "Welcome to the hall of fame, %1: %n seconds at "
                                     "%2 on %3, rank %4 of all time."),
                 welcome.seconds);
    return fillText(pattern, {welcome.name, levelTitle(welcome.level, language),
                              DateText(welcome.date), std::to_string(welcome.rank)});
}

// The paragraph of the boards of the day, as HTML: the menu item set off as the game shows it.
std::string dailyParagraph(const std::string& date, const PageLanguage& language) {
    //: %1 today's date; %2 the game's menu item, Tools > Board of the day.
    const std::string pattern = PageText(
        language, QT_TRANSLATE_NOOP("HallOfFamePage",
                                    "Today, %1 (UTC), every player gets the same board at each "
                                    "level, one that can be cleared without guessing. Play it in "
                                    "the game with %2."));
    //: The game's menu and menu item, as the game names them in this language.
    const std::string menuItem =
        PageText(language, QT_TRANSLATE_NOOP("HallOfFamePage", "Tools > Board of the day"));
    // The pattern is escaped before it is filled, since escaping afterwards would turn the em tags
    // into visible text. Escaping leaves percent signs alone, so %1 and %2 survive it. Both values
    // are escaped on their own, which also covers the ">" in the menu item's name.
    return fillText(htmlEscaped(pattern),
                    {htmlEscaped(date), "<em>" + htmlEscaped(menuItem) + "</em>"});
}

// Reads a whole file, here one built into the program, as the ":/" paths say. One that does not
// open gives an empty string, which callers cannot tell from an empty file.
std::string resource(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

// Parsed once per thread: a parsed template is not meant to be shared between threads.
mustache& pageTemplate() {
    // The text is read once for the process, and the language makes that first initialisation wait
    // for other threads. Each thread then parses its own template from it on its first call.
    static const std::string text = resource(":/halloffame/page.mustache");
    thread_local mustache compiled(text);
    return compiled;
}

// Rows keep the order of the lines, and the rank comes from the line, not from its position.
// Numbers are turned into text because mustache data has no numeric type.
data boardLines(const std::vector<BoardLine>& lines, const std::string& highlightCode) {
    data list{data::type::list};
    for (const BoardLine& line : lines) {
        data row;
        row.set("rank", std::to_string(line.rank));
        row.set("name", line.name);
        row.set("seconds", std::to_string(line.seconds));
        row.set("date", DateText(line.date));
        // Without the test for an empty code, a page with nothing to highlight would mark any line
        // whose own code is empty.
        row.set("mine", !highlightCode.empty() && line.code == highlightCode);
        list.push_back(row);
    }
    return list;
}

// A figure with two decimals, whatever the locale; a dash when there is none.
std::string twoDecimals(std::optional<double> value) {
    if (!value) {
        return "\u2013";
    }
    // Rounding to whole hundredths first lets a carry reach the part before the point: 1.999 gives
    // 200 and so "2.00". The remainder loses its leading zero, which is put back: 3.056 gives 306,
    // remainder 6, and so "3.06". The value must not be negative, as the remainder would then
    // bring its own minus sign.
    const long long hundredths = std::llround(*value * 100);
    const std::string fraction = std::to_string(hundredths % 100);
    return std::to_string(hundredths / 100) + (fraction.size() < 2 ? ".0" : ".") + fraction;
}

// 3BV/s and IOE are worked out here from the 3BV, the milliseconds and the clicks, not from the
// whole seconds shown in the same row. Either may have no value and then shows as a dash.
data verifiedLines(const std::vector<VerifiedLine>& lines) {
    data list{data::type::list};
    for (const VerifiedLine& line : lines) {
        data row;
        row.set("rank", std::to_string(line.rank));
        row.set("id", std::to_string(line.id));
        row.set("name", line.name);
        row.set("seconds", std::to_string(line.seconds));
        row.set("bbbv", std::to_string(line.bbbv));
        row.set("bbbvPerSecond", twoDecimals(BbbvPerSecond(line.bbbv, line.durationMs)));
        row.set("ioe", twoDecimals(Ioe(line.bbbv, line.clicks)));
        // A boolean rather than text, so that a template section can open or stay shut by it.
        row.set("nf", line.noFlags);
        row.set("date", DateText(line.date));
        list.push_back(row);
    }
    return list;
}

// One period with its two sets of boards, all time or the month; the flag picks lists, class and
// title together so that they cannot disagree. A level without lines still gets its board, with an
// empty list. The highlighted code applies to the entries' boards alone, not to the verified ones.
data period(const PageContent& content, bool month, const PageLanguage& language) {
    data boards{data::type::list};
    data verifiedBoards{data::type::list};
    for (const PageContent::LevelBoards& level : content.levels) {
        data board;
        board.set("levelTitle", levelTitle(level.level, language));
        board.set("lines", boardLines(month ? level.month : level.allTime, content.highlightCode));
        boards.push_back(board);
        data verified;
        verified.set("levelTitle", levelTitle(level.level, language));
        verified.set("lines", verifiedLines(month ? level.verifiedMonth : level.verifiedAllTime));
        verifiedBoards.push_back(verified);
    }
    data result;
    result.set("periodClass", month ? "month" : "all");
    result.set("periodTitle",
               month ? MonthTitle(content.month, language) : PageText(language, AllTime));
    result.set("boards", boards);
    result.set("verifiedBoards", verifiedBoards);
    return result;
}

}  // namespace

std::string RenderPage(const PageContent& content, const PageLanguage& language) {
    data page;
    page.set("lang", language.tag);
    // The prefix keeps the words apart from the page's data: the word "name" becomes t_name, while
    // plain "name" is the form's field set below.
    for (const auto& [name, word] : Words) {
        page.set(std::string("t_") + name, PageText(language, word));
    }
    // With no outcome the key stays unset, so a template section on it is skipped.
    if (content.outcome != PageContent::Outcome::None) {
        const bool success = content.outcome == PageContent::Outcome::Success;
        data outcome;
        outcome.set("kind", success ? "success" : "failure");
        // ARIA roles: a screen reader reads "alert" out at once, and "status" when it is next
        // idle.
        outcome.set("role", success ? "status" : "alert");
        // The sentences are the service's own, in English for the JSON interface; the page
        // shows them in its language.
        outcome.set("message", content.welcome ? welcomeSentence(*content.welcome, language)
                                               : PageText(language, content.message.c_str()));
        page.set("outcome", outcome);
    }
    page.set("name", content.name);
    page.set("code", content.code);
    page.set("monthTitle", MonthTitle(content.month, language));
    page.set("showMonth", content.showMonth);
    page.set("noFlagsOnly", content.noFlagsOnly);
    data periods{data::type::list};
    // Both periods go in, all time first, whatever showMonth says; that flag is handed to the
    // template separately.
    periods.push_back(period(content, false, language));
    periods.push_back(period(content, true, language));
    page.set("periods", periods);
    // An empty date leaves out the whole daily part, the winners included, even if there are some.
    if (!content.dailyDate.empty()) {
        data daily;
        daily.set("date", content.dailyDate);
        // This is HTML already, so the template has to insert it unescaped, or its tags would show
        // as text.
        daily.set("dailyText", dailyParagraph(content.dailyDate, language));
        data levels{data::type::list};
        for (const ScoreLevel level :
             {ScoreLevel::Beginner, ScoreLevel::Intermediate, ScoreLevel::Expert}) {
            data link;
            // LevelName takes no language, so this value is the same on every page; levelTitle is
            // the one to show to readers.
            link.set("level", LevelName(level));
            link.set("levelTitle", levelTitle(level, language));
            levels.push_back(link);
        }
        daily.set("levels", levels);
        data winners{data::type::list};
        for (const DailyWinner& winner : content.dailyWinners) {
            data line;
            line.set("date", DateText(winner.day));
            line.set("levelTitle", levelTitle(winner.level, language));
            line.set("name", winner.name);
            line.set("seconds", std::to_string(winner.seconds));
            winners.push_back(line);
        }
        // Mustache repeats a section on a list for each item, so anything to be shown once around
        // the rows needs a flag of its own.
        daily.set("hasWinners", !content.dailyWinners.empty());
        daily.set("winners", winners);
        page.set("daily", daily);
    }

    return pageTemplate().render(page);
}

// Read at the first call and kept until the process ends, so the returned reference stays valid
// for callers.
const std::string& StyleSheet() {
    static const std::string sheet = resource(":/halloffame/style.css");
    return sheet;
}

std::string MonthTitle(CalendarDate date, const PageLanguage& language) {
    // Clamped so that the index below stays within the twelve names: month 0 reads as January and
    // 13 as December, while the year is left as it is.
    const int month = std::clamp(date.month, 1, 12);
    //: A month and its year: %1 the month's name, %2 the year ("December 2026").
    const std::string pattern = PageText(language, QT_TRANSLATE_NOOP("HallOfFamePage", "%1 %2"));
    // For month 12 of 2026 this fills in MonthNames[11] and "2026". The pattern is translated as
    // well, so a language can put the year first.
    return fillText(pattern,
                    {PageText(language, MonthNames[month - 1]), std::to_string(date.year)});
}

}  // namespace veltrane::halloffame

/*
 * Turns a PageContent into the HTML of the page. RenderPage builds a tree of mustache data, whose
 * string keys are the names the template looks up, and renders it in one go at the end. The period
 * helper runs once for all time and once for the month, and fills its boards through boardLines
 * and verifiedLines. The template and the style sheet come from Qt resources and are read once per
 * process. The parsed template is held per thread, so threads can render at the same time without
 * a lock.
 */
#include "Page.h"

#include <QFile>

#include <kainjow/mustache.hpp>

#include <cmath>
#include <optional>

#include "EntryRules.h"
#include "engine/record/Bbbv.h"

namespace veltrane::halloffame {

namespace {

using kainjow::mustache::data;
using kainjow::mustache::mustache;

// A file that cannot be opened gives an empty string rather than an error; callers store the
// result in a static, so it is not tried again.
std::string resource(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

// Parsed once per thread: a parsed template is not meant to be shared between threads.
mustache& pageTemplate() {
    // The text is shared and read by whichever thread comes first; only the parsing is repeated,
    // once in each thread that renders.
    static const std::string text = resource(":/halloffame/page.mustache");
    thread_local mustache compiled(text);
    return compiled;
}

data boardLines(const std::vector<BoardLine>& lines, const std::string& highlightCode) {
    data list{data::type::list};
    for (const BoardLine& line : lines) {
        data row;
        row.set("rank", std::to_string(line.rank));
        row.set("name", line.name);
        row.set("seconds", std::to_string(line.seconds));
        row.set("date", DateText(line.date));
        // An empty highlightCode marks nothing; without that check it would match every line whose
        // own code is empty.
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
    // Rounding comes before the split so that a carry reaches the whole part: 1.999 becomes 200
    // and prints as 2.00. The split expects a value of zero or more, as a negative remainder would
    // bring its own minus sign.
    const long long hundredths = std::llround(*value * 100);
    const std::string fraction = std::to_string(hundredths % 100);
    // A one-digit fraction needs its zero back: 305 hundredths leave "5", which must print as 3.05
    // and not 3.5.
    return std::to_string(hundredths / 100) + (fraction.size() < 2 ? ".0" : ".") + fraction;
}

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
        row.set("nf", line.noFlags);
        row.set("date", DateText(line.date));
        list.push_back(row);
    }
    return list;
}

// Both lists follow the order of content.levels, and a level without lines still gets its titled
// board, with an empty list.
data period(const PageContent& content, bool month) {
    data boards{data::type::list};
    data verifiedBoards{data::type::list};
    for (const PageContent::LevelBoards& level : content.levels) {
        data board;
        board.set("levelTitle", LevelTitle(level.level));
        board.set("lines", boardLines(month ? level.month : level.allTime, content.highlightCode));
        boards.push_back(board);
        data verified;
        verified.set("levelTitle", LevelTitle(level.level));
        verified.set("lines", verifiedLines(month ? level.verifiedMonth : level.verifiedAllTime));
        verifiedBoards.push_back(verified);
    }
    data result;
    result.set("periodClass", month ? "month" : "all");
    result.set("periodTitle", month ? content.monthTitle : std::string("All time"));
    result.set("boards", boards);
    result.set("verifiedBoards", verifiedBoards);
    return result;
}

}  // namespace

std::string RenderPage(const PageContent& content) {
    data page;
    // With no outcome the key stays unset, and mustache skips a section whose key is missing.
    if (content.outcome != PageContent::Outcome::None) {
        const bool success = content.outcome == PageContent::Outcome::Success;
        data outcome;
        outcome.set("kind", success ? "success" : "failure");
        outcome.set("role", success ? "status" : "alert");
        outcome.set("message", content.message);
        page.set("outcome", outcome);
    }
    page.set("name", content.name);
    page.set("code", content.code);
    page.set("monthTitle", content.monthTitle);
    page.set("showMonth", content.showMonth);
    page.set("noFlagsOnly", content.noFlagsOnly);
    data periods{data::type::list};
    // Both periods go into the page whatever showMonth says; that flag is only handed to the
    // template.
    periods.push_back(period(content, false));
    periods.push_back(period(content, true));
    page.set("periods", periods);
    // The date decides for the whole daily part: when it is empty, dailyWinners is ignored even if
    // it has entries.
    if (!content.dailyDate.empty()) {
        data daily;
        daily.set("date", content.dailyDate);
        data levels{data::type::list};
        for (const ScoreLevel level :
             {ScoreLevel::Beginner, ScoreLevel::Intermediate, ScoreLevel::Expert}) {
            data link;
            link.set("level", LevelName(level));
            link.set("levelTitle", LevelTitle(level));
            levels.push_back(link);
        }
        daily.set("levels", levels);
        data winners{data::type::list};
        for (const DailyWinner& winner : content.dailyWinners) {
            data line;
            line.set("date", DateText(winner.day));
            line.set("levelTitle", LevelTitle(winner.level));
            line.set("name", winner.name);
            line.set("seconds", std::to_string(winner.seconds));
            winners.push_back(line);
        }
        // A mustache section over a list repeats for each item, so anything to be shown once, and
        // only when there are winners, needs this separate flag.
        daily.set("hasWinners", !content.dailyWinners.empty());
        daily.set("winners", winners);
        page.set("daily", daily);
    }

    // Values were set as they came; escaping happens here, for tags in double braces. A
    // triple-brace or ampersand tag in the template would let a player's name through as markup.
    return pageTemplate().render(page);
}

// The reference stays valid until the program exits.
const std::string& StyleSheet() {
    static const std::string sheet = resource(":/halloffame/style.css");
    return sheet;
}

// The month must be 1 to 12, as it indexes the table directly: 12 reads names[11], "December".
std::string MonthTitle(CalendarDate date) {
    static constexpr const char* names[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    return std::string(names[date.month - 1]) + " " + std::to_string(date.year);
}

}  // namespace veltrane::halloffame

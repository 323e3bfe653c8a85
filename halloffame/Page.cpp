#include "Page.h"

#include <QFile>

#include <kainjow/mustache.hpp>

#include "EntryRules.h"

namespace veltrane::halloffame {

namespace {

using kainjow::mustache::data;
using kainjow::mustache::mustache;

std::string resource(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

// Parsed once per thread: a parsed template is not meant to be shared between threads.
mustache& pageTemplate() {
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
        row.set("mine", !highlightCode.empty() && line.code == highlightCode);
        list.push_back(row);
    }
    return list;
}

data period(const PageContent& content, bool month) {
    data boards{data::type::list};
    for (const PageContent::LevelBoards& level : content.levels) {
        data board;
        board.set("levelTitle", LevelTitle(level.level));
        board.set("lines", boardLines(month ? level.month : level.allTime, content.highlightCode));
        boards.push_back(board);
    }
    data result;
    result.set("periodClass", month ? "month" : "all");
    result.set("periodTitle", month ? content.monthTitle : std::string("All time"));
    result.set("boards", boards);
    return result;
}

}  // namespace

std::string RenderPage(const PageContent& content) {
    data page;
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
    data periods{data::type::list};
    periods.push_back(period(content, false));
    periods.push_back(period(content, true));
    page.set("periods", periods);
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
        page.set("daily", daily);
    }

    return pageTemplate().render(page);
}

const std::string& StyleSheet() {
    static const std::string sheet = resource(":/halloffame/style.css");
    return sheet;
}

std::string MonthTitle(CalendarDate date) {
    static constexpr const char* names[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    return std::string(names[date.month - 1]) + " " + std::to_string(date.year);
}

}  // namespace veltrane::halloffame

#pragma once

#include <string>
#include <vector>

#include "EntryStore.h"
#include "VerifiedStore.h"

namespace veltrane::halloffame {

// What the page at / shows.
struct PageContent {
    struct LevelBoards {
        ScoreLevel level = ScoreLevel::Beginner;
        std::vector<BoardLine> allTime;
        std::vector<BoardLine> month;
        std::vector<VerifiedLine> verifiedAllTime;  // the games played again, listed apart
        std::vector<VerifiedLine> verifiedMonth;
    };
    std::vector<LevelBoards> levels;
    std::string monthTitle;    // e.g. "December 2026"
    bool showMonth = false;    // which period is shown first
    bool noFlagsOnly = false;  // whether the NF filter starts on
    enum class Outcome { None, Success, Failure };
    Outcome outcome = Outcome::None;
    std::string message;  // the outcome as a sentence
    std::string name;     // the form's fields as the player left them
    std::string code;
    std::string highlightCode;              // the line of this code is marked on the boards
    std::string dailyDate;                  // today's boards of the day, YYYY-MM-DD; empty: none
    std::vector<DailyWinner> dailyWinners;  // of the last seven days, latest first
};

// The page as HTML; everything from players is escaped.
[[nodiscard]] std::string RenderPage(const PageContent& content);

// The page's style sheet.
[[nodiscard]] const std::string& StyleSheet();

// "December 2026".
[[nodiscard]] std::string MonthTitle(CalendarDate date);

}  // namespace veltrane::halloffame

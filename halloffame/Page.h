#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EntryStore.h"
#include "PageLanguage.h"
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
    CalendarDate month{2000, 1, 1};  // the current month, by its year and month
    bool showMonth = false;          // which period is shown first
    bool noFlagsOnly = false;        // whether the NF filter starts on
    enum class Outcome { None, Success, Failure };
    Outcome outcome = Outcome::None;
    std::string message;  // the outcome as a sentence, in English: the page translates it
    // An entry just made, which the page welcomes instead of the message.
    struct Welcome {
        std::string name;
        std::int32_t seconds = 0;
        ScoreLevel level = ScoreLevel::Beginner;
        CalendarDate date{2000, 1, 1};
        int rank = 0;
    };
    std::optional<Welcome> welcome;
    std::string name;  // the form's fields as the player left them
    std::string code;
    std::string highlightCode;              // the line of this code is marked on the boards
    std::string dailyDate;                  // today's boards of the day, YYYY-MM-DD; empty: none
    std::vector<DailyWinner> dailyWinners;  // of the last seven days, latest first
};

// The page as HTML in `language`; everything from players is escaped.
[[nodiscard]] std::string RenderPage(const PageContent& content, const PageLanguage& language = {});

// The page's style sheet.
[[nodiscard]] const std::string& StyleSheet();

// "December 2026", in `language`.
[[nodiscard]] std::string MonthTitle(CalendarDate date, const PageLanguage& language = {});

}  // namespace veltrane::halloffame

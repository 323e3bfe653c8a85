#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QJsonObject>

#include "VerifiedStore.h"
#include "engine/record/RecordCheck.h"

namespace veltrane::halloffame {

// The board the service deals for a day (YYYY-MM-DD) and level (beginner, intermediate,
// expert), as the history's board text; nullopt when there is none to give.
using DailyBoardSource =
    std::function<std::optional<std::string>(std::string_view date, std::string_view level)>;

// What a submission is judged against besides its own text.
struct ReplaySubmissionContext {
    CalendarDate todayUtc{2000, 1, 1};
    RecordLimits limits;
    const DailyBoardSource* dailyBoard = nullptr;  // empty or null: no board of the day
    std::string address;                           // who sent it
    std::int64_t nowMicros = 0;                    // since 1970-01-01 00:00 UTC
};

struct ReplayAnswer {
    int status = 500;
    QJsonObject body;  // {"id", "rank"} when stored (rank null for a loss), else {"error"}
};

// Takes the body of POST /api/replays: reads it, checks the name and the code as every entry
// is checked, plays the game again with the game's rules and stores it when it is a genuine
// win on a board not known before, or a genuine game of the board of the day, won or lost
// (a loss may come without a code, and is answered with a null rank). 400 malformed, 409
// known board or already sent, 413 too many moves, 422 not a genuine win or loss (the first
// failed check's sentence), 503 no database.
// The transport's checks (size, type, rate) come before.
[[nodiscard]] ReplayAnswer SubmitReplay(std::string_view body,
                                        const ReplaySubmissionContext& context,
                                        VerifiedStore& store);

}  // namespace veltrane::halloffame

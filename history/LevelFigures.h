#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/record/Bbbv.h"
#include "engine/record/GameRecord.h"

// The figures of one statistics page (a mode and a level), computed from its games in the
// order they were played. Plain code with no toolkit, so that every rule can be tested on a
// list of games; the history adapter (HistoryFigures.h) only feeds it rows.

namespace veltrane {

// What the figures need of one game.
struct GameOutcome {
    GameResult result = GameResult::Lost;
    std::int64_t durationMs = 0;  // from the first opening to the end
    std::int32_t bbbv = 0;        // the board's 3BV
    std::int32_t bbbvDone = 0;    // the 3BV the player completed
    std::int32_t clicks = 0;      // left, right and chord moves together
    // The analysis' figures, none for a game not analysed.
    std::optional<std::int32_t> guesses = std::nullopt;  // forced guesses
    std::optional<std::int32_t> effectiveClicks = std::nullopt;
    bool noFlags = false;  // known to have had no flag placed by the player
};

// One win, as the chart draws it.
struct WinPoint {
    double seconds = 0;
    std::optional<double> bbbvPerSecond;
};

struct LastGameFigures {
    GameResult result = GameResult::Lost;
    double seconds = 0;
    std::int32_t bbbv = 0;
    std::int32_t bbbvDone = 0;
    std::optional<double> bbbvPerSecond;
    std::optional<double> ioe;
    std::int32_t clicks = 0;
};

struct LevelFigures {
    std::int32_t played = 0;  // won, lost and abandoned
    std::int32_t won = 0;
    std::optional<double> winRate;  // 0..1; none before the first game
    // Wins in a row. A loss ends a streak, and so does an abandoned game: otherwise leaving a
    // game that was going badly would keep a streak alive for free.
    std::int32_t currentStreak = 0;
    std::int32_t bestStreak = 0;
    // Over the wins only; none before the first win.
    std::optional<double> bestSeconds;
    std::optional<double> averageSeconds;
    std::optional<double> bestBbbvPerSecond;
    std::optional<double> averageBbbvPerSecond;  // the mean of each win's 3BV/s
    std::optional<double> averageIoe;            // the mean of each win's IOE
    std::int32_t noFlagWins = 0;                 // wins with no flag placed by the player
    // Of the analysed wins, the share that needed no guess (a guess that could have been
    // avoided was not needed); none before the first analysed win.
    std::optional<double> noGuessShare;
    std::optional<double> averageCorrectness;  // the means over the analysed wins
    std::optional<double> averageThroughput;
    std::optional<double> bestRqp;  // the lowest
    std::optional<double> averageRqp;
    std::optional<LastGameFigures> lastGame;
    // The wins for the chart, in order: every win, or the latest ones, the first of which is
    // win number firstWinNumber on the page.
    std::vector<WinPoint> wins;
    std::int32_t firstWinNumber = 1;
};

// Everything a fold has to remember of the games it has seen to go on with later ones: the
// counts, sums and bests, but not the games. Kept in the history so that a page of many
// games is not read again whole (HistoryFigures.h).
struct FiguresTotals {
    std::int32_t played = 0;
    std::int32_t won = 0;
    std::int32_t currentStreak = 0;
    std::int32_t bestStreak = 0;
    double secondsSum = 0;
    std::optional<double> bestSeconds;
    double bbbvPerSecondSum = 0;
    std::int32_t bbbvPerSecondCount = 0;
    std::optional<double> bestBbbvPerSecond;
    double ioeSum = 0;
    std::int32_t ioeCount = 0;
    std::int32_t noFlagWins = 0;
    std::int32_t analysedWins = 0;
    std::int32_t noGuessWins = 0;
    double correctnessSum = 0;
    std::int32_t correctnessCount = 0;
    double throughputSum = 0;
    std::int32_t throughputCount = 0;
    double rqpSum = 0;
    std::int32_t rqpCount = 0;
    std::optional<double> bestRqp;

    bool operator==(const FiguresTotals&) const = default;
};

// Folds the games of one page, oldest first, into its figures; it may start from the totals
// of the games before them.
class FiguresFold {
public:
    explicit FiguresFold(FiguresTotals start = {}) : totals_(start) {}

    void add(const GameOutcome& game);
    [[nodiscard]] const FiguresTotals& totals() const { return totals_; }
    // The figures so far. `wins` and `lastGame` hold only the games added to this fold.
    [[nodiscard]] LevelFigures figures() const;

private:
    FiguresTotals totals_;
    std::optional<LastGameFigures> lastGame_;
    std::vector<WinPoint> wins_;
};

}  // namespace veltrane

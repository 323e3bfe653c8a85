/*
 * Folds a page's games into its statistics one at a time. add() counts a game and remembers it as
 * the last one, then goes on only for a win, whose time, speed and ratios enter running sums.
 * figures() divides those sums by their counts and leaves a mean empty when nothing was counted.
 * Games must be added in the order played, because streaks and the last game depend on it.
 */
#include "LevelFigures.h"

#include <algorithm>

namespace veltrane {

namespace {

double Seconds(std::int64_t durationMs) {
    return static_cast<double>(durationMs) / 1000.0;
}

// The first value is taken whatever it is, so no starting number can pass for a record. An equal
// value changes nothing.
void KeepBest(std::optional<double>& best, double value, bool lowerIsBetter) {
    if (!best || (lowerIsBetter ? value < *best : value > *best)) {
        best = value;
    }
}

}  // namespace

void FiguresFold::add(const GameOutcome& game) {
    ++totals_.played;
    const double seconds = Seconds(game.durationMs);
    const std::optional<double> speed = BbbvPerSecond(game.bbbvDone, game.durationMs);
    const std::optional<double> ioe = Ioe(game.bbbvDone, game.clicks);
    lastGame_ =
        LastGameFigures{game.result, seconds, game.bbbv, game.bbbvDone, speed, ioe, game.clicks};
    // What is not a win stops here: it has raised `played`, and so lowers the win rate, but stays
    // out of the sums and bests below.
    if (game.result != GameResult::Won) {
        totals_.currentStreak = 0;
        return;
    }
    ++totals_.won;
    ++totals_.currentStreak;
    totals_.bestStreak = std::max(totals_.bestStreak, totals_.currentStreak);
    totals_.secondsSum += seconds;
    KeepBest(totals_.bestSeconds, seconds, true);
    // A win without a speed is not counted, so it cannot pull the mean down: two wins, one of them
    // with a speed of 1.5, average 1.5 and not 0.75.
    if (speed) {
        totals_.bbbvPerSecondSum += *speed;
        ++totals_.bbbvPerSecondCount;
        KeepBest(totals_.bestBbbvPerSecond, *speed, false);
    }
    if (ioe) {
        totals_.ioeSum += *ioe;
        ++totals_.ioeCount;
    }
    totals_.noFlagWins += game.noFlags ? 1 : 0;
    // An unknown number of guesses is not zero guesses. With 10 wins, 4 analysed and 3 of those
    // without a guess, the share is 3 / 4 = 0.75, not 3 / 10.
    if (game.guesses) {
        ++totals_.analysedWins;
        totals_.noGuessWins += *game.guesses == 0 ? 1 : 0;
    }
    if (game.effectiveClicks) {
        if (const std::optional<double> correctness =
                Correctness(*game.effectiveClicks, game.clicks)) {
            totals_.correctnessSum += *correctness;
            ++totals_.correctnessCount;
        }
        if (const std::optional<double> throughput =
                Throughput(game.bbbvDone, *game.effectiveClicks)) {
            totals_.throughputSum += *throughput;
            ++totals_.throughputCount;
        }
    }
    if (const std::optional<double> rqp = Rqp(game.bbbvDone, game.durationMs)) {
        totals_.rqpSum += *rqp;
        ++totals_.rqpCount;
        KeepBest(totals_.bestRqp, *rqp, true);
    }
    wins_.push_back({seconds, speed});
}

LevelFigures FiguresFold::figures() const {
    LevelFigures result;
    result.played = totals_.played;
    result.won = totals_.won;
    result.currentStreak = totals_.currentStreak;
    result.bestStreak = totals_.bestStreak;
    result.bestSeconds = totals_.bestSeconds;
    result.bestBbbvPerSecond = totals_.bestBbbvPerSecond;
    if (result.played > 0) {
        result.winRate = static_cast<double>(result.won) / static_cast<double>(result.played);
    }
    if (result.won > 0) {
        result.averageSeconds = totals_.secondsSum / static_cast<double>(result.won);
    }
    if (totals_.bbbvPerSecondCount > 0) {
        result.averageBbbvPerSecond =
            totals_.bbbvPerSecondSum / static_cast<double>(totals_.bbbvPerSecondCount);
    }
    if (totals_.ioeCount > 0) {
        result.averageIoe = totals_.ioeSum / static_cast<double>(totals_.ioeCount);
    }
    const auto mean = [](double sum, std::int32_t count) -> std::optional<double> {
        if (count <= 0) {
            return std::nullopt;
        }
        return sum / static_cast<double>(count);
    };
    result.noFlagWins = totals_.noFlagWins;
    if (totals_.analysedWins > 0) {
        result.noGuessShare =
            static_cast<double>(totals_.noGuessWins) / static_cast<double>(totals_.analysedWins);
    }
    result.averageCorrectness = mean(totals_.correctnessSum, totals_.correctnessCount);
    result.averageThroughput = mean(totals_.throughputSum, totals_.throughputCount);
    result.averageRqp = mean(totals_.rqpSum, totals_.rqpCount);
    result.bestRqp = totals_.bestRqp;
    result.lastGame = lastGame_;
    result.wins = wins_;
    // A fold started from totals with 500 wins that then adds 20 more has won = 520 and 20 points,
    // so the first point is win 520 - 20 + 1 = 501.
    result.firstWinNumber = totals_.won - static_cast<std::int32_t>(wins_.size()) + 1;
    return result;
}

}  // namespace veltrane

#include "LevelFigures.h"

#include <algorithm>

namespace veltrane {

namespace {

double Seconds(std::int64_t durationMs) {
    return static_cast<double>(durationMs) / 1000.0;
}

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
    if (game.result != GameResult::Won) {
        totals_.currentStreak = 0;
        return;
    }
    ++totals_.won;
    ++totals_.currentStreak;
    totals_.bestStreak = std::max(totals_.bestStreak, totals_.currentStreak);
    totals_.secondsSum += seconds;
    KeepBest(totals_.bestSeconds, seconds, true);
    if (speed) {
        totals_.bbbvPerSecondSum += *speed;
        ++totals_.bbbvPerSecondCount;
        KeepBest(totals_.bestBbbvPerSecond, *speed, false);
    }
    if (ioe) {
        totals_.ioeSum += *ioe;
        ++totals_.ioeCount;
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
    result.lastGame = lastGame_;
    result.wins = wins_;
    result.firstWinNumber = totals_.won - static_cast<std::int32_t>(wins_.size()) + 1;
    return result;
}

}  // namespace veltrane

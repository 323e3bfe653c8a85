/*
 * Folds games into a page's figures one at a time. add() must see the games oldest first, since
 * the last game and the streaks depend on the order; it keeps counts, bests and running sums, and
 * figures() divides the sums only when asked. Speed and IOE have counts of their own, because a
 * win can lack either one.
 */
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

// 60 3BV in 40000 ms give 60 / 40.0 = 1.5; a duration of zero or less gives none instead of a
// division by zero.
std::optional<double> BbbvPerSecond(std::int32_t bbbvDone, std::int64_t durationMs) {
    if (durationMs <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(bbbvDone) / Seconds(durationMs);
}

std::optional<double> Ioe(std::int32_t bbbvDone, std::int32_t clicks) {
    if (clicks <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(bbbvDone) / static_cast<double>(clicks);
}

void FiguresFold::add(const GameOutcome& game) {
    ++figures_.played;
    const double seconds = Seconds(game.durationMs);
    const std::optional<double> speed = BbbvPerSecond(game.bbbvDone, game.durationMs);
    const std::optional<double> ioe = Ioe(game.bbbvDone, game.clicks);
    figures_.lastGame =
        LastGameFigures{game.result, seconds, game.bbbv, game.bbbvDone, speed, ioe, game.clicks};
    // A lost or abandoned game ends the streak and adds nothing to the sums, bests or wins, but it
    // has already counted as played and become the last game.
    if (game.result != GameResult::Won) {
        figures_.currentStreak = 0;
        return;
    }
    ++figures_.won;
    ++figures_.currentStreak;
    figures_.bestStreak = std::max(figures_.bestStreak, figures_.currentStreak);
    secondsSum_ += seconds;
    KeepBest(figures_.bestSeconds, seconds, true);
    if (speed) {
        bbbvPerSecondSum_ += *speed;
        ++bbbvPerSecondCount_;
        KeepBest(figures_.bestBbbvPerSecond, *speed, false);
    }
    if (ioe) {
        ioeSum_ += *ioe;
        ++ioeCount_;
    }
    figures_.wins.push_back({seconds, speed});
}

// Works on a copy, so more games can be added afterwards; a rate or average with nothing to divide
// by stays empty.
LevelFigures FiguresFold::figures() const {
    LevelFigures result = figures_;
    if (result.played > 0) {
        result.winRate = static_cast<double>(result.won) / static_cast<double>(result.played);
    }
    if (result.won > 0) {
        result.averageSeconds = secondsSum_ / static_cast<double>(result.won);
    }
    if (bbbvPerSecondCount_ > 0) {
        result.averageBbbvPerSecond = bbbvPerSecondSum_ / static_cast<double>(bbbvPerSecondCount_);
    }
    if (ioeCount_ > 0) {
        result.averageIoe = ioeSum_ / static_cast<double>(ioeCount_);
    }
    return result;
}

}  // namespace veltrane

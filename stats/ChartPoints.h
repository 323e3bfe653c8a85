#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "history/LevelFigures.h"

// The points of the wins chart, kept apart from the chart widget so that the thinning of a
// long history can be tested as plain code.

namespace veltrane {

enum class ChartValue { Seconds, BbbvPerSecond };

struct ChartPoint {
    double win = 0;  // the win's number on its page, 1 for the first
    double value = 0;
};

struct ChartPoints {
    std::vector<ChartPoint> values;
    std::vector<ChartPoint> movingAverage;
};

// The chart of `wins`, the first of which is win number `firstWinNumber`, for one value. Each win's
// value, and the trailing mean of the last `averageOf` wins that have the value. A history of more
// than `maxPoints` wins is thinned to at most that many points per line: consecutive wins are
// grouped, each group drawn as its mean at its last win, and the moving average taken at the same
// places. Every win still counts; a chart of a few hundred points draws at once and shows the trend
// as well as 100,000 would. Wins without a 3BV/s (no measurable time) are left out of that chart.
[[nodiscard]] ChartPoints ChartOfWins(const std::vector<WinPoint>& wins,
                                      std::int32_t firstWinNumber, ChartValue value,
                                      std::size_t maxPoints, std::size_t averageOf);

// The win axis of a chart whose points lie from win `firstWin` to win `lastWin`: labelled
// only at whole wins, one tick per win up to `maxTicks` wins, beyond that every 2nd, 5th,
// 10th, 20th ... win (multiples of the step), so that no two labels read the same. A single
// win sits in the middle of the axis.
struct WinAxis {
    double min = 0;
    double max = 1;
    double tickAnchor = 0;
    double tickInterval = 1;
};
[[nodiscard]] WinAxis WinAxisFor(double firstWin, double lastWin, int maxTicks = 10);

// The wins a WinAxis labels, lowest first.
[[nodiscard]] std::vector<std::int64_t> WinTicks(const WinAxis& axis);

}  // namespace veltrane

/*
 * Reduces a run of wins to two chart lines in one pass, and works out which wins the axis labels.
 * ChartOfWins feeds each win that has the chosen value into both a trailing mean and the current
 * group, so the mean is taken over single wins, not over groups. WinAxisFor settles the range,
 * step and anchor, which WinTicks expands into win numbers.
 */
#include "ChartPoints.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace veltrane {

namespace {

std::optional<double> ValueOf(const WinPoint& win, ChartValue value) {
    if (value == ChartValue::Seconds) {
        return win.seconds;
    }
    return win.bbbvPerSecond;
}

}  // namespace

ChartPoints ChartOfWins(const std::vector<WinPoint>& wins, std::int32_t firstWinNumber,
                        ChartValue value, std::size_t maxPoints, std::size_t averageOf) {
    ChartPoints points;
    if (wins.empty() || maxPoints == 0) {
        return points;
    }
    averageOf = std::max<std::size_t>(averageOf, 1);
    // Rounded up, so the groups never outnumber maxPoints: 250 wins for 100 points make groups of
    // 3, 84 in all, the last with one win.
    const std::size_t groupSize = (wins.size() + maxPoints - 1) / maxPoints;

    // The last `averageOf` values, as a ring, for the trailing mean.
    std::vector<double> window(averageOf, 0.0);
    std::size_t windowCount = 0;
    double windowSum = 0;

    double groupSum = 0;
    double groupAverageSum = 0;
    std::size_t groupCount = 0;
    for (std::size_t index = 0; index < wins.size(); ++index) {
        if (const std::optional<double> current = ValueOf(wins[index], value)) {
            // Once the ring is full, this slot holds the oldest value, which must leave the sum
            // before it is overwritten.
            double& slot = window[windowCount % averageOf];
            if (windowCount >= averageOf) {
                windowSum -= slot;
            }
            slot = *current;
            windowSum += *current;
            ++windowCount;
            groupSum += *current;
            groupAverageSum += windowSum / static_cast<double>(std::min(windowCount, averageOf));
            ++groupCount;
        }
        const bool groupEnds = (index + 1) % groupSize == 0 || index + 1 == wins.size();
        // A group in which no win had the value gives no point, and its zero sums carry nothing
        // over.
        if (groupEnds && groupCount > 0) {
            const double win = static_cast<double>(firstWinNumber) + static_cast<double>(index);
            const auto count = static_cast<double>(groupCount);
            points.values.push_back({win, groupSum / count});
            points.movingAverage.push_back({win, groupAverageSum / count});
            groupSum = 0;
            groupAverageSum = 0;
            groupCount = 0;
        }
    }
    return points;
}

WinAxis WinAxisFor(double firstWin, double lastWin, int maxTicks) {
    WinAxis axis;
    firstWin = std::round(firstWin);
    lastWin = std::max(std::round(lastWin), firstWin);
    if (lastWin == firstWin) {
        axis.min = firstWin - 0.5;
        axis.max = firstWin + 0.5;
    } else {
        axis.min = firstWin;
        axis.max = lastWin;
    }
    const double wins = lastWin - firstWin + 1;
    const double fewest = std::max(1, maxTicks);
    // 1, 2, 5, 10, 20, 50 ...: the smallest such step that keeps to the ticks allowed.
    double step = 1;
    // With 45 wins and 10 ticks, steps 1 and 2 give 45 and 22.5, and 5 gives 9, which ends both
    // loops.
    for (double decade = 1; wins / step > fewest; decade *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            step = decade * factor;
            if (wins / step <= fewest) {
                break;
            }
        }
    }
    axis.tickInterval = step;
    // Anchored at 0, larger steps label their own multiples instead of counting from firstWin.
    axis.tickAnchor = step == 1 ? firstWin : 0;
    return axis;
}

std::vector<std::int64_t> WinTicks(const WinAxis& axis) {
    std::vector<std::int64_t> ticks;
    const auto step = static_cast<std::int64_t>(std::llround(axis.tickInterval));
    // A step of zero would keep the loop below from ever advancing.
    if (step <= 0) {
        return ticks;
    }
    const auto anchor = static_cast<std::int64_t>(std::llround(axis.tickAnchor));
    // Rounds up to the first tick not below axis.min: from 3, with step 5 and anchor 0, that is 5.
    const auto steps = static_cast<std::int64_t>(
        std::ceil((axis.min - static_cast<double>(anchor)) / static_cast<double>(step)));
    for (std::int64_t tick = anchor + steps * step; static_cast<double>(tick) <= axis.max;
         tick += step) {
        ticks.push_back(tick);
    }
    return ticks;
}

}  // namespace veltrane

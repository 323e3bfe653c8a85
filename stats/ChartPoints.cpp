#include "ChartPoints.h"

#include <algorithm>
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

}  // namespace veltrane

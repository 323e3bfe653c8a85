#pragma once

#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include "ChartPoints.h"

namespace veltrane {

// The chart of one page's wins: each win's value and its moving average, over the wins'
// numbers. Made once and refilled; the statistics window shows it only when there are wins.
class WinsChart : public QChartView {
    Q_OBJECT

public:
    explicit WinsChart(QWidget* parent = nullptr);

    // Draws `points` as values of the kind `value`; `averageOf` names the moving average.
    void showPoints(const ChartPoints& points, ChartValue value, int averageOf);

    [[nodiscard]] const QLineSeries& valueLine() const { return *values_; }
    [[nodiscard]] const QLineSeries& averageLine() const { return *average_; }
    [[nodiscard]] const QValueAxis& winAxis() const { return *winAxis_; }

protected:
    // The chart takes the window's colours, a dark theme's too, rather than its own white.
    void changeEvent(QEvent* event) override;

private:
    void followPalette();

    QLineSeries* values_;
    QLineSeries* average_;
    QValueAxis* winAxis_;
    QValueAxis* valueAxis_;
};

}  // namespace veltrane

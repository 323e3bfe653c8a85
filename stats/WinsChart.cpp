/*
 * Draws a line of values and a line of their moving average over shared win and value axes. The
 * constructor builds the chart once, and each showPoints call swaps the contents of both lines,
 * renames them and fits the axes to the new values. Colours are handled apart from the data:
 * followPalette copies them from the widget's palette at construction and again on each palette
 * change.
 */
#include "WinsChart.h"

#include <QChart>
#include <QEvent>
#include <QLegend>
#include <QPen>
#include <algorithm>

namespace veltrane {

namespace {

QList<QPointF> PointsOf(const std::vector<ChartPoint>& points) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const ChartPoint& point : points) {
        list.append(QPointF(point.win, point.value));
    }
    return list;
}

}  // namespace

WinsChart::WinsChart(QWidget* parent)
    // Made with its chart: a view made without one makes its own, which setChart would
    // then leave for us to delete.
    : QChartView(new QChart, parent),
      values_(new QLineSeries),
      average_(new QLineSeries),
      winAxis_(new QValueAxis),
      valueAxis_(new QValueAxis) {
    QChart* chart = this->chart();
    // The chart takes ownership of the series and axes added to it, so the member pointers stay
    // valid as long as the chart does. Both must be in the chart before attachAxis can link them.
    chart->addSeries(values_);
    chart->addSeries(average_);
    winAxis_->setTitleText(tr("Win"));
    winAxis_->setLabelFormat(QStringLiteral("%d"));
    // Dynamic ticks are placed from an anchor and an interval, which showPoints sets for each
    // range of wins.
    winAxis_->setTickType(QValueAxis::TicksDynamic);
    chart->addAxis(winAxis_, Qt::AlignBottom);
    chart->addAxis(valueAxis_, Qt::AlignLeft);
    for (QLineSeries* series : {values_, average_}) {
        series->attachAxis(winAxis_);
        series->attachAxis(valueAxis_);
    }
    QPen averagePen = average_->pen();
    averagePen.setWidth(3);
    average_->setPen(averagePen);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(220);
    followPalette();
}

void WinsChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        followPalette();
    }
}

void WinsChart::followPalette() {
    const QPalette colours = palette();
    const QColor text = colours.color(QPalette::WindowText);
    QColor grid = colours.color(QPalette::Mid);
    QChart* chart = this->chart();
    chart->setBackgroundBrush(colours.window());
    chart->setPlotAreaBackgroundVisible(false);
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    setBackgroundBrush(colours.window());
    for (QValueAxis* axis : {winAxis_, valueAxis_}) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(grid);
        axis->setGridLineColor(grid);
        axis->setMinorGridLineColor(grid);
    }
}

void WinsChart::showPoints(const ChartPoints& points, ChartValue value, int averageOf) {
    const bool seconds = value == ChartValue::Seconds;
    const QString perSecond = tr("3BV/s");
    values_->setName(seconds ? tr("Time") : perSecond);
    average_->setName(tr("Average of %n wins", nullptr, averageOf));
    valueAxis_->setTitleText(seconds ? tr("Seconds") : perSecond);
    values_->replace(PointsOf(points.values));
    average_->replace(PointsOf(points.movingAverage));
    // A line needs two points: a single win is drawn as its point (its average, the same
    // value, is left undrawn rather than hiding it).
    values_->setPointsVisible(points.values.size() == 1);

    // Returning here also keeps front() and back() below from being called on an empty vector.
    if (points.values.empty()) {
        winAxis_->setRange(0.0, 1.0);
        valueAxis_->setRange(0.0, 1.0);
        return;
    }
    double highest = 0;
    for (const ChartPoint& point : points.values) {
        highest = std::max(highest, point.value);
    }
    // The first and last points give the range, so the points must come in order of win number.
    const WinAxis axis = WinAxisFor(points.values.front().win, points.values.back().win);
    winAxis_->setRange(axis.min, axis.max);
    winAxis_->setTickAnchor(axis.tickAnchor);
    winAxis_->setTickInterval(axis.tickInterval);
    // Leaves 5% of headroom: a highest value of 40 gives 42, which applyNiceNumbers then widens to
    // round limits. If all values are 0, the top is 1 so that the axis keeps some height.
    valueAxis_->setRange(0.0, highest > 0 ? highest * 1.05 : 1.0);
    valueAxis_->applyNiceNumbers();
}

}  // namespace veltrane

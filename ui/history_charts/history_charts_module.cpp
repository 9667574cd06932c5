// SPDX-License-Identifier: GPL-3.0-or-later
// The module with the career history's charts: the only part of the game
// that links Qt Charts.
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <QWidget>

#include <algorithm>
#include <map>

#include "ui/history_charts.h"

namespace {

using zelvoria::CareerHistory;
using zelvoria::ui::ChartStyle;

// Weeks in a season: the position chart's x range and the stride that lays seasons end to end on
// the money chart.
constexpr int kWeeks = 34;

// Axis labels and title take the skin's text colour and font, the grid lines and the axis line
// take the grid colour, and no minor grid is drawn.
void styleAxis(QValueAxis* axis, const ChartStyle& style) {
    axis->setLabelsColor(style.text);
    axis->setLabelsFont(style.font);
    axis->setTitleBrush(style.text);
    axis->setTitleFont(style.font);
    axis->setGridLineColor(style.grid);
    axis->setLinePenColor(style.grid);
    axis->setMinorGridLineVisible(false);
}

// Builds a styled chart with no axes or series yet; the chart has a square plate-coloured
// background and no animation.
QChart* plainChart(const QString& title, const ChartStyle& style) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleBrush(style.text);
    chart->setTitleFont(style.titleFont);
    chart->setBackgroundBrush(style.plate);
    chart->setBackgroundRoundness(0);
    // Hidden so that the plate, set as the chart's background, is what shows behind the plot.
    chart->setPlotAreaBackgroundVisible(false);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setLabelColor(style.text);
    chart->legend()->setFont(style.font);
    // Scaled and truncated to whole pixels: a lineScale of 1.5 gives margins of 6.
    const int margin = static_cast<int>(4 * style.lineScale);
    chart->setMargins(QMargins(margin, margin, margin, margin));
    return chart;
}

// The object name lets the view be found by name; the transparent, frameless view leaves only the
// chart's own plate visible.
QChartView* viewOf(QChart* chart, const char* name, QWidget* parent) {
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

// The league position week by week: one line per season, 1 at the top, the
// season being played the strongest.
QChartView* positionChart(const CareerHistory& history, const ChartStyle& style, QWidget* parent) {
    QChart* chart = plainChart(QStringLiteral("Θέση στο πρωτάθλημα"), style);
    std::map<int, QLineSeries*> seasons;
    for (const auto& row : history.weeks) {
        // The map's reference starts null for a year not seen yet, so each year gets exactly one
        // series whatever the order of the weeks; the map keeps the years ascending.
        QLineSeries*& series = seasons[row.Year];
        if (!series) {
            series = new QLineSeries;
            series->setName(QStringLiteral("Σεζόν %1").arg(row.Year));
        }
        series->append(row.week, row.Mypos);
    }
    // The highest year present, since the map is ordered; 0 on an empty history, which matches no
    // series.
    const int current = seasons.empty() ? 0 : seasons.rbegin()->first;
    auto* x = new QValueAxis;
    // Twelve ticks over 1..34 fall every 3 weeks: 1, 4, 7, … 34.
    x->setRange(1, kWeeks);
    x->setTickCount(12);
    x->setLabelFormat(QStringLiteral("%d"));
    auto* y = new QValueAxis;
    y->setRange(1, 18);
    y->setReverse(true);
    // 1, 4, 7, 11, 14, 18: the table's top, its middle and its foot.
    y->setTickCount(6);
    y->setLabelFormat(QStringLiteral("%d"));
    styleAxis(x, style);
    styleAxis(y, style);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    const int count = static_cast<int>(seasons.size());
    int index = 0;
    for (auto& [year, series] : seasons) {
        const bool isCurrent = year == current;
        QColor colour = isCurrent ? style.current : style.past;
        // Older seasons fade, the one before the current the least.
        if (!isCurrent)
            colour.setAlphaF(0.35f +
                             0.45f * static_cast<float>(index + 1) / static_cast<float>(count));
        QPen pen(colour);
        pen.setWidthF((isCurrent ? 3.0 : 1.5) * style.lineScale);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        series->setPen(pen);
        series->setPointsVisible(isCurrent);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        ++index;
    }
    // Ten seasons' names would crowd the legend: the current and the one
    // before it are named, the others are known by their fading.
    chart->legend()->setVisible(count > 1);
    chart->legend()->setAlignment(Qt::AlignRight);
    for (QLegendMarker* marker : chart->legend()->markers()) {
        auto* series = static_cast<QLineSeries*>(marker->series());
        // seasons cannot be empty here, because markers exist only for added series; the last map
        // entry is the current season, and the one before it is the previous year present.
        marker->setVisible(series == seasons.rbegin()->second ||
                           (count > 1 && series == std::next(seasons.rbegin())->second));
    }
    return viewOf(chart, zelvoria::ui::kPositionChartName, parent);
}

// The money across the career, in millions of drachmas.
QChartView* moneyChart(const CareerHistory& history, const ChartStyle& style, QWidget* parent) {
    QChart* chart = plainChart(QStringLiteral("Χρήματα (εκατ. δρχ.)"), style);
    chart->legend()->setVisible(false);
    auto* series = new QLineSeries;
    series->setName(QStringLiteral("Χρήματα"));
    // Starting at 0 and 1 means the y range always reaches 0 and at least 1, whatever the money.
    double low = 0;
    double high = 1;
    int first = 0;
    int last = 1;
    for (const auto& row : history.weeks) {
        // Seasons are laid end to end: year 1 week 1 is 1, and year 2 week 5 is 39.
        const int at = (row.Year - 1) * kWeeks + row.week;
        const double millions = static_cast<double>(row.money.whole()) / 1e6;
        if (series->count() == 0) first = at;
        last = at;
        low = std::min(low, millions);
        high = std::max(high, millions);
        series->append(at, millions);
    }
    QPen pen(style.current);
    pen.setWidthF(2.5 * style.lineScale);
    series->setPen(pen);
    auto* x = new QValueAxis;
    // On an empty history the range is 0..1; with a single point the upper end is pushed one past
    // it, so the range is never empty.
    x->setRange(first, std::max(last, first + 1));
    // One grid line per season's start.
    x->setLabelsVisible(false);
    x->setTickType(QValueAxis::TicksDynamic);
    // With anchor 1 and interval 34 the lines fall at 1, 35, 69…, the values of each season's
    // first week.
    x->setTickAnchor(1);
    x->setTickInterval(kWeeks);
    auto* y = new QValueAxis;
    y->setRange(low, high);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.0f"));
    styleAxis(x, style);
    styleAxis(y, style);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return viewOf(chart, zelvoria::ui::kMoneyChartName, parent);
}

} // namespace

// C linkage and default visibility export this name unmangled, so resolving kHistoryChartsEntry
// finds it; its signature must match CreateHistoryCharts.
extern "C" __attribute__((visibility("default"))) QWidget*
zelvoria_history_charts_create_v1(const CareerHistory& history, const ChartStyle& style,
                                  QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("historyCharts"));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(static_cast<int>(8 * style.lineScale));
    // Equal stretch gives the two charts equal widths.
    layout->addWidget(positionChart(history, style, box), 1);
    layout->addWidget(moneyChart(history, style, box), 1);
    return box;
}

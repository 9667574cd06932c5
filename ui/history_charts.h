// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "core/career/history.h"

class QWidget;

namespace zelvoria::ui {

// The career history's two charts (the league position week by week, one
// line per season; the money across the career) are drawn with Qt Charts,
// which lives in a module of its own, loaded the first time the history
// opens: the charts' library never loads with the program.

inline constexpr const char* kHistoryChartsModule = "zelvoria-history-charts.so";
// The one function the module exports, of type CreateHistoryCharts.
inline constexpr const char* kHistoryChartsEntry = "zelvoria_history_charts_create_v1";

// The charts' look, in the colours of the skin.
struct ChartStyle {
    QColor text;      // titles, axes' labels
    QColor grid;      // the grid lines
    QColor plate;     // behind the plot
    QColor current;   // the season being played, the money line
    QColor past;      // earlier seasons
    QFont font;       // labels
    QFont titleFont;  // the charts' titles
    double lineScale; // the lines' width for the game's scale
};

// Names of the two charts' views, for tests and the help.
inline constexpr const char* kPositionChartName = "chartPosition";
inline constexpr const char* kMoneyChartName = "chartMoney";

// Builds a widget holding the two charts, side by side, as a child of
// parent. Each chart view is a QChartView named as above.
using CreateHistoryCharts = QWidget* (*)(const CareerHistory& history, const ChartStyle& style,
                                         QWidget* parent);

// Loads the module (once, from lib/zelvoria beside the program) and builds
// the charts. Nothing, with the reason in `error`, when the module is not
// there or cannot be loaded: the history then shows its table alone.
QWidget* createHistoryCharts(const CareerHistory& history, const ChartStyle& style, QWidget* parent,
                             QString& error);
// Whether the module has been loaded in this run.
bool historyChartsLoaded();

} // namespace zelvoria::ui

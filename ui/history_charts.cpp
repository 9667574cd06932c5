// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history_charts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace zelvoria::ui {

namespace {

CreateHistoryCharts loadedEntry = nullptr;

// The module, where the program's relative path to its modules says.
QString modulePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" ZELVORIA_MODULES_FROM_BINDIR "/") +
                           QString::fromLatin1(kHistoryChartsModule));
}

} // namespace

QWidget* createHistoryCharts(const CareerHistory& history, const ChartStyle& style, QWidget* parent,
                             QString& error) {
    if (!loadedEntry) {
        // Kept loaded for the rest of the program: the charts' widgets live
        // in its code.
        static QLibrary module;
        module.setFileName(modulePath());
        if (!module.load()) {
            error = module.errorString();
            return nullptr;
        }
        loadedEntry = reinterpret_cast<CreateHistoryCharts>(module.resolve(kHistoryChartsEntry));
        if (!loadedEntry) {
            error = module.errorString();
            return nullptr;
        }
    }
    return loadedEntry(history, style, parent);
}

bool historyChartsLoaded() {
    return loadedEntry != nullptr;
}

} // namespace zelvoria::ui

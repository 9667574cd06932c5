// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <cstdlib>

namespace zelvoria::bench {

// The one application of the benchmarks that need the screens, on the
// platform QT_QPA_PLATFORM names (offscreen when unset).
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "zelvoria_bench";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's own globals may be gone by the time static
    // objects are.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace zelvoria::bench

// SPDX-License-Identifier: GPL-3.0-or-later
// Credits: the game's separate credits program.
//
//   Credits [--scale <factor>] [--autoclose <ms>]
//
// --scale enlarges the window and its type by the game's factor (1 to 8);
// --autoclose closes the window by itself after the given time (for
// unattended runs).
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "credits_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Credits"));
    const QStringList args = QApplication::arguments();
    double scale = 1.0;
    const auto scaleAt = args.indexOf(QStringLiteral("--scale"));
    if (scaleAt >= 0 && scaleAt + 1 < args.size()) {
        bool ok = false;
        const double factor = args.at(scaleAt + 1).toDouble(&ok);
        if (ok && factor >= 1.0 && factor <= 8.0) scale = factor;
    }
    CreditsWindow window(scale);

    const auto at = args.indexOf(QStringLiteral("--autoclose"));
    if (at >= 0 && at + 1 < args.size()) {
        bool ok = false;
        const int ms = args.at(at + 1).toInt(&ok);
        if (ok && ms >= 0) QTimer::singleShot(ms, &window, &QWidget::close);
    }

    if (const QScreen* screen = QApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    window.activateWindow();
    return QApplication::exec();
}

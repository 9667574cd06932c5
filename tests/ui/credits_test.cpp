// SPDX-License-Identifier: GPL-3.0-or-later
// The credits program's lines: the licence is named among them, and no line
// is wider than the window that scrolls them.
#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include "tools/credits/credits_window.h"

namespace {

TEST(Credits, NameTheLicenceAndEveryLineFitsTheWindow) {
    const QStringList lines = CreditsWindow::lines();
    const QString all = lines.join(QLatin1Char('\n'));
    for (const char* wanted : {"#Άδεια χρήσης", "GNU General Public License",
                               "έκδοση 3 ή νεότερη (GPL-3.0-or-later)", "Copyright (C) "})
        EXPECT_TRUE(all.contains(QString::fromUtf8(wanted))) << wanted;

    CreditsWindow window;
    // The window's type: bold headings (a leading '#'), plain lines.
    const QFontMetrics heading(QFont(QStringLiteral("DejaVu Sans"), 16, QFont::Bold));
    const QFontMetrics body(QFont(QStringLiteral("DejaVu Sans"), 12));
    for (const QString& line : lines) {
        const int width = line.startsWith(QLatin1Char('#')) ? heading.horizontalAdvance(line.mid(1))
                                                            : body.horizontalAdvance(line);
        EXPECT_LT(width, window.width()) << line.toStdString();
    }
}

} // namespace

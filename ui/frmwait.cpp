// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmwait.h"

#include "ui/ui_kit.h"

namespace zelvoria::ui {

// A frameless screen with no caption and no background file, so the first paint fills the whole
// screen with the window colour set by GameScreen's palette.
Frmwait::Frmwait() : GameScreen(QStringLiteral("Frmwait"), QString(), 2070, 960, Kind::Frameless) {
    auto* frame = addLabel(QStringLiteral("Label1"), QStringLiteral("ΠΑΡΑΚΑΛΩ ΠΕΡΙΜΕΝΕΤΕ"),
                           QStringLiteral("Λειτουργία δίσκου. Παρακαλώ περιμένετε."), 60, 60, 1950,
                           840, Qt::AlignCenter);
    // Two lines where one does not fit.
    frame->setWordWrap(true);
    // std::max keeps the gold border at least one pixel wide whatever tw(30) returns, so the frame
    // never vanishes.
    frame->setStyleSheet(QStringLiteral("color: white; background: transparent; border: %1px "
                                        "solid rgb(220, 200, 120);")
                             .arg(std::max(1, tw(30))));
}

} // namespace zelvoria::ui

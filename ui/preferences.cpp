// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preferences.h"

#include <QSettings>

#include <algorithm>
#include <iterator>

namespace zelvoria::ui {

namespace {

// Each call opens the same user-scope native store under organisation and application "zelvoria".
QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zelvoria"),
                     QStringLiteral("zelvoria"));
}

// True only for a value listed in kMatchSpeeds.
bool offered(int halves) {
    return std::find(std::begin(kMatchSpeeds), std::end(kMatchSpeeds), halves) !=
           std::end(kMatchSpeeds);
}

} // namespace

QString matchSpeedText(int halves) {
    // 1 is shown as a half, and any other value as halves/2. For example, 4 gives "2×".
    return halves == 1 ? QStringLiteral("½×") : QStringLiteral("%1×").arg(halves / 2);
}

int fasterMatchSpeed(int halves) {
    // upper_bound gives the first speed strictly above the argument: 2 gives 4, 3 gives 4, and 8
    // finds none and stays at 8.
    const auto* at = std::upper_bound(std::begin(kMatchSpeeds), std::end(kMatchSpeeds), halves);
    return at == std::end(kMatchSpeeds) ? std::end(kMatchSpeeds)[-1] : *at;
}

int slowerMatchSpeed(int halves) {
    // lower_bound finds the first speed not below the argument, and the one before it is slower: 4
    // gives 2, while 1 has none before it and stays 1.
    const auto* at = std::lower_bound(std::begin(kMatchSpeeds), std::end(kMatchSpeeds), halves);
    return at == std::begin(kMatchSpeeds) ? kMatchSpeeds[0] : at[-1];
}

int matchTickAt(int baseMs, int halves) {
    // The documented minute is doubled and divided by the halves. The max calls keep a zero speed
    // from dividing by zero and the tick at least 1 ms.
    return std::max(1, baseMs * 2 / std::max(1, halves));
}

Preferences loadPreferences() {
    QSettings s = settings();
    Preferences p;
    p.music = s.value(QStringLiteral("music"), true).toBool();
    bool ok = false;
    const double scale = s.value(QStringLiteral("scale"), 0).toDouble(&ok);
    // An unreadable scale, or one outside 0.5 to 8, leaves 0: none kept.
    if (ok && scale >= 0.5 && scale <= 8) p.scale = scale;
    p.folder = s.value(QStringLiteral("folder")).toString();
    const int speed = s.value(QStringLiteral("matchSpeed"), 2).toInt(&ok);
    if (ok && offered(speed)) p.matchSpeed = speed;
    return p;
}

void savePreferences(const Preferences& p) {
    QSettings s = settings();
    s.setValue(QStringLiteral("music"), p.music);
    // A scale of 0 is not written, so any scale stored earlier stays.
    if (p.scale > 0) s.setValue(QStringLiteral("scale"), p.scale);
    if (p.folder.isEmpty())
        s.remove(QStringLiteral("folder"));
    else
        s.setValue(QStringLiteral("folder"), p.folder);
    s.setValue(QStringLiteral("matchSpeed"), p.matchSpeed);
    // Written to disk now rather than when the QSettings object is dropped.
    s.sync();
}

} // namespace zelvoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zelvoria::ui {

// What the player chose that the next start keeps, in the user's
// configuration (~/.config/zelvoria/zelvoria.conf): the music switch, the
// scale, the folder of the saves and the speed of the match clock.
struct Preferences {
    bool music = true;
    // The scale the game was last shown at; 0 when none was kept.
    double scale = 0;
    // The saves' folder last chosen with --user-dir; empty when none.
    QString folder;
    // The match clock's speed in halves of the documented pace: 1 (½×),
    // 2 (1×, the default), 4 (2×) or 8 (4×).
    int matchSpeed = 2;
    friend bool operator==(const Preferences&, const Preferences&) = default;
};

// The speeds the match screen offers, slowest first.
inline constexpr int kMatchSpeeds[] = {1, 2, 4, 8};
// "½×", "1×", "2×", "4×".
QString matchSpeedText(int halves);
// The next speed up or down, staying at the ends.
int fasterMatchSpeed(int halves);
int slowerMatchSpeed(int halves);
// One minute of the clock at a speed, from the documented minute.
int matchTickAt(int baseMs, int halves);

// Read from the user's configuration; a value missing or out of range is the
// default.
Preferences loadPreferences();
// Written to the user's configuration.
void savePreferences(const Preferences& preferences);

} // namespace zelvoria::ui

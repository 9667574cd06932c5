// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/affairs/endings.h"
#include "core/game.h"
#include "core/results/newspaper.h"

namespace zelvoria {

// The screens of this game (kept in the game itself).
inline WeekScreens& weekScreens(Game& g) {
    return g.screens;
}
inline const WeekScreens& weekScreens(const Game& g) {
    return g.screens;
}
inline void resetWeekScreens(Game& g) {
    g.screens = WeekScreens{};
}

} // namespace zelvoria

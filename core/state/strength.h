// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/state/game_state.h"

namespace zelvoria {

// How the club-strength rule divides team by 11: management actions round to
// the nearest integer, the weekly recomputation after a match drops the fraction.
enum class PowerRounding { Nearest, Truncate };

// team = the 16 abilities + 3 * condition; power = team / 11;
// totpower = (Morale + trainer + power + Prepare) / 3, to the nearest integer.
void applyStrengthRule(GameState& s, PowerRounding rounding = PowerRounding::Nearest);

// a / b to the nearest integer, halves to even (b > 0).
int roundedDiv(int a, int b);

} // namespace zelvoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game.h"

namespace zelvoria {

// Result processing of a league match and the weekly turnover that follows:
// points, morale, losing streak, headline, table; then week + 1, bills, dues,
// resets, next opponent, newspaper.
void Aftermatch(Game& g);

// The first half of Aftermatch: the result itself, up to the referee's
// excuse. A European match only restores the parked referee flags and hands
// over to the European rules; returns true for a league match, whose week
// the turnover then closes.
bool processResult(Game& g);

} // namespace zelvoria

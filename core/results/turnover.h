// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game.h"

namespace zelvoria {

// The close of a league week, run by Aftermatch after the result: the week
// advances, the bills, the win bonus and the dues are settled in their fixed
// order, every per-match field is cleared, the next opponent is set and the
// newspaper opens. A due that cannot be paid ends the career, and nothing
// after it runs.
void weeklyTurnover(Game& g);

// Every per-match field back to its idle value; a double champion starts the
// next match with a hostile referee.
void resetMatchFields(GameState& s);

} // namespace zelvoria

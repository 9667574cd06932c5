// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/game.h"

namespace zelvoria {

// The president goes to prison.
void Prison(Game& g);
// The usurer's men shoot the president.
void Dead(Game& g);
// The club goes bankrupt.
void bankc(Game& g);

const Ending& ending(const Game& g);
// True once one of the three endings has happened: the main screen stays
// disabled and every rule that could start a new action refuses to run.
bool gameOver(const Game& g);

} // namespace zelvoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/game.h"

namespace zelvoria {

// Result processing of the single-match final of either European cup. A
// drawn final goes to penalties, won by the side with the lower match
// strength, whose goals are then stored as 100.
void Euronoc2(Game& g);

// The large text of the trophy screens frmCup (Champions League) and
// frmCupU (UEFA cup).
std::string championsCupText(const GameState& s);
std::string uefaCupText(const GameState& s);

} // namespace zelvoria

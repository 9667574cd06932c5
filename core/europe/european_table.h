// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "core/state/game_state.h"

namespace zelvoria {

// The strength of a club of the European competitions, by name. The own club
// counts with its current totpower; a name the table does not hold has
// strength 0.
int europeanStrength(const GameState& s, std::string_view name);

} // namespace zelvoria

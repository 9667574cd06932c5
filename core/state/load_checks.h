// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "core/state/game_state.h"

namespace zelvoria {

// The counts and indices a saved game hands to the rules. The game never
// writes a value outside these ranges, and the rules size loops and tables
// and index lists by them, so a file that holds one is refused as damaged
// before anything in memory changes.
//
// Returns the name of the first field out of range, nullopt when all hold.
std::optional<std::string_view> impossibleCount(const GameState& s);

// The largest lists of the markets a game ever holds (the default world's).
inline constexpr int kLargestTransferList = 38;
inline constexpr int kLargestTrainerMarket = 19;

} // namespace zelvoria

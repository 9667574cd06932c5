// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/state/game_state.h"

namespace zelvoria {

// Where one line of the slot file's record part comes from and goes to.
using SaveFieldRef = std::variant<int*, Money*, float*, std::string*>;

// The slot file's record part: fields 1..164 in file order, each pointing
// into s. Which fields of the record it holds is checked against the
// storage column of the record's field list.
std::vector<SaveFieldRef> saveTable(GameState& s);

inline constexpr int kSaveTableFields = 164;

} // namespace zelvoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/game.h"

namespace zelvoria {

// The skin follows the stadium's condition: 40 -> "\Button1", 50 ->
// "\Button2", ... 90 -> "\Button6". A condition between two steps takes the
// lower one; below 40 the first skin, above 90 the last.
std::string conditFor(int condition);
// The skin folder's number 1..6 of a Condit text ("\Button3" -> 3), 1 when
// the text names none.
int skinNumber(const std::string& condit);
// The folder name without its leading backslash, for joining to a data
// folder: "\Button2" -> "Button2".
std::string skinFolder(const std::string& condit);

// The skin rebuild. When oldCondit equals condition the skin is current:
// only the wait box is hidden and false is returned. Otherwise the main, stadium
// and options screens are hidden, Condit is set from condition, the screens are
// told to reload their pictures (Change::Skin), the wait box is
// hidden and the main screen shown again; returns true. oldCondit is left
// alone: whoever changes condition or loads a game sets it.
bool Graf(Game& g);

} // namespace zelvoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "core/game.h"

namespace zelvoria {

// The default names of the eighteen clubs (index 1..18; 18 = own club), as
// the editor's name boxes hold them until the player changes them.
const std::array<std::string, 19>& defaultClubNames();

// List1 and List2 become the 32-club European pool, own club first;
// Eurolist = 32.
void fillEuropeanPool(Game& g);

// Fills a fresh record and the main screen's lists with the default world.
// names: the editor's eighteen name boxes (index 1..18).
void Edit(Game& g, const std::array<std::string, 19>& names);
inline void Edit(Game& g) {
    Edit(g, defaultClubNames());
}

} // namespace zelvoria

namespace zelvoria {

// The per cent that the new game's transfer-list text at 0-based position
// 0..37 shows.
int transferMarketShownPercent(int position);
// The ability of the trainer-market entry at 0-based position 0..18.
int trainerMarketAbility(int position);

} // namespace zelvoria

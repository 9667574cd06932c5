// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/game.h"

namespace zelvoria {

// The summer camp screen frmPrepar between two seasons: four camps, each a
// cost and a bonus Prepare for the whole coming season, or none.

inline constexpr const char* kPreparCaption = "Καλοκαιρινή προετοιμασία     (F1=Help)";
inline constexpr const char* kPreparOptionTip = "Κάνε κλικ εδώ για να επιλέξεις αυτό το κέντρο";
inline constexpr const char* kPreparMoneyTip = "Τα λεφτά που διαθέτεις";
inline constexpr const char* kPreparB73Tip = "Έναρξη της επιλεγμένης προετοιμασίας ";
inline constexpr const char* kPreparB72Tip = "Η σκληρή αλήθεια. Δεν έχει προετοιμασία φέτος";

struct Camp {
    const char* caption;    // the option button's caption
    const char* pictureTip; // the tooltip of the camp's picture
    Money expen;
    int prep;
};

// Option1..Option4 (index 0..3).
const std::array<Camp, 4>& camps();

// The camp screen as it stands.
inline const PreparScreen& preparScreen(const Game& g) {
    return g.career.prepar;
}

// Opens frmPrepar with the money in Label3; the first opening takes the first
// camp, later ones keep the previous choice.
void openPrepar(Game& g);

// The Click of Option1..Option4 (1..4).
void preparOptionClick(Game& g, int option);
// b73: the chosen camp. b72: no camp this year (the choice becomes none).
void b73Click(Game& g);
void b72Click(Game& g);

// The camp taken (cost, bonus) and the start of the new league season.
// A camp above 15.000.000 that the money does not cover is refused and the
// screen stays open; returns false then. A league champion's bonus is raised
// by two thirds; the screen keeps the camp's own bonus.
bool PreparetionFun(Game& g, Money cost, int bonus);

} // namespace zelvoria

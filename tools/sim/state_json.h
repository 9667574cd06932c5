// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/game.h"

namespace zelvoria::sim {

// The whole record and the main screen's lists as one JSON object. Keys are
// the record's own names; arrays keep element 0 so that indices match the
// record's (TeamNames[18] is the own club). Money is a JSON number in
// drachmas, Singles are numbers. The lists appear under their control names:
// drop-down lists as {"items": [...], "selected": n} (-1 = none), the pool
// lists List1/List2 as arrays, "frmFull" the all-teams lists by matchday
// (index 0 empty), "table" the league table rows (index 0 empty) and
// "drawCaptions" the captions of frmUefa1..frmUefa5.
std::string stateJson(const Game& g);

} // namespace zelvoria::sim

namespace zelvoria::sim {

// The career's history as one JSON object: "weeks", an array of {"Year",
// "week", "Mypos", "points", "myscor", "vsscor", "Money", "Morale",
// "totpower"}, and "seasons", an array of {"Year", "Mypos", "points",
// "ChaWon", "ChaLeWon", "UefaWon", "europe" (none, champions-league or
// uefa-cup), "europeanMatches", "europeanTrophy", "Gamescore"}.
std::string historyJson(const CareerHistory& history);

} // namespace zelvoria::sim

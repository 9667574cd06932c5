// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game.h"

namespace zelvoria {

// The result rule of a simulated pairing: reads str, stre; draws homeplus and
// awayplus; writes Points, Homepoints (first club) and awaypoints (second).
// result() is the first half of the season (first club at home), resultTurn2()
// the second half (second club at home).
void result(Game& g);
void resultTurn2(Game& g);

// The order in which clubs take their rows when points are equal; 18 = own club.
inline constexpr std::array<int, 18> kPlacingOrder = {1,  2,  3,  5,  6,  7,  8, 9,  11,
                                                      14, 10, 12, 13, 16, 17, 4, 18, 15};

// The row 1..18 each club (index 1..18) takes: rank by strictly more points,
// equal points in the placing order.
std::array<int, 19> placeRows(const GameState& s);
// Writes the table rows on the main screen from the rows given.
void showTableRows(Game& g, const std::array<int, 19>& rowOf);
// Ranks the 18 clubs by points into TeamPos / Mypos and writes the table rows.
void refreshTable(Game& g);

// Ranks GroupScore(1..4) into GroupPos(1..4) by the same rank-and-row rule
// (placing order 1, 2, 3, 4).
void refreshGroupTable(GameState& s);

} // namespace zelvoria

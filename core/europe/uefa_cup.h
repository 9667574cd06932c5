// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game.h"
#include "core/state/strength.h"

namespace zelvoria {

// The European match day and the knockout tie.

// The Click of command13, the UEFA cup match day: a ground of 69 or less is
// excluded; otherwise, once the fixture is confirmed, the live match screen
// opens and the gate or the journey, the television money, the final's
// extras, the orders and both strengths are settled over it. Cancel leaves
// everything as it was.
void command13Click(Game& g);

// What every European match day shares. The exclusion of a ground of 69 or
// less (Europe = 0); the television's 2.000.000 a week of the season; the
// gate of a home match, less a random 1..spread people (a small ground priced
// at 5.000 or 6.000 keeps the crowd of the last gate; the crowd never drops
// below nobody), with the television money; the 5.000.000 journey abroad.
void excludeForTheGround(Game& g);
void televisionMoney(Game& g);
void europeanHomeGate(Game& g, int spread);
void journey(Game& g);
// The kind of European match (1 a knockout leg or a final, 2 a Champions
// League group match), the live match screen shown, and after it a match
// played after week 32 marked as the final (Eurohome = 10).
void openMatchScreen(Game& g, int onEuroMatch);
// The orders of a European match (the win bonus, or the players' own bonus
// that costs morale) and both match strengths with the home side's 10, once
// the match screen is up and the gate or the journey settled.
void kickOff(Game& g, Money winBonus, int bonusMoraleCost);

// Back from a European match: the match's own flags go (the luck flags
// too when asked), the referee's tolerance is reset and the strength is
// worked out afresh, rounded to the nearest as everywhere but the weekly
// turnover.
void endEuropeanMatch(Game& g, bool clearLuck);

// Result processing of a knockout leg: the aggregate with away goals
// weighted 1,4, the shoot-out of a level tie, the win bonus, the referee's
// fine, and after the second leg the next draw or the exit.
void Euronoc(Game& g);

// The weighted aggregate of a tie in tenths of a goal, so that a level tie is
// recognised exactly.
int aggregateTenths(float euroscor);

} // namespace zelvoria

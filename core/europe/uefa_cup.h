#pragma once

#include "core/game.h"

namespace zelvoria {

// The European match day and the knockout tie.

// The Click of command13, the UEFA cup match day: a ground of 69 or less is
// excluded; otherwise, once the fixture is confirmed, the gate or the
// journey, the television money, the final's extras, the orders and both
// strengths are settled and the live match screen opens. Cancel leaves
// everything as it was.
void command13Click(Game& g);

// Result processing of a knockout leg: the aggregate with away goals
// weighted 1,4, the shoot-out of a level tie, the win bonus, the referee's
// fine, and after the second leg the next draw or the exit.
void Euronoc(Game& g);

// The weighted aggregate of a tie in tenths of a goal, so that a level tie is
// recognised exactly.
int aggregateTenths(float euroscor);

} // namespace zelvoria

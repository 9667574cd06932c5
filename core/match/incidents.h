// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "core/game.h"

namespace zelvoria {

// The incident routines of the live match. The clock runs one of them at the
// seven incident minutes of a match; each first does the common incident
// frame (referee flags of a European match parked, `going` = `mystr` - `str`,
// the strength draw `goal`) and then reads its rule table from the top. The
// first rule whose conditions hold decides: a goal for the club, a goal
// against it, or - when the rule's veto holds - no goal at all. A goal raises
// `myscor` or `vsscor`, plays the goal cue and sets the flag the rule names.
// Showing the goal window and the score labels is the match screen's part.

enum class Goal { None, For, Against };

// What one incident decided. `rule` is the number of the row that fired
// (0 when none did); a vetoed row gives its number and Goal::None. `routine`
// names the table that was read ("mad33" when "mad3" handed over to it).
struct IncidentResult {
    std::string_view routine;
    int rule = 0;
    Goal goal = Goal::None;
};

// Scenarios 4, 6 and 8.
IncidentResult mad(Game& g, int minute);
// Scenario 1.
IncidentResult mad2(Game& g, int minute);
// Scenario 10.
IncidentResult mad22(Game& g, int minute);
// Scenarios 3, 5, 7 and 9; hands over to mad33 in a league match of a club
// with two or more titles.
IncidentResult mad3(Game& g, int minute);
// The champions' table, reached only through mad3.
IncidentResult mad33(Game& g, int minute);
// Scenario 2: few goals, only for big strength gaps or a hostile referee.
IncidentResult mad00(Game& g, int minute);

// The routine of scenario `out` (1..10) run at `minute`.
IncidentResult scenarioIncident(Game& g, int out, int minute);

// The strength draw of the incident frame: Int(going * Rnd + 1), rounded
// down, so 1..going for a favourite, 1 for equals and going+1..0 for an
// underdog.
int strengthDraw(int going, double rnd);

} // namespace zelvoria

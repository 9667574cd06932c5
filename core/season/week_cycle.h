// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game.h"

namespace zelvoria {

// The league week started by the next-event button b16, the orders and the
// gate income. Implemented with the week cycle.

// The Click of b16: disasters, order warnings, then ProgMatches.
void b16Click(Game& g);
// The league week proper: announcement, other matches, own match strengths,
// then the live match (host shows FrmMatchday) or a fixed result.
void ProgMatches(Game& g);
// Home advantage and gate income of a league match; nothing in a European match.
void Tick(Game& g);
// The players' answer to the chosen order (b3).
void b3Click(Game& g);

// The crowd cycle: LastSound 1, 2, 3, 4, 1, ... and the matching crowd track.
void PlSn(Game& g);

// Opens the live match of a league week: the match screen loads its pictures
// and labels from the record and runs Tick as it loads.
void mada(Game& g);

// The order code of a position of the orders list: 1 win bonus, 2 no bonus,
// 3 all-out, 5 ask for a draw, 6 ask for a loss; 0 when nothing is selected.
int ordersFromList(int position);
// The position of an order code in the orders list; -1 for none (0, or a code
// the list does not hold).
int listPositionOfOrders(int orders);

// The next-event images that lie over b16. Each is visible and enabled
// exactly when set; b16 is usable only when none of them covers it.
struct NextEventImages {
    bool b16Enabled = true; // false once the season is over
    bool command13 = false; // UEFA cup match day
    bool command16 = false; // Champions League match day
    bool command10 = false; // the day of a trial
    bool command12 = false; // the end of the season
    bool b16Covered() const { return command13 || command16 || command10 || command12; }
};

// The European match days of the two competitions.
bool uefaWeek(int week);
bool championsLeagueWeek(int week);

// Which images the main screen shows now. A European image stays hidden once
// the week's European match has been played (UMPL = 1).
NextEventImages nextEventImages(const GameState& s);
// The images of a running game: while the newspaper is up none is there and
// b16 takes no click, so no week, match day or season end starts before the
// week's follow-ups have run at the newspaper's close.
NextEventImages nextEventImages(const Game& g);

} // namespace zelvoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "core/game.h"

namespace zelvoria {

// The end of a league season: the settlement after the last newspaper, the
// verdict behind the season-end image command12, and the summer's money, the
// trainer's purchases and the new season's calendar.

// The settlement, run every time the newspaper closes; it does nothing
// unless week = 35. Records the season's award, the European place for the
// coming season and the title; draws the first UEFA stage or enters the
// Champions League through the career hooks.
void Finseason(Game& g);

// The Click of command12: the Champions League or UEFA cup holder, the UEFA
// place, the title, relegation (the program ends, no score), or the plain
// score box; then Finseason2. Nothing happens unless the season is over
// (week = 35) and the career goes on.
void command12Click(Game& g);

// The summer: trophies of the season cleared; after the tenth season the
// career ends (EndOfGame). Otherwise television and advertising money, the
// summer's income and bills, the poor-ground warning, the trainer's offers,
// the strength, Year + 1, the new fixtures and first opponent, and the
// summer camp screen frmPrepar.
void Finseason2(Game& g);

// The season-end award to Gamescore for a final position in a season:
// 2.000 - 103 x position, plus the title, European-place award of that season.
Money seasonAward(int position, int year);

// The trainer's offered player: Tran from the trainer's ability, the season
// and the titles won; the price is 750.000 x Tran.
int offeredAbility(int trainer, int year, int titles);
inline Money offeredPrice(int ability) {
    return Money(750'000) * ability;
}

// The five names the trainer may offer after season 1..9 (index 1..5).
const std::array<std::string, 6>& offeredNames(int year);
// The squad-list text of the offered player: "<name> <ability>%".
std::string offeredText(int year, int k, int ability);

// The squad slot 1..16 that receives a bought player: the first empty one,
// or else the first whose ability is at most D, where D starts at
// totpower - 90 raised by 10 until it is at least 10, then by 1 until some
// slot qualifies.
int placementSlot(const GameState& s);

// True while the options button b7 may be used: not at season end, not after
// the career has ended.
bool optionsButtonEnabled(const Game& g);

// The career's end, if it has come (relegation, or ten seasons completed).
inline CareerEnd careerEnd(const Game& g) {
    return g.career.end;
}

} // namespace zelvoria

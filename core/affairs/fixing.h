// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/game.h"
#include "core/money.h"

namespace zelvoria {

// The president's telephone and the referee: the next league match bought as
// a win or a draw, sold as a defeat, or helped along by a paid referee; and
// the next opponent's own call with an offer to buy a defeat.
//
// Every click plays kubi first, every call cadran. A refusal or a No leaves
// the record as it was; only a referee who calls the police changes it
// (bribeattemp and police, which the week's settlement turns into a trial).

// What a fixed result is bought or sold as.
enum class FixKind { Win, Draw, Defeat };

// The surcharge class of a club called about its match (0..3).
int surchargeClass(int team);
// What the president of club `team` asks for a win or a draw.
Currency fixPrice(FixKind kind, int team);

// b12, b13, b14: phone the president chosen in CboCall. True when the match
// was fixed.
bool b12Click(Game& g);
bool b13Click(Game& g);
bool b14Click(Game& g);

// b6: pay the referee of the next match. True when he took the money.
bool b6Click(Game& g);

// After the newspaper: recomputes the club's strength and, when the next
// opponent needs the points, has its president phone with an offer to buy a
// defeat (frmPlease, hiding a sponsor's offer until it is answered). True
// when the offer was made.
bool offerToSellMatch(Game& g);

// What frmPlease shows: the club whose president calls.
struct PleaseView {
    std::string lblReq;
};
PleaseView pleaseView(const Game& g);

// frmPlease's buttons: b74 sells the match (ok), b75 refuses it (enemyREF);
// either way the screen closes and a pending sponsor's offer comes back.
void b74Click(Game& g);
void b75Click(Game& g);

// The sale agreed: after the trainer's say, 50.000.000 and a fixed defeat.
void ok(Game& g);
// The sale refused: the opponent turns to the referee.
void enemyREF(Game& g);

} // namespace zelvoria

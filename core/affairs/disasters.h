// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game.h"

namespace zelvoria {

// The president's private disasters and the urgent messages.

// The disaster of weeks 11, 21 and 30, drawn by the president's profession
// (his weekly income): the change of government, the oil scandal, the heart
// attack or the closed night club. A disaster that strikes shows frmDisaster,
// takes its money at once and sets check = 1, which stops the week's click.
void Desast(Game& g);
// b69 on frmDisaster: the screen closes and the follow-up runs.
void b69Click(Game& g);
// The follow-up of a disaster: the prosecutor's bribe or the advance, paid
// now when the money is there, else due two weeks on.
void afterDis(Game& g);

// At the end of the summer: a club with two league titles is told that its
// rivals now buy the referees.
void informer(Game& g);
// b68 on FrmInformer.
void b68Click(Game& g);

const DisasterScreen& disasterScreen(const Game& g);

} // namespace zelvoria

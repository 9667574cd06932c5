// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game.h"

namespace zelvoria {

// The blackmailer, the court and its fines.

// The blackmailer's visit after the weekly newspaper: late in a season from
// the second on, to a club with money, at most once a season, never while a
// trial is pending nor in a week with an offer to sell a match.
void Pecial(Game& g);
// The blackmail screen frmAgent: b66 pays the 50.000.000, b67 refuses and
// sets the trial three weeks on. The screen has no other way out.
void Blackmail1(Game& g);
void Blackmail2(Game& g);

// The week of a trial set now: three weeks on, across the season's end.
int trialWeekFrom(int week);

// The lawyers of the trial screen, top to bottom: strength and fee.
struct Lawyer {
    int Hl;
    Money Hlm;
};
inline constexpr int kLawyerCount = 5;
const Lawyer& lawyer(int mark);
// The bribe options 1..9: 2.000.000 apart, from 2.000.000.
inline constexpr int kBribeOptions = 9;
Money bribeAmount(int option);

// The trial button command10: the fans' support is reckoned and the court
// opens with 16.000.000 for bribes and no lawyer; a president whose
// profession brings 1.000.000 a week defends himself.
void command10Click(Game& g);
// A lawyer's mark (1..5) or a bribe option (1..9) clicked on frmTrial.
void chooseLawyer(Game& g, int mark);
void chooseBribe(Game& g, int option);
// b80: the court draws 1..3000, the defence (lawyer × bribes in millions)
// and the fans' support are taken off, and a positive score is guilty.
void b80Click(Game& g);
// The verdict for a trial score (before the fans' support is taken off):
// charges the fee and the bribes whatever the verdict, sets the fine of a
// first or second conviction (paid at once when the money is there) and
// sends the president to prison at the third.
void TrialFun(Game& g, Money bribes, Money fee, int score);

const TrialScreen& trialScreen(const Game& g);
// The last trial held in this game.
const TrialReport& lastTrial(const Game& g);

} // namespace zelvoria

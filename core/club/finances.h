// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game.h"

namespace zelvoria {

// The club's weekly money: the bills, the usurer's loan and what happens when
// the cash runs out.

struct WeeklyBills {
    Currency Plabill; // the squad's wages
    Currency Stman;   // the staff's wages
    Currency Totbill; // both together
};

// Plabill = sum of the abilities * (Year * 750 + 2000);
// Stman = condition * (Year * 300 + 2000). The trainer draws no wage.
WeeklyBills weeklyBills(const GameState& s);

// Stores the bills in the record and books the week: Money + Personal - Totbill.
void payWeeklyBills(Game& g);

// The week counter value at whose settlement a loan taken in week `week` for
// `weeks` weeks falls due: it wraps into the next season, and never falls on
// week 1 (no settlement ever ends on week 1).
int loanDueWeek(int week, int weeks);

// Books a loan: what is owed, when, and the cash lent.
void Loanfun(Game& g, Currency total, int period, Currency amount);

// The loan in its due week: repaid if the cash is there, otherwise the
// usurer's men come. Returns false when the career has ended.
bool collectLoan(Game& g);

// Debts after the bills: beyond 50.000.000 the club is bankrupt (returns
// false, the career has ended); any smaller shortfall costs 10 morale.
bool checkDebts(Game& g);

} // namespace zelvoria

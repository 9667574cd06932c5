// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/club/finances.h"

#include "core/affairs/endings.h"
#include "core/state/strength.h"

namespace zelvoria {

WeeklyBills weeklyBills(const GameState& s) {
    std::int64_t abilities = 0;
    for (int i = 1; i <= kSquadSize; ++i) {
        abilities += s.Tplayer[i];
    }
    WeeklyBills b;
    // For example, Year 1 with abilities summing to 1000 gives 1000 x 2750 = 2.750.000; condition
    // 50 gives Stman 50 x 2300 = 115.000.
    b.Plabill = Currency(abilities) * (std::int64_t{s.Year} * 750 + 2000);
    b.Stman = Currency(s.condition) * (std::int64_t{s.Year} * 300 + 2000);
    b.Totbill = b.Plabill + b.Stman;
    return b;
}

void payWeeklyBills(Game& g) {
    GameState& s = g.s;
    const WeeklyBills b = weeklyBills(s);
    s.Plabill = b.Plabill;
    s.Stman = b.Stman;
    s.Totbill = b.Totbill;
    // The result may be negative; checkDebts tests exactly that case.
    s.Money = s.Money + s.Personal - s.Totbill;
    g.host->changed(Change::Money);
}

int loanDueWeek(int week, int weeks) {
    int due = week + weeks;
    // For example, week 32 + 2 = 34 stays as it is; 33 + 3 = 36 wraps to 2; 34 + 1 = 35 wraps to 1
    // and is moved on to 2.
    if (due > 34) {
        due -= 34;
    }
    if (due == 1) {
        due = 2;
    }
    return due;
}

void Loanfun(Game& g, Currency total, int period, Currency amount) {
    GameState& s = g.s;
    // Any earlier debt is overwritten. The cash added is the amount lent, not the total owed.
    s.Loan = total;
    s.PayLoanTime = loanDueWeek(s.week, period);
    s.Money += amount;
    g.host->changed(Change::Money);
}

bool collectLoan(Game& g) {
    GameState& s = g.s;
    if (s.week != s.PayLoanTime) {
        return true;
    }
    // Cash equal to the debt is enough; repaying clears both Loan and PayLoanTime.
    if (s.Money >= s.Loan) {
        g.host->box(Question::LoanRepaid, BoxIcon::Information, BoxButtons::Ok,
                    "Επιστροφή δανείου:", s.Loan.plain() + " αφαιρέθηκαν από τον λογαριασμό σου!");
        s.Money -= s.Loan;
        g.host->changed(Change::Money);
        s.Loan = 0;
        s.PayLoanTime = 0;
        return true;
    }
    g.host->box(Question::LoanUnpaid, BoxIcon::Critical, BoxButtons::Ok,
                "Επιστροφή δανείου:", "Δεν έχεις αρκέτα χρήματα για να ξεπληρώσεις το δάνειο!");
    g.host->cue(Cue::Execution);
    // Short cash in the due week ends the career through Dead; false tells the caller to stop.
    Dead(g);
    return false;
}

bool checkDebts(Game& g) {
    GameState& s = g.s;
    // Exactly -50.000.000 still counts only as a shortfall; anything below it is bankruptcy
    // through bankc.
    if (s.Money < Currency(-50'000'000)) {
        g.host->box(Question::DebtsOverLimit, BoxIcon::Critical, BoxButtons::Ok,
                    "Χρέη:", "Πρόεδρε, χρωστάς περισσότερα από 50.000.000! Αυτό είναι το τέλος!");
        bankc(g);
        return false;
    }
    if (s.Money < Currency(0)) {
        g.host->cue(Cue::mapa);
        g.host->box(Question::ExpensesUnpaid, BoxIcon::Critical, BoxButtons::Ok, "Προσοχή!",
                    "Πρόεδρε, δεν έχεις αρκετά χρήματα για να πληρώσεις τα έξοδα της ομάδας!");
        // Every call made while Money is below zero takes another 10 morale.
        s.Morale -= 10;
        applyStrengthRule(s, PowerRounding::Nearest);
        g.host->changed(Change::Morale | Change::Power);
    }
    return true;
}

} // namespace zelvoria

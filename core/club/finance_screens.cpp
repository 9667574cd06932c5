// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/club/finance_screens.h"

#include "core/shell/clicks.h"
#include "core/state/strength.h"

namespace zelvoria {

Currency ticketPriceOf(int option) {
    return Currency(std::int64_t{option} * 1000);
}

int ticketOptionOf(Currency price) {
    // A linear search over the six prices; any other price, such as 2500 or 7000, maps to 0 and no
    // option shows as checked.
    for (int k = 1; k <= kTicketOptions; ++k) {
        if (ticketPriceOf(k) == price) return k;
    }
    return 0;
}

FinanceTexts FinanceScreen::open(Game& g) {
    GameState& s = g.s;
    kubi(g);
    // The bills are recomputed and written into the record here, so the labels and the stored
    // Plabill, Stman and Totbill agree.
    const WeeklyBills b = weeklyBills(s);
    s.Plabill = b.Plabill;
    s.Stman = b.Stman;
    s.Totbill = b.Totbill;
    // The working choice restarts from the stored price on every opening.
    tpp_ = s.Tprice;
    return {s.Plabill.plain(),
            s.Stman.plain(),
            s.Totbill.plain(),
            s.Personal.plain(),
            (s.Personal - s.Totbill).plain(),
            s.Loan.plain(),
            std::to_string(s.PayLoanTime)};
}

void FinanceScreen::chooseTicketPrice(int option) {
    if (option >= 1 && option <= kTicketOptions) tpp_ = ticketPriceOf(option);
}

void FinanceScreen::leave(Game& g, const std::function<void()>& blankAndHide) {
    kubi(g);
    if (blankAndHide) blankAndHide();
    // Tpr runs after the screen is hidden and writes tpp_ even when no option was clicked, which
    // simply writes back the stored price.
    Tpr(g, tpp_);
}

void Tpr(Game& g, Currency price) {
    g.s.Tprice = price;
}

bool Mohi(Game& g) {
    GameState& s = g.s;
    // Morale is tested before the question, so at 70 or more the president is never asked; the
    // cash is tested only after a Yes.
    if (s.Morale >= kMohiMoraleCeiling) {
        g.host->cue(Cue::mapa);
        g.host->box(Question::MoraleMoneyNotNeeded, BoxIcon::Critical, BoxButtons::Ok, kMohiTitle,
                    kMohiHighMorale);
        return false;
    }
    if (g.host->box(Question::MoraleMoneyOffer, BoxIcon::Question, BoxButtons::YesNo, kMohiTitle,
                    kMohiQuestion) != BoxAnswer::Yes) {
        return false;
    }
    if (s.Money < kMohiCost) {
        g.host->cue(Cue::mapa);
        g.host->box(Question::MoraleMoneyNoCash, BoxIcon::Critical, BoxButtons::Ok, kMohiTitle,
                    kMohiNoCash);
        return false;
    }
    g.host->box(Question::MoraleMoneyPaid, BoxIcon::Information, BoxButtons::Ok, kMohiTitle,
                kMohiPaid);
    s.Money -= kMohiCost;
    // For example, morale 68 becomes 73; applyStrengthRule runs after the raise so it works from
    // the new morale.
    s.Morale += kMohiMoraleGain;
    applyStrengthRule(s, PowerRounding::Nearest);
    g.host->changed(Change::Money | Change::Morale | Change::Power);
    return true;
}

bool b47Click(Game& g) {
    kubi(g);
    return Mohi(g);
}

Currency loanTotal(Currency taken, int RetMoney, int Rettime) {
    // taken is divided by 100 first. 10.000.000 for one week at 55% gives 10.000.000 + 100.000 x
    // 55 = 15.500.000; 50.000.000 for five weeks at 30% gives 50.000.000 + 500.000 x 150 =
    // 125.000.000.
    return taken + taken / 100 * (std::int64_t{RetMoney} * Rettime);
}

LoanScreen::LoanScreen() : taken_(10'000'000) {
    // The default members already hold the one-week, 55% terms, so Totba starts at 15.500.000.
    recompute();
}

void LoanScreen::recompute() {
    Totba_ = loanTotal(taken_, RetMoney_, Rettime_);
}

void LoanScreen::chooseAmount(int k) {
    if (k < 1 || k > kLoanAmounts) return;
    amountMark_ = k;
    taken_ = Currency(std::int64_t{k} * 10'000'000);
    recompute();
}

void LoanScreen::choosePeriod(int button) {
    // Matched by button number, not position. The table lists 9 before 8, so Option9 means three
    // weeks and Option8 four.
    for (const LoanPeriod& p : kLoanPeriods) {
        if (p.button == button) {
            periodButton_ = button;
            Rettime_ = p.Rettime;
            RetMoney_ = p.RetMoney;
            recompute();
            return;
        }
    }
}

LoanTexts LoanScreen::texts() const {
    // Text1 stays blank until an amount is clicked, even though taken_ already holds 10.000.000.
    return {amountMark_ == 0 ? std::string() : taken_.plain(), std::to_string(RetMoney_),
            Totba_.plain()};
}

bool LoanScreen::take(Game& g) {
    if (g.s.Loan > Currency(0)) {
        g.host->cue(Cue::mapa);
        g.host->box(Question::LoanStillOpen, BoxIcon::Critical, BoxButtons::Ok, kUsurerTitle,
                    kLoanStillOpen);
        return false;
    }
    g.host->cue(Cue::TMoney);
    // Totba_ is booked as the debt, Rettime_ as the period and taken_ as the cash lent.
    Loanfun(g, Totba_, Rettime_, taken_);
    return true;
}

bool b15Click(Game& g) {
    kubi(g);
    if (g.s.Loan > Currency(0)) {
        g.host->cue(Cue::mapa);
        g.host->box(Question::LoanStillOpen, BoxIcon::Critical, BoxButtons::Ok, kUsurerTitle,
                    kLoanStillOpen);
        return false;
    }
    return true;
}

void b44Click(Game& g) {
    kubi(g);
}

} // namespace zelvoria

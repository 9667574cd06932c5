// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/club/finances.h"
#include "core/game.h"

namespace zelvoria {

// The finance screen frmFina and the usurer's loan screen frmloan: what they
// show, the choices they keep while hidden, and the actions behind their
// buttons. The Qt screens and the simulator drive these same models.

// --- The finance screen ---

// The ticket prices offered, Option1..Option6.
inline constexpr int kTicketOptions = 6;
Currency ticketPriceOf(int option); // option 1..6 -> 1000..6000
// The option that shows a price, 0 when none does.
int ticketOptionOf(Currency price);

// What the screen's labels and text boxes show, in plain digits.
struct FinanceTexts {
    std::string lblPWB;    // Plabill
    std::string lblSta;    // Stman
    std::string lblTot;    // Totbill
    std::string lblPerson; // Personal
    std::string lblTotout; // Personal - Totbill
    std::string Text1;     // Loan
    std::string Text2;     // PayLoanTime
};

inline constexpr const char* kMohiTitle = "Δώσε έξτρα χρήματα:";
inline constexpr const char* kMohiHighMorale = "Το ηθικό των παικτών σου είναι ήδη υψηλό.";
inline constexpr const char* kMohiQuestion = "Αυτό θα σου κοστίσει 5.000.000. Να πληρωθούν;";
inline constexpr const char* kMohiNoCash = "Πρόεδρε, θέλουμε μετρητά!";
inline constexpr const char* kMohiPaid = "5.000.000 αφαιρέθηκαν από τον λογαριασμό σου!";
inline constexpr Currency kMohiCost = Currency(5'000'000);
inline constexpr int kMohiMoraleCeiling = 70; // from here on the players want no more
inline constexpr int kMohiMoraleGain = 5;

class FinanceScreen {
  public:
    // The click of b17: the click cue, the bills worked out and stored in the
    // record, and the option of the current ticket price selected. A price
    // that no option shows (an edited save) stays as it is unless the
    // president picks one.
    FinanceTexts open(Game& g);
    // The click of Option<k>, k = 1..6; nothing else changes until leaving.
    void chooseTicketPrice(int option);
    // The click of b49: the click cue; then the screen blanks its text boxes
    // (Text1 eight blanks, Text2 two blanks) and hides, through
    // `blankAndHide`; last Tpr with the chosen price.
    void leave(Game& g, const std::function<void()>& blankAndHide = {});

    Currency tpp() const { return tpp_; }
    // The selected option 1..6, 0 when none.
    int option() const { return ticketOptionOf(tpp_); }

  private:
    Currency tpp_;
};

// Sets the ticket price.
void Tpr(Game& g, Currency price);
// Extra money for the players' morale: refused when morale is already high
// or the cash is short; a No to its question changes nothing. Returns true
// when the money was paid.
bool Mohi(Game& g);
// The click of b47: the click cue, then Mohi.
bool b47Click(Game& g);

// --- The loan screen ---

inline constexpr const char* kUsurerTitle = "Ο Τοκογλύφος λέει:";
inline constexpr const char* kLoanStillOpen = "Πρέπει να ξεχρεώσεις το προηγούμενο δάνειο πρώτα!";

// The period buttons, top to bottom: their names and what each sets.
struct LoanPeriod {
    int button;   // Option<button>, 6..10
    int Rettime;  // weeks
    int RetMoney; // interest, per cent per week
};
inline constexpr std::array<LoanPeriod, 5> kLoanPeriods = {{
    {6, 1, 55},
    {7, 2, 45},
    {9, 3, 40},
    {8, 4, 35},
    {10, 5, 30},
}};
inline constexpr int kLoanAmounts = 5; // option1..option5: 10.000.000 .. 50.000.000

// What the loan screen's three text boxes show.
struct LoanTexts {
    std::string Text1; // taken, empty until an amount is clicked
    std::string Text2; // RetMoney
    std::string Text3; // Totba
};

// The usurer's terms as the screen keeps them between visits.
class LoanScreen {
  public:
    // The screen as it is first loaded: 10.000.000 for one week at 55%.
    LoanScreen();

    // The click of amount mark k, 1..5.
    void chooseAmount(int k);
    // The click of period button Option<button>, 6..10. Any other number is
    // ignored.
    void choosePeriod(int button);
    // The click of b57: the money cue and the loan booked through Loanfun.
    // The screen only opens without a running loan; should a loan be running
    // after all, it is refused as at the opening and nothing is booked.
    // Returns true when the loan was booked.
    bool take(Game& g);

    LoanTexts texts() const;

    Currency taken() const { return taken_; }
    int Rettime() const { return Rettime_; }
    int RetMoney() const { return RetMoney_; }
    Currency Totba() const { return Totba_; }
    int amountMark() const { return amountMark_; } // 0 until one is clicked
    int periodButton() const { return periodButton_; }

  private:
    void recompute();

    Currency taken_;
    int Rettime_ = 1;
    int RetMoney_ = 55;
    Currency Totba_;
    int amountMark_ = 0;
    int periodButton_ = 6;
};

// The total to repay: taken + taken / 100 * (RetMoney * Rettime).
Currency loanTotal(Currency taken, int RetMoney, int Rettime);

// The click of b15: the click cue; refused while a loan is running. Returns
// true when the loan screen may be shown.
bool b15Click(Game& g);
// The click of b44: the click cue; the screen goes without a loan.
void b44Click(Game& g);

} // namespace zelvoria

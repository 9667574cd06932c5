// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/affairs/endings.h"
#include "core/club/finances.h"
#include "core/results/turnover.h"
#include "core/season/week_cycle.h"
#include "week_fixture.h"

namespace zelvoria::test {
namespace {

// The tests below trigger this fine by setting refpol equal to PTember: 7 with 7, or 5 with 5.
// With refpol 8 it does not come.
const std::string kRefereeFine =
    "Στο φύλλο αγώνα ο διαιτητής αναφέρει πως προσπάθησες να τον εκφοβίσεις στο ημίχρονο. Θα "
    "πληρώσεις πρόστιμο 5.000.000 γι΄αυτό!";

// The cash that leaves `wanted` once this week's bills are paid.
Currency beforeBills(const GameState& s, Currency wanted) {
    // Adds the week's bill total and subtracts Personal. After the turnover subtracts Totbill and
    // adds Personal, the balance is exactly `wanted`.
    return wanted + weeklyBills(s).Totbill - s.Personal;
}

// The usurer comes after the referee: a fine in the same week can make the
// repayment impossible.
TEST_F(WeekFixture, LoanDueInTheWeekOfTheRefereesFine) {
    // The two runs differ only in refpol, 8 or 7, so any change comes from the referee's fine.
    for (bool fined : {false, true}) {
        SCOPED_TRACE(fined ? "fined" : "not fined");
        Edit(g);
        resetWeekScreens(g);
        host.boxes.clear();
        host.cues.clear();
        host.screens.clear();
        s.week = 5;
        s.PayLoanTime = 6;
        s.Loan = 100'000'000;
        s.PTember = 7;
        s.refpol = fined ? 7 : 8;
        s.Bribe = 1;
        // The loan is due in week 6, the week this turnover moves into. Unfined, 101.000.000
        // covers the 100.000.000 and leaves 1.000.000. Fined, 101.000.000 - 5.000.000 =
        // 96.000.000, which is short, and the usurer's ending follows.
        s.Money = beforeBills(s, Currency(101'000'000));

        weeklyTurnover(g);

        EXPECT_EQ(s.week, 6);
        if (!fined) {
            EXPECT_EQ(host.titles(), std::vector<std::string>{"Επιστροφή δανείου:"});
            EXPECT_EQ(host.boxes[0].text, "100000000 αφαιρέθηκαν από τον λογαριασμό σου!");
            EXPECT_EQ(s.Money, Currency(1'000'000));
            EXPECT_EQ(s.Loan, Currency(0));
            EXPECT_EQ(s.PayLoanTime, 0);
            EXPECT_FALSE(gameOver(g));
            EXPECT_TRUE(host.wasShown(Screen::frmNews));
            // Bribe is cleared only by the resets that run after all dues are settled.
            EXPECT_EQ(s.Bribe, 0);
        } else {
            EXPECT_EQ(host.titles(), (std::vector<std::string>{"Πρόστιμο:", "Επιστροφή δανείου:"}));
            EXPECT_EQ(host.boxes[0].text, kRefereeFine);
            EXPECT_EQ(host.boxes[1].icon, BoxIcon::Critical);
            EXPECT_EQ(host.boxes[1].text, "Δεν έχεις αρκέτα χρήματα για να ξεπληρώσεις το δάνειο!");
            EXPECT_EQ(s.Money, Currency(96'000'000));
            EXPECT_EQ(ending(g).kind, GameOver::Dead);
            EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::Execution, Cue::TheEnd}));
            // Nothing after the ending: no resets, no newspaper.
            EXPECT_EQ(s.Bribe, 1);
            EXPECT_FALSE(host.wasShown(Screen::frmNews));
        }
    }
}

// Every due of one week, paid in the fixed order from one purse.
TEST_F(WeekFixture, DuesAreSettledInTheirFixedOrder) {
    // The turnover moves to week 10, which is when the loan, the prosecutor (Dabribe) and the
    // advance (Downpay) fall due. The court fine is not due until week 12, yet it is paid now from
    // the 240.000.000. Dues 240.000.000 - 7.000.000 - 5.000.000 - 20.000.000 - 50.000.000 × 3
    // leave 58.000.000.
    s.week = 9;
    s.Gprim = 1;
    s.Prim = 7'000'000;
    s.police = 1;
    s.PTember = 5;
    s.refpol = 5;
    s.PayLoanTime = 10;
    s.Loan = 20'000'000;
    s.Fine = 50'000'000;
    s.Finetime = 12;
    s.Dabribe = 10;
    s.Downpay = 10;
    s.ChaWon = 2;
    s.Page = 7;
    s.Money = beforeBills(s, Currency(240'000'000));

    weeklyTurnover(g);

    EXPECT_EQ(host.titles(),
              (std::vector<std::string>{
                  "Πριμ νίκης:", "Αναφορά από την αστυνομία:", "Πρόστιμο:", "Επιστροφή δανείου:",
                  "Πρόστιμο:", "Δωροδοκία εισαγγελέα:", "Επιστροφή προκαταβολής:"}));
    EXPECT_EQ(host.boxes[0].text, "7000000 πληρώθηκαν στους παίκτες σου ως πριμ νίκης!");
    EXPECT_EQ(host.boxes[1].text, "Πρόεδρε, υπάρχει μια κατηγορία εναντίον σου για απόπειρα "
                                  "δωροδοκίας! Η δίκη είναι σε τρεις εβδομάδες.");
    EXPECT_EQ(host.boxes[4].icon, BoxIcon::Warning);
    EXPECT_EQ(host.boxes[4].text, "50000000 αφαιρέθηκαν από τον λογαριασμό σου για να πληρωθεί "
                                  "το πρόστιμο του δικαστηρίου!");
    EXPECT_EQ(host.boxes[5].text, "50.000.000 αφαιρέθηκαν από τον λογαριασμό σου!");
    EXPECT_EQ(s.Money, Currency(240'000'000 - 7'000'000 - 5'000'000 - 20'000'000 - 50'000'000 -
                                50'000'000 - 50'000'000));
    // The police report comes in week 10, and the trial is set 3 weeks later: 10 + 3 = 13.
    EXPECT_EQ(s.Trial, 13);
    EXPECT_EQ(s.Fine, Currency(0));
    EXPECT_EQ(s.Finetime, 0);
    EXPECT_EQ(s.Dabribe, 0);
    EXPECT_EQ(s.Downpay, 0);
    // The resets, with a double champion's hostile referee.
    EXPECT_EQ(s.Gprim, 0);
    EXPECT_EQ(s.Prim, Currency(0));
    EXPECT_EQ(s.police, 0);
    // ChaWon 2 sets refpol to 8 in the resets instead of leaving a neutral referee.
    EXPECT_EQ(s.refpol, 8);
    EXPECT_EQ(s.Eneref, 1);
    EXPECT_EQ(s.Page, 0);
    EXPECT_TRUE(host.wasShown(Screen::frmNews));
}

// The bonus and the referee's fine are charged whatever the cash; the money
// checks then judge the balance they leave.
TEST_F(WeekFixture, BonusAndRefereesFineAreChargedBeforeTheMoneyChecks) {
    // 11.000.000 - 7.000.000 bonus - 5.000.000 fine = -1.000.000 after bills. That brings the
    // Προσοχή! warning and drops morale from 65 to 55, but the game goes on.
    s.week = 4;
    s.Gprim = 1;
    s.Prim = 7'000'000;
    s.PTember = 7;
    s.refpol = 7;
    s.Morale = 65;
    s.Money = beforeBills(s, Currency(11'000'000));

    weeklyTurnover(g);

    EXPECT_EQ(host.titles(), (std::vector<std::string>{"Πριμ νίκης:", "Πρόστιμο:", "Προσοχή!"}));
    EXPECT_EQ(s.Money, Currency(-1'000'000));
    EXPECT_EQ(s.Morale, 55);
    EXPECT_FALSE(gameOver(g));
    EXPECT_TRUE(host.wasShown(Screen::frmNews));
}

TEST_F(WeekFixture, TrialAfterAPoliceReportWrapsIntoTheNextSeason) {
    // Week 32 + 3 passes the season's end and comes out as week 1.
    s.week = 31; // the report comes in the settlement that makes it 32
    s.police = 1;
    weeklyTurnover(g);
    EXPECT_EQ(s.Trial, 1);
}

// The weekly strength drops the fraction of team / 11: 670 / 11 = 60.9.
TEST_F(WeekFixture, WeeklyStrengthTruncatesPower) {
    ASSERT_EQ(s.power, 61);
    weeklyTurnover(g);
    EXPECT_EQ(s.team, 670);
    EXPECT_EQ(s.power, 60);
    EXPECT_EQ(s.totpower, 60);
}

struct EndingCase {
    const char* name;
    int week;
    // beforeBills turns this into the starting cash, so the figure is the balance the dues are
    // judged against.
    Currency moneyAfterBills;
    Currency fine;
    int finetime, dabribe, downpay;
    GameOver ending;
    std::vector<std::string> titles;
};
void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << c.name;
}

class Dues : public WeekFixture, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(Dues, CashDecidesWhetherTheCareerGoesOn) {
    const EndingCase& c = GetParam();
    // The turnover advances the week first, so starting one week early makes c.week the week whose
    // dues are settled.
    s.week = c.week - 1;
    s.Fine = c.fine;
    s.Finetime = c.finetime;
    s.Dabribe = c.dabribe;
    s.Downpay = c.downpay;
    s.Money = beforeBills(s, c.moneyAfterBills);

    weeklyTurnover(g);

    EXPECT_EQ(ending(g).kind, c.ending);
    EXPECT_EQ(host.titles(), c.titles);
    EXPECT_EQ(host.wasShown(Screen::frmNews), c.ending == GameOver::None);
}

// Each due is 50.000.000, and the cases probe 49.999.999 against 50.000.000. BankruptFirst uses
// -50.000.001, while BonusAndRefereesFine shows that -1.000.000 is not bankruptcy.
const Currency k50 = 50'000'000;
INSTANTIATE_TEST_SUITE_P(
    Cases, Dues,
    ::testing::Values(
        EndingCase{"FineWaitsForItsWeek", 10, 10'000'000, k50, 11, 0, 0, GameOver::None, {}},
        EndingCase{"FineUnpaidInItsWeek",
                   10,
                   49'999'999,
                   k50,
                   10,
                   0,
                   0,
                   GameOver::Prison,
                   {"Πρόστιμο δικαστηρίου:"}},
        EndingCase{"FinePaidBeforeItsWeek", 10, k50, k50, 11, 0, 0, GameOver::None, {"Πρόστιμο:"}},
        EndingCase{"ProsecutorUnpaid",
                   10,
                   49'999'999,
                   0,
                   0,
                   10,
                   0,
                   GameOver::Prison,
                   {"Δωροδοκία εισαγγελέα:"}},
        EndingCase{"AdvanceUnpaid",
                   10,
                   49'999'999,
                   0,
                   0,
                   0,
                   10,
                   GameOver::Prison,
                   {"Επιστροφή προκαταβολής:"}},
        // Both due: the advance is asked for first when the cash is short ...
        EndingCase{
            "BothUnpaid", 10, 0, 0, 0, 10, 10, GameOver::Prison, {"Επιστροφή προκαταβολής:"}},
        // ... and the prosecutor is paid first when there is enough for one.
        EndingCase{"OnlyOnePayable",
                   10,
                   60'000'000,
                   0,
                   0,
                   10,
                   10,
                   GameOver::Prison,
                   {"Δωροδοκία εισαγγελέα:", "Επιστροφή προκαταβολής:"}},
        EndingCase{"BothPaid",
                   10,
                   100'000'000,
                   0,
                   0,
                   10,
                   10,
                   GameOver::None,
                   {"Δωροδοκία εισαγγελέα:", "Επιστροφή προκαταβολής:"}},
        // Deep debt is bankruptcy before any court or prosecutor.
        EndingCase{
            "BankruptFirst", 10, -50'000'001, k50, 10, 10, 0, GameOver::Bankrupt, {"Χρέη:"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(WeekFixture, FansCoolDownAndTheAngerLabelFollows) {
    struct Case {
        float before;
        AngerColour start;
        float after;
        AngerColour colour;
    };
    // Easy falls by 0.5 each week and stops at 0. The label becomes Green at 2, Yellow at 1 and
    // Red at 0. At 0.75 it keeps whatever colour it had.
    const std::vector<Case> cases = {
        {1.5f, AngerColour::Red, 1.0f, AngerColour::Yellow},
        {0.5f, AngerColour::Yellow, 0.0f, AngerColour::Red},
        {2.5f, AngerColour::Red, 2.0f, AngerColour::Green},
        {0.0f, AngerColour::Unset, 0.0f, AngerColour::Red},
        {1.25f, AngerColour::Green, 0.75f, AngerColour::Green}, // left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        s.Easy = c.before;
        weekScreens(g).anger = c.start;
        s.week = 3;
        weeklyTurnover(g);
        EXPECT_FLOAT_EQ(s.Easy, c.after);
        EXPECT_EQ(weekScreens(g).anger, c.colour);
    }
}

TEST_F(WeekFixture, NextOpponentFollowsTheCalendar) {
    // The turnover moves to week 18, whose fixture is club 16. The new opponent's Strength is its
    // TeamPower plus 10.
    s.week = 17;
    weeklyTurnover(g);
    EXPECT_EQ(s.opon, 16);
    EXPECT_EQ(s.Requester, s.TeamNames[16]);
    EXPECT_EQ(s.Strength, s.TeamPower[16] + 10);
}

// --- The three endings ---------------------------------------------------

TEST_F(WeekFixture, EachEndingShowsItsVerdictAndStopsTheGame) {
    struct Case {
        void (*end)(Game&);
        GameOver kind;
        std::string verdict;
    };
    const std::vector<Case> cases = {
        {Prison, GameOver::Prison, "Καταλήγεις στη φυλακή!"},
        {Dead, GameOver::Dead, "Σε δολοφόνησαν!"},
        {bankc, GameOver::Bankrupt, "Η ομάδα Κεραυνός χρεωκόπησε!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict);
        // The week screens are reset before each case, so every ending starts from a game that is
        // not over.
        resetWeekScreens(g);
        host.screens.clear();
        host.cues.clear();
        EXPECT_FALSE(gameOver(g));

        c.end(g);

        EXPECT_EQ(ending(g).kind, c.kind);
        EXPECT_EQ(ending(g).verdict, c.verdict);
        ASSERT_EQ(host.screens.size(), 2u);
        EXPECT_EQ(host.screens[0].screen, Screen::frmPrison);
        EXPECT_TRUE(host.screens[0].shown);
        EXPECT_EQ(host.screens[1].screen, Screen::FrmTeamOwner);
        EXPECT_FALSE(host.screens[1].shown);
        EXPECT_EQ(host.cues, std::vector<Cue>{Cue::TheEnd});

        // The main screen stays dead: the next-event button does nothing.
        host.cues.clear();
        // After the ending, the next-event button plays no cue and shows no box.
        b16Click(g);
        EXPECT_TRUE(host.cues.empty());
        EXPECT_TRUE(host.boxes.empty());
    }
}

} // namespace
} // namespace zelvoria::test

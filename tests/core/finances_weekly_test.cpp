// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/affairs/endings.h"
#include "core/club/finances.h"
#include "week_fixture.h"

namespace zelvoria::test {
namespace {

TEST_F(WeekFixture, WeeklyBillsOfTheDefaultSquad) {
    // Abilities 550, ground 40.
    struct Case {
        int year;
        Currency plabill, stman;
    };
    // Each bill is the total times (year * rate + 2000): year 1 gives 550 * 2750 = 1,512,500 and
    // 40 * 2300 = 92,000; year 10 gives 550 * 9500 = 5,225,000 and 40 * 5000 = 200,000.
    for (const Case& c : std::vector<Case>{{1, 1'512'500, 92'000}, {10, 5'225'000, 200'000}}) {
        SCOPED_TRACE(c.year);
        s.Year = c.year;
        s.Money = 10'000'000;
        s.Personal = 3'000'000;

        payWeeklyBills(g);

        EXPECT_EQ(s.Plabill, c.plabill);
        EXPECT_EQ(s.Stman, c.stman);
        EXPECT_EQ(s.Totbill, c.plabill + c.stman);
        // The personal figure is added to the cash and the bills are subtracted: 10,000,000 +
        // 3,000,000 - bills.
        EXPECT_EQ(s.Money, Currency(13'000'000) - c.plabill - c.stman);
    }
}

TEST(LoanDueWeek, WrapsIntoTheNextSeasonAndNeverFallsOnWeekOne) {
    struct Case {
        int week, weeks, due;
    };
    // A sum past 34 wraps back by 34 (33 + 3 = 36 gives 2, 34 + 5 = 39 gives 5), and a result of 1
    // is moved on to 2, so 31 + 4 = 35 also gives 2.
    for (const Case& c : std::vector<Case>{{10, 5, 15},
                                           {30, 4, 34},
                                           {33, 3, 2},
                                           {34, 1, 2},
                                           {31, 4, 2},
                                           {32, 4, 2},
                                           {34, 5, 5}}) {
        EXPECT_EQ(loanDueWeek(c.week, c.weeks), c.due) << c.week << " + " << c.weeks;
    }
}

TEST_F(WeekFixture, LoanfunBooksTheDebtAndTheCash) {
    s.week = 33;
    s.Money = -5'000'000; // a negative balance does not stop the usurer
    // Loanfun takes the total to repay, the weeks and the amount: 33 + 3 wraps to week 2, and
    // -5,000,000 + 50,000,000 = 45,000,000.
    Loanfun(g, 125'000'000, 3, 50'000'000);
    EXPECT_EQ(s.Loan, Currency(125'000'000));
    EXPECT_EQ(s.PayLoanTime, 2);
    EXPECT_EQ(s.Money, Currency(45'000'000));
}

TEST_F(WeekFixture, LoanRepaidWithExactlyTheCash) {
    s.week = 7;
    s.PayLoanTime = 7;
    s.Loan = 15'500'000;
    s.Money = 15'500'000;
    // In the due week the whole total is taken; cash exactly equal to it leaves 0 and still counts
    // as repaid.
    EXPECT_TRUE(collectLoan(g));
    EXPECT_EQ(s.Money, Currency(0));
    EXPECT_EQ(s.Loan, Currency(0));
    EXPECT_EQ(s.PayLoanTime, 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, BoxIcon::Information);
    EXPECT_EQ(host.boxes[0].text, "15500000 αφαιρέθηκαν από τον λογαριασμό σου!");

    // Not its week: nothing, even without the cash.
    s.PayLoanTime = 8;
    s.Loan = 15'500'000;
    EXPECT_TRUE(collectLoan(g));
    EXPECT_EQ(s.Loan, Currency(15'500'000));
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(WeekFixture, MoneyTroubleThresholds) {
    struct Case {
        Currency money;
        bool warned;
        bool bankrupt;
    };
    const std::vector<Case> cases = {
        {0, false, false},
        {-1, true, false},
        {-50'000'000, true, false},
        {-50'000'001, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money.plain());
        resetWeekScreens(g);
        host.boxes.clear();
        host.cues.clear();
        s.Money = c.money;
        s.Morale = 65;
        s.power = 0; // stale, so that the recomputation shows

        EXPECT_EQ(checkDebts(g), !c.bankrupt);

        EXPECT_EQ(gameOver(g), c.bankrupt);
        EXPECT_EQ(s.Morale, c.warned ? 55 : 65);
        if (c.warned) {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].icon, BoxIcon::Critical);
            EXPECT_EQ(host.boxes[0].title, "Προσοχή!");
            EXPECT_EQ(host.boxes[0].text,
                      "Πρόεδρε, δεν έχεις αρκετά χρήματα για να πληρώσεις τα έξοδα της ομάδας!");
            EXPECT_EQ(host.cues, std::vector<Cue>{Cue::mapa});
            // Rounded again: 670 / 11 = 61, (55 + 55 + 61) / 3 = 57.
            EXPECT_EQ(s.power, 61);
            EXPECT_EQ(s.totpower, 57);
        } else if (c.bankrupt) {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].title, "Χρέη:");
            EXPECT_EQ(host.boxes[0].text,
                      "Πρόεδρε, χρωστάς περισσότερα από 50.000.000! Αυτό είναι το τέλος!");
            // The bankruptcy verdict names the own club.
            EXPECT_EQ(ending(g).verdict, "Η ομάδα Κεραυνός χρεωκόπησε!");
        } else {
            EXPECT_TRUE(host.boxes.empty());
        }
    }
}

} // namespace
} // namespace zelvoria::test

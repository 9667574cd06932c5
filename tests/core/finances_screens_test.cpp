// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "core/club/finance_screens.h"
#include "core/state/strength.h"
#include "week_fixture.h"

namespace zelvoria::test {
namespace {

// --- The finance screen ---

TEST_F(WeekFixture, FinanceScreenShowsAndStoresTheBills) {
    // The default squad's abilities add up to 550, the ground is 40.
    s.Year = 2;
    // The personal figure is shown unchanged as lblPerson and, less the total bills, as lblTotout:
    // 1,000,000 - 2,029,000 = -1,029,000.
    s.Personal = 1'000'000;
    s.Loan = 77'500'000;
    s.PayLoanTime = 12;
    // The bill fields start at zero, so the stored values checked below can only come from open()
    // itself.
    s.Plabill = s.Stman = s.Totbill = 0;

    FinanceScreen screen;
    const FinanceTexts t = screen.open(g);

    EXPECT_EQ(t.lblPWB, "1925000"); // 550 * (2 * 750 + 2000)
    EXPECT_EQ(t.lblSta, "104000");  // 40 * (2 * 300 + 2000)
    // The total is the sum of the two bills: 1,925,000 + 104,000.
    EXPECT_EQ(t.lblTot, "2029000");
    EXPECT_EQ(t.lblPerson, "1000000");
    EXPECT_EQ(t.lblTotout, "-1029000");
    EXPECT_EQ(t.Text1, "77500000");
    EXPECT_EQ(t.Text2, "12");
    EXPECT_EQ(s.Plabill, Currency(1'925'000));
    EXPECT_EQ(s.Stman, Currency(104'000));
    EXPECT_EQ(s.Totbill, Currency(2'029'000));
    // Opening plays a single kubi cue and shows no message box.
    EXPECT_EQ(host.cues, std::vector<Cue>{Cue::kubi});
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(WeekFixture, TicketPriceIsSetOnlyWhenLeaving) {
    // Each option, chosen after the price of another, sets its own price on
    // leaving and not before.
    for (int k = 1; k <= kTicketOptions; ++k) {
        SCOPED_TRACE(k);
        // Option k stands for a price of k * 1000, so the starting price always maps to an option
        // other than k: option 6 for every k but 6, and option 1 for k = 6.
        s.Tprice = k == 6 ? 1'000 : 6'000;
        FinanceScreen screen;
        screen.open(g);
        // open() takes the current option from the stored price.
        EXPECT_EQ(screen.option(), k == 6 ? 1 : 6);
        screen.chooseTicketPrice(k);
        EXPECT_EQ(screen.option(), k);
        // Choosing only marks the option on the screen; the stored price moves on leave() alone.
        EXPECT_NE(s.Tprice, Currency(k * 1000));
        screen.leave(g);
        EXPECT_EQ(s.Tprice, Currency(k * 1000));
    }
}

TEST_F(WeekFixture, LeavingUntouchedKeepsTheTicketPrice) {
    // The screen's choice of an earlier visit does not carry over a price
    // that changed since; a price no option shows survives the visit.
    FinanceScreen screen;
    screen.open(g);
    // This visit leaves option 5 chosen inside the same screen object, which is then reopened
    // below.
    screen.chooseTicketPrice(5);
    screen.leave(g);
    ASSERT_EQ(s.Tprice, Currency(5'000));

    for (const Currency price : {Currency(3'000), Currency(2'500)}) {
        s.Tprice = price;
        // Reopening takes the option from the price as it stands now, not from option 5 of the
        // last visit: 3,000 gives option 3 and 2,500 gives 0.
        screen.open(g);
        EXPECT_EQ(screen.option(), ticketOptionOf(price));
        // Choices 0 and 7 name no option and leave the option read at open() in place.
        screen.chooseTicketPrice(0); // no such option
        screen.chooseTicketPrice(7);
        screen.leave(g);
        // With no valid choice made, leaving writes back nothing, so even 2,500, which no option
        // shows, survives.
        EXPECT_EQ(s.Tprice, price);
    }
    EXPECT_EQ(ticketOptionOf(Currency(2'500)), 0);
}

struct MohiCase {
    const char* name;
    int morale;
    Currency money;
    std::vector<BoxAnswer> answers;
    std::vector<std::string> texts; // the boxes met, in order
    // Whether b47Click reports a payment, which takes 5,000,000 and adds 5 morale.
    bool paid;
    // Whether the refusal plays the mapa cue and ends on a Critical box.
    bool refusedWithMapa;
};

TEST_F(WeekFixture, MohiConditionsAndAnswers) {
    const std::string q = kMohiQuestion;
    // Payment needs morale below 70 and at least 5,000,000 in cash. Morale is checked before the
    // question, so a high-morale refusal asks nothing; cash is checked only after a yes, which is
    // why "one drachma short" and "in debt" still meet the question.
    const std::vector<MohiCase> cases = {
        {"just enough", 69, 5'000'000, {BoxAnswer::Yes}, {q, kMohiPaid}, true, false},
        {"low morale, rich", 10, 80'000'000, {BoxAnswer::Yes}, {q, kMohiPaid}, true, false},
        {"morale already high", 70, 80'000'000, {}, {kMohiHighMorale}, false, true},
        {"answered no", 50, 80'000'000, {BoxAnswer::No}, {q}, false, false},
        {"one drachma short", 50, 4'999'999, {BoxAnswer::Yes}, {q, kMohiNoCash}, false, true},
        {"in debt", 50, -3'000'000, {BoxAnswer::Yes}, {q, kMohiNoCash}, false, true},
    };
    for (const MohiCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The host's boxes, cues and change flags are reset so that each case sees only its own
        // call.
        host.boxes.clear();
        host.cues.clear();
        host.changes = {};
        // Answers are queued before the call; the check that none are left shows each one was
        // consumed by a question.
        for (BoxAnswer a : c.answers)
            host.answer(a);
        s.Morale = c.morale;
        s.Money = c.money;
        // The strength is brought up to date first, so an unchanged totpower after a refusal can
        // be compared.
        applyStrengthRule(s);
        const int totpower = s.totpower;

        EXPECT_EQ(b47Click(g), c.paid);

        std::vector<std::string> texts;
        for (const auto& b : host.boxes) {
            texts.push_back(b.text);
            EXPECT_EQ(b.title, kMohiTitle);
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_TRUE(host.answers.empty());
        ASSERT_FALSE(host.cues.empty());
        EXPECT_EQ(host.cues.front(), Cue::kubi);
        EXPECT_EQ(std::count(host.cues.begin(), host.cues.end(), Cue::mapa),
                  c.refusedWithMapa ? 1 : 0);
        if (c.paid) {
            EXPECT_EQ(host.boxes.front().icon, BoxIcon::Question);
            EXPECT_EQ(host.boxes.front().buttons, BoxButtons::YesNo);
            EXPECT_EQ(host.boxes.back().icon, BoxIcon::Information);
            EXPECT_EQ(s.Money, c.money - Currency(5'000'000));
            EXPECT_EQ(s.Morale, c.morale + 5);
            // The new totpower must equal what the strength rule gives on the state after payment,
            // morale + 5 included.
            GameState expected = s;
            applyStrengthRule(expected);
            EXPECT_EQ(s.totpower, expected.totpower);
            EXPECT_TRUE(host.changes.has(Change::Money));
            EXPECT_TRUE(host.changes.has(Change::Morale));
            EXPECT_TRUE(host.changes.has(Change::Power));
        } else {
            if (c.refusedWithMapa) {
                EXPECT_EQ(host.boxes.back().icon, BoxIcon::Critical);
            }
            EXPECT_EQ(s.Money, c.money);
            EXPECT_EQ(s.Morale, c.morale);
            EXPECT_EQ(s.totpower, totpower);
            EXPECT_TRUE(host.changes.empty());
        }
    }
}

TEST_F(WeekFixture, MohiRaisesTheStrengthByTheRoundedRule) {
    // team = 550 + 120 = 670, power = 61 (60.9 rounded). Morale 64 + 5 with
    // trainer 10 and Prepare 0 gives (69 + 10 + 61) / 3 = 46.67 -> 47; the
    // old strength was (64 + 10 + 61) / 3 = 45.
    s.Morale = 64;
    s.trainer = 10;
    s.Prepare = 0;
    s.Money = 9'000'000;
    applyStrengthRule(s);
    ASSERT_EQ(s.totpower, 45);
    host.answer(BoxAnswer::Yes);
    // Mohi returns true when the club pays, as b47Click does above.
    ASSERT_TRUE(Mohi(g));
    EXPECT_EQ(s.power, 61);
    EXPECT_EQ(s.totpower, 47);
    // 9,000,000 - 5,000,000.
    EXPECT_EQ(s.Money, Currency(4'000'000));
    // A second payment would now be refused for the cash, after the question.
    host.answer(BoxAnswer::Yes);
    // Morale 69 is still below 70, so the question is asked again; the refusal comes from
    // 4,000,000 falling short of 5,000,000.
    EXPECT_FALSE(Mohi(g));
    EXPECT_EQ(host.boxes.back().text, kMohiNoCash);
    EXPECT_EQ(s.Morale, 69);
}

// --- The loan screen ---

TEST(LoanScreenModel, FirstLoadedTerms) {
    // A new screen starts at 10,000,000 for one week: 10,000,000 / 100 * 155 = 15,500,000, or 55
    // per cent interest.
    const LoanScreen screen;
    EXPECT_EQ(screen.taken(), Currency(10'000'000));
    EXPECT_EQ(screen.Rettime(), 1);
    EXPECT_EQ(screen.RetMoney(), 55);
    EXPECT_EQ(screen.Totba(), Currency(15'500'000));
    EXPECT_EQ(screen.periodButton(), 6);
    EXPECT_EQ(screen.amountMark(), 0);
    const LoanTexts t = screen.texts();
    // The amount text stays empty until an amount is chosen, while the interest and total are
    // already filled.
    EXPECT_EQ(t.Text1, "");
    EXPECT_EQ(t.Text2, "55");
    EXPECT_EQ(t.Text3, "15500000");
}

TEST(LoanScreenModel, EveryAmountWithEveryPeriod) {
    // Total to repay in per cent of the amount, by period 1..5 weeks.
    const int percent[] = {155, 190, 220, 240, 250};
    const int interest[] = {55, 45, 40, 35, 30};
    // The period buttons in the order of their weeks.
    const int buttons[] = {6, 7, 9, 8, 10};
    LoanScreen screen;
    for (int k = 1; k <= kLoanAmounts; ++k) {
        for (int p = 0; p < 5; ++p) {
            SCOPED_TRACE(testing::Message() << k << " x 10.000.000, " << p + 1 << " weeks");
            // Half the cases choose the amount first, half the period.
            if ((k + p) % 2 == 0) {
                screen.chooseAmount(k);
                screen.choosePeriod(buttons[p]);
            } else {
                screen.choosePeriod(buttons[p]);
                screen.chooseAmount(k);
            }
            const Currency taken(std::int64_t{k} * 10'000'000);
            // The amount is divided by 100 before the multiplication, as in 30,000,000 / 100 * 220
            // = 66,000,000.
            const Currency total = taken / 100 * percent[p];
            EXPECT_EQ(screen.taken(), taken);
            EXPECT_EQ(screen.Rettime(), p + 1);
            EXPECT_EQ(screen.RetMoney(), interest[p]);
            EXPECT_EQ(screen.Totba(), total);
            const LoanTexts t = screen.texts();
            EXPECT_EQ(t.Text1, taken.plain());
            EXPECT_EQ(t.Text2, std::to_string(interest[p]));
            EXPECT_EQ(t.Text3, total.plain());
        }
    }
    // The largest loan: 50.000.000 for five weeks.
    EXPECT_EQ(screen.texts().Text2, "30");
    EXPECT_EQ(screen.texts().Text3, "125000000");
    // Clicks that name no mark or button change nothing.
    screen.chooseAmount(6);
    screen.choosePeriod(5);
    screen.choosePeriod(11);
    EXPECT_EQ(screen.taken(), Currency(50'000'000));
    EXPECT_EQ(screen.Rettime(), 5);
    EXPECT_EQ(screen.Totba(), Currency(125'000'000));
}

TEST_F(WeekFixture, OpeningTheLoanScreenWhileInDebtIsRefused) {
    s.Loan = 15'500'000;
    s.PayLoanTime = 9;
    const Currency money = s.Money;
    // Any open loan blocks the screen: a kubi cue for the click, then mapa with the usurer's
    // Critical box, and money and due week stay as they were.
    EXPECT_FALSE(b15Click(g));
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::mapa}));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, BoxIcon::Critical);
    EXPECT_EQ(host.boxes[0].title, "Ο Τοκογλύφος λέει:");
    EXPECT_EQ(host.boxes[0].text, "Πρέπει να ξεχρεώσεις το προηγούμενο δάνειο πρώτα!");
    EXPECT_EQ(s.Money, money);
    EXPECT_EQ(s.PayLoanTime, 9);

    // Once it is repaid the usurer lends again, even to a club in the red.
    s.Loan = 0;
    s.PayLoanTime = 0;
    // Only the open loan is checked, not the balance, so a club at -20,000,000 may still borrow.
    s.Money = -20'000'000;
    host.cues.clear();
    EXPECT_TRUE(b15Click(g));
    EXPECT_EQ(host.cues, std::vector<Cue>{Cue::kubi});
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(WeekFixture, TakingTheLoanBooksItThroughLoanfun) {
    struct Case {
        int week, amount, button;
        Currency loan;
        int due;
    };
    const std::vector<Case> cases = {
        {5, 3, 7, 57'000'000, 7},    // 30.000.000 for 2 weeks
        {33, 1, 9, 22'000'000, 2},   // wraps into the next season
        {34, 2, 6, 31'000'000, 2},   // due week 1 becomes 2
        {30, 5, 10, 125'000'000, 2}, // week 35 is week 1, which becomes 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        s.Loan = 0;
        s.PayLoanTime = 0;
        s.week = c.week;
        // Starting below zero shows that taking the loan simply adds the amount to the balance.
        s.Money = -1'000'000;
        host.cues.clear();
        host.changes = {};
        LoanScreen screen;
        screen.chooseAmount(c.amount);
        screen.choosePeriod(c.button);
        EXPECT_TRUE(screen.take(g));
        EXPECT_EQ(s.Loan, c.loan);
        EXPECT_EQ(s.PayLoanTime, c.due);
        EXPECT_EQ(s.Money, Currency(c.amount * 10'000'000 - 1'000'000));
        // take() plays only the TMoney cue; the click cue and any question belong elsewhere.
        EXPECT_EQ(host.cues, std::vector<Cue>{Cue::TMoney}); // no click cue, no question
        EXPECT_TRUE(host.changes.has(Change::Money));
        EXPECT_TRUE(host.boxes.empty());

        // A second loan from the same terms is refused.
        EXPECT_FALSE(screen.take(g));
        EXPECT_EQ(s.Loan, c.loan);
        EXPECT_EQ(s.Money, Currency(c.amount * 10'000'000 - 1'000'000));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, kLoanStillOpen);
        host.boxes.clear();
    }
}

TEST_F(WeekFixture, LeavingTheLoanScreenBooksNothing) {
    const Currency money = s.Money;
    LoanScreen screen;
    screen.chooseAmount(4);
    // b44Click gets only the game, not the screen, so the amount chosen on the screen never
    // reaches the state.
    b44Click(g);
    EXPECT_EQ(host.cues, std::vector<Cue>{Cue::kubi});
    EXPECT_EQ(s.Loan, Currency(0));
    EXPECT_EQ(s.PayLoanTime, 0);
    EXPECT_EQ(s.Money, money);
}

} // namespace
} // namespace zelvoria::test

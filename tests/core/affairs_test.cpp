// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "core/affairs/disasters.h"
#include "core/affairs/endings.h"
#include "core/affairs/trials.h"
#include "core/club/finances.h"
#include "core/results/turnover.h"
#include "core/season/week_cycle.h"
#include "week_fixture.h"

namespace zelvoria::test {
namespace {

int questionCount(const WeekHost& host, Question id) {
    int n = 0;
    for (const auto& b : host.boxes)
        n += b.id == id ? 1 : 0;
    return n;
}

// --- the court ---

// A trial due this week, calm fans (Easy 2) and first place: a fans'
// support of 190.
struct CourtFixture : ExactFixture {
    CourtFixture() {
        s.Year = 2;
        s.week = 12;
        s.Trial = 12;
        s.Easy = 2;
        s.Mypos = 1;
        s.Personal = 4'000'000;
        s.Money = 100'000'000;
    }
    // The court as the president sets it: lawyer mark 0 for none.
    void hold(int mark, int bribe, int draw) {
        command10Click(g);
        if (mark > 0) chooseLawyer(g, mark);
        chooseBribe(g, bribe);
        rnd.pushDie(draw, 3000);
        b80Click(g);
    }
};

struct VerdictCase {
    const char* what;
    std::int64_t personal;
    int mark, bribe, draw;
    int guilty;
    std::int64_t charged; // fee and bribes
    int lawyer;           // as the trial reports it
};

TEST_F(CourtFixture, TheDrawAgainstTheDefenceAndTheFans) {
    const VerdictCase cases[] = {
        // The best defence: 100 × 18 + 190 stands against a draw of 1990.
        {"best defence, 1990", 4'000'000, 5, 9, 1990, 0, 27'000'000, 100},
        {"best defence, 1991", 4'000'000, 5, 9, 1991, 1, 27'000'000, 100},
        // Without a lawyer the bribes are paid and count nothing.
        {"no lawyer, 190", 4'000'000, 0, 9, 190, 0, 18'000'000, 0},
        {"no lawyer, 191", 4'000'000, 0, 9, 191, 1, 18'000'000, 0},
        // The weakest lawyer with the least money: 10 × 2.
        {"weakest, 210", 4'000'000, 1, 1, 210, 0, 2'500'000, 10},
        {"weakest, 211", 4'000'000, 1, 1, 211, 1, 2'500'000, 10},
        // A civil servant defends himself as the best lawyer would, for no fee;
        // the marks take no click.
        {"self-defence, 1990", 1'000'000, 3, 9, 1990, 0, 18'000'000, 100},
        {"self-defence, 1991", 1'000'000, 3, 9, 1991, 1, 18'000'000, 100},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row is the career's first trial: no lawyer chosen before.
        g.screens.trial = TrialScreen{};
        s.Trial = s.week;
        s.Convictions = 0;
        s.Fine = 0;
        s.Finetime = 0;
        s.TotTrials = 0;
        s.Personal = c.personal;
        s.Money = 10'000'000; // too little for a fine, so the verdict shows alone
        host.boxes.clear();
        hold(c.mark, c.bribe, c.draw);
        EXPECT_EQ(s.Fansap, 190);
        EXPECT_EQ(s.Conv, c.guilty);
        EXPECT_EQ(s.Convictions, c.guilty);
        EXPECT_EQ(s.TotTrials, 1);
        EXPECT_EQ(s.Trial, 0);
        EXPECT_EQ(s.Money, Currency(10'000'000 - c.charged));
        EXPECT_EQ(s.Fine, Currency(c.guilty ? 50'000'000 : 0));
        EXPECT_EQ(lastTrial(g).lawyer, c.lawyer);
        EXPECT_EQ(lastTrial(g).draw, c.draw);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].id,
                  c.guilty ? Question::VerdictGuiltyFine : Question::VerdictNotGuilty);
        EXPECT_FALSE(nextEventImages(s).command10);
    }
}

TEST_F(CourtFixture, TheCourtOpensWithSixteenMillionAndNoLawyer) {
    s.Easy = 0.4f;
    s.Mypos = 7;
    command10Click(g);
    EXPECT_EQ(host.cues.front(), Cue::kubi);
    EXPECT_TRUE(host.wasShown(Screen::frmTrial));
    // 10 × 0.4 + 180 − 70 = 114
    EXPECT_EQ(s.Fansap, 114);
    const TrialScreen& t = trialScreen(g);
    EXPECT_EQ(t.Bm, Currency(16'000'000));
    EXPECT_EQ(t.bribe, 8);
    EXPECT_EQ(t.Hl, 0);
    EXPECT_TRUE(t.lawyersEnabled);
    EXPECT_EQ(t.Label4, "114");
    EXPECT_EQ(t.lblMon, "100000000");
}

// The court keeps the lawyer of the last trial, his mark, strength and fee,
// while it is away; only the bribes start again from 16.000.000.
TEST_F(CourtFixture, ASecondTrialOpensWithTheLawyerOfTheFirst) {
    hold(4, 3, 1); // 80 for 5.000.000 and 6.000.000 in bribes: not guilty
    ASSERT_EQ(s.Conv, 0);
    s.week = 20;
    s.Trial = 20;
    command10Click(g);
    const TrialScreen& t = trialScreen(g);
    EXPECT_EQ(t.lawyer, 4);
    EXPECT_EQ(t.Hl, 80);
    EXPECT_EQ(t.Hlm, Currency(5'000'000));
    EXPECT_EQ(t.bribe, 8);
    EXPECT_EQ(t.Bm, Currency(16'000'000));
    const Currency before = s.Money;
    rnd.pushDie(1, 3000);
    b80Click(g);
    EXPECT_EQ(lastTrial(g).lawyer, 80);
    EXPECT_EQ(lastTrial(g).fee, Currency(5'000'000));
    EXPECT_EQ(s.Money, before - Currency(21'000'000));
}

TEST_F(CourtFixture, NoCourtOutsideTheTrialWeek) {
    s.Trial = 13;
    command10Click(g);
    EXPECT_FALSE(host.wasShown(Screen::frmTrial));
    EXPECT_TRUE(host.cues.empty());
}

// A fine the money covers after the fee and the bribes is paid at once.
TEST_F(CourtFixture, AFirstFineIsPaidAtOnceWhenTheMoneyIsThere) {
    s.Money = 75'000'000;
    hold(2, 1, 3000); // 1.000.000 + 2.000.000, guilty
    EXPECT_EQ(s.Money, Currency(22'000'000));
    EXPECT_EQ(s.Fine, Currency(0));
    EXPECT_EQ(s.Finetime, 0);
    EXPECT_EQ(lastTrial(g).Fine, Currency(0));
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[1].id, Question::FinePaidAtVerdict);
    EXPECT_EQ(host.boxes[1].title, "Ποινή:");
    EXPECT_EQ(host.boxes[1].text, "50000000 αφαιρέθηκαν από τον λογαριασμό σου!");
}

struct RecordCase {
    int before;     // convictions before the trial
    int draw;       // 3000 guilty, 1 not guilty (no lawyer, 190 support)
    Question shown; // the verdict's box
    std::int64_t fine;
    int finetime;
    bool prison;
};

TEST_F(CourtFixture, VerdictsByTheRecord) {
    const RecordCase cases[] = {
        {0, 3000, Question::VerdictGuiltyFine, 50'000'000, 14, false},
        {1, 3000, Question::VerdictGuiltyFine, 100'000'000, 14, false},
        {1, 1, Question::VerdictNotGuilty, 0, 0, false},
        {2, 3000, Question::VerdictGuiltyPrison, 0, 0, true},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.before * 10000 + c.draw);
        resetWeekScreens(g);
        s.Trial = s.week;
        s.Convictions = c.before;
        s.Fine = 0;
        s.Finetime = 0;
        s.Money = 0;
        host.boxes.clear();
        host.screens.clear();
        hold(0, 1, c.draw);
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_EQ(host.boxes[0].id, c.shown);
        EXPECT_EQ(host.boxes[0].title, "Η ετυμηγορία:");
        EXPECT_EQ(s.Fine, Currency(c.fine));
        EXPECT_EQ(s.Finetime, c.finetime);
        EXPECT_EQ(gameOver(g), c.prison);
        EXPECT_EQ(host.wasShown(Screen::FrmTeamOwner), !c.prison);
        if (c.shown == Question::VerdictNotGuilty) {
            EXPECT_EQ(host.boxes[0].text, "Το δικαστήριο σε έκρινε αθώο!");
        }
    }
}

// --- the blackmailer ---

struct BlackmailCase {
    const char* what;
    int Year;
    std::int64_t money;
    int Trial, Evnt, BlMail, week;
    bool comes;
};

TEST_F(WeekFixture, WhenTheBlackmailerComes) {
    const BlackmailCase cases[] = {
        {"second season, rich", 2, 90'000'000, 0, 0, 0, 30, true},
        {"first season", 1, 500'000'000, 0, 0, 0, 30, false},
        {"second season, below 90.000.000", 2, 89'999'999, 0, 0, 0, 30, false},
        {"third season, 30.000.000", 3, 30'000'000, 0, 0, 0, 34, true},
        {"third season, less", 3, 29'999'999, 0, 0, 0, 34, false},
        {"a trial pending", 3, 200'000'000, 33, 0, 0, 31, false},
        {"an offer to sell this week", 3, 200'000'000, 0, 1, 0, 31, false},
        {"already came this season", 3, 200'000'000, 0, 0, 1, 31, false},
        {"week 29", 3, 200'000'000, 0, 0, 0, 29, false},
        {"after the last match", 3, 200'000'000, 0, 0, 0, 35, false},
    };
    for (const BlackmailCase& c : cases) {
        SCOPED_TRACE(c.what);
        host.screens.clear();
        s.Year = c.Year;
        s.Money = c.money;
        s.Trial = c.Trial;
        s.Evnt = c.Evnt;
        s.BlMail = c.BlMail;
        s.week = c.week;
        Pecial(g);
        EXPECT_EQ(host.wasShown(Screen::frmAgent), c.comes);
        EXPECT_EQ(s.BlMail, c.comes ? 1 : c.BlMail);
    }
}

TEST_F(WeekFixture, PayingOrGoingToCourt) {
    s.Year = 3;
    s.week = 30;
    s.Money = 40'000'000;
    Pecial(g);
    Blackmail1(g);
    EXPECT_EQ(s.Money, Currency(-10'000'000)); // paid without a cash test
    EXPECT_EQ(s.Trial, 0);
    EXPECT_EQ(host.cues.back(), Cue::GiveSound);

    // Refused in week 32: the trial is held in week 1 of the next season.
    s.week = 32;
    Blackmail2(g);
    EXPECT_EQ(s.Trial, 1);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].id, Question::BlackmailRefused);
    EXPECT_EQ(host.boxes[0].text, "Εντάξει πρόεδρε, η δίκη είναι σε τρεις εβδομάδες!");
    EXPECT_FALSE(nextEventImages(s).command10);
    s.week = 1;
    EXPECT_TRUE(nextEventImages(s).command10);
    // The trial covers the next-event button: the week cannot go on.
    host.boxes.clear();
    b16Click(g);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(s.week, 1);
}

TEST(TrialWeek, ThreeWeeksOnAcrossTheSeasonsEnd) {
    EXPECT_EQ(trialWeekFrom(1), 4);
    EXPECT_EQ(trialWeekFrom(31), 34);
    EXPECT_EQ(trialWeekFrom(32), 1);
    EXPECT_EQ(trialWeekFrom(34), 3);
}

// --- disasters ---

struct DisasterCase {
    const char* what;
    std::int64_t personal;
    int Year, week, D; // D 0: no draw is taken
    DisasterPicture picture;
    std::int64_t loss;
    std::int64_t personalAfter;
};

TEST_F(ExactFixture, DisastersByProfession) {
    using P = DisasterPicture;
    const DisasterCase cases[] = {
        {"contractor, first season", 5'000'000, 1, 11, 0, P::None, 0, 5'000'000},
        {"contractor, second season, 4", 5'000'000, 2, 11, 4, P::imgElections, 0, 0},
        {"contractor, second season, 5", 5'000'000, 2, 11, 5, P::None, 0, 5'000'000},
        {"contractor, sixth season, 8", 5'000'000, 6, 11, 8, P::imgElections, 0, 0},
        {"oil, 4", 4'000'000, 1, 11, 4, P::imgOil, 0, 4'000'000},
        {"oil, 5", 4'000'000, 1, 11, 5, P::None, 0, 4'000'000},
        {"meat, 3", 3'000'000, 1, 21, 3, P::imgHospital, 10'000'000, 3'000'000},
        {"meat, 4", 3'000'000, 1, 21, 4, P::None, 0, 3'000'000},
        {"night club, week 11", 2'000'000, 1, 11, 1, P::None, 0, 2'000'000},
        {"night club, week 21", 2'000'000, 1, 21, 5, P::Image1, 5'000'000, 2'000'000},
        {"night club, week 30", 2'000'000, 1, 30, 1, P::Image1, 5'000'000, 2'000'000},
        {"night club, week 30, 6", 2'000'000, 1, 30, 6, P::None, 0, 2'000'000},
        {"civil servant", 1'000'000, 5, 30, 1, P::None, 0, 1'000'000},
        {"no income", 0, 5, 30, 1, P::None, 0, 0},
    };
    for (const DisasterCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetWeekScreens(g);
        host.screens.clear();
        s.Personal = c.personal;
        s.Year = c.Year;
        s.week = c.week;
        s.TotDis = 0;
        s.check = 0;
        s.Money = 20'000'000;
        if (c.D > 0) rnd.pushDie(c.D, 8);
        Desast(g); // a draw left unused or one missing fails the test
        const bool struck = c.picture != P::None;
        EXPECT_EQ(disasterScreen(g).picture, c.picture);
        EXPECT_EQ(s.check, struck ? 1 : 0);
        EXPECT_EQ(s.TotDis, struck ? 1 : 0);
        EXPECT_EQ(host.wasShown(Screen::frmDisaster), struck);
        EXPECT_EQ(s.Money, Currency(20'000'000 - c.loss));
        EXPECT_EQ(s.Personal, Currency(c.personalAfter));
        if (c.D > 0) {
            EXPECT_EQ(s.Disaster, c.D);
        }
    }
    EXPECT_THROW(rnd.rnd(), std::exception);
}

TEST_F(WeekFixture, ADisasterStopsTheWeekUntilItsScreenIsClosed) {
    s.week = 21;
    s.Personal = 2'000'000;
    rnd.pushDie(1, 8);
    b16Click(g);
    EXPECT_TRUE(host.wasShown(Screen::frmDisaster));
    EXPECT_EQ(s.check, 1);
    EXPECT_TRUE(host.boxes.empty()); // no fixture announced
    b69Click(g);
    EXPECT_EQ(s.check, 0);
    EXPECT_TRUE(host.boxes.empty()); // no follow-up for the night club
    // The next click goes on to the week's fixture.
    host.answer(BoxAnswer::Cancel);
    b16Click(g);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].id, Question::FixtureAnnouncement);
}

// With less than 50.000.000 after the oil scandal the prosecutor waits: his
// bribe is collected after the next week's match, or prison follows.
TEST_F(WeekFixture, TheProsecutorWaitsAWeek) {
    for (const bool rich : {true, false}) {
        SCOPED_TRACE(rich);
        resetWeekScreens(g);
        host.boxes.clear();
        s.Personal = 4'000'000;
        s.Year = 2;
        s.week = 11;
        s.TotDis = 0;
        s.Dabribe = 0;
        s.Money = 30'000'000;
        rnd.pushDie(1, 8);
        Desast(g);
        b69Click(g);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].id, Question::ProsecutorWaits);
        EXPECT_EQ(host.boxes[0].title, "Δωροδοκία εισαγγελέα:");
        EXPECT_EQ(s.Dabribe, 13);

        weeklyTurnover(g); // after the match of week 11
        EXPECT_EQ(s.Dabribe, 13);
        s.Money = rich ? Currency(100'000'000) : Currency(0);
        weeklyTurnover(g); // after the match of week 12
        EXPECT_EQ(gameOver(g), !rich);
        if (rich) {
            EXPECT_EQ(s.Dabribe, 0);
        }
    }
}

TEST_F(WeekFixture, AFollowUpPaidAtOnce) {
    s.Personal = 0; // after the change of government
    s.Money = 60'000'000;
    s.week = 21;
    afterDis(g);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].id, Question::AdvanceReturned);
    EXPECT_EQ(host.boxes[0].text, "50.000.000 αφαιρέθηκαν από τον λογαριασμό σου!");
    EXPECT_EQ(s.Money, Currency(10'000'000));
    EXPECT_EQ(s.Downpay, 0);
}

// Each unpaid due ends the game in its week, and not a week earlier.
struct DueCase {
    const char* what;
    int GameState::*due;
    Question shown;
};

TEST_F(WeekFixture, EachDueEndsTheGameInItsWeek) {
    const DueCase cases[] = {
        {"court fine", &GameState::Finetime, Question::CourtFineUnpaid},
        {"prosecutor", &GameState::Dabribe, Question::ProsecutorBribeUnpaid},
        {"advance", &GameState::Downpay, Question::AdvanceUnpaid},
    };
    for (const DueCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetWeekScreens(g);
        host.boxes.clear();
        host.screens.clear();
        s.week = 10;
        s.Fine = c.due == &GameState::Finetime ? Currency(50'000'000) : Currency(0);
        s.Finetime = s.Dabribe = s.Downpay = 0;
        s.*(c.due) = 12;
        s.Money = weeklyBills(s).Totbill - s.Personal + Currency(1'000'000);
        weeklyTurnover(g); // week 11
        EXPECT_FALSE(gameOver(g));
        EXPECT_EQ(questionCount(host, c.shown), 0);
        host.screens.clear();
        s.Money = weeklyBills(s).Totbill - s.Personal + Currency(1'000'000);
        weeklyTurnover(g); // week 12
        EXPECT_TRUE(gameOver(g));
        EXPECT_EQ(ending(g).kind, GameOver::Prison);
        EXPECT_EQ(questionCount(host, c.shown), 1);
        EXPECT_FALSE(host.wasShown(Screen::frmNews));
    }
}

// --- the informer ---

TEST_F(WeekFixture, TheInformerOnlyAfterTheSecondTitle) {
    for (const int titles : {0, 1, 2, 3}) {
        SCOPED_TRACE(titles);
        host.screens.clear();
        s.ChaWon = titles;
        s.Eneref = 0;
        callInformer(g); // the summer's end, through the standard hook
        EXPECT_EQ(host.wasShown(Screen::FrmInformer), titles >= 2);
        EXPECT_EQ(s.Eneref, titles >= 2 ? 1 : 0);
    }
    b68Click(g);
    EXPECT_FALSE(host.screens.back().shown);
    EXPECT_EQ(host.screens.back().screen, Screen::FrmInformer);
}

} // namespace
} // namespace zelvoria::test

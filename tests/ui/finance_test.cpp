// SPDX-License-Identifier: GPL-3.0-or-later
// The finance screen and the usurer on the real screens: the main screen's
// b17 and b15, the option buttons, the amount marks, the picture buttons and
// the boxes they raise.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/club/finance_screens.h"
#include "core/setup/new_game.h"
#include "core/state/strength.h"
#include "ui/frm_fina.h"
#include "ui/frm_loan.h"
#include "ui/frm_matchday.h"
#include "ui/frm_news.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

const QString kOk = QStringLiteral("Εντάξει");
const QString kYes = QStringLiteral("Ναι");
const QString kNo = QStringLiteral("Όχι");

// A new game on the main screen, week 1 of season 1 (at home).
struct Office : MainScreenFixture {
    // Sets figures of the record and redraws the main screen's labels.
    void redraw() {
        // The flags name the figures that were changed by hand, and redrawNow repaints the main
        // screen's labels, so mainLabel reads the new values straight after a call.
        f.shell->changed(Change::Money | Change::Morale | Change::Power);
        f.shell->redrawNow();
    }
};

// In this test option 2 stands for the starting price of 2.000 and option 5 for 5.000; the record
// only takes the chosen price when b49 leaves the screen.
TEST(FinanceScreen, ShowsTheBillsAndSetsTheTicketPriceOnLeaving) {
    Office o;
    // Fixed figures give known label texts: Personal feeds lblPerson and lblTotout, and a zero
    // Loan and PayLoanTime make text(1) and text(2) read "0".
    o.s().Personal = 1'000'000;
    o.s().Loan = 0;
    o.s().PayLoanTime = 0;
    ASSERT_EQ(o.s().Tprice, Currency(2'000));

    clickButton(o.main(), QStringLiteral("b17"));
    FrmFina* fina = o.f.shell->frmFina();
    ASSERT_TRUE(fina->isVisible());
    EXPECT_EQ(fina->windowTitle(), QStringLiteral("Οικονομικά     (F1=Help)"));
    // The bills are worked out again from the same record, so the test compares the screen against
    // weeklyBills and not against numbers written out by hand.
    const WeeklyBills bills = weeklyBills(o.s());
    EXPECT_EQ(fina->label(QStringLiteral("lblPWB"))->text(), qs(bills.Plabill.plain()));
    EXPECT_EQ(fina->label(QStringLiteral("lblSta"))->text(), qs(bills.Stman.plain()));
    EXPECT_EQ(fina->label(QStringLiteral("lblTot"))->text(), qs(bills.Totbill.plain()));
    EXPECT_EQ(fina->label(QStringLiteral("lblPerson"))->text(), QStringLiteral("1000000"));
    // lblTotout is Personal less the week's total bill, here 1.000.000 minus bills.Totbill.
    EXPECT_EQ(fina->label(QStringLiteral("lblTotout"))->text(),
              qs((Currency(1'000'000) - bills.Totbill).plain()));
    EXPECT_EQ(fina->text(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(fina->text(2)->text(), QStringLiteral("0"));
    // Opening the screen also writes the total bill into the record.
    EXPECT_EQ(o.s().Totbill, bills.Totbill);
    // The current price's option is selected and has the focus.
    EXPECT_TRUE(fina->option(2)->isChecked());
    EXPECT_EQ(o.f.shell->frmFina()->focusWidget(), fina->option(2));

    fina->option(5)->click();
    EXPECT_TRUE(fina->option(5)->isChecked());
    EXPECT_FALSE(fina->option(2)->isChecked());
    EXPECT_EQ(o.s().Tprice, Currency(2'000)); // nothing changes before leaving
    clickButton(fina, QStringLiteral("b49"));
    EXPECT_FALSE(fina->isVisible());
    EXPECT_EQ(o.s().Tprice, Currency(5'000));
    // Leaving blanks the two text boxes to 8 and 2 spaces instead of emptying them.
    EXPECT_EQ(fina->text(1)->text(), QString(8, QLatin1Char(' ')));
    EXPECT_EQ(fina->text(2)->text(), QString(2, QLatin1Char(' ')));

    // A second visit starts from the price; leaving untouched keeps it.
    clickButton(o.main(), QStringLiteral("b17"));
    EXPECT_TRUE(fina->option(5)->isChecked());
    clickButton(fina, QStringLiteral("b49"));
    EXPECT_EQ(o.s().Tprice, Currency(5'000));
    // None of the visits or clicks so far raised a message box.
    EXPECT_TRUE(o.boxes.seen().empty());

    // The gate of the home match sells its tickets at the new price.
    o.f.shell->setMatchTickMs(60'000);
    // The scripted box must match the fixture text exactly: the club at index 18, a dash, the
    // opponent at index opon, then the home note.
    o.boxes.expect(
        qs(o.s().TeamNames[18] + " - " + o.s().TeamNames[static_cast<std::size_t>(o.s().opon)]) +
            QStringLiteral("    Εντός έδρας"),
        kOk);
    clickButton(o.main(), QStringLiteral("b16"));
    ASSERT_TRUE(o.boxes.done());
    FrmMatchday* md = o.f.shell->frmMatchday();
    // Waits until the match screen is up and some tickets have been sold, because the gate is only
    // filled in after b16 opens the match.
    ASSERT_TRUE(waitUntil([&] { return md->isVisible() && o.s().Tickets > Currency(0); }));
    // Gate income is tickets times the price set above, for example 1.000 tickets give 5.000.000.
    EXPECT_EQ(o.s().Yan, o.s().Tickets * Currency(5'000));
    EXPECT_EQ(md->label(QStringLiteral("lblIn"))->text(), qs(o.s().Yan.plain()));
}

TEST(FinanceScreen, ExtraMoneyForMoraleEveryAnswer) {
    Office o;
    clickButton(o.main(), QStringLiteral("b17"));
    FrmFina* fina = o.f.shell->frmFina();
    const QString question = QStringLiteral("Αυτό θα σου κοστίσει 5.000.000. Να πληρωθούν;");
    struct Case {
        const char* name;
        int morale;
        Currency money;
        std::vector<std::pair<QString, QString>> script;
        bool paid;
    };
    // The cases test the edges: morale 70 is already high while 69 is not, and cash of 4.999.999
    // is refused while exactly 5.000.000 is paid and leaves 0.
    const std::vector<Case> cases = {
        {"morale high",
         70,
         50'000'000,
         {{QStringLiteral("Το ηθικό των παικτών σου είναι ήδη υψηλό."), kOk}},
         false},
        {"answered no", 40, 50'000'000, {{question, kNo}}, false},
        {"no cash",
         40,
         4'999'999,
         {{question, kYes}, {QStringLiteral("Πρόεδρε, θέλουμε μετρητά!"), kOk}},
         false},
        {"paid to the last drachma",
         69,
         5'000'000,
         {{question, kYes}, {QStringLiteral("5.000.000 αφαιρέθηκαν από τον λογαριασμό σου!"), kOk}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o.s().Morale = c.morale;
        o.s().Money = c.money;
        // totpower is recomputed from the case's morale and money before the click, so the copy
        // taken below is a consistent baseline for the unpaid cases.
        applyStrengthRule(o.s());
        o.redraw();
        const int totpower = o.s().totpower;
        o.boxes.clear();
        for (const auto& step : c.script)
            o.boxes.expect(step.first, step.second);

        // b47 raises the boxes one by one, and each is answered with the next pair of the script.
        clickButton(fina, QStringLiteral("b47"));
        ASSERT_TRUE(o.boxes.done());
        ASSERT_EQ(o.boxes.seen().size(), c.script.size());
        for (const auto& seen : o.boxes.seen())
            EXPECT_EQ(seen.title, QStringLiteral("Δώσε έξτρα χρήματα:"));
        EXPECT_TRUE(fina->isVisible());
        if (c.paid) {
            EXPECT_EQ(o.boxes.seen()[0].icon, QMessageBox::Question);
            EXPECT_EQ(o.boxes.seen()[0].buttons, (QStringList{kYes, kNo}));
            EXPECT_EQ(o.boxes.seen()[1].icon, QMessageBox::Information);
            EXPECT_EQ(o.s().Money, Currency(0));
            // Paying adds 5 to morale, so 69 becomes 74.
            EXPECT_EQ(o.s().Morale, 74);
            // Recomputing a copy checks that paying also refreshed totpower to match the new
            // morale.
            GameState expected = o.s();
            applyStrengthRule(expected);
            EXPECT_EQ(o.s().totpower, expected.totpower);
        } else {
            EXPECT_EQ(o.s().Money, c.money);
            EXPECT_EQ(o.s().Morale, c.morale);
            EXPECT_EQ(o.s().totpower, totpower);
            // A case that ends on an "OK" refusal must show it as a critical box; the "no" case
            // ends on the question and is not checked here.
            if (c.script.back().second == kOk) {
                EXPECT_EQ(o.boxes.seen().back().icon, QMessageBox::Critical);
            }
        }
        // The office shows the figures of the record.
        EXPECT_EQ(o.mainLabel("LblAmount"), qs(o.s().Money.plain()));
        EXPECT_EQ(o.mainLabel("lblProb"), QString::number(o.s().Morale));
        EXPECT_EQ(o.mainLabel("lblPower"), QString::number(o.s().totpower));
    }
}

// The effects each click sounds on the two screens, in order, as file names.
std::vector<std::string> effectsOpened(const audio::RecordingBackend& backend) {
    // Collects the file names of "open effects" log lines with their directory removed; rfind with
    // position 0 is a prefix test.
    std::vector<std::string> files;
    const std::string open = "open effects ";
    for (const auto& line : backend.log())
        if (line.rfind(open, 0) == 0)
            files.push_back(std::filesystem::path(line.substr(open.size())).filename().string());
    return files;
}

TEST(FinanceScreens, EveryClickSoundsItsOwnCue) {
    Office o;
    o.s().Money = 50'000'000;
    o.s().Morale = 75;
    o.redraw();
    using Files = std::vector<std::string>;
    // A plain click plays one Kubi.wav; a refusal plays Kubi.wav and then mapa.wav.
    const Files click{"Kubi.wav"};
    const Files refused{"Kubi.wav", "mapa.wav"};

    struct Step {
        const char* name;
        std::function<void()> act;
        Files files;
    };
    FrmFina* fina = o.f.shell->frmFina();
    FrmLoan* loan = o.f.shell->frmLoan();
    // The steps run in order and rely on each other: b17 opens the finance screen and b49 leaves
    // it, b15 opens the usurer and b44 leaves it, and b57 takes a loan, so the last b15 is
    // refused.
    const std::vector<Step> steps = {
        {"b17", [&] { clickButton(o.main(), QStringLiteral("b17")); }, click},
        {"ticket option", [&] { fina->option(4)->click(); }, {}},
        {"b47, morale high",
         [&] {
             o.boxes.expect(QStringLiteral("Το ηθικό των παικτών σου είναι ήδη υψηλό."), kOk);
             clickButton(fina, QStringLiteral("b47"));
         },
         refused},
        {"b49", [&] { clickButton(fina, QStringLiteral("b49")); }, click},
        {"b15", [&] { clickButton(o.main(), QStringLiteral("b15")); }, click},
        {"amount mark", [&] { clickButton(loan, QStringLiteral("option2")); }, {}},
        {"period button", [&] { loan->periodButton(7)->click(); }, {}},
        {"b44", [&] { clickButton(loan, QStringLiteral("b44")); }, click},
        {"b15 again", [&] { clickButton(o.main(), QStringLiteral("b15")); }, click},
        {"b57", [&] { clickButton(loan, QStringLiteral("b57")); }, Files{"TMoney.wav"}},
        {"b15 with a loan",
         [&] {
             o.boxes.expect(QStringLiteral("Πρέπει να ξεχρεώσεις το προηγούμενο δάνειο πρώτα!"),
                            kOk);
             clickButton(o.main(), QStringLiteral("b15"));
         },
         refused},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The log is cleared before each step, so each step is judged only by the sounds it made
        // itself.
        o.f.backend.clearLog();
        step.act();
        EXPECT_TRUE(o.boxes.done());
        EXPECT_EQ(effectsOpened(o.f.backend), step.files);
    }
    // Loan holds the sum owed, which is more than the sum lent.
    EXPECT_EQ(o.s().Loan, Currency(38'000'000)); // 20.000.000 for two weeks
}

TEST(FinanceScreen, LeavingClicksBeforeTheScreenGoes) {
    // The click sounds first; only then do the boxes clear and the screen
    // hide.
    Office o;
    clickButton(o.main(), QStringLiteral("b17"));
    FrmFina* fina = o.f.shell->frmFina();
    std::vector<std::string> atHide;
    QString text1AtHide;
    // The filter catches the screen's Hide event, records the sounds and text(1) at that moment,
    // and returns false so the hide still goes ahead.
    struct HideSpy : QObject {
        std::function<void()> onHide;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide) onHide();
            return false;
        }
    } spy;
    spy.onHide = [&] {
        atHide = effectsOpened(o.f.backend);
        text1AtHide = fina->text(1)->text();
    };
    fina->installEventFilter(&spy);
    o.f.backend.clearLog();
    clickButton(fina, QStringLiteral("b49"));
    // The filter is removed before spy, a local object, goes out of scope.
    fina->removeEventFilter(&spy);
    EXPECT_FALSE(fina->isVisible());
    EXPECT_EQ(atHide, std::vector<std::string>{"Kubi.wav"});
    // By the time of the hide, text(1) is already blanked and the click has already been logged.
    EXPECT_EQ(text1AtHide, QString(8, QLatin1Char(' ')));
}

// Every sum owed below fits owed = amount × (1 + text(2)% × weeks); for example 30.000.000 × (1 +
// 0.35 × 4) = 72.000.000, and 50.000.000 × (1 + 0.30 × 5) = 125.000.000.
TEST(LoanScreen, TermsKeptBetweenVisitsAndTheLoanFallsDueInItsWeek) {
    Office o;
    o.s().Money = 50'000'000;
    o.redraw();

    clickButton(o.main(), QStringLiteral("b15"));
    FrmLoan* loan = o.f.shell->frmLoan();
    ASSERT_TRUE(loan->isVisible());
    EXPECT_EQ(loan->windowTitle(), QStringLiteral("Τοκογλύφος     (F1=Help)"));
    EXPECT_EQ(loan->text(1)->text(), QString());
    // On a first visit no amount mark is chosen and text(1) is empty, yet text(2) and text(3)
    // already show the figures for 10.000.000 over period 6.
    EXPECT_EQ(loan->text(2)->text(), QStringLiteral("55"));
    EXPECT_EQ(loan->text(3)->text(), QStringLiteral("15500000"));
    EXPECT_TRUE(loan->periodButton(6)->isChecked());
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(loan->markShownChosen(k));

    // 30.000.000 for four weeks, then away without a loan.
    clickButton(loan, QStringLiteral("option3"));
    loan->periodButton(8)->click();
    EXPECT_EQ(loan->text(1)->text(), QStringLiteral("30000000"));
    EXPECT_EQ(loan->text(2)->text(), QStringLiteral("35"));
    EXPECT_EQ(loan->text(3)->text(), QStringLiteral("72000000"));
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(loan->markShownChosen(k), k == 3) << k;
    clickButton(loan, QStringLiteral("b44"));
    EXPECT_FALSE(loan->isVisible());
    EXPECT_EQ(o.s().Loan, Currency(0));
    EXPECT_EQ(o.s().Money, Currency(50'000'000));

    // The next visit starts from the same terms; the largest loan is
    // 50.000.000 for five weeks.
    clickButton(o.main(), QStringLiteral("b15"));
    EXPECT_TRUE(loan->periodButton(8)->isChecked());
    EXPECT_EQ(loan->text(1)->text(), QStringLiteral("30000000"));
    EXPECT_TRUE(loan->markShownChosen(3));
    clickButton(loan, QStringLiteral("option5"));
    loan->periodButton(10)->click();
    EXPECT_EQ(loan->text(2)->text(), QStringLiteral("30"));
    EXPECT_EQ(loan->text(3)->text(), QStringLiteral("125000000"));

    // 10.000.000 for one week, taken without a question.
    clickButton(loan, QStringLiteral("option1"));
    loan->periodButton(6)->click();
    EXPECT_EQ(loan->text(3)->text(), QStringLiteral("15500000"));
    // A loan on these terms is granted at once, with no confirming box.
    clickButton(loan, QStringLiteral("b57"));
    EXPECT_FALSE(loan->isVisible());
    EXPECT_TRUE(o.boxes.seen().empty());
    EXPECT_EQ(o.s().Loan, Currency(15'500'000));
    // The loan falls due in week 2, one week after the current week 1.
    EXPECT_EQ(o.s().PayLoanTime, 2);
    // The 10.000.000 lent is added to the 50.000.000 in hand.
    EXPECT_EQ(o.s().Money, Currency(60'000'000));
    EXPECT_EQ(o.mainLabel("LblAmount"), QStringLiteral("60000000"));

    // The finance screen shows the debt and its week.
    clickButton(o.main(), QStringLiteral("b17"));
    // The finance screen shows the sum owed and the week it falls due.
    EXPECT_EQ(o.f.shell->frmFina()->text(1)->text(), QStringLiteral("15500000"));
    EXPECT_EQ(o.f.shell->frmFina()->text(2)->text(), QStringLiteral("2"));
    clickButton(o.f.shell->frmFina(), QStringLiteral("b49"));

    // One loan at a time.
    o.boxes.expect(QStringLiteral("Πρέπει να ξεχρεώσεις το προηγούμενο δάνειο πρώτα!"), kOk);
    clickButton(o.main(), QStringLiteral("b15"));
    ASSERT_TRUE(o.boxes.done());
    // The refusal comes from the main screen with the usurer's title and a critical icon, and the
    // usurer's screen is never opened.
    EXPECT_EQ(o.boxes.seen().back().title, QStringLiteral("Ο Τοκογλύφος λέει:"));
    EXPECT_EQ(o.boxes.seen().back().icon, QMessageBox::Critical);
    EXPECT_FALSE(loan->isVisible());
    EXPECT_EQ(o.s().Loan, Currency(15'500'000));

    // The week's match; its settlement moves the counter to week 2 and
    // collects the loan.
    o.boxes.clear();
    // A 1 ms tick runs the match fast enough for the waits below.
    o.f.shell->setMatchTickMs(1);
    o.boxes.expect(
        qs(o.s().TeamNames[18] + " - " + o.s().TeamNames[static_cast<std::size_t>(o.s().opon)]) +
            QStringLiteral("    Εντός έδρας"),
        kOk);
    clickButton(o.main(), QStringLiteral("b16"));
    // Half time stops the clock until the second half is called.
    FrmMatchday* md = o.f.shell->frmMatchday();
    // At half time the clock stops at minute 45 after the half-time box; b43 starts the second
    // half.
    ASSERT_TRUE(waitUntil([&] {
        const LiveMatch* m = md->match();
        return o.boxes.findText(QStringLiteral("Ημίχρονο.")) && m && m->minute() == 45 &&
               !m->clockRunning();
    }));
    clickButton(md, QStringLiteral("b43"));
    FrmNews* news = o.f.shell->frmNews();
    // The longer 20-second wait covers the rest of the match and the week's settlement, which ends
    // on the news screen.
    ASSERT_TRUE(waitUntil([&] { return news->isVisible(); }, 20'000));
    // The repayment box is raised during the settlement, so it is looked up among the boxes
    // already seen.
    const ScriptedBoxes::Seen* repaid =
        o.boxes.findText(QStringLiteral("15500000 αφαιρέθηκαν από τον λογαριασμό σου!"));
    ASSERT_NE(repaid, nullptr);
    EXPECT_EQ(repaid->title, QStringLiteral("Επιστροφή δανείου:"));
    // The week counter has reached the due week 2, so the loan is collected and both loan fields
    // are cleared.
    EXPECT_EQ(o.s().week, 2);
    EXPECT_EQ(o.s().Loan, Currency(0));
    EXPECT_EQ(o.s().PayLoanTime, 0);
    // Closing the news brings back the main screen, whose amount now shows the money left after
    // the repayment.
    news->command1()->click();
    EXPECT_EQ(o.mainLabel("LblAmount"), qs(o.s().Money.plain()));

    // Repaid, the usurer lends again, and his screen remembers the terms.
    clickButton(o.main(), QStringLiteral("b15"));
    EXPECT_TRUE(loan->isVisible());
    // The terms of the last loan taken, mark 1 and period 6, are kept for the next visit.
    EXPECT_TRUE(loan->markShownChosen(1));
    EXPECT_TRUE(loan->periodButton(6)->isChecked());
}

} // namespace
} // namespace zelvoria::ui::test

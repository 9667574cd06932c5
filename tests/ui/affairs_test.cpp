// SPDX-License-Identifier: GPL-3.0-or-later
// The blackmailer, the court and the urgent messages on the real screens.
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "core/affairs/disasters.h"
#include "core/affairs/trials.h"
#include "core/random.h"
#include "ui/affairs_screens.h"
#include "ui/frm_team_owner.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

struct Affairs : MainScreenFixture {
    Game& game() { return f.shell->game(); }
    QWidget* command10() { return main()->findChild<QWidget*>(QStringLiteral("command10")); }
};

TEST(AffairsScreens, ASetTrialIsHeldOnTheCourtScreen) {
    Affairs a;
    a.s().Trial = a.s().week;
    a.s().Money = 100'000'000;
    a.f.shell->changed(Change::NextEvent);
    ASSERT_TRUE(waitUntil([&] { return a.command10()->isVisible(); }));
    // The trial lies over the next-event button.
    const QPoint centre = a.command10()->geometry().center();
    EXPECT_EQ(a.main()->childAt(centre), a.command10());

    clickButton(a.main(), QStringLiteral("command10"));
    FrmTrial* court = a.f.shell->frmTrial();
    ASSERT_TRUE(court->isVisible());
    EXPECT_FALSE(a.main()->isVisible());
    EXPECT_TRUE(court->bribeOption(8)->isChecked()); // 16.000.000 to start with
    EXPECT_EQ(court->label(QStringLiteral("lblMon"))->text(), QStringLiteral("100000000"));
    EXPECT_EQ(court->label(QStringLiteral("lblPC"))->toolTip(),
              QStringLiteral("Στις 3 καταδίκες καίγεσαι!"));

    a.f.backend.clearLog();
    clickButton(court, QStringLiteral("option4")); // the best lawyer
    EXPECT_TRUE(court->markShownChosen(5));
    EXPECT_FALSE(court->markShownChosen(1));
    court->findChild<QRadioButton*>(QStringLiteral("Option16"))->click();
    EXPECT_EQ(trialScreen(a.game()).Bm, Currency(18'000'000));
    // A lawyer's mark and a bribe option are choices: they make no sound.
    for (const std::string& line : a.f.backend.log())
        EXPECT_EQ(line.find("effects"), std::string::npos) << line;

    clickButton(court, QStringLiteral("b80"));
    ASSERT_TRUE(waitUntil([&] { return a.main()->isVisible(); }));
    EXPECT_FALSE(court->isVisible());
    EXPECT_FALSE(a.command10()->isVisible());
    ASSERT_NE(a.boxes.find(QStringLiteral("Η ετυμηγορία:")), nullptr);
    EXPECT_EQ(a.s().TotTrials, 1);
    EXPECT_EQ(a.s().Trial, 0);
    const TrialReport& held = lastTrial(a.game());
    EXPECT_EQ(held.lawyer, 100);
    EXPECT_EQ(held.fee, Currency(9'000'000));
    // A first conviction's fine is paid at once from what is left.
    const Currency fine = a.s().Conv == 1 ? Currency(50'000'000) : Currency(0);
    EXPECT_EQ(a.s().Money, Currency(100'000'000 - 27'000'000) - fine);
}

// A president whose profession makes him defend himself is told so where
// the lawyers would stand; any other sees the lawyers and no such word.
TEST(AffairsScreens, TheCourtSaysWhyThereIsNoLawyer) {
    for (const bool self : {true, false}) {
        SCOPED_TRACE(self);
        Affairs a;
        // A civil servant earns 1.000.000 a week.
        a.s().Personal = self ? Currency(1'000'000) : Currency(5'000'000);
        a.s().Trial = a.s().week;
        a.f.shell->changed(Change::NextEvent);
        ASSERT_TRUE(waitUntil([&] { return a.command10()->isVisible(); }));
        clickButton(a.main(), QStringLiteral("command10"));
        FrmTrial* court = a.f.shell->frmTrial();
        ASSERT_TRUE(court->isVisible());
        QLabel* why = court->findChild<QLabel*>(QStringLiteral("lblSelfDefence"));
        ASSERT_NE(why, nullptr);
        EXPECT_EQ(why->isVisible(), self);
        for (int k = 1; k <= kLawyerCount; ++k) {
            EXPECT_EQ(court->lawyerMark(k)->isVisible(), !self) << k;
            EXPECT_EQ(court->findChild<QLabel*>(QStringLiteral("lawyer%1").arg(k))->isVisible(),
                      !self)
                << k;
        }
        // The words fit their place, on as many lines as they need.
        EXPECT_LE(why->heightForWidth(why->width()), why->height());
    }
}

TEST(AffairsScreens, ADisasterStopsTheWeekUntilItsScreenIsClosed) {
    Affairs a;
    // A contractor in his sixth season loses the government's favour for sure.
    a.s().Personal = 5'000'000;
    a.s().Year = 6;
    a.s().week = 11;
    a.s().Money = 100'000'000;
    clickButton(a.main(), QStringLiteral("b16"));
    FrmDisaster* urgent = a.f.shell->frmDisaster();
    ASSERT_TRUE(urgent->isVisible());
    EXPECT_FALSE(a.main()->isVisible());
    EXPECT_EQ(urgent->label(QStringLiteral("lblTitle"))->text(),
              QStringLiteral("Αλλαγή κυβέρνησης!"));
    EXPECT_TRUE(urgent->findChild<QLabel*>(QStringLiteral("imgElections"))->isVisible());
    EXPECT_FALSE(urgent->findChild<QLabel*>(QStringLiteral("imgOil"))->isVisible());
    EXPECT_TRUE(a.boxes.seen().empty()); // the week has not begun

    // The window's close button is its way back: the advance is returned.
    closeByWindowManager(urgent);
    ASSERT_TRUE(waitUntil([&] { return a.main()->isVisible(); }));
    EXPECT_FALSE(urgent->isVisible());
    ASSERT_NE(a.boxes.find(QStringLiteral("Επιστροφή προκαταβολής:")), nullptr);
    EXPECT_EQ(a.s().Money, Currency(50'000'000));
    EXPECT_EQ(a.s().Personal, Currency(0));

    // The week goes on: the next click announces the fixture.
    a.boxes.clear();
    a.boxes.answer(QStringLiteral("Άκυρο"));
    clickButton(a.main(), QStringLiteral("b16"));
    ASSERT_TRUE(waitUntil([&] { return a.boxes.done(); }));
    ASSERT_EQ(a.boxes.seen().size(), 1u);
    EXPECT_TRUE(a.boxes.seen()[0].text.startsWith(qs(a.s().TeamNames[18])));
    EXPECT_FALSE(urgent->isVisible());
}

// Each disaster's text stands at the top the disaster gives it, at either
// scale, and grows downward only; its title fits above it, below the
// backdrop's heading band, and the button stays clear.
TEST(AffairsScreens, ADisastersTextKeepsItsTop) {
    struct Case {
        std::int64_t personal;
        int week;
        int textTop;
    };
    const Case cases[] = {
        {5'000'000, 11, 1500}, // the change of government
        {4'000'000, 11, 1920}, // the oil scandal
        {3'000'000, 11, 1500}, // the heart attack
        {2'000'000, 21, 1800}, // the night club
    };
    for (double factor : {1.0, 2.0}) {
        ShellFixture f(QStringLiteral(ZELVORIA_TEST_DATA_DIR), factor);
        {
            BoxAnswerer welcome;
            f.reachMainScreen(welcome);
        }
        ScriptedBoxes boxes; // the follow-ups' boxes: OK
        Game& g = f.shell->game();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "scale " << factor << " income " << c.personal);
            ScriptedRandom strikes;
            strikes.pushDie(1, 8);
            Random* own = g.rnd;
            g.rnd = &strikes;
            g.s.Personal = c.personal;
            g.s.Year = 6;
            g.s.week = c.week;
            g.s.Money = 100'000'000;
            Desast(g);
            g.rnd = own;
            FrmDisaster* urgent = f.shell->frmDisaster();
            ASSERT_TRUE(urgent->isVisible());
            QLabel* title = urgent->label(QStringLiteral("lblTitle"));
            QLabel* text = urgent->label(QStringLiteral("lblText"));
            EXPECT_EQ(text->y(), tw(c.textTop));
            EXPECT_GE(text->height(), text->heightForWidth(text->width()));
            const QWidget* b69 = urgent->button(QStringLiteral("b69"));
            EXPECT_LE(text->y() + text->heightForWidth(text->width()), b69->y());
            // The title's lines, centred in its box, end above the text and
            // begin below the heading band.
            const int lines = title->heightForWidth(title->width());
            EXPECT_LE(lines, title->height());
            EXPECT_LE(title->y() + title->height(), text->y());
            EXPECT_GE(title->y(), tw(600));
            clickButton(urgent, QStringLiteral("b69"));
            g.s.Dabribe = g.s.Downpay = 0;
        }
    }
}

TEST(AffairsScreens, TheBlackmailerIsLeftOnlyByPayingOrGoingToCourt) {
    for (const bool pay : {true, false}) {
        SCOPED_TRACE(pay);
        Affairs a;
        a.s().Year = 3;
        a.s().week = 31;
        a.s().Money = 80'000'000;
        Pecial(a.game());
        FrmAgent* agent = a.f.shell->frmAgent();
        ASSERT_TRUE(agent->isVisible());
        EXPECT_FALSE(a.main()->isVisible());
        // Neither the window's close button nor Escape leaves it.
        closeByWindowManager(agent);
        QTest::keyClick(agent, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_TRUE(agent->isVisible());
        EXPECT_FALSE(a.main()->isVisible());

        clickButton(agent, pay ? QStringLiteral("b66") : QStringLiteral("b67"));
        ASSERT_TRUE(waitUntil([&] { return a.main()->isVisible(); }));
        EXPECT_FALSE(agent->isVisible());
        if (pay) {
            EXPECT_EQ(a.s().Money, Currency(30'000'000));
            EXPECT_EQ(a.s().Trial, 0);
            EXPECT_TRUE(a.boxes.seen().empty());
        } else {
            EXPECT_EQ(a.s().Money, Currency(80'000'000));
            EXPECT_EQ(a.s().Trial, 34);
            EXPECT_NE(a.boxes.findText(
                          QStringLiteral("Εντάξει πρόεδρε, η δίκη είναι σε τρεις εβδομάδες!")),
                      nullptr);
        }
    }
}

} // namespace
} // namespace zelvoria::ui::test

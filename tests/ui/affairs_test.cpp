// SPDX-License-Identifier: GPL-3.0-or-later
// The blackmailer, the court and the urgent messages on the real screens.
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "core/affairs/trials.h"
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

    clickButton(court, QStringLiteral("option4")); // the best lawyer
    EXPECT_TRUE(court->markShownChosen(5));
    EXPECT_FALSE(court->markShownChosen(1));
    court->findChild<QRadioButton*>(QStringLiteral("Option16"))->click();
    EXPECT_EQ(trialScreen(a.game()).Bm, Currency(18'000'000));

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

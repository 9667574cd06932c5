// SPDX-License-Identifier: GPL-3.0-or-later
// Fixing a match and the offer to sell one, on the real screens.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "core/affairs/fixing.h"
#include "core/results/newspaper.h"
#include "core/season/calendar.h"
#include "ui/club_screens.h"
#include "ui/frm_matchday.h"
#include "ui/frm_news.h"
#include "ui/frm_please.h"
#include "ui/frm_team_owner.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

const QString kOk = QStringLiteral("Εντάξει");
const QString kYes = QStringLiteral("Ναι");
const QString kNo = QStringLiteral("Όχι");

struct Office : MainScreenFixture {
    Office() { f.shell->setMatchTickMs(1); }
    Game& game() { return f.shell->game(); }
    // Chooses a president in CboCall as the player does.
    void call(int club) {
        QComboBox* box = main()->combo(QStringLiteral("CboCall"));
        box->setCurrentIndex(club - 1);
        emit box->activated(club - 1);
    }
    QString announcement() {
        const GameState& st = s();
        return qs(st.TeamNames[18] + " - " + st.TeamNames[static_cast<std::size_t>(st.opon)]) +
               (ownClubAway(st.Year, st.week) ? QStringLiteral("    Εκτός έδρας")
                                              : QStringLiteral("    Εντός έδρας"));
    }
};

TEST(Fixing, BoughtWinPlaysAsAFixedMatchWithItsNewspaper) {
    Office o;
    GameState& s = o.s();
    // Week 1 is too early for any call.
    o.call(s.opon);
    o.boxes.expect(QStringLiteral("Είναι πολύ νωρίς για να στήσεις αγώνα. Δοκίμασε ξανά την "
                                  "επόμενη εβδομάδα."),
                   kOk);
    clickButton(o.main(), QStringLiteral("b12"));
    ASSERT_TRUE(o.boxes.done());
    EXPECT_EQ(s.matchvic, 0);

    // Week 2, against a mid-table club with money in the bank.
    s.week = 2;
    setOpponentOfWeek(o.game());
    s.TeamPos[s.opon] = 9;
    s.Money = Money(200'000'000);
    o.f.shell->changed(Changes::all());
    const Money price = fixPrice(FixKind::Win, s.opon);
    o.call(s.opon);
    o.boxes.expect(qs("Ευχαρίστως θα σε αφήσουμε να κερδίσεις αν μας πληρώσεις " + price.plain()),
                   kYes);
    clickButton(o.main(), QStringLiteral("b12"));
    ASSERT_TRUE(o.boxes.done());
    EXPECT_EQ(o.boxes.seen().back().title,
              qs("Στήσιμο αγώνα με την ομάδα " + s.TeamNames[static_cast<std::size_t>(s.opon)]));
    EXPECT_EQ(s.matchvic, 1);
    EXPECT_EQ(s.Money, Money(200'000'000) - price);
    EXPECT_EQ(o.mainLabel("LblAmount"), qs(s.Money.plain()));

    // The week: the announcement, the notice of a fixed match, no match
    // screen, and the newspaper of a bought win.
    const int opponent = s.opon;
    o.boxes.expect(o.announcement(), kOk)
        .expect(QStringLiteral("Πρόεδρε ο αγώνας είναι στημένος και δε χρειάζεται να τον "
                               "παρακολουθήσεις! "),
                kOk);
    clickButton(o.main(), QStringLiteral("b16"));
    ASSERT_TRUE(waitUntil([&o] { return o.f.shell->frmNews()->isVisible(); }));
    ASSERT_TRUE(o.boxes.done());
    EXPECT_FALSE(o.f.shell->frmMatchday()->isVisible());
    EXPECT_EQ(s.week, 3);
    EXPECT_EQ(s.matchvic, 0);
    // No week had been played: the bought 1-0 brings the first three points.
    EXPECT_EQ(s.mypoints, 3);
    const FixedMatchReport& fixed = o.game().screens.fixedMatch;
    EXPECT_TRUE(fixed.settled);
    EXPECT_EQ(fixed.week, 2);
    EXPECT_EQ(fixed.myscor, 1);
    EXPECT_EQ(fixed.vsscor, 0);
    EXPECT_EQ(s.TeamPoints[static_cast<std::size_t>(opponent)], 0);
    const FrontPage& page = frontPage(o.game());
    EXPECT_FALSE(page.headline.empty());
    FrmNews* news = o.f.shell->frmNews();
    EXPECT_EQ(news->label(QStringLiteral("lblFrontp"))->text(), qs(page.headline));

    news->command1()->click();
    // The next opponent may phone with an offer; refusing it ends the week.
    if (o.f.shell->frmPlease() && o.f.shell->frmPlease()->isVisible()) {
        clickButton(o.f.shell->frmPlease(), QStringLiteral("b75"));
    }
    EXPECT_TRUE(waitUntil([&o] { return o.main()->isVisible(); }));
}

// After a fixed match the main screen is hidden while the newspaper is up,
// as after a played one: neither b16 nor the season-end image can start
// anything before the newspaper's close has run the week's follow-ups. In
// week 34 the season is settled at that close, so a club first on 99 points
// gets its title and award.
TEST(Fixing, AFixedMatchHidesTheMainScreenUntilTheNewspaperCloses) {
    for (const int week : {13, 34}) {
        SCOPED_TRACE(week);
        Office o;
        GameState& s = o.s();
        s.week = week;
        setOpponentOfWeek(o.game());
        s.matchvic = 1;
        s.Money = Money(300'000'000);
        s.Sponsorship = 1; // no sponsor's window among the follow-ups
        s.mypoints = week == 34 ? 96 : 30;
        o.f.shell->changed(Changes::all());
        FrmTeamOwner* main = o.main();
        FrmNews* news = o.f.shell->frmNews();

        o.boxes.expect(o.announcement(), kOk)
            .expect(QStringLiteral("Πρόεδρε ο αγώνας είναι στημένος και δε χρειάζεται να τον "
                                   "παρακολουθήσεις! "),
                    kOk);
        clickButton(main, QStringLiteral("b16"));
        ASSERT_TRUE(waitUntil([news] { return news->isVisible(); }));
        ASSERT_TRUE(o.boxes.done());
        ASSERT_EQ(s.week, week + 1);
        EXPECT_FALSE(main->isVisible());

        // Whatever still reaches the hidden screen's images starts nothing:
        // no next week over the open newspaper, no season's verdict before
        // the season is settled.
        const std::string headline = frontPage(o.game()).headline;
        const std::size_t boxesSeen = o.boxes.seen().size();
        for (const char* image : {"b16", "command12"})
            main->button(QString::fromLatin1(image))->click();
        QTest::qWait(20);
        EXPECT_EQ(o.boxes.seen().size(), boxesSeen);
        EXPECT_EQ(s.week, week + 1);
        EXPECT_EQ(frontPage(o.game()).headline, headline);
        EXPECT_TRUE(news->isVisible());
        EXPECT_FALSE(main->isVisible());
        EXPECT_EQ(s.ChaWon, 0);
        EXPECT_EQ(s.Gamescore, Money(0));

        news->command1()->click();
        if (o.f.shell->frmPlease() && o.f.shell->frmPlease()->isVisible())
            clickButton(o.f.shell->frmPlease(), QStringLiteral("b75"));
        ASSERT_TRUE(waitUntil([main] { return main->isVisible(); }));
        EXPECT_FALSE(news->isVisible());
        QAbstractButton* command12 = main->button(QStringLiteral("command12"));
        if (week != 34) {
            EXPECT_FALSE(command12->isVisible());
            EXPECT_TRUE(main->button(QStringLiteral("b16"))->isEnabled());
            continue;
        }

        // The season settled at the close: first on 99 points, the title,
        // its award and the Champions League; only now the image is there.
        EXPECT_EQ(s.mypoints, 99);
        EXPECT_EQ(s.Mypos, 1);
        EXPECT_EQ(s.ChaWon, 1);
        EXPECT_EQ(s.Europe, 1);
        EXPECT_EQ(s.Gamescore, Money(501'897));
        ASSERT_TRUE(command12->isVisible());
        EXPECT_FALSE(main->button(QStringLiteral("b16"))->isEnabled());

        o.boxes.clear();
        o.boxes.expect(qs("Η ομάδα " + s.TeamNames[18] + " κερδίζει το πρωτάθλημα!"), kOk)
            .expect(QStringLiteral("Πρόεδρε, η ομάδα μας προκρίθηκε στο Champions League"), kOk)
            .expect(QStringLiteral("Το Σκορ σου είναι 501897"), kOk)
            .answer(kOk)  // television money
            .answer(kOk)  // advertising boards
            .answer(kOk)  // the ground too poor for Europe
            .answer(kNo); // the trainer's player
        clickButton(main, QStringLiteral("command12"));
        ASSERT_TRUE(waitUntil([&o] { return o.boxes.done(); }));
        EXPECT_EQ(o.boxes.seen().at(2).title, QStringLiteral("Σκορ παιχνιδιού:"));
        EXPECT_EQ(o.boxes.findText(QStringLiteral("Το Σκορ σου είναι 0")), nullptr);
        EXPECT_EQ(s.Year, 2);
        EXPECT_EQ(s.week, 1);
    }
}

TEST(Fixing, OfferToSellOverASponsorOfferOnTheRealScreens) {
    Office o;
    GameState& s = o.s();
    s.week = 20;
    s.opon = 7;
    s.pos = 16;
    s.Requester = s.TeamNames[7];
    s.Strength = 0;
    s.trainer = 60;
    for (int k = 1; k <= 18; ++k)
        o.game().lists.table[static_cast<std::size_t>(k)].points = 60 - 2 * k;
    // A sponsor's offer is on the screen when the telephone rings.
    s.SponFa = 1;
    s.Sponsorship = 0;
    o.f.shell->show(Screen::frmSponsor);
    ASSERT_TRUE(o.f.shell->frmSponsor()->isVisible());
    const Money money = s.Money;

    ASSERT_TRUE(offerToSellMatch(o.game()));
    FrmPlease* please = o.f.shell->frmPlease();
    ASSERT_TRUE(waitUntil([please] { return please->isVisible(); }));
    EXPECT_FALSE(o.f.shell->frmSponsor()->isVisible());
    EXPECT_TRUE(please->isModal());
    EXPECT_EQ(please->windowTitle(), QStringLiteral("Πρόταση για στημένο αγώνα     (F1=Help)"));
    EXPECT_EQ(please->label(QStringLiteral("lblReq"))->text(), qs(s.TeamNames[7]));
    EXPECT_FALSE(please->label(QStringLiteral("Image1"))->pixmap().isNull());
    EXPECT_EQ(please->button(QStringLiteral("b74"))->toolTip(),
              QStringLiteral("Πούλα αφού είσαι τέτοιος!"));
    EXPECT_EQ(please->button(QStringLiteral("b75"))->toolTip(),
              QStringLiteral("Μην πουλήσεις και χάσε 50.000.000"));
    // The window manager's close leaves the question open.
    closeByWindowManager(please);
    EXPECT_TRUE(please->isVisible());

    clickButton(please, QStringLiteral("b74"));
    EXPECT_FALSE(please->isVisible());
    EXPECT_TRUE(o.f.shell->frmSponsor()->isVisible());
    EXPECT_EQ(s.matchloose, 1);
    EXPECT_EQ(s.Money, money + Money(50'000'000));
    EXPECT_EQ(o.mainLabel("LblAmount"), qs(s.Money.plain()));
}

} // namespace
} // namespace zelvoria::ui::test

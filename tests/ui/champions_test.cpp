// SPDX-License-Identifier: GPL-3.0-or-later
// The Champions League on the real screens: a group match day from a loaded
// game, and a final played through to its trophy screen.
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "core/europe/champions.h"
#include "core/europe/finals.h"
#include "core/state/save_file.h"
#include "ui/frm_cl.h"
#include "ui/frm_load_game.h"
#include "ui/frm_matchday.h"
#include "ui/frm_options.h"
#include "ui/frm_team_owner.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

const QString kOk = QStringLiteral("Εντάξει");

struct Europe : MainScreenFixture {
    Europe() { f.shell->setMatchTickMs(1); }
    Game& game() { return f.shell->game(); }

    // Saves the game as it stands into slot 1, spoils the record, and loads
    // slot 1 again through the options and the load screen.
    void saveSpoilAndLoad() {
        ASSERT_FALSE(save(game(), f.workDir.path().toStdString(), 1).has_value());
        s().Europe = 0;
        s().week = 20;
        f.shell->changed(Changes::all());
        clickButton(main(), QStringLiteral("b7"));
        clickButton(f.shell->frmOptions(), QStringLiteral("b4"));
        FrmLoadGame* load = f.shell->frmLoadGame();
        ASSERT_TRUE(load->isVisible());
        load->option(1)->click();
        clickButton(load, QStringLiteral("b37"));
        ASSERT_TRUE(waitUntil([this] { return s().Europe == 1 && main()->isVisible(); }));
    }

    // From the match day's button to full time: the question is answered OK,
    // the single-OK boxes of the match on the way.
    void playMatchDay(const QString& question) {
        boxes.expect(question, kOk);
        clickButton(main(), QStringLiteral("command16"));
        FrmMatchday* md = f.shell->frmMatchday();
        ASSERT_TRUE(waitUntil([&] {
            const LiveMatch* m = md->match();
            return boxes.done() && m && m->minute() == 45 && !m->clockRunning();
        }));
        EXPECT_EQ(md->findChild<QLabel*>(QStringLiteral("lblfr1"))->text(), qs(s().Oponstay));
        clickButton(md, QStringLiteral("b43"));
        ASSERT_TRUE(waitUntil([md] { return md->match() && md->match()->finished(); }, 10000));
        ASSERT_TRUE(waitUntil([this] { return s().OnEuroMatch == 0 && main()->isVisible(); }));
    }
};

TEST(ChampionsLeague, ALoadedGamePlaysAGroupMatchDayAndShowsTheGroup) {
    Europe e;
    GameState& s = e.s();
    championsLeagueEntry(e.game());
    s.condition = 80;
    s.week = 2;
    s.UMPL = 0;
    e.saveSpoilAndLoad();
    PictureButton* command16 = e.main()->button(QStringLiteral("command16"));
    ASSERT_TRUE(command16->isVisible());
    EXPECT_TRUE(command16->isEnabled());

    const Money money = s.Money;
    e.playMatchDay(qs(s.TeamNames[kOwnClub] + " - Juventus"));
    const auto& question = e.boxes.seen()[0];
    EXPECT_EQ(question.title, QStringLiteral("Εντός έδρας"));
    EXPECT_TRUE(
        e.boxes.findText(QStringLiteral("Η τηλεόραση μας πληρώνει για αυτόν τον αγώνα 4000000")));
    EXPECT_GT(s.Money, money);
    EXPECT_EQ(s.Leg, 1);
    EXPECT_EQ(s.UMPL, 1);
    EXPECT_FALSE(command16->isVisible());
    EXPECT_TRUE(e.main()->button(QStringLiteral("b16"))->isEnabled());

    // The overview brings up the group: the fixtures, the clubs, the table.
    clickButton(e.main(), QStringLiteral("b8"));
    FrmCl* cl = e.f.shell->frmCl();
    ASSERT_TRUE(cl->isVisible());
    EXPECT_EQ(cl->windowTitle(), QStringLiteral("Champions League     (F1=Help)"));
    EXPECT_EQ(cl->label9(1)->text(), QStringLiteral("Juventus"));
    EXPECT_EQ(cl->label9(2)->text(), QStringLiteral("Spartac.Prague"));
    EXPECT_EQ(cl->label12(0)->text(), qs(s.TeamNames[kOwnClub]));
    EXPECT_EQ(cl->label14(1)->text(), QStringLiteral("140"));
    int tablePoints = 0;
    for (int row = 1; row <= 4; ++row) {
        EXPECT_FALSE(cl->rowName(row)->text().isEmpty()) << row;
        tablePoints += cl->rowPoints(row)->text().toInt();
    }
    // Two matches were played: two to six points.
    EXPECT_GE(tablePoints, 2);
    EXPECT_LE(tablePoints, 6);
    EXPECT_EQ(cl->rowName(s.GroupPos[1])->text(), qs(s.TeamNames[kOwnClub]));
    clickButton(cl, QStringLiteral("b40"));
    EXPECT_FALSE(cl->isVisible());
}

TEST(ChampionsLeague, AFinalWonEndsOnTheTrophyScreen) {
    Europe e;
    GameState& s = e.s();
    championsLeagueEntry(e.game());
    s.condition = 80;
    s.Year = 3;
    s.week = 33;
    s.UMPL = 0;
    s.Eurohome = 1;
    s.Euroaway = 0;
    s.Eurolist = 2;
    s.Oponstay = "Omonia";
    s.Gamescore = 0;
    e.saveSpoilAndLoad();
    ASSERT_TRUE(e.main()->button(QStringLiteral("command16"))->isVisible());
    // The club a little weaker than its opponent, with the win bonus
    // promised: a final level at full time goes to the weaker side.
    s.Vsstay = s.totpower + 8;
    auto* orders = e.main()->findChild<QComboBox*>(QStringLiteral("CboOrders"));
    orders->setCurrentIndex(0);
    emit orders->activated(0);

    e.playMatchDay(qs(s.TeamNames[kOwnClub] + " - Omonia"));
    EXPECT_TRUE(e.boxes.findText(QStringLiteral("5.000.000 αφαιρέθηκαν από τον λογαριασμό σου!")));
    EXPECT_EQ(s.Europe, 0);
    EXPECT_EQ(s.Morale, 100);
    ASSERT_EQ(s.ChaLeWon, 1) << "the final ended " << s.myscor << "-" << s.vsscor;
    {
        FrmCup* cup = e.f.shell->frmCup();
        ASSERT_TRUE(waitUntil([cup] { return cup->isVisible(); }));
        EXPECT_EQ(cup->windowTitle(), QStringLiteral("Συγχαρητήρια!"));
        EXPECT_EQ(cup->label1()->text(), qs(championsCupText(s)));
        EXPECT_FALSE(cup->picture()->pixmap().isNull());
        EXPECT_EQ(s.TYCha, 1);
        EXPECT_EQ(s.Gamescore, Money(240'000 + 24'000));
        clickButton(cup, QStringLiteral("b78"));
        EXPECT_FALSE(cup->isVisible());
    }
    EXPECT_TRUE(e.main()->isVisible());
    EXPECT_FALSE(e.main()->button(QStringLiteral("command16"))->isVisible());
}

} // namespace
} // namespace zelvoria::ui::test

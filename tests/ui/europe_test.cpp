// SPDX-License-Identifier: GPL-3.0-or-later
// A UEFA cup tie on the real screens: a saved game of a qualified club is
// loaded, its two legs are played from the main screen's next-event image
// through the match screen, and the overview shows what came of it.
#include <QLabel>

#include <gtest/gtest.h>

#include "core/europe/draws.h"
#include "core/season/week_cycle.h"
#include "core/state/save_file.h"
#include "ui/frm_matchday.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_uefa.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

const QString kOk = QStringLiteral("Εντάξει");

// Plays the European match of the image on top of b16, leaving half time
// at once, until the main screen is back.
void playEuropeanMatch(MainScreenFixture& m) {
    GameState& s = m.s();
    m.boxes.expect(qs(s.TeamNames[kOwnClub] + " - " + s.Oponstay), kOk);
    clickButton(m.main(), QStringLiteral("command13"));
    FrmMatchday* md = m.f.shell->frmMatchday();
    ASSERT_TRUE(md->isVisible());
    EXPECT_EQ(md->findChild<QLabel*>(QStringLiteral("lblfr1"))->text(), qs(s.Oponstay));
    ASSERT_TRUE(waitUntil([md] {
        const LiveMatch* match = md->match();
        return match && match->minute() == 45 && !match->clockRunning();
    }));
    clickButton(md, QStringLiteral("b43"));
    ASSERT_TRUE(waitUntil([&m] { return m.main()->isVisible(); }));
}

TEST(UefaCup, LoadedQualifiedClubPlaysItsTieThroughTheScreens) {
    MainScreenFixture m;
    m.f.shell->setMatchTickMs(1);
    Game& g = m.f.shell->game();
    GameState& s = g.s;

    // A club that finished second: the first stage drawn, week 2, saved.
    s.Europe = 2;
    s.condition = 90;
    Uefa(g);
    s.week = 2;
    const std::string opponent = s.Oponstay;
    const QString dir = m.f.workDir.path();
    ASSERT_EQ(save(g, dir.toStdString(), 3), std::nullopt);
    s.Europe = 0;
    ASSERT_EQ(Load(g, dir.toStdString(), 3), std::nullopt);
    ASSERT_EQ(s.Oponstay, opponent);

    auto* command13 = m.main()->findChild<QAbstractButton*>(QStringLiteral("command13"));
    ASSERT_TRUE(waitUntil([command13] { return command13->isVisible(); }));

    // The overview shows the draw with the own club's tie first.
    clickButton(m.main(), QStringLiteral("b8"));
    FrmUefa* draw1 = m.f.shell->frmUefa(1);
    ASSERT_TRUE(draw1->isVisible());
    EXPECT_EQ(draw1->label2(1)->text(), qs(s.TeamNames[kOwnClub]));
    EXPECT_EQ(draw1->label2(17)->text(), qs(opponent));
    EXPECT_EQ(draw1->weeks()->text(), QStringLiteral("Αγώνες τις εβδομάδες 2  και 5"));
    clickButton(draw1, QStringLiteral("b71"));
    EXPECT_FALSE(draw1->isVisible());

    playEuropeanMatch(m);
    EXPECT_EQ(s.Leg, 1);
    EXPECT_FALSE(command13->isVisible());
    EXPECT_TRUE(m.boxes.done());

    // The league week between the legs, then the second leg in week 5.
    s.week = 5;
    s.UMPL = 0;
    g.host->changed(Change::NextEvent);
    ASSERT_TRUE(waitUntil([command13] { return command13->isVisible(); }));
    playEuropeanMatch(m);
    EXPECT_EQ(s.Leg, 0);

    m.boxes.clear();
    if (s.Europe == 2) {
        // Through: the overview shows the next stage's draw.
        clickButton(m.main(), QStringLiteral("b8"));
        FrmUefa* draw2 = m.f.shell->frmUefa(2);
        ASSERT_TRUE(draw2->isVisible());
        EXPECT_EQ(draw2->title()->text(), QStringLiteral("Κύπελλο ΟΥΕΦΑ"));
        EXPECT_EQ(draw2->label2(1)->text(), qs(s.TeamNames[kOwnClub]));
        EXPECT_EQ(draw2->label2(9)->text(), qs(s.Oponstay));
    } else {
        // Out: the overview refuses.
        m.boxes.expect(QStringLiteral("Πρόεδρε σύνελθε! Δεν παίζουμε στην Ευρώπη!"), kOk);
        clickButton(m.main(), QStringLiteral("b8"));
        EXPECT_TRUE(m.boxes.done());
    }
}

} // namespace
} // namespace zelvoria::ui::test

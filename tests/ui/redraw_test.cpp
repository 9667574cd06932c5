// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's redraws: the changes of one turn of the event loop redraw the
// screens once, a box or a screen never comes up over stale labels, and the
// skin's pictures load again only when the stadium's condition chose another
// skin.
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "core/shell/skin.h"
#include "core/state/save_file.h"
#include "ui/frm_load_game.h"
#include "ui/frm_options.h"
#include "ui/frm_team_owner.h"
#include "ui/frmwait.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

QString amount(FrmTeamOwner* main) {
    return main->label(QStringLiteral("LblAmount"))->text();
}

// A game on the main screen with nothing left to redraw.
struct OnTheMainScreen {
    OnTheMainScreen() {
        f.reachMainScreen(boxes);
        main = f.shell->frmTeamOwner();
        EXPECT_TRUE(waitUntil([this] { return main->isVisible(); }));
        QTest::qWait(20);
    }

    // The load screen's slot 2, loaded as the player does it; returns once
    // the wait box is gone and the event loop has had time for any redraw.
    void loadSlotTwo() {
        clickButton(main, QStringLiteral("b7"));
        clickButton(f.shell->frmOptions(), QStringLiteral("b4"));
        FrmLoadGame* load = f.shell->frmLoadGame();
        ASSERT_TRUE(load->isVisible());
        load->option(2)->click();
        refreshesBefore = main->refreshes();
        picturesBefore = main->pictureReloads();
        clickButton(load, QStringLiteral("b37"));
        ASSERT_TRUE(waitUntil([&] {
            return !load->isVisible() && !f.shell->frmwait()->isVisible() && main->isVisible();
        }));
        QTest::qWait(50);
    }

    ShellFixture f;
    BoxAnswerer boxes;
    FrmTeamOwner* main = nullptr;
    int refreshesBefore = 0;
    int picturesBefore = 0;
};

TEST(Redraw, ChangesOfOneTurnRedrawOnceAndAlwaysBeforeABox) {
    OnTheMainScreen m;
    GameState& s = m.f.shell->game().s;
    const int before = m.main->refreshes();

    s.Money = Money(123);
    m.f.shell->changed(Change::Money);
    s.Morale = 4;
    m.f.shell->changed(Change::Morale | Change::Power);
    m.f.shell->changed(Change::Money);
    EXPECT_EQ(m.main->refreshes(), before) << "nothing redraws inside the turn";
    ASSERT_TRUE(waitUntil([&] { return m.main->refreshes() != before; }));
    QTest::qWait(20);
    EXPECT_EQ(m.main->refreshes(), before + 1);
    EXPECT_EQ(amount(m.main), QStringLiteral("123"));

    // A box opened in the same turn as a change shows the new figures behind it.
    s.Money = Money(456);
    m.f.shell->changed(Change::Money);
    QString behindTheBox;
    m.boxes.expect(QStringLiteral("Κείμενο"), QStringLiteral("Εντάξει"),
                   [&] { behindTheBox = amount(m.main); });
    m.f.shell->box(Question::FixedMatchNotice, BoxIcon::Information, BoxButtons::Ok, "Τίτλος",
                   "Κείμενο");
    EXPECT_EQ(behindTheBox, QStringLiteral("456"));
    QTest::qWait(20);
    EXPECT_EQ(m.main->refreshes(), before + 2);

    // So does a screen: the main screen comes up with its labels current.
    m.f.shell->hide(Screen::FrmTeamOwner);
    s.Money = Money(789);
    m.f.shell->changed(Change::Money);
    m.f.shell->show(Screen::FrmTeamOwner);
    EXPECT_EQ(amount(m.main), QStringLiteral("789"));
    EXPECT_EQ(m.main->refreshes(), before + 3);
    QTest::qWait(20);
    EXPECT_EQ(m.main->refreshes(), before + 3);
}

TEST(Redraw, LoadingRedrawsTheMainScreenOnceAndKeepsTheSkin) {
    OnTheMainScreen m;
    Game& g = m.f.shell->game();
    const QString saved = amount(m.main);
    ASSERT_FALSE(save(g, m.f.workDir.path().toStdString(), 2).has_value());
    g.s.Money = Money(1);
    m.f.shell->changed(Change::Money);
    ASSERT_TRUE(waitUntil([&] { return amount(m.main) == QStringLiteral("1"); }));
    const QString skin = skinFolder();

    m.loadSlotTwo();
    EXPECT_EQ(amount(m.main), saved);
    EXPECT_EQ(m.main->refreshes(), m.refreshesBefore + 1);
    EXPECT_EQ(m.main->pictureReloads(), m.picturesBefore);
    EXPECT_EQ(skinFolder(), skin);
    EXPECT_TRUE(m.boxes.seen().size() == 1u) << "only the new game's warning";
}

TEST(Redraw, LoadingAGameOfAnotherConditionReloadsThePicturesOnce) {
    OnTheMainScreen m;
    Game& g = m.f.shell->game();
    ASSERT_FALSE(save(g, m.f.workDir.path().toStdString(), 2).has_value());
    const QString savedSkin = qs(zelvoria::skinFolder(conditFor(g.s.condition)));
    // The stadium of the game in memory has since been rebuilt to the top.
    g.s.oldCondit = g.s.condition;
    g.s.condition = 90;
    ASSERT_TRUE(Graf(g));
    ASSERT_TRUE(waitUntil([] { return skinFolder() == QStringLiteral("Button6"); }));
    ASSERT_NE(savedSkin, QStringLiteral("Button6"));

    m.loadSlotTwo();
    EXPECT_EQ(skinFolder(), savedSkin);
    EXPECT_EQ(m.main->pictureReloads(), m.picturesBefore + 1);
    EXPECT_TRUE(m.main->isVisible());
}

} // namespace
} // namespace zelvoria::ui::test

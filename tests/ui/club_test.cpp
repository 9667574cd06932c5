// SPDX-License-Identifier: GPL-3.0-or-later
// The stadium, the fan club and the sponsor on the real screens: the main
// screen's b20 and b18, the works and the skin that follows them, the money
// typed for the fans and the sponsor's offer after the newspaper.
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "core/club/fans.h"
#include "core/club/stadium.h"
#include "core/results/newspaper.h"
#include "core/setup/new_game.h"
#include "ui/club_screens.h"
#include "ui/frm_news.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/frmwait.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

const QString kOk = QStringLiteral("Εντάξει");
const QString kYes = QStringLiteral("Ναι");

// A new game on the main screen, week 1 of season 1.
struct Club : MainScreenFixture {};

// The picture a label shows is the one its source file gives.
bool showsFile(QLabel* label, const QString& file) {
    const QImage expected = loadPicture(file, label->size()).toImage();
    return label->property("source").toString() == file && !expected.isNull() &&
           label->pixmap().toImage() == expected;
}

TEST(StadiumScreen, WorksRebuildTheSkinAndTheFiguresFollow) {
    Club c;
    c.s().Money = 10'000'000;
    ASSERT_EQ(c.s().condition, 40);

    c.boxes.expect(qs(kStadiumRuined), kOk);
    clickButton(c.main(), QStringLiteral("b20"));
    ASSERT_TRUE(c.boxes.done());
    EXPECT_EQ(c.boxes.seen().at(0).title, QStringLiteral("Γήπεδο"));
    FrmStadium* stadium = c.f.shell->frmStadium();
    ASSERT_TRUE(stadium->isVisible());
    EXPECT_EQ(stadium->windowTitle(), QStringLiteral("Γήπεδο     (F1=Help)"));
    EXPECT_EQ(stadium->label(QStringLiteral("lblCondition"))->text(), QStringLiteral("40"));
    EXPECT_EQ(stadium->label(QStringLiteral("LblSeats"))->text(), QStringLiteral("5000"));
    EXPECT_TRUE(
        showsFile(stadium->label(QStringLiteral("Image3")), QStringLiteral("Button1/Gipedo.bmp")));

    const QImage b41Before = stadium->button(QStringLiteral("b41"))->grab().toImage();

    // The works for exactly the money there is.
    c.boxes.expect(QStringLiteral("Αυτό θα σου κοστίσει 10.000.000!"), kYes);
    clickButton(stadium, QStringLiteral("b41"));
    ASSERT_TRUE(c.boxes.done());
    ASSERT_TRUE(waitUntil([&] { return skinFolder() == QStringLiteral("Button2"); }));
    ASSERT_TRUE(waitUntil([&] { return c.main()->isVisible(); }));
    EXPECT_FALSE(stadium->isVisible());
    EXPECT_FALSE(c.f.shell->frmwait()->isVisible());
    EXPECT_EQ(c.s().condition, 50);
    EXPECT_EQ(c.mainLabel("LblAmount"), QStringLiteral("0"));
    EXPECT_EQ(c.mainLabel("lblPower"), QString::number(c.s().totpower));
    // Every screen draws from the new folder: the ground, the buttons.
    EXPECT_TRUE(
        showsFile(stadium->label(QStringLiteral("Image3")), QStringLiteral("Button2/Gipedo.bmp")));
    auto* b41 = stadium->button(QStringLiteral("b41"));
    EXPECT_EQ(b41->property("source").toString(), QStringLiteral("Button2/41.bmp"));
    EXPECT_NE(b41->grab().toImage(), b41Before);
    EXPECT_EQ(c.main()->button(QStringLiteral("b20"))->property("source").toString(),
              QStringLiteral("Button2/20.bmp"));

    // Back at the stadium: the labels follow the new condition.
    c.boxes.clear();
    c.boxes.expect(qs(kStadiumPoor), kOk);
    clickButton(c.main(), QStringLiteral("b20"));
    ASSERT_TRUE(c.boxes.done());
    EXPECT_EQ(stadium->label(QStringLiteral("lblCondition"))->text(), QStringLiteral("50"));
    EXPECT_EQ(stadium->label(QStringLiteral("LblSeats"))->text(), QStringLiteral("10000"));
    clickButton(stadium, QStringLiteral("b59"));
    EXPECT_FALSE(stadium->isVisible());
}

TEST(FanClub, MoneyForTheFansAndANegativeAmountRefused) {
    Club c;
    c.s().Money = 5'000'000;
    c.s().Easy = 0.5f;
    clickButton(c.main(), QStringLiteral("b18"));
    FrmFanClub* fans = c.f.shell->frmFanClub();
    ASSERT_TRUE(fans->isVisible());
    EXPECT_EQ(fans->label(QStringLiteral("Label1"))->text(), qs(c.s().TeamNames[18]));
    EXPECT_TRUE(showsFile(fans->label(QStringLiteral("Image2")),
                          QStringLiteral("Kascol/Image%1.bmp").arg(c.s().ClubMark)));

    clickButton(fans, QStringLiteral("b48"));
    FrmGive* give = c.f.shell->frmGive();
    ASSERT_TRUE(give->isVisible());

    // A negative gift would add money: it is refused and nothing changes.
    give->txtAm()->setText(QStringLiteral("-1000000"));
    c.boxes.expect(qs(kFansBadAmount), kOk);
    clickButton(give, QStringLiteral("b58"));
    ASSERT_TRUE(c.boxes.done());
    EXPECT_EQ(c.boxes.seen().at(0).title, QStringLiteral("Οι οπαδοί λένε:"));
    EXPECT_TRUE(give->isVisible());
    EXPECT_EQ(c.s().Money, Currency(5'000'000));
    EXPECT_EQ(c.s().Easy, 0.5f);

    // Nothing typed: nothing happens, no box.
    give->txtAm()->clear();
    clickButton(give, QStringLiteral("b58"));
    EXPECT_TRUE(give->isVisible());

    // 1.000.000 at mood 0.5: the mood is 1 and the fans are worried.
    c.boxes.clear();
    give->txtAm()->setText(QStringLiteral("1.000.000"));
    clickButton(give, QStringLiteral("b58"));
    EXPECT_FALSE(give->isVisible());
    EXPECT_TRUE(c.boxes.seen().empty());
    EXPECT_EQ(c.s().Money, Currency(4'000'000));
    EXPECT_EQ(c.s().Easy, 1.0f);
    EXPECT_EQ(c.mainLabel("LblAmount"), QStringLiteral("4000000"));
    EXPECT_EQ(fans->anger(), AngerColour::Yellow);
    EXPECT_TRUE(fans->label(QStringLiteral("lblAnger"))
                    ->styleSheet()
                    .contains(QStringLiteral("rgb(255, 255, 0)")));

    clickButton(fans, QStringLiteral("b60"));
    EXPECT_FALSE(fans->isVisible());
}

TEST(Sponsor, AnOfferAfterTheNewspaperAccepted) {
    Club c;
    c.s().week = 3;
    c.s().Money = 1'000'000;
    openNewspaper(c.f.shell->game());
    FrmNews* news = c.f.shell->frmNews();
    ASSERT_TRUE(news->isVisible());
    clickButton(news, QStringLiteral("Command1"));
    FrmSponsor* sponsor = c.f.shell->frmSponsor();
    ASSERT_TRUE(sponsor->isVisible());
    EXPECT_EQ(sponsor->windowTitle(), QStringLiteral("Πρόταση χορηγίας      (F1=Help)"));
    const Currency offer = c.s().offer;
    // Season one, no European place: 11 to 20 millions.
    EXPECT_GE(offer, Currency(11'000'000));
    EXPECT_LE(offer, Currency(20'000'000));
    EXPECT_EQ(sponsor->label(QStringLiteral("lblSporof"))->text(), qs(offer.plain()));
    EXPECT_TRUE(showsFile(sponsor->label(QStringLiteral("Image1")),
                          QStringLiteral("shirts/Image%1.bmp").arg(c.s().ClubMark)));

    clickButton(sponsor, QStringLiteral("b76"));
    EXPECT_FALSE(sponsor->isVisible());
    EXPECT_EQ(c.s().Sponsorship, 1);
    EXPECT_EQ(c.s().Money, Currency(1'000'000) + offer);
    EXPECT_EQ(c.mainLabel("LblAmount"), qs((Currency(1'000'000) + offer).plain()));
    EXPECT_TRUE(c.boxes.seen().empty());
}

} // namespace
} // namespace zelvoria::ui::test

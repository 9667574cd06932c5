// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer and trainer markets on the real main screen: the four lists,
// the buttons b1, B10, b2, b4 and the boxes they raise.
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "core/setup/new_game.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

const QString kOk = QStringLiteral("Εντάξει");
const QString kYes = QStringLiteral("Ναι");

struct Office : MainScreenFixture {
    QComboBox* combo(const char* name) { return main()->combo(QString::fromLatin1(name)); }
    QString label(const char* name) { return main()->label(QString::fromLatin1(name))->text(); }
    // Chooses an entry of a list as the president does.
    void choose(const char* name, int index) {
        QComboBox* box = combo(name);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

TEST(TransferMarket, SellBuyFireAndHireOnTheMainScreen) {
    Office o;
    const Currency money = o.s().Money;
    ASSERT_EQ(o.label("lblPower"), QStringLiteral("60"));
    QComboBox* squad = o.combo("CboSquad");
    QComboBox* transfer = o.combo("cboTransfer");
    QComboBox* trainer = o.combo("CboTrainer");
    QComboBox* trainers = o.combo("cboTrainers");

    // Sell the best player, slot 10: his entry stays, blank.
    o.choose("CboSquad", 9);
    o.boxes.expect(QStringLiteral("Μας δίνουν 100000000. Να δεχτούμε;"), kYes);
    clickButton(o.main(), QStringLiteral("B10"));
    ASSERT_TRUE(o.boxes.done());
    EXPECT_EQ(o.label("LblAmount"), qs((money + Currency(100'000'000)).plain()));
    EXPECT_EQ(o.label("lblPower"), QStringLiteral("57"));
    EXPECT_EQ(squad->count(), 16);
    EXPECT_EQ(squad->itemText(9), QString());
    EXPECT_EQ(squad->currentIndex(), -1);
    EXPECT_EQ(o.s().Players, 15);

    // Buy market player 5 (90): he fills slot 10, his market entry is blank.
    o.choose("cboTransfer", 5);
    const QString bought = transfer->currentText();
    o.boxes.expect(QStringLiteral("Θέλω 90000000"), kYes);
    clickButton(o.main(), QStringLiteral("b1"));
    ASSERT_TRUE(o.boxes.done());
    EXPECT_EQ(o.label("LblAmount"), qs((money + Currency(10'000'000)).plain()));
    EXPECT_EQ(o.label("lblPower"), QStringLiteral("60")); // 660 / 11 = 60; 180 / 3
    EXPECT_EQ(squad->itemText(9), bought);
    EXPECT_EQ(transfer->count(), 38);
    EXPECT_EQ(transfer->itemText(5), QString());
    EXPECT_EQ(o.s().Tplayer[10], 90);

    // His blank entry cannot be bought.
    o.choose("cboTransfer", 5);
    o.boxes.expect(QStringLiteral("Διάλεξε έναν παίκτη πρώτα!"), kOk);
    clickButton(o.main(), QStringLiteral("b1"));
    ASSERT_TRUE(o.boxes.done());
    EXPECT_EQ(o.boxes.seen().back().title, QStringLiteral("Αγορά Παίκτη:"));

    // Fire the trainer, then hire the best of the market.
    o.boxes.expect(QStringLiteral("Είσαι σίγουρος;"), kYes);
    clickButton(o.main(), QStringLiteral("b4"));
    ASSERT_TRUE(o.boxes.done());
    EXPECT_EQ(trainer->count(), 0);
    EXPECT_EQ(o.label("lblPower"), QStringLiteral("42")); // (65 + 0 + 60) / 3

    o.choose("cboTrainers", 13);
    const QString hired = trainers->currentText();
    o.boxes.expect(QStringLiteral("Θέλω 100000000"), kYes);
    clickButton(o.main(), QStringLiteral("b2"));
    ASSERT_TRUE(o.boxes.done());
    EXPECT_EQ(trainer->count(), 1);
    EXPECT_EQ(trainer->currentText(), hired);
    EXPECT_EQ(trainers->count(), 19);
    EXPECT_EQ(trainers->itemText(13), QString());
    EXPECT_EQ(o.label("lblPower"), QStringLiteral("75")); // (65 + 100 + 60) / 3
    EXPECT_EQ(o.label("LblAmount"), qs((money - Currency(90'000'000)).plain()));
    EXPECT_EQ(o.s().trainer, 100);
}

} // namespace
} // namespace zelvoria::ui::test

// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and the mouse as a player expects them: Tab in reading order,
// the first focus and Enter on the welcome screen, Enter in a save
// description, and the words of an option choosing it.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "core/setup/new_game.h"
#include "core/shell/clicks.h"
#include "ui/frm_loan.h"
#include "ui/frm_options.h"
#include "ui/frm_prepar.h"
#include "ui/frm_save.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

const QString kOk = QStringLiteral("Εντάξει");

// The widgets Tab stops at, in the order Tab visits them from the first.
std::vector<QWidget*> tabStops(QWidget* window, QWidget* first) {
    std::vector<QWidget*> stops{first};
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
        if (w == window || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) ||
            !w->isEnabled())
            continue;
        if (w->window() != window) continue;
        stops.push_back(w);
    }
    return stops;
}

TEST(Keyboard, TabGoesThroughTheMainScreenInReadingOrder) {
    MainScreenFixture m;
    FrmTeamOwner* main = m.main();
    const auto stops = tabStops(main, main->combo(QStringLiteral("CboSquad")));
    ASSERT_GE(stops.size(), 20u);
    // Four columns (the lists, the table, the buttons beside it, the
    // markets), read one after the other, each from the top down.
    const auto column = [](QWidget* w) {
        const int x = w->geometry().left();
        return x < tw(3240) ? 0 : x < tw(5240) ? 1 : x < tw(7200) ? 2 : 3;
    };
    for (std::size_t i = 1; i < stops.size(); ++i) {
        SCOPED_TRACE(stops[i]->objectName().toStdString());
        const int before = column(stops[i - 1]);
        const int now = column(stops[i]);
        EXPECT_GE(now, before);
        if (now == before) {
            EXPECT_GE(stops[i]->geometry().top(), stops[i - 1]->geometry().top());
        }
    }
    // Each list is followed by its action button.
    const std::pair<const char*, const char*> pairs[] = {
        {"CboSquad", "B10"}, {"CboTrainer", "b4"},  {"CboOrders", "b3"},
        {"CboCall", "b12"},  {"cboTransfer", "b1"}, {"cboTrainers", "b2"}};
    for (const auto& [list, button] : pairs) {
        const auto at = std::find(stops.begin(), stops.end(),
                                  main->findChild<QWidget*>(QString::fromLatin1(list)));
        ASSERT_NE(at, stops.end()) << list;
        ASSERT_NE(at + 1, stops.end()) << list;
        EXPECT_EQ((*(at + 1))->objectName(), QString::fromLatin1(button));
    }
}

TEST(Keyboard, WelcomeStartsAtTheNameAndEnterStartsTheGame) {
    ShellFixture f;
    ScriptedBoxes boxes;
    f.reachWelcome();
    auto* name = f.shell->frmWelcome()->findChild<QLineEdit*>(QStringLiteral("txtPlay"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(f.shell->frmWelcome()->focusWidget(), name);
    name->insert(QStringLiteral("Αριστείδης"));
    boxes.expect(qs(kWarningText), kOk);
    QTest::keyClick(name, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(boxes.done());
    ASSERT_TRUE(f.shell->frmTeamOwner()->isVisible());
    EXPECT_TRUE(f.shell->frmTeamOwner()
                    ->label(QStringLiteral("lblplay"))
                    ->text()
                    .contains(QStringLiteral("Αριστείδης")));
}

TEST(Keyboard, EnterInASaveDescriptionSaves) {
    MainScreenFixture m;
    clickButton(m.main(), QStringLiteral("b7"));
    clickButton(m.f.shell->frmOptions(), QStringLiteral("b5"));
    FrmSave* save = m.f.shell->frmSave();
    ASSERT_TRUE(save->isVisible());
    save->option(3)->click();
    QLineEdit* text = save->text(3);
    EXPECT_EQ(save->focusWidget(), text);
    text->clear();
    text->insert(QStringLiteral("Πριν τον τελικό"));
    QTest::keyClick(text, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(save->isVisible());
    EXPECT_TRUE(QFileInfo::exists(m.f.workDir.filePath(QStringLiteral("Savegame3"))));
    QFile names(m.f.workDir.filePath(QStringLiteral("Savenames")));
    ASSERT_TRUE(names.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(names.readAll()).contains(QStringLiteral("Πριν τον τελικό")));
    EXPECT_TRUE(m.boxes.seen().empty());
}

// A click on an option's words (its row of a picture, its caption, a slot's
// description) chooses it, as a click on its round mark does.
TEST(Mouse, TheWordsOfAnOptionChooseIt) {
    MainScreenFixture m;
    Game& g = m.f.shell->game();
    const auto clickAt = [](QWidget* w, QPoint where) {
        QTest::mouseClick(w, Qt::LeftButton, {}, where);
        QCoreApplication::sendPostedEvents();
    };
    const auto areasOf = [](QWidget* screen) {
        std::vector<std::pair<QWidget*, QAbstractButton*>> found;
        for (QWidget* area : screen->findChildren<QWidget*>()) {
            if (!area->objectName().endsWith(QStringLiteral("_words"))) continue;
            QString name = area->objectName();
            name.chop(6);
            found.push_back({area, screen->findChild<QAbstractButton*>(name)});
        }
        return found;
    };

    // The usurer's amounts and weeks, from the last to the first.
    m.f.shell->frmLoan()->open();
    FrmLoan* loan = m.f.shell->frmLoan();
    auto areas = areasOf(loan);
    EXPECT_EQ(areas.size(), 10u);
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        auto [area, option] = *it;
        SCOPED_TRACE(area->objectName().toStdString());
        ASSERT_NE(option, nullptr);
        clickAt(area, QPoint(area->width() * 3 / 4, area->height() / 2));
        if (auto* radio = qobject_cast<QRadioButton*>(option)) {
            EXPECT_TRUE(radio->isChecked());
        } else {
            const int k = option->objectName().mid(6).toInt();
            EXPECT_TRUE(loan->markShownChosen(k));
        }
    }
    loan->hide();

    // The welcome screen's professions, and its tempers by their captions.
    m.f.shell->show(Screen::frmWelcome);
    FrmWelcome* welcome = m.f.shell->frmWelcome();
    areas = areasOf(welcome);
    EXPECT_EQ(areas.size(), 5u);
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        auto [area, option] = *it;
        SCOPED_TRACE(area->objectName().toStdString());
        ASSERT_NE(option, nullptr);
        clickAt(area, QPoint(area->width() / 2, area->height() / 2));
        EXPECT_TRUE(option->isChecked());
    }
    QWidget* tempers = welcome->findChild<QWidget*>(QStringLiteral("Frame1"));
    const auto temperOptions = tempers->findChildren<QRadioButton*>();
    ASSERT_EQ(temperOptions.size(), 3);
    for (auto it = temperOptions.rbegin(); it != temperOptions.rend(); ++it) {
        QRadioButton* option = *it;
        // Within the caption, well right of the round mark.
        clickAt(option,
                QPoint(option->width() - std::max(2, option->width() / 4), option->height() / 2));
        EXPECT_TRUE(option->isChecked()) << option->text().toStdString();
    }
    welcome->hide();

    // The summer camps by their pictures.
    g.s.Money = Money(500'000'000);
    FrmPrepar* prepar = m.f.shell->frmPrepar();
    prepar->open();
    for (int k = 4; k >= 1; --k) {
        auto* area = prepar->findChild<QWidget*>(QStringLiteral("Option%1_words").arg(k));
        ASSERT_NE(area, nullptr) << k;
        EXPECT_EQ(area->geometry(), prepar->picture(k)->geometry());
        clickAt(area, QPoint(area->width() / 2, area->height() / 2));
        EXPECT_TRUE(prepar->option(k)->isChecked()) << k;
        EXPECT_EQ(g.career.prepar.option, k);
    }
    prepar->hide();

    // The save slots by their descriptions.
    clickButton(m.main(), QStringLiteral("b7"));
    clickButton(m.f.shell->frmOptions(), QStringLiteral("b5"));
    FrmSave* save = m.f.shell->frmSave();
    for (int k = 5; k >= 1; --k) {
        clickAt(save->text(k), QPoint(save->text(k)->width() / 2, save->text(k)->height() / 2));
        EXPECT_TRUE(save->option(k)->isChecked()) << k;
        EXPECT_EQ(save->choise(), k);
        EXPECT_TRUE(save->text(k)->isEnabled());
    }
}

} // namespace
} // namespace zelvoria::ui::test

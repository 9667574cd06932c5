// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing cut, nothing covered: the screens with the longest texts the game
// puts in them, at the factors 1 and 2, checked by their geometry.
#include <QComboBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QToolTip>

#include <gtest/gtest.h>

#include "ui/club_screens.h"
#include "ui/eliding_label.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/frmwait.h"
#include "ui/picture_button.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

// Where a one-line label draws its text.
QRect drawnText(QLabel* label) {
    const QRect room = label->contentsRect().adjusted(label->indent(), 0, 0, 0);
    const int width =
        std::min(room.width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
    return QRect(label->mapToParent(room.topLeft()), QSize(width, room.height()));
}

// The name of a club as long as the editor lets a player make it look, and
// a president's full name.
const QString kLongClub = QStringLiteral("Αθλητικός Ποδοσφαιρικός Όμιλος Ηρακλής Θεσσαλονίκης");
const QString kLongPresident = QStringLiteral("Αριστείδης Παπαδόπουλος-Καραγιαννόπουλος");

class Fit : public ::testing::TestWithParam<double> {};

TEST_P(Fit, TheMainScreensHeaderListsAndButtonsNeitherCutNorCover) {
    ShellFixture f(QStringLiteral(ZELVORIA_TEST_DATA_DIR), GetParam());
    ScriptedBoxes boxes;
    f.reachWelcome();
    boxes.answer(QStringLiteral("Εντάξει"));
    clickButton(f.shell->frmWelcome(), QStringLiteral("b26"));
    Game& g = f.shell->game();
    g.s.TeamNames[18] = kLongClub.toStdString();
    g.s.Play = kLongPresident.toStdString();
    f.shell->changed(Changes::all());
    f.shell->redrawNow();
    FrmTeamOwner* main = f.shell->frmTeamOwner();

    // The club's name stands clear of the window's edge and of the
    // president's name; a name cut short shows whole in its tooltip.
    QLabel* title = main->label(QStringLiteral("lblTitle"));
    QLabel* president = main->label(QStringLiteral("lblplay"));
    const QRect club = drawnText(title);
    const QRect who = drawnText(president);
    EXPECT_GE(club.left(), tw(60));
    EXPECT_LT(club.right() + tw(60), who.left());
    auto* eliding = qobject_cast<ElidingLabel*>(title);
    ASSERT_NE(eliding, nullptr);
    if (eliding->elided()) {
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), title->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(title, &help);
        EXPECT_TRUE(QToolTip::text().contains(kLongClub)) << QToolTip::text().toStdString();
        QToolTip::hideText();
    }

    // A list with nothing chosen shows its placeholder whole.
    for (QComboBox* list : main->findChildren<QComboBox*>()) {
        SCOPED_TRACE(list->objectName().toStdString());
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(list->placeholderText()),
                  field.width())
            << list->placeholderText().toStdString();
    }

    // No button or list lies over another (the next-event images stack over
    // b16 by design).
    std::vector<QWidget*> controls;
    for (QWidget* w : main->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QComboBox*>(w) || qobject_cast<PictureButton*>(w);
        if (control && w->isVisibleTo(main) && w->parentWidget() == main &&
            !w->objectName().startsWith(QStringLiteral("command")))
            controls.push_back(w);
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " / "
                << controls[j]->objectName().toStdString();
}

// The wait box's words and the fans' caption fit, on two lines if need be.
TEST_P(Fit, WaitBoxAndFansCaptionsFit) {
    ShellFixture f(QStringLiteral(ZELVORIA_TEST_DATA_DIR), GetParam());
    QLabel* wait = f.shell->frmwait()->findChild<QLabel*>(QStringLiteral("Label1"));
    QLabel* anger = f.shell->frmFanClub()->findChild<QLabel*>(QStringLiteral("capAnger"));
    for (QLabel* label : {wait, anger}) {
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(label->wordWrap());
        const QRect room = label->contentsRect();
        // Every word fits across, and the lines fit down.
        for (const QString& word : label->text().split(QLatin1Char(' ')))
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(word), room.width());
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
    }
}

INSTANTIATE_TEST_SUITE_P(AtFactors, Fit, ::testing::Values(1.0, 2.0));

} // namespace
} // namespace zelvoria::ui::test

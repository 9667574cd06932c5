// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own message box: its icon, text and buttons at the game's
// scale, its title strip, Enter and Escape, what assistive technology reads,
// and the factor the game starts at.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include "core/shell/screens.h"
#include "ui/frm_main_w.h"
#include "ui/frm_options.h"
#include "ui/frm_team_owner.h"
#include "ui/game_box.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

const QString kYes = QStringLiteral("Ναι");
const QString kNo = QStringLiteral("Όχι");
const QString kOk = QStringLiteral("Εντάξει");
const QString kCancel = QStringLiteral("Άκυρο");

QLabel* iconLabel(QMessageBox* box) {
    return box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
}
QLabel* textLabel(QMessageBox* box) {
    return box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// Everything on the box grows with the factor: the icon, the text's type,
// the buttons' type and size; the title has its strip, a box without one
// has none.
TEST(GameBoxLook, IconTextAndButtonsFollowTheScale) {
    struct Seen {
        QSize icon;
        int textPixels;
        int buttonPixels;
        QSize button;
        int strip;
    };
    const auto look = [](double factor, const QString& title) {
        setScale(factor);
        const BoxIcon icon = BoxIcon::Warning;
        GameBox box(nullptr, &icon, BoxButtons::YesNo, title,
                    QStringLiteral("Δε μας αρέσει αυτό πρόεδρε και θέλουμε 8.000.000!"));
        box.show();
        QCoreApplication::processEvents();
        const QPixmap picture = iconLabel(&box)->pixmap();
        QPushButton* yes = qobject_cast<QPushButton*>(box.buttons().front());
        Seen seen{picture.deviceIndependentSize().toSize(), textLabel(&box)->font().pixelSize(),
                  yes->font().pixelSize(), yes->size(), box.stripHeight()};
        // Nothing of the box lies outside it or under its title strip.
        for (QWidget* w : box.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->parentWidget() != &box) continue;
            EXPECT_TRUE(box.rect().contains(w->geometry())) << w->objectName().toStdString();
            EXPECT_GE(w->geometry().top(), box.stripHeight()) << w->objectName().toStdString();
        }
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        return seen;
    };
    const Seen one = look(1.0, QStringLiteral("Οι παίκτες σου λένε:"));
    const Seen two = look(2.0, QStringLiteral("Οι παίκτες σου λένε:"));
    const Seen untitled = look(2.0, QString());
    setScale(1.0);
    EXPECT_EQ(one.icon, QSize(32, 32));
    EXPECT_EQ(two.icon, one.icon * 2);
    EXPECT_NEAR(two.textPixels, 2 * one.textPixels, 1);
    EXPECT_NEAR(two.buttonPixels, 2 * one.buttonPixels, 1);
    EXPECT_GE(two.button.width(), 2 * one.button.width() - 2);
    EXPECT_GE(two.button.height(), 2 * one.button.height() - 2);
    EXPECT_GT(one.strip, 0);
    EXPECT_NEAR(two.strip, 2 * one.strip, 1);
    EXPECT_EQ(untitled.strip, 0);
}

// Enter gives the default button, Escape the last; the icons drawn for the
// box differ from one another and from none.
TEST(GameBoxLook, KeysAndIcons) {
    struct Case {
        BoxButtons buttons;
        BoxAnswer byDefault;
        BoxAnswer enter;
        BoxAnswer escape;
    };
    const Case cases[] = {
        {BoxButtons::Ok, BoxAnswer::Ok, BoxAnswer::Ok, BoxAnswer::Ok},
        {BoxButtons::OkCancel, BoxAnswer::Ok, BoxAnswer::Ok, BoxAnswer::Cancel},
        {BoxButtons::YesNo, BoxAnswer::Ok, BoxAnswer::Yes, BoxAnswer::No},
        {BoxButtons::YesNo, BoxAnswer::No, BoxAnswer::No, BoxAnswer::No},
        {BoxButtons::YesNoCancel, BoxAnswer::Ok, BoxAnswer::Yes, BoxAnswer::Cancel},
    };
    for (const Case& c : cases) {
        for (const bool enter : {true, false}) {
            SCOPED_TRACE(static_cast<int>(c.buttons) * 10 + static_cast<int>(c.byDefault));
            GameBox box(nullptr, nullptr, c.buttons, QString(), QStringLiteral(";"), c.byDefault);
            QTimer::singleShot(0, &box, [&box, enter] {
                QTest::keyClick(&box, enter ? Qt::Key_Return : Qt::Key_Escape);
            });
            EXPECT_EQ(box.ask(), enter ? c.enter : c.escape);
        }
    }
    const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                       QMessageBox::Critical, QMessageBox::Question};
    std::vector<QImage> drawn;
    const QImage none = GameBox::iconPicture(QMessageBox::NoIcon, 32).toImage();
    for (auto icon : icons) {
        drawn.push_back(GameBox::iconPicture(icon, 32).toImage());
        EXPECT_NE(drawn.back(), none) << icon;
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_NE(drawn[i], drawn[j]) << i << " " << j;
}

// What a screen reader is given: an alert carrying its text, and buttons
// that say what they do.
TEST(GameBoxLook, AssistiveTechnologyReadsAnAlertWithItsTextAndButtons) {
    const BoxIcon icon = BoxIcon::Question;
    GameBox box(nullptr, &icon, BoxButtons::YesNo, QString(), qs(kQuitQuestion));
    box.show();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->role() == QAccessible::AlertMessage || a->role() == QAccessible::Dialog)
        << a->role();
    QStringList texts;
    QStringList buttons;
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* child = a->child(i);
        if (child->role() == QAccessible::PushButton)
            buttons << child->text(QAccessible::Name);
        else
            texts << child->text(QAccessible::Name) << child->text(QAccessible::Value);
        for (int j = 0; j < child->childCount(); ++j)
            if (child->child(j)->role() == QAccessible::PushButton)
                buttons << child->child(j)->text(QAccessible::Name);
    }
    EXPECT_TRUE(texts.contains(qs(kQuitQuestion)))
        << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(buttons, (QStringList{kYes, kNo}));
}

// Enter on the quit question keeps the game: its default button is No.
TEST(GameBoxLook, EnterOnTheQuitQuestionKeepsTheGame) {
    MainScreenFixture m;
    clickButton(m.main(), QStringLiteral("b7"));
    m.boxes.expect(qs(kQuitQuestion), kNo, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->defaultButton()->text(), kNo);
        QTest::keyClick(box, Qt::Key_Return);
    });
    clickButton(m.f.shell->frmOptions(), QStringLiteral("b9"));
    EXPECT_TRUE(m.boxes.done());
    EXPECT_EQ(m.f.quits, 0);
    EXPECT_TRUE(m.f.shell->frmOptions()->isVisible());
}

// Tooltips take the game's type at its scale.
TEST(GameBoxLook, TooltipsFollowTheScale) {
    setScale(1.0);
    const int one = QToolTip::font().pixelSize();
    setScale(2.0);
    const int two = QToolTip::font().pixelSize();
    setScale(1.0);
    EXPECT_GT(one, 0);
    EXPECT_NEAR(two, 2 * one, 1);
}

// The factor the game starts at: the largest window with its frame fits the
// screen's available area, and half a step more would not (or it is 1).
TEST(StartScale, TheLargestWindowFits) {
    const QSize areas[] = {{1920, 1080}, {1920, 1040}, {1366, 728}, {1280, 800},
                           {2560, 1400}, {3840, 2120}, {800, 600},  {1024, 1366}};
    for (const QSize area : areas) {
        SCOPED_TRACE(std::to_string(area.width()) + "x" + std::to_string(area.height()));
        const double factor = automaticScale(area);
        EXPECT_EQ(std::fmod(factor * 2, 1.0), 0.0);
        EXPECT_GE(factor, 1.0);
        const auto fits = [&](double f) {
            const QSize outer(
                static_cast<int>(std::lround(kLargestScreenTwips.width() * f / 15.0)) +
                    kFrameAllowance.width(),
                static_cast<int>(std::lround(kLargestScreenTwips.height() * f / 15.0)) +
                    kFrameAllowance.height());
            return outer.width() <= area.width() && outer.height() <= area.height();
        };
        if (factor > 1.0) {
            EXPECT_TRUE(fits(factor));
        }
        EXPECT_FALSE(fits(factor + 0.5));
    }
    EXPECT_EQ(automaticScale(QSize(1920, 1080)), 2.0) << "the common desktop plays at 2";
}

// The credits program is told the game's factor.
TEST(StartScale, TheCreditsTakeTheGamesFactor) {
    for (const double factor : {1.0, 1.5, 2.0}) {
        setScale(factor);
        const QStringList arguments = FrmMainW::creditsArguments();
        ASSERT_EQ(arguments.size(), 2);
        EXPECT_EQ(arguments[0], QStringLiteral("--scale"));
        EXPECT_EQ(arguments[1].toDouble(), factor);
    }
    setScale(1.0);
}

} // namespace
} // namespace zelvoria::ui::test

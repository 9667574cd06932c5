// SPDX-License-Identifier: GPL-3.0-or-later
// What the window manager's close button and the keys do on the screens:
// the close button takes each screen's own way out, or none.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "core/shell/screens.h"
#include "ui/eliding_label.h"
#include "ui/frm_main_w.h"
#include "ui/frm_options.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/game_screen.h"
#include "ui/info_screens.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

// Captions of the message-box buttons that BoxAnswerer presses, in the same Greek text the boxes
// show; the main screen's quit question is checked to offer exactly kYes and kNo.
const QString kYes = QStringLiteral("Ναι");
const QString kNo = QStringLiteral("Όχι");
const QString kOk = QStringLiteral("Εντάξει");

// The title screen's close button asks only its own question. Answering No keeps the screen up
// with no quit, and a second close answered Yes quits once.
TEST(CloseButton, TitleAsksItsOwnExitQuestion) {
    ShellFixture f;
    BoxAnswerer boxes;
    // The reply is queued before the close, so the box that the close raises finds it waiting.
    boxes.answer(kNo);
    closeByWindowManager(f.shell->frmMainW());
    // ASSERT rather than EXPECT, so seen()[0] below is never read past the end.
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text,
              QStringLiteral("Μα δεν παίξαμε καθόλου ακόμη!... Θέλεις πραγματικά να φύγεις;"));
    EXPECT_TRUE(f.shell->frmMainW()->isVisible());
    EXPECT_EQ(f.quits, 0);

    boxes.answer(kYes);
    closeByWindowManager(f.shell->frmMainW());
    EXPECT_EQ(f.quits, 1);
}

// The main screen's close button asks what the options screen's exit asks.
TEST(CloseButton, MainScreenAsksTheOptionsExitQuestion) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    FrmTeamOwner* main = f.shell->frmTeamOwner();
    // A copy of the state, so the test can show that answering No leaves the money untouched.
    const GameState before = f.shell->game().s;

    boxes.answer(kNo);
    closeByWindowManager(main);
    // reachMainScreen already answered one box, the new game's warning, so the quit question is
    // the second box seen.
    ASSERT_EQ(boxes.seen().size(), 2u);
    EXPECT_EQ(boxes.seen()[1].text, qs(kQuitQuestion));
    EXPECT_EQ(boxes.seen()[1].buttons, (QStringList{kYes, kNo}));
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(f.quits, 0);
    EXPECT_EQ(f.shell->game().s.Money, before.Money);

    // Yes is followed by a farewell box that needs its own OK, so two answers are queued. After
    // this, seen() holds four boxes: the warning, the two quit questions and the farewell.
    boxes.answer(kYes).answer(kOk);
    closeByWindowManager(main);
    ASSERT_EQ(boxes.seen().size(), 4u);
    EXPECT_EQ(boxes.seen()[3].text, qs(kQuitFarewell));
    EXPECT_EQ(f.quits, 1);
    EXPECT_FALSE(main->isVisible());
}

// Every screen with a way back goes back by it; the screen under it stays.
TEST(CloseButton, ScreensWithAWayBackLeaveByIt) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    // from is the screen holding the button, button is that button's object name, and screen is
    // what the click opens.
    struct Case {
        Screen from;
        const char* button;
        Screen screen;
    };
    const Case cases[] = {
        {Screen::FrmTeamOwner, "b11", Screen::frmSchedule},
        {Screen::FrmTeamOwner, "b5", Screen::frmTeampowers},
        {Screen::FrmTeamOwner, "b19", Screen::frmLInfo},
        {Screen::FrmTeamOwner, "b17", Screen::frmFina},
        {Screen::FrmTeamOwner, "b15", Screen::frmloan},
        {Screen::FrmTeamOwner, "b7", Screen::frmOptions},
        // From the options screen, which stays open under them.
        {Screen::frmOptions, "b5", Screen::frmSave},
        {Screen::frmOptions, "b4", Screen::frmLoadGame},
    };
    // Each case opens a screen by its button, closes it with the window manager, and expects it
    // hidden while the screen that opened it stays shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameScreen* from = f.shell->screen(c.from);
        clickButton(from, QString::fromLatin1(c.button));
        GameScreen* screen = f.shell->screen(c.screen);
        ASSERT_TRUE(screen->isVisible());
        closeByWindowManager(screen);
        EXPECT_FALSE(screen->isVisible());
        EXPECT_TRUE(from->isVisible());
        // Closing the options screen took it away, so it is opened again for the cases that start
        // from it.
        if (c.screen == Screen::frmOptions) clickButton(f.shell->frmTeamOwner(), "b7");
    }
    // After the last case the options screen is still open, so its own close is checked here.
    closeByWindowManager(f.shell->frmOptions());
    EXPECT_FALSE(f.shell->frmOptions()->isVisible());
    // A count of one proves that none of these closes raised a message box.
    EXPECT_EQ(boxes.seen().size(), 1u) << "only the new game's warning";
    EXPECT_EQ(f.quits, 0);
}

// Here the close is ignored entirely: no box, no quit, and the screen stays.
TEST(CloseButton, WelcomeScreenHasNoWayOutAndStays) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachWelcome();
    closeByWindowManager(f.shell->frmWelcome());
    EXPECT_TRUE(f.shell->frmWelcome()->isVisible());
    EXPECT_TRUE(boxes.seen().empty());
    EXPECT_EQ(f.quits, 0);
}

TEST(Help, F1OpensTheCallingScreensSectionAndEscapeClosesIt) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    // Opens the screen behind b19 so the second case has it open when F1 is pressed.
    clickButton(f.shell->frmTeamOwner(), "b19");
    struct Case {
        GameScreen* screen;
        QString heading;
    };
    const Case cases[] = {
        {f.shell->frmTeamOwner(), QStringLiteral("Το γραφείο του προέδρου")},
        {f.shell->frmLInfo(), QStringLiteral("Δυναμικότητα ομάδων")},
        {f.shell->frmMainW(), QStringLiteral("Οθόνη τίτλων")},
    };
    // F1 on each screen opens the one help window at that screen's section, recognised by the
    // heading its top text starts with. Escape hides the window again before the next screen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen->objectName().toStdString());
        QTest::keyClick(c.screen, Qt::Key_F1);
        // ASSERT, because helpWindow() is dereferenced straight after.
        ASSERT_NE(helpWindow(), nullptr);
        EXPECT_TRUE(helpWindow()->isVisible());
        EXPECT_TRUE(helpTop().startsWith(c.heading)) << helpTop().toStdString();
        QTest::keyClick(helpWindow(), Qt::Key_Escape);
        EXPECT_FALSE(helpWindow()->isVisible());
    }
}

// The header's names fit their labels, the crest has no box around it, the
// own club's row is the bold one, and the lists with nothing chosen say what
// to choose without choosing.
TEST(MainScreen, HeaderNamesFitAndListsWithNothingChosenSaySo) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    FrmTeamOwner* main = f.shell->frmTeamOwner();
    GameState& s = f.shell->game().s;
    s.Play = "Γιάννης Παπαδόπουλος";
    const std::string longName = "Αθλητικός Ποδοσφαιρικός Όμιλος Κεραυνός";
    // The league table rows carry the club name separately. They are renamed too, or the bold-row
    // check below would not match TeamNames[18].
    for (auto& row : f.shell->game().lists.table)
        if (row.name == s.TeamNames[18]) row.name = longName;
    s.TeamNames[18] = longName;
    // Every change is flagged and the screen is redrawn at once, so the labels hold the long text
    // before they are measured.
    f.shell->changed(Changes::all());
    f.shell->redrawNow();
    for (const char* name : {"lblplay", "lblTitle"}) {
        QLabel* l = main->label(QString::fromLatin1(name));
        // Shrunk to fit, or drawn shortened with an ellipsis.
        const auto* eliding = qobject_cast<ElidingLabel*>(l);
        // A label fits when its text's pixel advance is no wider than its content rectangle.
        // Otherwise it must be an ElidingLabel that reports it drew the text shortened.
        const bool fits =
            l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width();
        EXPECT_TRUE(fits || (eliding != nullptr && eliding->elided())) << name;
    }
    // The label's text stays the full name even when it is drawn shortened.
    EXPECT_EQ(main->label(QStringLiteral("lblplay"))->text(),
              QStringLiteral("Γιάννης Παπαδόπουλος"));

    const QImage crest = main->findChild<QLabel*>(QStringLiteral("ImgClub"))->pixmap().toImage();
    ASSERT_FALSE(crest.isNull());
    // A transparent corner with an opaque centre shows the crest's background was cut away rather
    // than left as a box.
    EXPECT_EQ(qAlpha(crest.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(crest.pixel(crest.width() / 2, crest.height() / 2)), 255);

    int bold = 0;
    // Exactly one of the 18 table rows is bold, and it is the own club's. Only the first five
    // characters are compared, since the shown name may be shortened.
    for (int row = 1; row <= 18; ++row) {
        QLabel* l = main->label(QStringLiteral("lblp1_%1").arg(row));
        if (l->font().bold()) {
            ++bold;
            EXPECT_TRUE(qs(s.TeamNames[18]).startsWith(l->text().left(5)));
        }
    }
    EXPECT_EQ(bold, 1);

    for (const char* name : {"CboSquad", "cboTransfer", "cboTrainers"}) {
        QComboBox* box = main->combo(QString::fromLatin1(name));
        // An index of -1 means nothing is selected. The placeholder, starting with an em dash and
        // a space, is shown instead.
        EXPECT_EQ(box->currentIndex(), -1) << name;
        EXPECT_TRUE(box->placeholderText().startsWith(QStringLiteral("— "))) << name;
    }
}

} // namespace
} // namespace zelvoria::ui::test

// SPDX-License-Identifier: GPL-3.0-or-later
// The game's screens driven through their real widgets.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "core/setup/new_game.h"
#include "core/shell/save_load.h"
#include "core/shell/screens.h"
#include "core/shell/skin.h"
#include "core/state/save_file.h"
#include "ui/frm_load_game.h"
#include "ui/frm_main_w.h"
#include "ui/frm_options.h"
#include "ui/frm_save.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/frmwait.h"
#include "ui/info_screens.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

// Looks the label up on the main screen by its object name and returns its text. The label must
// exist, because the lookup's result is dereferenced without a check.
QString text(FrmTeamOwner* main, const char* label) {
    return main->label(QString::fromLatin1(label))->text();
}

// Reads the face number from the picture label's "face" property rather than from its pixmap. The
// same property is read on the welcome screen and on the main screen.
int shownFace(QWidget* screen, const char* picture) {
    return screen->findChild<QLabel*>(QString::fromLatin1(picture))->property("face").toInt();
}

// A snapshot of five main-screen labels, taken before a change and compared after it.
struct MainFigures {
    QString amount, week, power, morale, title;
};
// The order matches the struct's fields, so morale is read from lblProb, not from a label named
// for morale.
MainFigures figures(FrmTeamOwner* main) {
    return {text(main, "LblAmount"), text(main, "LblWeek"), text(main, "lblPower"),
            text(main, "lblProb"), text(main, "lblTitle")};
}

// Starts on the title screen. reachWelcome hides it and opens the welcome screen with face 2 and
// Option3 and Option9 checked; starting the game then brings up the main screen with the default
// figures.
TEST(NewGame, TitleToWelcomeToMainScreenWithTheDefaults) {
    ShellFixture f;
    BoxAnswerer boxes;
    EXPECT_TRUE(f.shell->frmMainW()->isVisible());
    f.reachWelcome();
    FrmWelcome* welcome = f.shell->frmWelcome();
    EXPECT_FALSE(f.shell->frmMainW()->isVisible());
    EXPECT_EQ(shownFace(welcome, "Image1"), 2);
    EXPECT_TRUE(welcome->findChild<QRadioButton*>(QStringLiteral("Option3"))->isChecked());
    EXPECT_TRUE(welcome->findChild<QRadioButton*>(QStringLiteral("Option9"))->isChecked());

    welcome->findChild<QLineEdit*>(QStringLiteral("txtPlay"))->setText(QStringLiteral("Σπύρος"));
    // The answer is queued before the click, so the warning box that the click opens finds its
    // answer waiting.
    boxes.answer(QStringLiteral("Εντάξει"));
    clickButton(welcome, QStringLiteral("b26"));

    // Starting the game shows exactly one box: the information-icon warning with a single OK
    // button.
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, QStringLiteral("Προειδοποίηση:"));
    EXPECT_EQ(boxes.seen()[0].text, qs(kWarningText));
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes.seen()[0].buttons, QStringList{QStringLiteral("Εντάξει")});

    FrmTeamOwner* main = f.shell->frmTeamOwner();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(welcome->isVisible());
    const MainFigures shown = figures(main);
    EXPECT_EQ(shown.amount, QStringLiteral("250000000"));
    EXPECT_EQ(shown.power, QStringLiteral("60"));
    EXPECT_EQ(shown.morale, QStringLiteral("65"));
    EXPECT_EQ(shown.week, QStringLiteral("1"));
    EXPECT_EQ(shown.title, QStringLiteral("Κεραυνός F.C"));
    EXPECT_EQ(text(main, "lblplay"), QStringLiteral("Σπύρος"));
    EXPECT_EQ(shownFace(main, "Image6"), 2);

    // Gathers the 18 club names of the table. After removeDuplicates the count must still be 18,
    // which proves the names are all distinct. None may be empty, and every points label starts at
    // "0".
    QStringList clubs;
    for (int row = 1; row <= 18; ++row) {
        clubs << main->label(QStringLiteral("lblp1_%1").arg(row))->text();
        EXPECT_EQ(main->label(QStringLiteral("lblpoint_%1").arg(row))->text(), QStringLiteral("0"));
    }
    clubs.removeDuplicates();
    EXPECT_EQ(clubs.size(), 18);
    EXPECT_FALSE(clubs.contains(QString()));
    EXPECT_EQ(main->combo(QStringLiteral("CboOrders"))->currentText(),
              QStringLiteral("Χωρίς πριμ."));
    // The transfer list starts with 38 entries.
    EXPECT_EQ(main->combo(QStringLiteral("cboTransfer"))->count(), 38);

    // The record's values when the welcome defaults are left alone. The next test checks the
    // values that other choices give.
    const GameState& s = f.shell->game().s;
    EXPECT_EQ(s.Personal, Money(4000000));
    EXPECT_EQ(s.PTember, 5);
    EXPECT_EQ(s.MMMM, 2);
    // The escaped literal is a single backslash followed by Button1.
    EXPECT_EQ(s.Condit, "\\Button1");
}

TEST(NewGame, FaceSteppingWrapsBothWays) {
    ShellFixture f;
    f.reachWelcome();
    FrmWelcome* welcome = f.shell->frmWelcome();
    struct Step {
        const char* button;
        int face;
    };
    // From face 2: back to 1, 0, then round to 5; forward round to 0 and on.
    const Step steps[] = {{"b24", 1}, {"b24", 0}, {"b24", 5}, {"b28", 0},
                          {"b28", 1}, {"b24", 0}, {"b24", 5}, {"b28", 0}};
    // Each step checks both the shown picture and the welcome's choice, so the screen and the
    // record cannot drift apart.
    for (const auto& step : steps) {
        clickButton(welcome, QString::fromLatin1(step.button));
        EXPECT_EQ(shownFace(welcome, "Image1"), step.face) << step.button;
        EXPECT_EQ(welcome->choice().FaceChoice, step.face);
    }
}

// Option5 and Option8 replace the defaults, and one b28 step moves the face from 2 to 3. MMMM is
// expected as 3 here, just as it was 2 with the default face 2.
TEST(NewGame, ChosenProfessionAndTemperReachTheRecord) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachWelcome();
    FrmWelcome* welcome = f.shell->frmWelcome();
    welcome->findChild<QRadioButton*>(QStringLiteral("Option5"))->click();
    welcome->findChild<QRadioButton*>(QStringLiteral("Option8"))->click();
    clickButton(welcome, QStringLiteral("b28"));
    boxes.answer(QStringLiteral("Εντάξει"));
    clickButton(welcome, QStringLiteral("b26"));
    const GameState& s = f.shell->game().s;
    EXPECT_EQ(s.Personal, Money(1000000));
    EXPECT_EQ(s.PTember, 7);
    EXPECT_EQ(s.MMMM, 3);
    // txtPlay is never filled, so the record's name stays empty.
    EXPECT_EQ(s.Play, "");
}

// f.quits counts the shell's quit requests. A "no" leaves it at zero and keeps the title screen
// showing; a second click answered "yes" raises it to one.
TEST(Title, ExitAnsweredNoKeepsTheTitleOpen) {
    ShellFixture f;
    BoxAnswerer boxes;
    boxes.answer(QStringLiteral("Όχι"));
    clickButton(f.shell->frmMainW(), QStringLiteral("Image5"));
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, QStringLiteral("Έξοδος"));
    EXPECT_EQ(boxes.seen()[0].text,
              QStringLiteral("Μα δεν παίξαμε καθόλου ακόμη!... Θέλεις πραγματικά να φύγεις;"));
    EXPECT_EQ(boxes.seen()[0].buttons, (QStringList{QStringLiteral("Ναι"), QStringLiteral("Όχι")}));
    EXPECT_TRUE(f.shell->frmMainW()->isVisible());
    EXPECT_EQ(f.quits, 0);

    boxes.answer(QStringLiteral("Ναι"));
    clickButton(f.shell->frmMainW(), QStringLiteral("Image5"));
    EXPECT_EQ(f.quits, 1);
}

// The path is built from the running program's own directory, not from the working directory.
TEST(Title, CreditsProgramIsTakenFromTheGamesOwnFolder) {
    EXPECT_EQ(FrmMainW::creditsProgram(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/Credits"));
}

// Save to slot 2, spoil the game, load slot 2: the labels come back.
TEST(SaveLoad, SaveToSlotTwoThenLoadRestoresTheLabels) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    FrmTeamOwner* main = f.shell->frmTeamOwner();
    const MainFigures before = figures(main);

    // b7 on the main screen opens the options screen, and its b5 opens the save screen.
    clickButton(main, QStringLiteral("b7"));
    ASSERT_TRUE(f.shell->frmOptions()->isVisible());
    clickButton(f.shell->frmOptions(), QStringLiteral("b5"));
    FrmSave* save = f.shell->frmSave();
    ASSERT_TRUE(save->isVisible());
    // Savenames already exists by the time the save screen shows, before anything has been saved.
    EXPECT_TRUE(QFile::exists(f.workDir.filePath(QStringLiteral("Savenames"))));
    // Every description field stays disabled until a slot is chosen; choosing slot 2 enables only
    // its own field.
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(save->text(k)->isEnabled());
    save->option(2)->click();
    EXPECT_TRUE(save->text(2)->isEnabled());
    EXPECT_FALSE(save->text(1)->isEnabled());
    save->text(2)->setText(QStringLiteral("Πρώτη σεζόν, αρχή"));
    // b64 writes the slot and closes both the save screen and the options screen under it.
    clickButton(save, QStringLiteral("b64"));
    EXPECT_FALSE(save->isVisible());
    EXPECT_FALSE(f.shell->frmOptions()->isVisible());
    EXPECT_TRUE(QFile::exists(f.workDir.filePath(QStringLiteral("Savegame2"))));

    GameState& s = f.shell->game().s;
    s.Money = Money(1);
    s.week = 7;
    s.Morale = 3;
    // redrawNow forces the pending redraw at once, so the label can be checked without waiting for
    // the event loop.
    f.shell->changed(Changes::all());
    f.shell->redrawNow();
    ASSERT_EQ(text(main, "LblAmount"), QStringLiteral("1"));

    clickButton(main, QStringLiteral("b7"));
    clickButton(f.shell->frmOptions(), QStringLiteral("b4"));
    FrmLoadGame* load = f.shell->frmLoadGame();
    ASSERT_TRUE(load->isVisible());
    // The load screen shows the description typed on the save screen, in a field the player cannot
    // edit.
    EXPECT_EQ(load->text(2)->text(), QStringLiteral("Πρώτη σεζόν, αρχή"));
    EXPECT_FALSE(load->text(2)->isEnabled());
    load->option(2)->click();
    clickButton(load, QStringLiteral("b37"));
    // The load ends only after the wait box, so the test polls until the amount is back rather
    // than checking straight after the click.
    ASSERT_TRUE(waitUntil([&] { return text(main, "LblAmount") == before.amount; }));
    const MainFigures after = figures(main);
    EXPECT_EQ(after.week, before.week);
    EXPECT_EQ(after.morale, before.morale);
    EXPECT_EQ(after.power, before.power);
    EXPECT_EQ(after.title, before.title);
    EXPECT_FALSE(load->isVisible());
    EXPECT_FALSE(f.shell->frmwait()->isVisible());
    EXPECT_TRUE(main->isVisible());
    // The new game's warning is the only box; a successful save or load adds none.
    EXPECT_TRUE(boxes.seen().size() == 1u) << "only the new game's warning";
}

// Refusals: a box in Greek, and neither the disk nor the game changes.
TEST(SaveLoad, RefusalsLeaveDiskAndGameAlone) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    FrmTeamOwner* main = f.shell->frmTeamOwner();
    // Slot 3 gets a file holding only a quoted name and one number, which the load refuses after
    // the wait box.
    QFile broken(f.workDir.filePath(QStringLiteral("Savegame3")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\"only a name\"\r\n12\r\n");
    broken.close();
    const MainFigures before = figures(main);
    const Money money = f.shell->game().s.Money;

    clickButton(main, QStringLiteral("b7"));
    clickButton(f.shell->frmOptions(), QStringLiteral("b5"));
    // Saving with no slot chosen answers with a box, leaves the save screen open and writes no
    // slot file. Slot 3 is left out of the check because the test wrote it itself.
    boxes.answer(QStringLiteral("Εντάξει"));
    clickButton(f.shell->frmSave(), QStringLiteral("b64"));
    EXPECT_TRUE(f.shell->frmSave()->isVisible());
    for (int k : {1, 2, 4, 5})
        EXPECT_FALSE(QFile::exists(f.workDir.filePath(QStringLiteral("Savegame%1").arg(k))));
    // b42 closes only the save screen; the options screen is still open, so its b4 is clicked next
    // without b7.
    clickButton(f.shell->frmSave(), QStringLiteral("b42"));

    FrmLoadGame* load = f.shell->frmLoadGame();
    clickButton(f.shell->frmOptions(), QStringLiteral("b4"));
    boxes.answer(QStringLiteral("Εντάξει"));
    clickButton(load, QStringLiteral("b37")); // no slot chosen
    load->option(4)->click();
    boxes.answer(QStringLiteral("Εντάξει"));
    clickButton(load, QStringLiteral("b37")); // empty slot
    load->option(3)->click();
    boxes.answer(QStringLiteral("Εντάξει"));
    clickButton(load, QStringLiteral("b37")); // broken slot, refused after the wait box
    // Five boxes in all: the new game's warning, then the four refusals. The last one comes only
    // after the wait box, so the test polls for the count and then for every box to be answered.
    ASSERT_TRUE(waitUntil([&] { return boxes.seen().size() == 5u; }));
    ASSERT_TRUE(waitUntil([&] { return !boxes.unanswered(); }));

    const auto& seen = boxes.seen();
    EXPECT_EQ(seen[1].text, qs(kNoSlotToSave));
    EXPECT_EQ(seen[1].title, qs(kSaveTitle));
    EXPECT_EQ(seen[2].text, qs(kNoSlotToLoad));
    EXPECT_EQ(seen[3].text, qs(kEmptySlot));
    EXPECT_EQ(seen[4].icon, QMessageBox::Critical);
    EXPECT_FALSE(seen[4].text.isEmpty());
    // The check runs over all five boxes, the new game's warning included.
    for (const auto& box : seen)
        EXPECT_EQ(box.buttons, QStringList{QStringLiteral("Εντάξει")});

    // After all four refusals the game's money and the shown figures are as before, the load
    // screen stays open and the wait box is gone.
    EXPECT_EQ(f.shell->game().s.Money, money);
    const MainFigures after = figures(main);
    EXPECT_EQ(after.amount, before.amount);
    EXPECT_EQ(after.week, before.week);
    EXPECT_TRUE(load->isVisible());
    EXPECT_FALSE(f.shell->frmwait()->isVisible());
}

// A slot file whose name differs only in case is the slot's file: the load
// screen finds it and loads it.
TEST(SaveLoad, SlotFileInOtherLetterCaseIsFoundAndLoads) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    FrmTeamOwner* main = f.shell->frmTeamOwner();
    GameState& s = f.shell->game().s;
    s.Money = Money(4321);
    // Writes the game straight to an upper-case SAVEGAME3 in the working folder; an empty optional
    // means the write succeeded.
    ASSERT_EQ(
        saveToFile(f.shell->game(), f.workDir.filePath(QStringLiteral("SAVEGAME3")).toStdString()),
        std::nullopt);
    s.Money = Money(1);
    // The money is spoilt and marked changed without an immediate redraw. The wait for 4321 below
    // then shows that the loaded value, not the spoilt one, ends up on the label.
    f.shell->changed(Changes::all());

    clickButton(main, QStringLiteral("b7"));
    clickButton(f.shell->frmOptions(), QStringLiteral("b4"));
    FrmLoadGame* load = f.shell->frmLoadGame();
    load->option(3)->click();
    clickButton(load, QStringLiteral("b37"));
    ASSERT_TRUE(waitUntil([&] { return text(main, "LblAmount") == QStringLiteral("4321"); }));
    EXPECT_FALSE(load->isVisible());
    EXPECT_FALSE(f.shell->frmwait()->isVisible());
    EXPECT_TRUE(boxes.seen().size() == 1u) << "only the new game's warning";
}

// Two games in one folder, both save screens open before either saves: each
// save keeps the other game's description, and both games load.
TEST(SaveLoad, TwoGamesInOneFolderKeepBothDescriptions) {
    // The answerer is declared first, so both fixtures share it and it is destroyed after both of
    // them.
    BoxAnswerer boxes;
    ShellFixture a;
    a.reachMainScreen(boxes);
    // The second shell gets the same data folder and factor 1.0, and its options callback points
    // its working folder at the first shell's folder.
    ShellFixture b(QStringLiteral(ZELVORIA_TEST_DATA_DIR), 1.0,
                   [&a](Shell::Options& o) { o.workDir = a.workDir.path(); });
    b.reachMainScreen(boxes);
    auto openSave = [](ShellFixture& f) {
        clickButton(f.shell->frmTeamOwner(), QStringLiteral("b7"));
        clickButton(f.shell->frmOptions(), QStringLiteral("b5"));
        return f.shell->frmSave();
    };
    // Both save screens are filled from Savenames before either writes, so neither screen shows
    // the other's slot. If B's save wrote back what its screen showed on opening, slot 1's
    // description would be lost.
    FrmSave* saveA = openSave(a);
    FrmSave* saveB = openSave(b);
    saveA->option(1)->click();
    saveA->text(1)->setText(QStringLiteral("Παιχνίδι Α"));
    saveB->option(2)->click();
    saveB->text(2)->setText(QStringLiteral("Παιχνίδι Β"));
    clickButton(saveA, QStringLiteral("b64"));
    clickButton(saveB, QStringLiteral("b64"));
    EXPECT_FALSE(saveA->isVisible());
    EXPECT_FALSE(saveB->isVisible());
    EXPECT_TRUE(boxes.seen().size() == 2u) << "only the two new games' warnings";

    // Both shells' load screens read the shared Savenames and list both descriptions; b42 closes
    // each one without loading.
    for (ShellFixture* f : {&a, &b}) {
        clickButton(f->shell->frmTeamOwner(), QStringLiteral("b7"));
        clickButton(f->shell->frmOptions(), QStringLiteral("b4"));
        FrmLoadGame* load = f->shell->frmLoadGame();
        EXPECT_EQ(load->text(1)->text(), QStringLiteral("Παιχνίδι Α"));
        EXPECT_EQ(load->text(2)->text(), QStringLiteral("Παιχνίδι Β"));
        clickButton(load, QStringLiteral("b42"));
    }
    EXPECT_TRUE(QFileInfo::exists(a.workDir.filePath(QStringLiteral("Savegame1"))));
    EXPECT_TRUE(QFileInfo::exists(a.workDir.filePath(QStringLiteral("Savegame2"))));
}

// The screens show what Savenames holds each time they open: a description
// typed and left unsaved is gone, one cleared by a save is gone from the load
// screen too.
TEST(SaveLoad, DescriptionsFollowTheFileEachTimeTheScreensOpen) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    FrmTeamOwner* main = f.shell->frmTeamOwner();
    // The screens are fetched once, and the same widgets are reused each time they open.
    FrmSave* save = f.shell->frmSave();
    FrmLoadGame* load = f.shell->frmLoadGame();
    auto openSave = [&] {
        clickButton(main, QStringLiteral("b7"));
        clickButton(f.shell->frmOptions(), QStringLiteral("b5"));
    };
    auto openLoad = [&] {
        clickButton(main, QStringLiteral("b7"));
        clickButton(f.shell->frmOptions(), QStringLiteral("b4"));
    };

    openSave();
    save->option(2)->click();
    save->text(2)->setText(QStringLiteral("Δεύτερη"));
    clickButton(save, QStringLiteral("b64"));

    openLoad();
    EXPECT_EQ(load->text(2)->text(), QStringLiteral("Δεύτερη"));
    clickButton(load, QStringLiteral("b42"));

    openSave();
    save->option(3)->click();
    save->text(3)->setText(QStringLiteral("άσωστη"));
    // b42 leaves without saving. When the screen opens again it is refilled from Savenames, so the
    // description typed for slot 3 is gone.
    clickButton(save, QStringLiteral("b42"));
    openSave();
    EXPECT_EQ(save->text(3)->text(), QString());
    EXPECT_EQ(save->text(2)->text(), QStringLiteral("Δεύτερη"));

    save->option(2)->click();
    // Saving slot 2 with a cleared field empties its description in Savenames, and so on the load
    // screen as well.
    save->text(2)->clear();
    clickButton(save, QStringLiteral("b64"));
    openLoad();
    EXPECT_EQ(load->text(2)->text(), QString());
}

// lblMatch is zero-based, so week 5 marks index 4. Index 0 and index 17 are the two meetings with
// the same club, at home and away.
TEST(Schedule, MarksTheCurrentWeekAndShowsNothingAfterWeek34) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    FrmTeamOwner* main = f.shell->frmTeamOwner();
    f.shell->game().s.week = 5;
    clickButton(main, QStringLiteral("b11"));
    FrmSchedule* schedule = f.shell->frmSchedule();
    ASSERT_TRUE(schedule->isVisible());
    for (int i = 0; i < 34; ++i)
        EXPECT_EQ(schedule->lblMatch(i)->property("current").toBool(), i == 4) << i;
    EXPECT_TRUE(schedule->lblMatch(4)->font().bold());
    EXPECT_FALSE(schedule->lblMatch(3)->font().bold());
    EXPECT_EQ(schedule->lblMatch(0)->text(), QStringLiteral("Κεραυνός - Βέροια"));
    EXPECT_EQ(schedule->lblMatch(17)->text(), QStringLiteral("Βέροια - Κεραυνός"));

    // b25 opens the all-teams schedule over this one; each of its match-day combos holds 8
    // entries.
    clickButton(schedule, QStringLiteral("b25"));
    FrmFull* full = f.shell->frmFull();
    EXPECT_TRUE(full->isVisible());
    EXPECT_EQ(full->combo(1)->count(), 8);
    EXPECT_EQ(full->combo(17)->count(), 8);

    clickButton(schedule, QStringLiteral("b35"));
    EXPECT_FALSE(schedule->isVisible());
    // With week 35, b11 no longer opens the schedule, and no match label keeps the mark from
    // before.
    f.shell->game().s.week = 35;
    clickButton(main, QStringLiteral("b11"));
    EXPECT_FALSE(schedule->isVisible());
    for (int i = 0; i < 34; ++i)
        EXPECT_FALSE(schedule->lblMatch(i)->property("current").toBool());
}

// Label1 and lblTp_0 are the first row, with a strength of 99. Label18 and lblTp_17 are the
// player's own club, whose 60 is the same power the new game shows on the main screen.
TEST(Strength, ShowsEveryClubAndTheOwnStrength) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    clickButton(f.shell->frmTeamOwner(), QStringLiteral("b5"));
    FrmTeampowers* powers = f.shell->frmTeampowers();
    ASSERT_TRUE(powers->isVisible());
    EXPECT_EQ(powers->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Α.Ε.Κ"));
    EXPECT_EQ(powers->findChild<QLabel*>(QStringLiteral("lblTp_0"))->text(), QStringLiteral("99"));
    EXPECT_EQ(powers->findChild<QLabel*>(QStringLiteral("Label18"))->text(),
              QStringLiteral("Κεραυνός"));
    EXPECT_EQ(powers->findChild<QLabel*>(QStringLiteral("lblTp_17"))->text(), QStringLiteral("60"));
}

// The music button pauses the music and stops the rotation, then restarts
// both with the title piece.
TEST(Options, MusicSwitchPausesAndRestarts) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    EXPECT_TRUE(f.shell->musicTimer().isActive());
    clickButton(f.shell->frmTeamOwner(), QStringLiteral("b7"));
    // The log is cleared after the options screen opens, so it holds only what b6 does.
    f.backend.clearLog();
    clickButton(f.shell->frmOptions(), QStringLiteral("b6"));
    EXPECT_FALSE(f.shell->frmOptions()->isVisible());
    EXPECT_FALSE(f.shell->musicTimer().isActive());
    // Nomu is 1 while the music is off and 0 again once it is back on.
    EXPECT_EQ(f.sound->Nomu(), 1);
    const auto& off = f.backend.log();
    ASSERT_FALSE(off.empty());
    EXPECT_EQ(off.back(), "pause music");

    clickButton(f.shell->frmTeamOwner(), QStringLiteral("b7"));
    f.backend.clearLog();
    clickButton(f.shell->frmOptions(), QStringLiteral("b6"));
    EXPECT_EQ(f.sound->Nomu(), 0);
    EXPECT_TRUE(f.shell->musicTimer().isActive());
    // The rotation timer is restarted with a 5000 ms interval.
    EXPECT_EQ(f.shell->musicTimer().interval(), 5000);
    std::vector<std::string> music;
    // Only lines mentioning music are kept, so the button's click effect does not count. Exactly
    // three are expected: close, open music0.mid, play.
    for (const auto& line : f.backend.log())
        if (line.find("music") != std::string::npos) music.push_back(line);
    ASSERT_EQ(music.size(), 3u);
    EXPECT_EQ(music[0], "close music");
    EXPECT_EQ(music[1].rfind("open music ", 0), 0u);
    EXPECT_NE(music[1].find("music0.mid"), std::string::npos);
    EXPECT_EQ(music[2], "play music");
}

// A "no" keeps the options screen and the game. Then "yes" and "OK" are queued in that order, for
// the question and the farewell.
TEST(Options, QuitAnsweredNoChangesNothingAndYesSaysFarewell) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    clickButton(f.shell->frmTeamOwner(), QStringLiteral("b7"));
    FrmOptions* options = f.shell->frmOptions();
    boxes.answer(QStringLiteral("Όχι"));
    clickButton(options, QStringLiteral("b9"));
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(f.quits, 0);

    f.backend.clearLog();
    boxes.answer(QStringLiteral("Ναι")).answer(QStringLiteral("Εντάξει"));
    clickButton(options, QStringLiteral("b9"));
    EXPECT_EQ(f.quits, 1);
    const auto& seen = boxes.seen();
    // The four boxes: the new game's warning, the question answered "no", the question answered
    // "yes", and the farewell.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].text, qs(kQuitQuestion));
    EXPECT_EQ(seen[1].title, QString());
    EXPECT_EQ(seen[1].icon, QMessageBox::Question);
    EXPECT_EQ(seen[3].text, qs(kQuitFarewell));
    EXPECT_EQ(seen[3].icon, QMessageBox::NoIcon);
    bool farewell = false;
    // The log was cleared before the second quit, so Tornavel.wav must have been played by that
    // quit.
    for (const auto& line : f.backend.log())
        farewell = farewell || line.find("Tornavel.wav") != std::string::npos;
    EXPECT_TRUE(farewell);
}

TEST(Conventions, PictureButtonsAreNamedByTheirTooltipsAndEscapeCloses) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    FrmTeamOwner* main = f.shell->frmTeamOwner();
    // All 23 picture buttons must carry a tooltip that also serves as their accessible name. b16
    // alone is exempt from the strong-focus check.
    const auto buttons = main->findChildren<PictureButton*>();
    EXPECT_EQ(buttons.size(), 23); // b1..b8, B10, b11..b20, command10, 12, 13, 16
    for (auto* b : buttons) {
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
        EXPECT_EQ(b->accessibleName(), b->toolTip()) << b->objectName().toStdString();
        if (b->objectName() != QStringLiteral("b16")) {
            EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus) << b->objectName().toStdString();
        }
    }
    // Enter on a focused picture button clicks it.
    auto* b11 = main->findChild<PictureButton*>(QStringLiteral("b11"));
    // Return on the focused b11 acts as a click and opens the schedule.
    QTest::keyClick(b11, Qt::Key_Return);
    EXPECT_TRUE(f.shell->frmSchedule()->isVisible());
    // Escape on a dialog does what its exit button does.
    QTest::keyClick(f.shell->frmSchedule(), Qt::Key_Escape);
    EXPECT_FALSE(f.shell->frmSchedule()->isVisible());

    // F1 on the main screen opens a top-level widget named MRVHelp. The lambda searches the
    // top-level widgets for it, and qobject_cast yields null unless it is a text browser.
    QTest::keyClick(main, Qt::Key_F1);
    auto* help = qobject_cast<QTextBrowser*>([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("MRVHelp")) return w;
        return static_cast<QWidget*>(nullptr);
    }());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // Hidden so that the help window does not stay up after the test.
    help->hide();
}

TEST(Layout, EverythingScalesWithTheGameFactor) {
    struct Case {
        double factor;
        QRect b16; // 7240, 5040, 2175 x 1695 twips: edges rounded to pixels
    };
    // The expected rectangles match 15 twips to a pixel with each edge rounded. At 1.0 the left
    // edge is 7240/15 ≈ 482.67 → 483 and the right is 9415/15 ≈ 627.67 → 628, so the width is 145.
    // At 2.0 the same edges are 965.33 → 965 and 1255.33 → 1255, so the width is 290.
    for (const Case& c :
         {Case{1.0, QRect(483, 336, 145, 113)}, Case{2.0, QRect(965, 672, 290, 226)}}) {
        const double factor = c.factor;
        ShellFixture f(QStringLiteral(ZELVORIA_TEST_DATA_DIR), factor);
        BoxAnswerer boxes;
        f.reachMainScreen(boxes);
        FrmTeamOwner* main = f.shell->frmTeamOwner();
        // 9480 by 6825 twips is 632 by 455 pixels at factor 1. The font's pixel size is 13 times
        // the factor, truncated to an int.
        EXPECT_EQ(main->size(), QSize(632, 455) * factor);
        EXPECT_EQ(main->findChild<PictureButton*>(QStringLiteral("b16"))->geometry(), c.b16);
        EXPECT_EQ(main->label(QStringLiteral("LblWeek"))->font().pixelSize(),
                  static_cast<int>(13 * factor));
        EXPECT_EQ(f.shell->frmOptions()->size(), QSize(137, 285) * factor);
    }
}

// The images over b16: the one due on top takes the clicks; with two due at
// once the trial lies over the European match day.
TEST(MainScreen, NextEventImagesCoverB16InTheirOrder) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    FrmTeamOwner* main = f.shell->frmTeamOwner();
    auto* b16 = main->findChild<PictureButton*>(QStringLiteral("b16"));
    // childAt returns the topmost child under the point, so it shows which image would take a
    // click on b16's centre.
    const QPoint centre = b16->geometry().center();
    EXPECT_EQ(main->childAt(centre), b16);

    GameState& s = f.shell->game().s;
    s.week = 2;
    s.Europe = 2;
    s.Trial = 2;
    f.shell->changed(Change::NextEvent);
    // Each change is followed by redrawNow, so the stacking has been updated before childAt is
    // asked.
    f.shell->redrawNow();
    // With both due in week 2, command10 lies on top, and command13 is still shown beneath it.
    EXPECT_EQ(main->childAt(centre)->objectName(), QStringLiteral("command10"));
    EXPECT_TRUE(main->findChild<PictureButton*>(QStringLiteral("command13"))->isVisible());

    s.Trial = 0;
    f.shell->changed(Change::NextEvent);
    f.shell->redrawNow();
    EXPECT_EQ(main->childAt(centre)->objectName(), QStringLiteral("command13"));

    s.UMPL = 1;
    f.shell->changed(Change::NextEvent);
    f.shell->redrawNow();
    // With UMPL set, no event image covers b16, which is back on top and visible.
    EXPECT_EQ(main->childAt(centre), b16);
    EXPECT_TRUE(b16->isVisible());
}

// Every control of the main screen under its name, at its place in twips,
// with its tooltip word for word (the fans' button keeps its trailing blank).
TEST(MainScreen, ControlsStandAtTheirPlacesWithTheirTooltips) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    FrmTeamOwner* main = f.shell->frmTeamOwner();
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Zelvoria     (F1=Help)"));
    // The window is 9480 by 6825 twips, converted with the same twRect used for every control
    // below.
    EXPECT_EQ(main->size(), twRect(0, 0, 9480, 6825).size());
    struct Control {
        const char* name;
        int left, top, width, height;
        const char* tip;
    };
    const Control controls[] = {
        {"lblTitle", 0, 0, 3015, 375, "Το όνομα της ομάδας"},
        {"lblplay", 3000, 0, 3135, 375, "Το όνομα σου"},
        {"LblWeek", 4800, 570, 495, 255, "Υπάρχουν 34 εβδομάδες σε κάθε σεζόν."},
        {"lblProb", 5270, 800, 615, 255, "Το ηθικό της ομάδας σου"},
        {"lblPower", 5520, 1020, 495, 255, "Η δύναμη της ομάδας σου"},
        {"LblAmount", 4560, 1250, 2055, 255, "Τα χρήματα που έχεις στη διάθεση σου"},
        // The crest whole inside the window, clear of the president's name.
        {"ImgClub", 6180, 30, 1470, 1635, "Το σήμα της ομάδας"},
        {"Image6", 7680, 0, 1695, 1695, "Η φάτσα σου!"},
        {"CboSquad", 50, 690, 2055, 315, "Το όνομα και η ικανότητα των παικτών σου"},
        {"B10", 50, 1080, 2685, 450, "Πούλα τον επιλεγμένο ποδοσφαιριστή"},
        {"CboTrainer", 50, 1755, 2055, 315, "Ο προπονητής της ομάδας"},
        {"b4", 50, 2160, 2535, 375, "Απέλυσε αυτόν τον άχρηστο προπονητή!"},
        {"CboOrders", 50, 2835, 2055, 315, "Πιθανές εντολές για τον επόμενο αγώνα"},
        {"b3", 50, 3240, 2535, 375, "Δες τι λένε οι παίκτες για τις εντολές σου"},
        {"CboCall", 50, 3840, 1695, 315, "Οι πρόεδροι των αντιπάλων ομάδων"},
        {"b12", 50, 4200, 1770, 615, "Στήσε νίκη της ομάδας σου για τον επόμενο αγώνα"},
        {"b13", 50, 4870, 1770, 615, "Στήσε ισοπαλία για τον επόμενο αγώνα"},
        {"b14", 50, 5550, 1770, 615, "Στήσε ήττα της ομάδας σου για τον επόμενο αγώνα"},
        {"b6", 50, 6240, 2775, 495, "Πλήρωσε τον διαιτητή για να σε βοηθήσει να κερδίσεις"},
        {"b11", 5240, 2040, 1875, 495,
         "Δες τη σειρά των παιχνιδιών της ομάδας σου και των αντιπάλων"},
        {"b20", 5240, 2640, 1875, 495, "Δες το γήπεδο"},
        {"b18", 5240, 3240, 1875, 495, "Δες τους οπαδούς "},
        {"b17", 5240, 3840, 1875, 495, "Δες τα οικονομικά της ομάδας"},
        {"b15", 5240, 4440, 1875, 495, "Δανείσου χρήματα"},
        {"b5", 5240, 5040, 1875, 495, "Δες τη δύναμη των αντιπάλων σου"},
        {"b8", 5240, 5640, 1875, 495, "Δες τους αντιπάλους σου στην Ευρώπη"},
        {"b7", 5240, 6240, 1875, 495, "Επιλογές παιχνιδιού"},
        {"b19", 3240, 6360, 1815, 375,
         "Πληροφορίες για την έξοδο στην Ευρώπη και τους υποβιβασμούς"},
        {"cboTransfer", 7200, 2400, 2175, 315, "Λίστα μεταγραφών"},
        {"b1", 7200, 2760, 2175, 495, "Αγόρασε τον επιλεγμένο παίκτη"},
        {"cboTrainers", 7200, 3600, 2175, 315, "Λίστα διαθέσιμων προπονητών"},
        {"b2", 7200, 3960, 2175, 495, "Αγόρασε τον επιλεγμένο προπονητή"},
        {"b16", 7240, 5040, 2175, 1695, "Επόμενο γεγονός"},
        {"command10", 7240, 5040, 2175, 1695, "Επόμενο γεγονός"},
        {"command12", 7240, 5040, 2175, 1695, "Επόμενο γεγονός"},
        {"command13", 7240, 5040, 2175, 1695, "Επόμενο γεγονός"},
        {"command16", 7240, 5040, 2175, 1695, "Επόμενο γεγονός"},
    };
    // Each control must exist under its name, stand at its twip rectangle after conversion, and
    // carry its tooltip exactly, trailing blanks included.
    for (const Control& c : controls) {
        auto* w = main->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), twRect(c.left, c.top, c.width, c.height)) << c.name;
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.tip)) << c.name;
    }
    const QString tableTip = QStringLiteral("Η βαθμολογία του πρωταθλήματος");
    for (int k = 1; k <= 18; ++k) {
        // Rows are 240 twips apart from 1920; row 18 starts at 1920 + 17·240 = 6000. The club
        // label ends at 3240 + 1515 = 4755, exactly where the points label begins.
        const int top = 1920 + 240 * (k - 1);
        QLabel* club = main->label(QStringLiteral("lblp1_%1").arg(k));
        QLabel* points = main->label(QStringLiteral("lblpoint_%1").arg(k));
        ASSERT_TRUE(club && points) << k;
        EXPECT_EQ(club->geometry(), twRect(3240, top, 1515, 255)) << k;
        EXPECT_EQ(points->geometry(), twRect(4755, top, 315, 255)) << k;
        EXPECT_EQ(club->toolTip(), tableTip);
        EXPECT_EQ(points->toolTip(), tableTip);
    }
}

// The captions, sizes and tooltips of the shell's other screens.
TEST(Conventions, CaptionsAndTooltipsOfTheShellScreens) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    // The wait box is the only screen here whose caption is empty.
    const std::pair<QWidget*, QString> captions[] = {
        {f.shell->frmMainW(), QStringLiteral("Καλώς ήρθατε στο: Zelvoria     (F1=Help)")},
        {f.shell->frmOptions(), QStringLiteral("Επιλογές παιχνιδιού :")},
        {f.shell->frmSave(), QStringLiteral("Αποθήκευση     (F1=Help)")},
        {f.shell->frmLoadGame(), QStringLiteral("Ανάκτηση     (F1=Help)")},
        {f.shell->frmSchedule(), QStringLiteral("Το πρόγραμμα της ομάδας     (F1=Help)")},
        {f.shell->frmFull(), QStringLiteral("Πρόγραμμα όλων των ομάδων     (F1=Help)")},
        {f.shell->frmTeampowers(), QStringLiteral("Δυναμικότητα ομάδων   (F1=Help)")},
        {f.shell->frmLInfo(), QStringLiteral("Πληροφορίες κατάταξης   (F1=Help)")},
        {f.shell->frmwait(), QString()},
    };
    for (const auto& [screen, caption] : captions)
        EXPECT_EQ(screen->windowTitle(), caption) << screen->objectName().toStdString();
    // The options screen and the wait box are sized from twips, just like the main screen.
    EXPECT_EQ(f.shell->frmOptions()->size(), twRect(0, 0, 2055, 4275).size());
    EXPECT_EQ(f.shell->frmwait()->size(), twRect(0, 0, 2070, 960).size());
    auto* wait = f.shell->frmwait()->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->text(), QStringLiteral("ΠΑΡΑΚΑΛΩ ΠΕΡΙΜΕΝΕΤΕ"));
    EXPECT_EQ(wait->toolTip(), QStringLiteral("Λειτουργία δίσκου. Παρακαλώ περιμένετε."));

    const std::pair<QWidget*, std::vector<std::pair<const char*, const char*>>> tips[] = {
        {f.shell->frmOptions(),
         {{"b5", "Αποθήκευση παιχνιδιού"},
          {"b4", "Ανάκτηση παιχνιδιού"},
          {"b8", "Το σκορ σου μέχρι τώρα"},
          {"b6", "Κάνε κλικ εδώ για να ανοίξεις ή να κλείσεις τη μουσική"},
          {"b7", "Επιστροφή στο παιχνίδι"},
          {"b9", "Έξοδος από το παιχνίδι"}}},
        {f.shell->frmSave(),
         {{"b64", "Αποθήκευση"},
          {"b42", "Έξοδος χωρίς αποθήκευση"},
          {"Option1", "Κάνε κλικ εδώ για να επιλέξεις τη θέση"},
          {"Option5", "Κάνε κλικ εδώ για να επιλέξεις τη θέση"},
          {"Text1", "Γράψε εδώ το όνομα με το οποίο θα σωθεί το παιχνίδι"},
          {"Text5", "Γράψε εδώ το όνομα με το οποίο θα σωθεί το παιχνίδι"}}},
        {f.shell->frmLoadGame(),
         {{"b37", "Ανάκτηση παιχνιδιού"},
          {"b42", "Έξοδος χωρίς ανάκτηση"},
          {"Option1", "Κάνε κλικ εδώ για να επιλέξεις ποιο παιχνίδι θα φορτώσεις"},
          {"Option5", "Κάνε κλικ εδώ για να επιλέξεις ποιο παιχνίδι θα φορτώσεις"}}},
        {f.shell->frmSchedule(), {{"b25", "Δες το πρόγραμμα όλων των ομάδων"}, {"b35", "Έξοδος"}}},
        {f.shell->frmFull(), {{"b50", "Έξοδος"}}},
        {f.shell->frmTeampowers(), {{"b53", "Έξοδος"}}},
        {f.shell->frmLInfo(), {{"b40", "Έξοδος"}}},
        {f.shell->frmMainW(),
         {{"Image3", "Έναρξη παιχνιδιού με τις προεπιλεγμένες ομάδες"},
          {"Image4", "Δημιούργησε τη δική σου ομάδα και πρωτάθλημα ή διάλεξε μια άλλη από τις "
                     "υπάρχουσες"},
          {"Image6", "Τίτλοι παιχνιδιού"},
          {"Image5", "Έξοδος από το πρόγραμμα"}}},
    };
    // Failures name both the screen and the control, since names such as b42 and Option1 occur on
    // more than one screen.
    for (const auto& [screen, list] : tips) {
        for (const auto& [name, tip] : list) {
            auto* w = screen->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(w, nullptr) << name;
            EXPECT_EQ(w->toolTip(), QString::fromUtf8(tip))
                << screen->objectName().toStdString() << " " << name;
        }
    }
    // The load screen's descriptions are only shown, never typed.
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(f.shell->frmLoadGame()->text(k)->isEnabled());
}

// The file of the first effect played since the log was cleared, empty when none.
std::string firstEffect(const audio::RecordingBackend& backend) {
    // A line counts only if it starts with "open effects "; the file name is whatever follows the
    // last slash or backslash. If the line has neither, the whole line is returned.
    for (const auto& line : backend.log())
        if (line.rfind("open effects ", 0) == 0) return line.substr(line.find_last_of("/\\") + 1);
    return {};
}

// Each button of the shell answers with the generic click before anything
// else, and opens or closes its screen.
TEST(Sound, ShellButtonsClickWithKubiFirst) {
    ShellFixture f;
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    FrmTeamOwner* main = f.shell->frmTeamOwner();
    struct Click {
        std::function<QWidget*()> screen;
        const char* button;
        std::function<QWidget*()> opened; // shown afterwards, or null
        std::function<QWidget*()> closed; // hidden afterwards, or null
    };
    // The screens are reached through lambdas, so each one is fetched from the shell only when its
    // step runs.
    Shell* sh = f.shell.get();
    auto m = [main] { return static_cast<QWidget*>(main); };
    auto options = [sh] { return static_cast<QWidget*>(sh->frmOptions()); };
    auto save = [sh] { return static_cast<QWidget*>(sh->frmSave()); };
    auto load = [sh] { return static_cast<QWidget*>(sh->frmLoadGame()); };
    auto schedule = [sh] { return static_cast<QWidget*>(sh->frmSchedule()); };
    auto full = [sh] { return static_cast<QWidget*>(sh->frmFull()); };
    auto powers = [sh] { return static_cast<QWidget*>(sh->frmTeampowers()); };
    auto info = [sh] { return static_cast<QWidget*>(sh->frmLInfo()); };
    // The steps run in order, and each step's screen is one that an earlier step left open.
    // Reordering them would click buttons on hidden screens.
    const Click clicks[] = {
        {m, "b11", schedule, {}}, {schedule, "b25", full, {}},
        {full, "b50", {}, full},  {schedule, "b35", {}, schedule},
        {m, "b5", powers, {}},    {powers, "b53", {}, powers},
        {m, "b19", info, {}},     {info, "b40", {}, info},
        {m, "b7", options, {}},   {options, "b5", save, {}},
        {save, "b42", {}, save},  {options, "b4", load, {}},
        {load, "b42", {}, load},  {options, "b7", {}, options},
    };
    for (const Click& c : clicks) {
        // The log is cleared before each click, so the first effect found belongs to that click
        // alone.
        f.backend.clearLog();
        clickButton(c.screen(), QString::fromLatin1(c.button));
        EXPECT_EQ(firstEffect(f.backend), "Kubi.wav")
            << c.screen()->objectName().toStdString() << " " << c.button;
        if (c.opened) {
            EXPECT_TRUE(c.opened()->isVisible()) << c.button;
        }
        if (c.closed) {
            EXPECT_FALSE(c.closed()->isVisible()) << c.button;
        }
    }
    // The players' answer and leaving: the click comes before the box.
    f.backend.clearLog();
    boxes.answer(QStringLiteral("Εντάξει"));
    // b3 opens a box, answered by the OK queued above; Kubi.wav must still come first.
    clickButton(main, QStringLiteral("b3"));
    EXPECT_EQ(firstEffect(f.backend), "Kubi.wav");

    clickButton(main, QStringLiteral("b7"));
    f.backend.clearLog();
    boxes.answer(QStringLiteral("Όχι"));
    clickButton(f.shell->frmOptions(), QStringLiteral("b9"));
    EXPECT_EQ(firstEffect(f.backend), "Kubi.wav");
    // done confirms that every queued answer was used, the last "no" included, which keeps the
    // game from quitting.
    EXPECT_TRUE(boxes.done());
}

// A skin change reloads every screen from the new folder; without any
// pictures at all the controls stay empty and the game goes on.
TEST(Skins, RebuildFollowsTheConditionAndMissingPicturesLeaveControlsEmpty) {
    {
        ShellFixture f;
        BoxAnswerer boxes;
        f.reachMainScreen(boxes);
        auto* b11 = f.shell->frmTeamOwner()->findChild<PictureButton*>(QStringLiteral("b11"));
        EXPECT_TRUE(b11->hasPicture());
        GameState& s = f.shell->game().s;
        s.oldCondit = 40;
        s.condition = 50;
        // Moving the condition from 40 to 50 switches the skin to Button2. The main screen stays
        // visible, and b11 gets its picture again from the new folder.
        EXPECT_TRUE(Graf(f.shell->game()));
        EXPECT_EQ(skinFolder(), QStringLiteral("Button2"));
        EXPECT_TRUE(f.shell->frmTeamOwner()->isVisible());
        EXPECT_TRUE(b11->hasPicture());
    }
    // An empty temporary folder serves as the data folder, so no picture can be found. The game
    // still reaches the main screen with its default money.
    QTemporaryDir empty;
    ShellFixture f(empty.path());
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    FrmTeamOwner* main = f.shell->frmTeamOwner();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->findChild<PictureButton*>(QStringLiteral("b11"))->hasPicture());
    EXPECT_EQ(text(main, "LblAmount"), QStringLiteral("250000000"));
}

} // namespace
} // namespace zelvoria::ui::test

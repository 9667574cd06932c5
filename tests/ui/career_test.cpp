// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a season and of a career on the real screens: the last
// newspaper, the season-end image, the trainer's offers, the summer camp,
// the score, the hall of fame and the credits.
#include <QComboBox>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include "core/career/hall_of_fame.h"
#include "core/career/season_end.h"
#include "core/career/summer_camp.h"
#include "core/season/calendar.h"
#include "core/shell/screens.h"
#include "core/state/save_file.h"
#include "ui/frm_history.h"
#include "ui/frm_load_game.h"
#include "ui/frm_main_w.h"
#include "ui/frm_matchday.h"
#include "ui/frm_news.h"
#include "ui/frm_options.h"
#include "ui/frm_prepar.h"
#include "ui/frm_score.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

const QString kOk = QStringLiteral("Εντάξει");
const QString kYes = QStringLiteral("Ναι");
const QString kNo = QStringLiteral("Όχι");

QString labelText(QWidget* screen, const QString& name) {
    auto* l = screen->findChild<QLabel*>(name);
    return l ? l->text() : QStringLiteral("<no label>");
}

// A game brought to week 34 of a season by the core, saved in slot 1 and
// loaded back through the options and load screens: a sure champion with
// money, a sound ground and a full squad list.
struct LastWeek {
    explicit LastWeek(int year, bool champion = true) {
        BoxAnswerer welcome;
        f.reachMainScreen(welcome);
        f.shell->setMatchTickMs(1);
        GameState& st = s();
        st.Year = year;
        st.week = 34;
        st.opon = opponentOfWeek(year, 34);
        st.mypoints = champion ? 95 : 0;
        for (int i = 1; i <= 17; ++i)
            st.TeamPoints[static_cast<std::size_t>(i)] = champion ? 20 + i : 40 + i;
        st.Money = Money(500'000'000);
        st.condition = 80;
        st.Gamescore = Money(1'000'000);
        EXPECT_EQ(saveToFile(game(), f.workDir.filePath(QStringLiteral("Savegame1")).toStdString()),
                  std::nullopt);
        // Spoil the running game; the save brings week 34 back.
        st.week = 3;
        st.Year = 1;
        f.shell->changed(Changes::all());

        clickButton(main(), QStringLiteral("b7"));
        clickButton(f.shell->frmOptions(), QStringLiteral("b4"));
        FrmLoadGame* load = f.shell->frmLoadGame();
        load->option(1)->click();
        clickButton(load, QStringLiteral("b37"));
        EXPECT_TRUE(waitUntil([&] { return labelText(main(), "LblWeek") == "34"; }));
        EXPECT_EQ(s().Year, year);
    }
    Game& game() { return f.shell->game(); }
    GameState& s() { return f.shell->game().s; }
    FrmTeamOwner* main() { return f.shell->frmTeamOwner(); }

    // Week 34 from b16 to the closed newspaper: the season is over.
    void playLastWeek() {
        const GameState& st = s();
        boxes.expect(
            qs(st.TeamNames[18] + " - " + st.TeamNames[static_cast<std::size_t>(st.opon)]) +
                (ownClubAway(st.Year, st.week) ? QStringLiteral("    Εκτός έδρας")
                                               : QStringLiteral("    Εντός έδρας")),
            kOk);
        if (ownClubAway(st.Year, st.week)) boxes.answer(kYes);
        boxes.expect(QStringLiteral("Ημίχρονο."), kOk);
        clickButton(main(), QStringLiteral("b16"));
        FrmMatchday* md = f.shell->frmMatchday();
        ASSERT_TRUE(waitUntil([&] {
            const LiveMatch* m = md->match();
            return boxes.done() && m && m->minute() == 45 && !m->clockRunning();
        }));
        boxes.expect(QStringLiteral("Τέλος του ματς."), kOk);
        clickButton(md, QStringLiteral("b43"));
        FrmNews* news = f.shell->frmNews();
        ASSERT_TRUE(waitUntil([&] { return news->isVisible(); }));
        news->command1()->click();
        ASSERT_TRUE(waitUntil([&] { return main()->isVisible(); }));
        EXPECT_TRUE(boxes.done());
    }
    // The verdict of a champion: the title, the Champions League, the score.
    void expectChampionsVerdict() {
        boxes.expect(QStringLiteral("Η ομάδα ") + qs(s().TeamNames[18]) +
                         QStringLiteral(" κερδίζει το πρωτάθλημα!"),
                     kOk);
        boxes.expect(QStringLiteral("Πρόεδρε, η ομάδα μας προκρίθηκε στο Champions League"), kOk);
        boxes.expect({}, kOk); // the score
    }

    ShellFixture f;
    ScriptedBoxes boxes;
};

// From week 34 of season 1 through the newspaper, the season end, the
// trainer's offers and the summer camp into week 1 of season 2.
TEST(Career, LastWeekOfASeasonLeadsThroughTheCampIntoTheNextSeason) {
    LastWeek w(1);
    w.playLastWeek();
    FrmTeamOwner* main = w.main();
    PictureButton* command12 = main->button(QStringLiteral("command12"));
    EXPECT_EQ(labelText(main, "LblWeek"), QStringLiteral("35"));
    ASSERT_TRUE(command12->isVisible());
    EXPECT_TRUE(command12->isEnabled());
    EXPECT_FALSE(main->button(QStringLiteral("b16"))->isEnabled());
    EXPECT_FALSE(main->button(QStringLiteral("b7"))->isEnabled());
    ASSERT_EQ(w.s().Mypos, 1);

    const int trainer = w.s().trainer;
    const int ability = offeredAbility(trainer, 1, 1);
    const Money price = offeredPrice(ability);
    w.expectChampionsVerdict();
    w.boxes.expect({}, kOk); // television
    w.boxes.expect({}, kOk); // advertising boards
    w.boxes.expect(QStringLiteral("Είναι ένας καλός παίκτης που θέλω να αγοράσω. Πρέπει να "
                                  "πληρώσουμε ") +
                       qs(price.plain()),
                   kYes);
    w.boxes.expect(QStringLiteral("Είναι κι άλλος ένας καλός παίκτης που θέλω να αγοράσω. "
                                  "Πρέπει να πληρώσουμε ") +
                       qs(price.plain()),
                   kNo);
    const Money before = w.s().Money;
    const int playersBefore = w.s().Players;
    clickButton(main, QStringLiteral("command12"));
    EXPECT_TRUE(w.boxes.done());
    EXPECT_EQ(w.boxes.find(QStringLiteral("Τηλεοπτικά δικαιώματα:"))->text,
              QStringLiteral("Τα έσοδα μας για φέτος είναι ") +
                  qs((Money(60'000'000) - Money(1'500'713) + Money(30'000'000)).plain()));
    EXPECT_EQ(w.s().Players, std::min(playersBefore + 1, 16));
    EXPECT_EQ(w.game().career.calls.championsLeagueEntry, 1);

    // The camp screen, with the money after the summer and the first camp on.
    FrmPrepar* prepar = w.f.shell->frmPrepar();
    ASSERT_TRUE(prepar->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(prepar->windowTitle(), qs(kPreparCaption));
    EXPECT_EQ(prepar->label3()->text(), qs(w.s().Money.plain()));
    // The season's money in, one player bought.
    const Money tv = Money(60'000'000) - Money(1'500'713) + Money(30'000'000);
    const Money boards = Money(30'000'000) - Money(500'237) + Money(300'000) * 80;
    EXPECT_EQ(w.s().Money, before + tv + boards + (w.s().Personal - w.s().Totbill) * 12 - price);
    EXPECT_TRUE(prepar->option(1)->isChecked());
    for (int k = 1; k <= 4; ++k) {
        const Camp& c = camps()[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(prepar->option(k)->text(), qs(c.caption));
        EXPECT_EQ(prepar->option(k)->toolTip(), qs(kPreparOptionTip));
        EXPECT_EQ(prepar->picture(k)->toolTip(), qs(c.pictureTip));
        EXPECT_FALSE(prepar->picture(k)->pixmap().isNull()) << k;
    }
    EXPECT_EQ(prepar->button(QStringLiteral("b73"))->toolTip(), qs(kPreparB73Tip));
    EXPECT_EQ(prepar->button(QStringLiteral("b72"))->toolTip(), qs(kPreparB72Tip));

    // The player bought stands in the squad list under one of the season's
    // five names.
    const int slot = w.s().Emp;
    const QString bought = main->combo(QStringLiteral("CboSquad"))->itemText(slot);
    bool named = false;
    for (int k = 1; k <= 5; ++k)
        named = named || bought == qs(offeredText(1, k, ability));
    EXPECT_TRUE(named) << bought.toStdString();

    // A camp the money does not cover is refused and the screen stays open.
    const Money summer = w.s().Money;
    w.s().Money = Money(20'000'000);
    prepar->option(3)->click();
    w.boxes.expect(QStringLiteral("Λυπάμαι, αλλά τα λεφτά σας δεν φτάνουν!"), kOk);
    clickButton(prepar, QStringLiteral("b73"));
    EXPECT_TRUE(w.boxes.done());
    EXPECT_TRUE(prepar->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(w.s().Prepare, 0);
    EXPECT_EQ(w.s().Money, Money(20'000'000));
    w.s().Money = summer;

    // The second camp, raised by the title: 9 becomes 15.
    prepar->option(2)->click();
    clickButton(prepar, QStringLiteral("b73"));
    EXPECT_FALSE(prepar->isVisible());
    ASSERT_TRUE(main->isVisible());
    EXPECT_EQ(w.s().Prepare, 15);
    EXPECT_EQ(w.s().Money, summer - Money(45'000'000));
    EXPECT_EQ(w.s().Year, 2);
    EXPECT_EQ(labelText(main, "LblWeek"), QStringLiteral("1"));
    EXPECT_EQ(labelText(main, "LblAmount"), qs(mainLabels(w.s()).LblAmount));
    EXPECT_FALSE(command12->isVisible());
    EXPECT_TRUE(main->button(QStringLiteral("b16"))->isEnabled());
    EXPECT_TRUE(main->button(QStringLiteral("b7"))->isEnabled());
    EXPECT_TRUE(main->isEnabled());
    for (int row = 1; row <= 18; ++row)
        EXPECT_EQ(labelText(main, QStringLiteral("lblpoint_%1").arg(row)), QStringLiteral("0"));
    EXPECT_EQ(w.f.quits, 0);
}

// From week 34 of season 10 through the farewell and the hall of fame to
// the credits program started and the program's end.
TEST(Career, TenthSeasonEndsInTheHallOfFameAndTheCredits) {
    LastWeek w(10);
    w.playLastWeek();
    FrmTeamOwner* main = w.main();
    w.expectChampionsVerdict();
    w.boxes.expect(QStringLiteral("Κύριε, πέρασαν δέκα χρόνια από τότε που γίνατε πρόεδρος της "
                                  "ομάδας ") +
                       qs(w.s().TeamNames[18]) +
                       QStringLiteral(", και καταφέρατε να φτάσετε στο τέλος του παιχνιδιού!"),
                   kOk);
    clickButton(main, QStringLiteral("command12"));
    EXPECT_TRUE(w.boxes.done());
    EXPECT_EQ(w.boxes.find(QStringLiteral("Τέλος του παιχνιδιού:"))->icon, QMessageBox::Warning);
    EXPECT_EQ(w.boxes.find(QStringLiteral("Τηλεοπτικά δικαιώματα:")), nullptr);

    FrmHof* hof = w.f.shell->frmHof();
    ASSERT_TRUE(hof->isVisible());
    EXPECT_FALSE(main->isEnabled());
    EXPECT_FALSE(main->button(QStringLiteral("command12"))->isVisible());
    EXPECT_EQ(hof->findChild<QLabel*>(QStringLiteral("Label2"))->text(), qs(kHofHeading));
    // Over a million: first, the delivered five move down and the last drops out.
    EXPECT_EQ(hof->label1(1)->text(), qs(w.s().Gamescore.plain()));
    EXPECT_EQ(hof->label1(6)->text(), qs(w.s().Play));
    EXPECT_EQ(hof->label1(2)->text(), QStringLiteral("900000"));
    EXPECT_EQ(hof->label1(5)->text(), QStringLiteral("600000"));
    EXPECT_EQ(hof->command1()->text(), qs(kThatsAllFolks));
    EXPECT_FALSE(hof->command1()->isVisible());
    QFile file(w.f.workDir.filePath(QStringLiteral("Hof")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromStdString(w.s().Gamescore.plain() + "\r\n\"" +
                                                           w.s().Play + "\"\r\n900000\r\n")));
    EXPECT_TRUE(w.f.started.isEmpty());
    EXPECT_EQ(w.f.quits, 0);

    // Closing the hall of fame starts the credits beside the game and ends it.
    clickButton(hof, QStringLiteral("b53"));
    EXPECT_EQ(w.f.started, QStringList{FrmMainW::creditsProgram()});
    EXPECT_EQ(w.f.quits, 1);
    EXPECT_FALSE(hof->isVisible());
    EXPECT_FALSE(main->isVisible());
}

// Relegated in the last week: the verdict ends the program, with no score
// and no hall of fame, once the career's history shown as its farewell is
// closed.
TEST(Career, RelegationEndsTheProgramWithoutAScore) {
    LastWeek w(3, false);
    w.playLastWeek();
    ASSERT_EQ(w.s().Mypos, 18);
    w.boxes.clear();
    w.boxes.expect(QStringLiteral("Πρόεδρε απέτυχες! Η ομάδα ") + qs(w.s().TeamNames[18]) +
                       QStringLiteral(" υποβιβάζεται!"),
                   kOk);
    clickButton(w.main(), QStringLiteral("command12"));
    EXPECT_TRUE(w.boxes.done());
    EXPECT_EQ(w.boxes.seen().size(), 1u);
    EXPECT_EQ(w.boxes.seen().front().title, QStringLiteral("Ήταν ένα φριχτό παίχνίδι!"));
    FrmHistory* history = w.f.shell->frmHistory();
    ASSERT_TRUE(history && history->isVisible());
    EXPECT_EQ(w.f.quits, 0);
    EXPECT_FALSE(w.main()->isVisible());
    clickButton(history, QStringLiteral("cmdBack"));
    EXPECT_EQ(w.f.quits, 1);
    EXPECT_FALSE(history->isVisible());
    EXPECT_FALSE(QFile::exists(w.f.workDir.filePath(QStringLiteral("Hof"))));
    EXPECT_TRUE(w.f.started.isEmpty());
}

// The score from the options screen, and the hall of fame from there: the
// file is written once with the delivered entries and never changed by a
// look; closing it goes back to the game.
TEST(Career, ScoreAndHallOfFameFromTheOptionsScreen) {
    ShellFixture f;
    // The title screen's credits button starts the same program.
    clickButton(f.shell->frmMainW(), QStringLiteral("Image6"));
    EXPECT_EQ(f.started, QStringList{FrmMainW::creditsProgram()});
    f.started.clear();
    BoxAnswerer boxes;
    f.reachMainScreen(boxes);
    GameState& s = f.shell->game().s;
    s.Year = 4;
    s.Gamescore = Money(1'234'567);
    s.ChaWon = 2;
    s.UefaWon = 1;
    s.ChaLeWon = 0;
    clickButton(f.shell->frmTeamOwner(), QStringLiteral("b7"));
    clickButton(f.shell->frmOptions(), QStringLiteral("b8"));
    FrmScore* score = f.shell->frmScore();
    ASSERT_TRUE(score->isVisible());
    EXPECT_EQ(score->windowTitle(), qs(kScoreCaption));
    EXPECT_EQ(score->label(QStringLiteral("lblY"))->text(), QStringLiteral("4"));
    EXPECT_EQ(score->label(QStringLiteral("lblGS"))->text(), QStringLiteral("1234567"));
    EXPECT_EQ(score->label(QStringLiteral("lblCH"))->text(), QStringLiteral("2"));
    EXPECT_EQ(score->label(QStringLiteral("lblU"))->text(), QStringLiteral("1"));
    EXPECT_EQ(score->label(QStringLiteral("lblCHL"))->text(), QStringLiteral("0"));
    EXPECT_EQ(score->button(QStringLiteral("b63"))->toolTip(), qs(kScoreB63Tip));
    EXPECT_EQ(score->button(QStringLiteral("b56"))->toolTip(), qs(kScoreB56Tip));

    const QString hofPath = f.workDir.filePath(QStringLiteral("Hof"));
    FrmHof* hof = f.shell->frmHof();
    QByteArray first;
    for (int look = 0; look < 2; ++look) {
        clickButton(score, QStringLiteral("b63"));
        ASSERT_TRUE(hof->isVisible());
        for (int k = 1; k <= 5; ++k) {
            const HofEntry& e = deliveredHof()[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(hof->label1(k)->text(), qs(e.score.plain()));
            EXPECT_EQ(hof->label1(k + 5)->text(), qs(e.name));
        }
        EXPECT_TRUE(hof->command1()->text().isEmpty());
        QFile file(hofPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(bytes.toStdString(), formatHof(deliveredHof()));
        if (look == 0) first = bytes;
        EXPECT_EQ(bytes, first);
        clickButton(hof, QStringLiteral("b53"));
        EXPECT_FALSE(hof->isVisible());
    }
    EXPECT_TRUE(score->isVisible());
    clickButton(score, QStringLiteral("b56"));
    EXPECT_FALSE(score->isVisible());
    EXPECT_TRUE(f.shell->frmTeamOwner()->isEnabled());
    EXPECT_EQ(f.quits, 0);
    EXPECT_TRUE(f.started.isEmpty());
    EXPECT_EQ(s.Gamescore, Money(1'234'567));
}

} // namespace
} // namespace zelvoria::ui::test

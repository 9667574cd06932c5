// SPDX-License-Identifier: GPL-3.0-or-later
// The league week on the real screens: the next-event button, the live
// match with its dressing rooms, the newspaper and the way back.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "core/affairs/endings.h"
#include "core/results/newspaper.h"
#include "core/season/calendar.h"
#include "core/shell/screens.h"
#include "ui/frm_matchday.h"
#include "ui/frm_news.h"
#include "ui/frm_prison.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/game_screen.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

// Button texts as the game's boxes show them; the scripted answers pick buttons by this text.
const QString kOk = QStringLiteral("Εντάξει");
const QString kCancel = QStringLiteral("Άκυρο");
const QString kYes = QStringLiteral("Ναι");
const QString kNo = QStringLiteral("Όχι");

// A missing label yields a marker text instead of a null dereference, so a wrong name shows up as
// a failed comparison.
QString labelText(QWidget* screen, const char* name) {
    auto* l = screen->findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<no label>");
}

// The main screen of a new game with the welcome screen's defaults and a
// fast match clock.
struct Week {
    // Same start as MainScreenFixture, but the record of boxes is not cleared, so the warning
    // stays as seen()[0]. The match clock ticks every millisecond, so a half passes in moments.
    Week() {
        f.reachWelcome();
        boxes.expect(qs(kWarningText), kOk);
        clickButton(f.shell->frmWelcome(), QStringLiteral("b26"));
        EXPECT_TRUE(boxes.done());
        f.shell->setMatchTickMs(1);
    }
    Game& game() { return f.shell->game(); }
    GameState& s() { return f.shell->game().s; }
    FrmTeamOwner* main() { return f.shell->frmTeamOwner(); }
    FrmMatchday* matchday() { return f.shell->frmMatchday(); }
    FrmNews* news() { return f.shell->frmNews(); }

    // Team 18 is the president's club. The text is own club, then this week's opponent, then home
    // or away as ownClubAway decides for the current year and week.
    QString announcement() const {
        const GameState& st = f.shell->game().s;
        return qs(st.TeamNames[18] + " - " + st.TeamNames[static_cast<std::size_t>(st.opon)]) +
               (ownClubAway(st.Year, st.week) ? QStringLiteral("    Εκτός έδρας")
                                              : QStringLiteral("    Εντός έδρας"));
    }
    // The boxes from b16 to the kick-off.
    void expectKickOff() {
        // The announcement always comes first. The travel question follows only in away weeks and
        // is answered Yes.
        boxes.expect(announcement(), kOk);
        if (ownClubAway(s().Year, s().week))
            boxes.expect(QStringLiteral("Πως θα μετακινηθούμε πρόεδρε; Να πάρουμε το "
                                        "αεροπλάνο; (Κόστος:2.000.000)"),
                         kYes);
    }
    // Waits until the clock stands at half time with its box answered.
    bool reachHalfTime() {
        // Holds only once the scripted half-time box has been answered and the clock stands still
        // at minute 45. A match that does not exist yet keeps the wait going.
        return waitUntil([this] {
            const LiveMatch* m = matchday()->match();
            return boxes.done() && m && m->minute() == 45 && !m->clockRunning();
        });
    }

    // f is built before boxes, so the game exists before the answerer starts polling.
    ShellFixture f;
    ScriptedBoxes boxes;
};

// Cancelling the announcement must leave the week, the money and the opponent unchanged, keep b16
// enabled and not open the match screen. The second attempt shows that one cancel does not spoil
// the next.
TEST(LeagueWeek, CancelledAnnouncementKeepsTheWeekAndB16StaysUsable) {
    Week w;
    const Money money = w.s().Money;
    const int opponent = w.s().opon;
    for (int attempt = 0; attempt < 2; ++attempt) {
        w.boxes.expect(w.announcement(), kCancel);
        clickButton(w.main(), QStringLiteral("b16"));
        ASSERT_TRUE(w.boxes.done());
        const auto& box = w.boxes.seen().back();
        EXPECT_EQ(box.title, QStringLiteral("1η. Αγωνιστική"));
        EXPECT_EQ(box.buttons, (QStringList{kOk, kCancel}));
        EXPECT_EQ(w.s().week, 1);
        EXPECT_EQ(w.s().Money, money);
        EXPECT_EQ(w.s().opon, opponent);
        EXPECT_TRUE(w.main()->isVisible());
        EXPECT_TRUE(w.main()->button(QStringLiteral("b16"))->isEnabled());
        EXPECT_FALSE(w.f.shell->frmMatchday()->isVisible());
    }
    // No match has been played, so each of the 18 table rows still shows 0 points.
    for (int row = 1; row <= 18; ++row)
        EXPECT_EQ(labelText(w.main(), QStringLiteral("lblpoint_%1").arg(row).toLatin1()),
                  QStringLiteral("0"));
}

TEST(LeagueWeek, AWholeWeekWithAHalfTimeTalkBringsWeekTwo) {
    Week w;
    GameState& s = w.s();
    const int firstOpponent = s.opon;
    // A new game stands at year 1, week 1.
    const bool away = ownClubAway(1, 1);
    const std::string ownName = s.TeamNames[18];
    const std::string opponentName = s.TeamNames[static_cast<std::size_t>(firstOpponent)];

    w.expectKickOff();
    // The clock stands still while the half-time box is open.
    w.boxes.expect(QStringLiteral("Ημίχρονο."), kOk,
                   [&w] { EXPECT_FALSE(w.matchday()->clock().isActive()); });
    // The click opens the announcement and, in away weeks, the travel box; the clock then runs to
    // the half-time box. All of these are answered by the poller inside nested loops.
    clickButton(w.main(), QStringLiteral("b16"));
    FrmMatchday* md = w.matchday();
    EXPECT_TRUE(md->isVisible());
    EXPECT_FALSE(w.main()->isVisible());
    ASSERT_TRUE(w.reachHalfTime());

    // Index 0 is the warning kept from the Week constructor, so the announcement is the second box
    // seen.
    EXPECT_EQ(w.boxes.seen()[1].title, QStringLiteral("1η. Αγωνιστική"));
    EXPECT_FALSE(md->clock().isActive());
    EXPECT_EQ(labelText(md, "lbltime"), QStringLiteral("45"));
    EXPECT_EQ(labelText(md, "lblfr1"), qs(opponentName));
    EXPECT_EQ(labelText(md, "lblfr2"), qs(ownName));
    EXPECT_EQ(labelText(md, "lblfr3"), QString::number(s.vsscor));
    EXPECT_EQ(labelText(md, "lblfr4"), QString::number(s.myscor));
    // A smaller y is higher on the screen. Away, the opponent's row is on top; at home, the own
    // club's row is.
    const int ownTop = md->label(QStringLiteral("lblfr2"))->y();
    const int opponentTop = md->label(QStringLiteral("lblfr1"))->y();
    // Away weeks sell no tickets, so the match screen shows the away text and an income of 0.
    if (away) {
        EXPECT_EQ(labelText(md, "lblTickets"), QStringLiteral("Εκτός έδρας"));
        EXPECT_EQ(labelText(md, "lblIn"), QStringLiteral("0"));
        EXPECT_LT(opponentTop, ownTop);
    } else {
        EXPECT_EQ(labelText(md, "lblTickets"), qs(s.Tickets.plain()));
        EXPECT_EQ(labelText(md, "lblIn"), qs(s.Yan.plain()));
        EXPECT_LT(ownTop, opponentTop);
    }

    // The club's dressing room: the bonus line doubles as the win bonus.
    const Money prim = s.Prim;
    const int mystr = s.mystr;
    clickButton(md, QStringLiteral("b39"));
    FrmAdorders* room = md->frmAdorders();
    ASSERT_TRUE(room->isVisible());
    EXPECT_EQ(room->list()->count(), 10);
    room->list()->setCurrentRow(9);
    clickButton(room, QStringLiteral("b55"));
    EXPECT_FALSE(room->isVisible());
    EXPECT_EQ(s.Prim, prim + Money(7'000'000));
    EXPECT_EQ(s.mystr, mystr + 5);
    EXPECT_EQ(w.main()->combo(QStringLiteral("CboOrders"))->currentIndex(), 0);
    EXPECT_EQ(w.f.shell->dressingRooms().lboAdorders, 9);

    // A second visit is refused; the referee's room is still open to him.
    w.boxes.expect(QStringLiteral("Τι πάλι;..."), kOk);
    clickButton(md, QStringLiteral("b39"));
    EXPECT_TRUE(w.boxes.done());
    EXPECT_EQ(w.boxes.seen().back().title, QStringLiteral("Επίσκεψη στα αποδυτήρια της ομάδας:"));
    EXPECT_FALSE(room->isVisible());

    // b43 leaves half time and restarts the clock; the full-time box then comes on its own.
    w.boxes.expect(QStringLiteral("Τέλος του ματς."), kOk);
    clickButton(md, QStringLiteral("b43"));
    EXPECT_TRUE(md->clock().isActive());
    ASSERT_TRUE(waitUntil([&w] { return w.news()->isVisible(); }));
    ASSERT_TRUE(w.boxes.done());

    // Full time: the match screen and its windows are gone, the newspaper is up.
    EXPECT_FALSE(md->isVisible());
    EXPECT_FALSE(md->frmGoal()->isVisible());
    EXPECT_FALSE(md->clock().isActive());
    // Full time advances the week from 1 to 2 once the results have run.
    EXPECT_EQ(s.week, 2);
    const FrontPage& page = frontPage(w.game());
    FrmNews* news = w.news();
    EXPECT_EQ(news->label(QStringLiteral("lblFrontp"))->text(), qs(page.headline));
    EXPECT_EQ(news->label(QStringLiteral("lblFrontp2"))->text(), qs(page.article));
    EXPECT_FALSE(page.headline.empty());
    EXPECT_EQ(news->fotog(), page.photo);
    EXPECT_FALSE(news->label(QStringLiteral("Image2"))->pixmap().isNull());
    EXPECT_FALSE(news->label(QStringLiteral("Image1"))->pixmap().isNull());
    EXPECT_EQ(news->command1()->text(), QStringLiteral("Μμμμ..."));

    // Closing the newspaper brings back the main screen, enabled and showing week 2 with the new
    // balance.
    news->command1()->click();
    EXPECT_FALSE(news->isVisible());
    FrmTeamOwner* main = w.main();
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(labelText(main, "LblWeek"), QStringLiteral("2"));
    EXPECT_EQ(labelText(main, "LblAmount"), qs(s.Money.plain()));
    // The opponent now follows the calendar for week 2, which differs from the first week's.
    EXPECT_EQ(s.opon, opponentOfWeek(1, 2));
    EXPECT_NE(s.opon, firstOpponent);
    // Eighteen clubs play nine matches a week. A draw gives 1 + 1 = 2 points and a win gives 3, so
    // the total is 9 × 2 = 18 to 9 × 3 = 27.
    int shownPoints = 0;
    for (int row = 1; row <= 18; ++row) {
        const auto& r = w.game().lists.table[static_cast<std::size_t>(row)];
        EXPECT_EQ(labelText(main, QStringLiteral("lblp1_%1").arg(row).toLatin1()), qs(r.name));
        shownPoints += labelText(main, QStringLiteral("lblpoint_%1").arg(row).toLatin1()).toInt();
    }
    // Nine matches played: two points each for draws up to three for wins.
    EXPECT_GE(shownPoints, 18);
    EXPECT_LE(shownPoints, 27);

    // The next announcement names the new opponent.
    w.boxes.expect(w.announcement(), kCancel);
    clickButton(main, QStringLiteral("b16"));
    EXPECT_TRUE(w.boxes.done());
    EXPECT_EQ(w.boxes.seen().back().title, QStringLiteral("2η. Αγωνιστική"));
    EXPECT_TRUE(w.boxes.seen().back().text.contains(
        qs(s.TeamNames[static_cast<std::size_t>(opponentOfWeek(1, 2))])));
}

// Plays from b16 to the newspaper: half time is left at once with b43.
void playToNewspaper(Week& w) {
    w.expectKickOff();
    w.boxes.expect(QStringLiteral("Ημίχρονο."), kOk);
    clickButton(w.main(), QStringLiteral("b16"));
    ASSERT_TRUE(w.reachHalfTime());
    w.boxes.expect(QStringLiteral("Τέλος του ματς."), kOk);
    clickButton(w.matchday(), QStringLiteral("b43"));
}

// While the full-time box is open, the timer is restarted at 1 ms and twenty ticks are fed by
// hand. The week must still read 1 then and become 2 only afterwards.
TEST(LeagueWeek, FullTimeRunsTheResultsOnceWhileTheClockKeepsFiring) {
    Week w;
    FrmMatchday* md = w.matchday();
    w.expectKickOff();
    w.boxes.expect(QStringLiteral("Ημίχρονο."), kOk);
    clickButton(w.main(), QStringLiteral("b16"));
    ASSERT_TRUE(w.reachHalfTime());

    int weekDuringBox = 0;
    w.boxes.expect(QStringLiteral("Τέλος του ματς."), kOk, [&] {
        // The timer goes on firing into the open box, and ticks come in by hand.
        md->clock().start(1);
        for (int i = 0; i < 20; ++i) {
            md->clockTick();
            QTest::qWait(2);
        }
        weekDuringBox = w.s().week;
    });
    clickButton(md, QStringLiteral("b43"));
    ASSERT_TRUE(waitUntil([&w] { return w.news()->isVisible(); }));
    EXPECT_EQ(weekDuringBox, 1);
    EXPECT_EQ(w.s().week, 2);

    // After the newspaper, twenty more ticks must not run the results again: the week, the
    // headline and the photo stay the same, and the clock stays stopped.
    const FrontPage page = frontPage(w.game());
    const int photo = w.news()->fotog();
    for (int i = 0; i < 20; ++i)
        md->clockTick();
    QTest::qWait(20);
    EXPECT_EQ(w.s().week, 2);
    EXPECT_FALSE(md->clock().isActive());
    EXPECT_EQ(frontPage(w.game()).headline, page.headline);
    EXPECT_EQ(w.news()->fotog(), photo);
    EXPECT_TRUE(w.boxes.done());
}

TEST(LeagueWeek, B3ShowsThePlayersAnswerToTheChosenOrder) {
    Week w;
    const QString sold = QStringLiteral(
        "Ποιόν νομίζεις πως κοροϊδεύεις; Πούλησες τον αγώνα και θέλουμε το μερίδιο μας!");
    // The first five cases step through positions 0 to 4 of CboOrders with the match not sold.
    // With matchloose set, position 0 gets the sold-match answer while position 4 keeps its
    // demand.
    struct Case {
        int position;
        bool matchSold;
        QString answer;
    };
    const Case cases[] = {
        {0, false, QStringLiteral("Πρόεδρε μας κάνεις ευτυχισμένους!")},
        {1, false, QStringLiteral("Εντάξει Πρόεδρε...")},
        {2, false, QStringLiteral("Θα τα δώσουμε όλα πρόεδρε!")},
        {3, false, QStringLiteral("Δε μας αρέσει αυτό πρόεδρε και θέλουμε 4.000.000!")},
        {4, false, QStringLiteral("Δε μας αρέσει αυτό πρόεδρε και θέλουμε 8.000.000!")},
        {0, true, sold},
        {4, true, QStringLiteral("Δε μας αρέσει αυτό πρόεδρε και θέλουμε 8.000.000!")},
    };
    QComboBox* orders = w.main()->combo(QStringLiteral("CboOrders"));
    for (const Case& c : cases) {
        // Set before the choice and the click, so b3 reads the flag for this case.
        w.s().matchloose = c.matchSold ? 1 : 0;
        orders->setCurrentIndex(c.position);
        emit orders->activated(c.position);
        w.boxes.expect(c.answer, kOk);
        clickButton(w.main(), QStringLiteral("b3"));
        ASSERT_TRUE(w.boxes.done()) << c.position;
        EXPECT_EQ(w.boxes.seen().back().title, QStringLiteral("Οι παίκτες σου λένε:"));
        EXPECT_EQ(w.boxes.seen().back().icon, QMessageBox::Warning);
    }
    EXPECT_EQ(w.s().week, 1);
}

// A balance of −100,000,000 is beyond the 50,000,000 limit named in the box. After the match the
// game goes straight to the game-over screen, showing only its third image.
TEST(LeagueWeek, DebtsAfterTheMatchEndOnTheGameOverScreen) {
    Week w;
    w.s().Money = Money(-100'000'000);
    playToNewspaper(w);
    w.boxes.expect(QStringLiteral("Πρόεδρε, χρωστάς περισσότερα από 50.000.000! Αυτό είναι "
                                  "το τέλος!"),
                   kOk);
    FrmPrison* prison = w.f.shell->frmPrison();
    ASSERT_TRUE(waitUntil([&] { return prison->isVisible(); }));
    EXPECT_TRUE(w.boxes.done());
    EXPECT_FALSE(w.news()->isVisible());
    EXPECT_FALSE(w.matchday()->isVisible());
    EXPECT_FALSE(w.main()->isVisible());
    EXPECT_FALSE(w.main()->isEnabled());
    EXPECT_FALSE(prison->image(1)->isVisible());
    EXPECT_FALSE(prison->image(2)->isVisible());
    EXPECT_TRUE(prison->image(3)->isVisible());
    EXPECT_EQ(prison->label1()->text(), QStringLiteral("Η ομάδα ") + qs(w.s().TeamNames[18]) +
                                            QStringLiteral(" χρεωκόπησε!"));
    // The game-over screen has no way out by the window's close button.
    closeByWindowManager(prison);
    EXPECT_TRUE(prison->isVisible());
    EXPECT_EQ(w.f.quits, 0);
    clickButton(prison, QStringLiteral("b79"));
    EXPECT_EQ(w.f.quits, 1);
}

// The match has no way out by the window's close button; a dressing room
// goes back to the stands. F1 opens the help at the calling screen's section;
// Enter closes the newspaper.
TEST(LeagueWeek, CloseButtonsHelpAndKeysDuringAMatch) {
    // Closing the match window is ignored and opens no box: the count of seen boxes stays the
    // same.
    Week w;
    w.expectKickOff();
    w.boxes.expect(QStringLiteral("Ημίχρονο."), kOk);
    clickButton(w.main(), QStringLiteral("b16"));
    ASSERT_TRUE(w.reachHalfTime());
    FrmMatchday* md = w.matchday();
    const std::size_t boxes = w.boxes.seen().size();

    closeByWindowManager(md);
    EXPECT_TRUE(md->isVisible());
    EXPECT_EQ(w.boxes.seen().size(), boxes);
    EXPECT_EQ(w.f.quits, 0);

    // F1 opens help at the section for the screen that has focus. Escape closes it before the next
    // step.
    QTest::keyClick(md, Qt::Key_F1);
    EXPECT_TRUE(helpTop().startsWith(QStringLiteral("Αγώνας"))) << helpTop().toStdString();
    QTest::keyClick(helpWindow(), Qt::Key_Escape);
    EXPECT_FALSE(helpWindow()->isVisible());

    clickButton(md, QStringLiteral("b39"));
    FrmAdorders* room = md->frmAdorders();
    ASSERT_TRUE(room->isVisible());
    QTest::keyClick(room, Qt::Key_F1);
    EXPECT_TRUE(helpTop().startsWith(QStringLiteral("Τα αποδυτήρια της ομάδας σου")))
        << helpTop().toStdString();
    QTest::keyClick(helpWindow(), Qt::Key_Escape);
    // Closing the dressing room returns to the match, which stays visible.
    closeByWindowManager(room);
    EXPECT_FALSE(room->isVisible());
    EXPECT_TRUE(md->isVisible());

    w.boxes.expect(QStringLiteral("Τέλος του ματς."), kOk);
    clickButton(md, QStringLiteral("b43"));
    ASSERT_TRUE(waitUntil([&w] { return w.news()->isVisible(); }));
    QTest::keyClick(w.news(), Qt::Key_F1);
    EXPECT_TRUE(helpTop().startsWith(QStringLiteral("Η εφημερίδα"))) << helpTop().toStdString();
    QTest::keyClick(helpWindow(), Qt::Key_Escape);
    // The newspaper is activated again after help so that Return reaches its button.
    w.news()->activateWindow();
    QTest::keyClick(w.news()->command1(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&w] { return w.main()->isVisible(); }));
    EXPECT_FALSE(w.news()->isVisible());
    EXPECT_EQ(w.s().week, 2);
    EXPECT_TRUE(w.boxes.done());
}

TEST(LeagueWeek, AfterTheLastWeekTheSeasonStops) {
    Week w;
    // Week 34 is set by hand, so Changes::all() makes the screens redraw from the edited state.
    // After the match, week 35 shows with b16 disabled and command12 visible.
    w.s().week = 34;
    w.s().opon = opponentOfWeek(1, 34);
    w.f.shell->changed(Changes::all());
    playToNewspaper(w);
    ASSERT_TRUE(waitUntil([&w] { return w.news()->isVisible(); }));
    w.news()->command1()->click();
    FrmTeamOwner* main = w.main();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(labelText(main, "LblWeek"), QStringLiteral("35"));
    EXPECT_FALSE(main->button(QStringLiteral("b16"))->isEnabled());
    EXPECT_TRUE(main->button(QStringLiteral("command12"))->isVisible());
    EXPECT_TRUE(w.boxes.done());
}

// Every front page stands whole on the page: no headline or article loses
// its end, whatever its size and layout.
TEST(Newspaper, EveryFrontPageFitsItsLabels) {
    // 13 pages × two values of q × two balances gives 52 layouts, each filled and opened.
    Week w;
    FrmNews* news = w.news();
    for (int page = 1; page <= 13; ++page) {
        for (int q : {1, 8}) {
            for (const Money money : {Money(0), Money(250'000'000)}) {
                w.s().Page = page;
                w.s().LastPage = 0;
                w.s().Money = money;
                fillFrontPage(w.game(), q);
                news->open();
                for (const char* name : {"lblFrontp", "lblFrontp2"}) {
                    QLabel* l = news->label(QString::fromLatin1(name));
                    // The space available is the label's contents size placed at the origin. The
                    // needed size is measured with the label's font and alignment plus word wrap.
                    const QRect room(QPoint(0, 0), l->contentsRect().size());
                    const QRect needed = QFontMetrics(l->font()).boundingRect(
                        room, static_cast<int>(l->alignment()) | Qt::TextWordWrap, l->text());
                    EXPECT_LE(needed.height(), room.height()) << name << " page " << page;
                    EXPECT_LE(needed.width(), room.width()) << name << " page " << page;
                }
                // The headline must end above the top of Image2.
                const QRect headline = news->label(QStringLiteral("lblFrontp"))->geometry();
                EXPECT_LE(headline.bottom(), news->label(QStringLiteral("Image2"))->y())
                    << "page " << page;
            }
        }
    }
}

TEST(LeagueWeek, GoalListShowsEachGoalsMinuteSideAndScoreAfter) {
    Week w;
    GameState& s = w.s();
    w.expectKickOff();
    w.boxes.expect(QStringLiteral("Ημίχρονο."), kOk);
    clickButton(w.main(), QStringLiteral("b16"));
    FrmMatchday* md = w.matchday();
    ASSERT_TRUE(w.reachHalfTime());
    // A far stronger club with a large win bonus: the second half's
    // incidents give it goals.
    s.mystr = 400;
    s.Prim = Money(20'000'000);

    QStringList shown;
    std::vector<GoalLine> goals;
    bool ownOnTop = false;
    QString own, opponent, ownGoals, opponentGoals;
    // Captured while the full-time box is open, because the match screen closes once the box is
    // answered.
    w.boxes.expect(QStringLiteral("Τέλος του ματς."), kOk, [&] {
        // The last minute on the screen, before it goes.
        for (int row = 0; row < md->goalList()->count(); ++row)
            shown << md->goalList()->item(row)->text();
        goals = md->match()->view().goals;
        ownOnTop = md->match()->view().ownRowOnTop;
        own = labelText(md, "lblfr2");
        opponent = labelText(md, "lblfr1");
        ownGoals = labelText(md, "lblfr4");
        opponentGoals = labelText(md, "lblfr3");
        EXPECT_TRUE(md->goalList()->isVisible());
    });
    clickButton(md, QStringLiteral("b43"));
    ASSERT_TRUE(waitUntil([&w] { return w.news()->isVisible(); }));
    ASSERT_TRUE(w.boxes.done());

    ASSERT_FALSE(goals.empty());
    // One list row per goal.
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(goals.size()));
    // The last goal made the final score on the board.
    EXPECT_EQ(QString::number(goals.back().ownScore), ownGoals);
    EXPECT_EQ(QString::number(goals.back().opponentScore), opponentGoals);
    int lastMinute = 0;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const GoalLine& g = goals[i];
        SCOPED_TRACE(shown[static_cast<qsizetype>(i)].toStdString());
        EXPECT_GE(g.minute, lastMinute);
        lastMinute = g.minute;
        // Each goal adds one to the score of the match, which began at 0-0.
        EXPECT_EQ(g.ownScore + g.opponentScore, static_cast<int>(i) + 1);
        // Minute, the scorer's club and the score after, upper row first.
        const int upper = ownOnTop ? g.ownScore : g.opponentScore;
        const int lower = ownOnTop ? g.opponentScore : g.ownScore;
        EXPECT_TRUE(
            shown[static_cast<qsizetype>(i)].startsWith(QStringLiteral("%1'").arg(g.minute)));
        EXPECT_TRUE(shown[static_cast<qsizetype>(i)].contains(g.own ? own : opponent));
        // The separator is an en dash, not a hyphen.
        EXPECT_TRUE(shown[static_cast<qsizetype>(i)].endsWith(
            QStringLiteral("%1–%2").arg(upper).arg(lower)));
    }
}

} // namespace
} // namespace zelvoria::ui::test

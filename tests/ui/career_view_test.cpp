// SPDX-License-Identifier: GPL-3.0-or-later
// The career never lost and always in view: the autosave and the title's
// Continue and Load, the slots' details, the career history's screen, the
// remembered options and the match clock's speed.
#include <QChart>
#include <QChartView>
#include <QKeyEvent>
#include <QLineSeries>
#include <QStandardPaths>
#include <QTableWidget>

#include <filesystem>
#include <fstream>

#include "core/affairs/endings.h"
#include "core/career/history.h"
#include "core/setup/default_world.h"
#include "core/shell/autosave.h"
#include "core/shell/save_load.h"
#include "core/state/save_file.h"
#include "ui/frm_history.h"
#include "ui/frm_load_game.h"
#include "ui/frm_main_w.h"
#include "ui/frm_matchday.h"
#include "ui/frm_save.h"
#include "ui/frm_score.h"
#include "ui/frm_team_owner.h"
#include "ui/history_charts.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

namespace fs = std::filesystem;

// A game of season `year`, week `week`, written where the shell keeps its
// saves: as the autosave, or into a slot.
void writeGame(const QString& dir, const std::string& name, int year, int week,
               const CareerHistory& history = {}) {
    // A game is built with a quiet host and a fixed seed, then only the year, week, money and
    // history are set before writing; the money of 77000000 is what the load screen's slot details
    // are expected to show.
    NullHost quiet;
    SeededRandom rnd(4);
    Game g(rnd, quiet);
    Edit(g);
    g.s.Year = year;
    g.s.week = week;
    g.s.Money = Money(77'000'000);
    g.career.history = history;
    const fs::path file = fs::path(dir.toStdString()) / name;
    // saveToFile and writeHistoryBeside give back an error only on failure, so ASSERT_FALSE stops
    // here on any error; an ASSERT inside this void helper ends only the helper, and the calling
    // test runs on.
    ASSERT_FALSE(saveToFile(g, file));
    // The history goes into its own file beside the save; the Continue test expects it back as
    // part of the loaded career.
    ASSERT_FALSE(writeHistoryBeside(g, file));
}

// Three seasons: two ended (the second a title with a UEFA run) and the
// third under way at week 20.
CareerHistory threeSeasons() {
    // Each week gets one record and each ended season one summary, so the screens built from it
    // have known counts.
    CareerHistory h;
    for (int year = 1; year <= 3; ++year) {
        const int weeks = year == 3 ? 20 : 34;
        for (int week = 1; week <= weeks; ++week) {
            // Position worked for two weeks: season 1, week 1 gives 12 - 3 - 0 + 1 = 10; season 3,
            // week 20 gives 12 - 9 - 2 + 2 = 3. The max and the min keep it within 1 to 18.
            const int pos = std::max(1, 12 - year * 3 - week / 8 + (week % 3));
            h.weeks.push_back(
                {year, week, std::min(pos, 18), week * 2, week % 4, (week + year) % 3,
                 Money(200'000'000 + year * 40'000'000 - week * 1'500'000 + (week % 5) * 9'000'000),
                 50 + week % 20, 50 + year * 5});
        }
        // Only seasons 1 and 2 get a summary, so the history table has two rows. Season 2 ends
        // first with a UEFA Cup run of 6 games and money 420123; season 1 ends sixth with 1382.
        if (year < 3)
            h.seasons.push_back({year, year == 2 ? 1 : 6, year == 2 ? 74 : 55, year == 2 ? 1 : 0, 0,
                                 0, year == 2 ? EuropeanRun::UefaCup : EuropeanRun::None,
                                 year == 2 ? 6 : 0, false, Money(year == 2 ? 420'123 : 1'382)});
    }
    return h;
}

// Autosave is switched on in the shell's options, but the title hides Continue until an autosave
// file exists.
TEST(CareerView, ContinueIsOfferedOnlyForAnAutosaveAndLoadsIt) {
    ShellFixture f(QStringLiteral(ZELVORIA_TEST_DATA_DIR), 1.0,
                   [](Shell::Options& o) { o.autosave = true; });
    FrmMainW* title = f.shell->frmMainW();
    EXPECT_TRUE(title->continueButton()->isHidden()) << "no autosave yet";

    writeGame(f.workDir.path(), kAutosaveName, 2, 9, threeSeasons());
    // The title is asked again after the file is written, because it looked before the autosave
    // existed.
    title->offerContinue();
    ASSERT_FALSE(title->continueButton()->isHidden());
    EXPECT_TRUE(title->continueButton()->toolTip().contains(QStringLiteral("σεζόν 2, εβδομάδα 9")))
        << title->continueButton()->toolTip().toStdString();
    // The column keeps its order with Continue on top.
    EXPECT_LT(title->continueButton()->y(), title->button(QStringLiteral("Image3"))->y());

    // No box is expected, so an empty seen list at the end shows that Continue loaded without
    // asking anything.
    ScriptedBoxes boxes;
    clickButton(title, QStringLiteral("cmdContinue"));
    ASSERT_TRUE(waitUntil([&] { return f.shell->frmTeamOwner()->isVisible(); }));
    EXPECT_FALSE(title->isVisible());
    EXPECT_EQ(f.shell->game().s.Year, 2);
    EXPECT_EQ(f.shell->game().s.week, 9);
    EXPECT_EQ(f.shell->game().career.history, threeSeasons()) << "the history comes along";
    EXPECT_TRUE(boxes.seen().empty());
}

TEST(CareerView, TheTitlesLoadShowsEachSlotsDetailsAndLoadsTheChosenOne) {
    ShellFixture f;
    writeGame(f.workDir.path(), "Savegame2", 3, 17);
    {
        // Slot 4 gets a single quoted line, too little to be a game, so its details must read as
        // damaged; slots 1, 3 and 5 stay unwritten.
        std::ofstream damaged(fs::path(f.workDir.path().toStdString()) / "Savegame4",
                              std::ios::binary);
        damaged << "\"half a game\"\r\n";
    }
    clickButton(f.shell->frmMainW(), QStringLiteral("cmdLoad"));
    FrmLoadGame* load = f.shell->frmLoadGame();
    ASSERT_TRUE(load->isVisible());
    EXPECT_TRUE(f.shell->frmMainW()->isVisible()) << "the load screen opens over the title";
    EXPECT_EQ(load->details(1)->text(), QStringLiteral("Κενή θέση"));
    EXPECT_TRUE(load->details(2)->text().startsWith(QStringLiteral("Σεζόν 3, εβδ. 17, ")))
        << load->details(2)->text().toStdString();
    EXPECT_TRUE(load->details(2)->text().contains(QStringLiteral("77000000 δρχ.")));
    EXPECT_EQ(load->details(4)->text(), qs(kDamagedSlotDetails));
    // Every detail fits its label at this scale.
    for (int k = 1; k <= 5; ++k) {
        const QLabel* l = load->details(k);
        // Flags of 0 mean no word wrap, so the rectangle is the text's full unbroken width and
        // height inside a 10000 by 10000 area.
        const QRect needed =
            l->fontMetrics().boundingRect(QRect(0, 0, 10'000, 10'000), 0, l->text());
        EXPECT_LE(needed.width(), l->width()) << k;
        EXPECT_LE(needed.height(), l->height()) << k;
    }

    ScriptedBoxes boxes;
    load->option(2)->click();
    clickButton(load, QStringLiteral("b37"));
    ASSERT_TRUE(waitUntil([&] { return f.shell->frmTeamOwner()->isVisible(); }));
    EXPECT_FALSE(f.shell->frmMainW()->isVisible());
    EXPECT_FALSE(load->isVisible());
    EXPECT_EQ(f.shell->game().s.Year, 3);
    EXPECT_EQ(f.shell->game().s.week, 17);
    // writeGame was called here without a history, so the slot holds none.
    EXPECT_TRUE(f.shell->game().career.history.weeks.empty())
        << "a slot without a history starts one at the loaded week";
}

TEST(CareerView, TheAutosaveWaitsUntilTheMainScreenIsIdle) {
    MainScreenFixture m;
    Game& g = m.f.shell->game();
    g.career.autosaveDir = m.f.workDir.path().toStdString();
    const fs::path file = autosaveFile(*g.career.autosaveDir);

    // A screen over the main screen: the week's follow-ups are not done.
    m.f.shell->show(Screen::frmSchedule);
    // The autosave is marked due and a change is reported while the schedule screen is still open
    // over the main screen.
    autosaveDue(g);
    m.f.shell->changed(Change::Money);
    // A condition that is never true makes waitUntil run the event loop for the whole 50 ms, long
    // enough for a write that was not held back to happen.
    waitUntil([] { return false; }, 50);
    EXPECT_FALSE(fs::exists(file));

    // With the schedule hidden the main screen is idle again, and the pending autosave is written
    // and cleared.
    m.f.shell->hide(Screen::frmSchedule);
    ASSERT_TRUE(waitUntil([&] { return fs::exists(file); }));
    EXPECT_FALSE(autosavePending(g));
    EXPECT_EQ(summarizeSave(file).state, SaveSummary::State::Valid);
}

TEST(CareerView, TheHistoryScreenChartsEverySeasonAndListsTheEndedOnes) {
    MainScreenFixture m;
    m.f.shell->game().career.history = threeSeasons();
    m.f.shell->show(Screen::frmScore);
    clickButton(m.f.shell->frmScore(), QStringLiteral("cmdHistory"));
    FrmHistory* history = m.f.shell->frmHistory();
    ASSERT_TRUE(history->isVisible());
    // If the charts could not be made, the note's text is printed to say why.
    ASSERT_NE(history->charts(), nullptr) << history->note()->text().toStdString();
    EXPECT_TRUE(historyChartsLoaded());

    auto* position = history->findChild<QChartView*>(QString::fromLatin1(kPositionChartName));
    auto* money = history->findChild<QChartView*>(QString::fromLatin1(kMoneyChartName));
    ASSERT_NE(position, nullptr);
    ASSERT_NE(money, nullptr);
    const auto seasons = position->chart()->series();
    ASSERT_EQ(seasons.size(), 3);
    // 34, 34 and 20 are the weeks recorded for each season by threeSeasons.
    const int points[] = {34, 34, 20};
    for (int k = 0; k < 3; ++k) {
        auto* line = static_cast<QLineSeries*>(seasons[k]);
        EXPECT_EQ(line->count(), points[k]) << k;
        EXPECT_EQ(line->name(), QStringLiteral("Σεζόν %1").arg(k + 1));
    }
    // The season being played is the strongest line.
    EXPECT_GT(static_cast<QLineSeries*>(seasons[2])->pen().widthF(),
              static_cast<QLineSeries*>(seasons[0])->pen().widthF());
    ASSERT_EQ(money->chart()->series().size(), 1);
    // The money chart has a single series with one point per week across all seasons: 34 + 34 + 20
    // = 88.
    EXPECT_EQ(static_cast<QLineSeries*>(money->chart()->series()[0])->count(), 88);

    QTableWidget* table = history->seasons();
    ASSERT_EQ(table->rowCount(), 2);
    // Row 1 is season 2, the title season, and column 4 names its European run with its 6 games.
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("1η"));
    EXPECT_EQ(table->item(1, 4)->text(), QStringLiteral("Κύπελλο UEFA (6 αγώνες)"));
    // Row 0 is season 1, whose money column shows 1382.
    EXPECT_EQ(table->item(0, 5)->text(), QStringLiteral("1382"));

    // F1 opens the history's own section of the help.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent delivers the key at once, so the help section can be checked on the next line.
    QCoreApplication::sendEvent(history, &f1);
    EXPECT_EQ(history->helpSection(), QStringLiteral("history"));
    EXPECT_EQ(helpTop(), QStringLiteral("Ιστορικό καριέρας"));

    clickButton(history, QStringLiteral("cmdBack"));
    EXPECT_FALSE(history->isVisible());
}

TEST(CareerView, AnEmptyHistorySaysSoWithoutCharts) {
    MainScreenFixture m;
    m.f.shell->show(Screen::frmHistory);
    FrmHistory* history = m.f.shell->frmHistory();
    ASSERT_TRUE(history->isVisible());
    EXPECT_EQ(history->charts(), nullptr);
    EXPECT_FALSE(history->note()->isHidden());
    EXPECT_EQ(history->seasons()->rowCount(), 0);
}

TEST(CareerView, TheHistoryComesAgainWithTheFarewell) {
    MainScreenFixture m;
    m.f.shell->game().career.history = threeSeasons();
    ScriptedBoxes boxes;
    // Prison is run on the game with no boxes expected; the history screen must still come up,
    // listing the two ended seasons.
    Prison(m.f.shell->game());
    ASSERT_TRUE(waitUntil([&] { return m.f.shell->frmHistory()->isVisible(); }));
    EXPECT_EQ(m.f.shell->frmHistory()->seasons()->rowCount(), 2);
}

TEST(CareerView, PlusAndMinusPlayTheClockAtFourSpeedsAndTheChoiceIsRemembered) {
    // Test mode sends the remembered options to a test location instead of the user's; it is
    // switched off again at the end.
    QStandardPaths::setTestModeEnabled(true);
    const auto remember = [](Shell::Options& o) {
        o.rememberOptions = true;
        o.matchTickMs = 400;
    };
    {
        ShellFixture f(QStringLiteral(ZELVORIA_TEST_DATA_DIR), 1.0, remember);
        // Starting at 2, the 1× speed, keeps each step in the table below independent of what an
        // earlier run may have remembered.
        f.shell->setMatchSpeed(2);
        FrmMatchday* match = f.shell->frmMatchday();
        auto press = [&](Qt::Key key) {
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(match, &e);
        };
        // halves counts the speed in halves of the normal speed, and the tick is 400 ms times 2
        // divided by halves: 4 gives 200 ms and 1 gives 800 ms. Plus stops at 8, Minus stops at 1,
        // and Equal goes back to 2.
        const struct {
            Qt::Key key;
            int halves;
            int tickMs;
            const char* caption;
        } steps[] = {
            {Qt::Key_Plus, 4, 200, "2×"},  {Qt::Key_Plus, 8, 100, "4×"},
            {Qt::Key_Plus, 8, 100, "4×"},  {Qt::Key_Minus, 4, 200, "2×"},
            {Qt::Key_Minus, 2, 400, "1×"}, {Qt::Key_Minus, 1, 800, "½×"},
            {Qt::Key_Minus, 1, 800, "½×"}, {Qt::Key_Equal, 2, 400, "1×"},
        };
        for (const auto& step : steps) {
            press(step.key);
            EXPECT_EQ(f.shell->matchSpeed(), step.halves);
            EXPECT_EQ(match->clock().interval(), step.tickMs);
            EXPECT_EQ(match->speedButton()->caption(), QString::fromUtf8(step.caption));
        }
        EXPECT_TRUE(match->speedButton()->toolTip().contains(QStringLiteral("+")));
        // The control beside the clock goes one speed up, and round.
        clickButton(match, QStringLiteral("cmdSpeed"));
        EXPECT_EQ(f.shell->matchSpeed(), 4);
    }
    // The next start finds the speed chosen and the music switched off.
    {
        ShellFixture f(QStringLiteral(ZELVORIA_TEST_DATA_DIR), 1.0, remember);
        EXPECT_EQ(f.shell->matchSpeed(), 4);
        // The remembered speed of 4 gives 400 × 2 / 4 = 200 ms, so the clock takes its interval
        // from the stored choice at start.
        EXPECT_EQ(f.shell->frmMatchday()->clock().interval(), 200);
        f.shell->musicSwitch();
        EXPECT_FALSE(f.shell->preferences().music);
    }
    {
        ShellFixture f(QStringLiteral(ZELVORIA_TEST_DATA_DIR), 1.0, remember);
        EXPECT_FALSE(f.shell->preferences().music);
        EXPECT_EQ(f.sound->Nomu(), 1) << "the music stays off";
        // Switching the music back on and setting speed 2 leaves the remembered options as they
        // stood before this test for any later start that remembers them.
        f.shell->musicSwitch();
        f.shell->setMatchSpeed(2);
    }
    // Without remembering, nothing is read.
    ShellFixture plain;
    EXPECT_EQ(plain.shell->matchSpeed(), 2);
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
} // namespace zelvoria::ui::test

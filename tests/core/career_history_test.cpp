// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/career/history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "career_fixture.h"
#include "core/career/season_end.h"
#include "core/shell/save_load.h"
#include "core/state/save_file.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;

CareerHistory craftedHistory() {
    CareerHistory h;
    // Each week row lists, in order, year, week, position, points, goals for, goals against,
    // money, morale and totpower, as the recording test at the end of this file shows; this row
    // carries a large sum of money.
    h.weeks.push_back({1, 1, 3, 3, 2, 0, Money(250'000'000), 50, 48});
    // A negative sum and a negative morale check that signs survive the text format.
    h.weeks.push_back({1, 2, 7, 3, 0, 4, Money(-1'500'000), -2, 47});
    // Week 34 of a later season, with a small sum, keeps the rows from all sitting in one season.
    h.weeks.push_back({2, 34, 1, 71, 1, 1, Money(4500), 99, 80});
    h.seasons.push_back({1, 5, 58, 0, 0, 0, EuropeanRun::None, 0, false, Money(70'000)});
    // The second season row sets its flag to true and names a European run, so neither field can
    // be lost while the defaults still compare equal.
    h.seasons.push_back({2, 1, 71, 1, 0, 1, EuropeanRun::UefaCup, 11, true, Money(1'234'567)});
    // A run still open, with its match count, must round-trip too, apart from the closed season
    // rows.
    h.europe = EuropeanRun::ChampionsLeague;
    h.europeanMatches = 3;
    return h;
}

TEST(History, TheSideFileReadsBackWhatWasWritten) {
    const CareerHistory h = craftedHistory();
    // A game id with its top bit set checks that the whole 64-bit value survives formatting and
    // parsing.
    const auto file = parseHistory(formatHistory(h, 0xfeedbeef12345678ULL));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->game, 0xfeedbeef12345678ULL);
    EXPECT_EQ(file->history, h);
    // An empty history, the new game's, reads back empty.
    const auto empty = parseHistory(formatHistory({}, 1));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->history, CareerHistory{});
}

TEST(History, ADamagedSideFileIsRefusedWhole) {
    // weekLine is the first week row as formatHistory writes it: space-separated fields ending in
    // CRLF. The ASSERT stops the test here if the format changes, so find never hands npos to
    // replace below.
    const std::string good = formatHistory(craftedHistory(), 42);
    const std::string weekLine = "week 1 1 3 3 2 0 250000000 50 48\r\n";
    ASSERT_NE(good.find(weekLine), std::string::npos);
    // Swaps only that one row and leaves the rest of the file valid, so each case below carries
    // exactly one fault.
    auto replaced = [&](const std::string& line) {
        std::string bytes = good;
        bytes.replace(bytes.find(weekLine), weekLine.size(), line);
        return bytes;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut off before its end", good.substr(0, good.size() / 2)},
        {"without its last line", good.substr(0, good.rfind("end\r\n"))},
        {"another header", "Zelvoria career history 9" + good.substr(good.find("\r\n"))},
        {"a field missing", replaced("week 1 1 3 3 2 0 250000000 50\r\n")},
        {"a position off the table", replaced("week 1 1 19 3 2 0 250000000 50 48\r\n")},
        {"a week past the season", replaced("week 1 36 3 3 2 0 250000000 50 48\r\n")},
        {"money that is no number", replaced("week 1 1 3 3 2 0 lots 50 48\r\n")},
        {"an unknown row", replaced("month 1 1 3 3 2 0 250000000 50 48\r\n")},
        {"bare line feeds",
         [&] {
             // Erasing the '\r' leaves '\n' at `at`, so the next search starts there and moves on
             // without skipping a pair.
             std::string bytes = good;
             for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
                  at = bytes.find("\r\n", at))
                 bytes.erase(at, 1);
             return bytes;
         }()},
    };
    // Any single fault must reject the whole file; a partial history is never accepted.
    for (const auto& c : cases)
        EXPECT_FALSE(parseHistory(c.bytes)) << c.what;
}

// The history travels with a slot: saved beside it, read back by the load
// when it belongs to that slot's game, otherwise started afresh.
struct HistorySlots : test::CareerFixture {
    // Week 20 and a crafted history give the saved slot something to compare against after the
    // load.
    HistorySlots() {
        s.week = 20;
        g.career.history = craftedHistory();
    }
    fs::path slot1() const { return slotFile(dir.path, 1); }
    // Goes through the save screen as a player would; b64Click must report success, or the fixture
    // stops.
    void saveSlot1() {
        SaveScreen screen(dir.path);
        screen.ProSave();
        screen.chooseSlot(1);
        ASSERT_TRUE(screen.b64Click(g));
    }
    // Loads into a fresh Game with another seed and a junk row already in its history. An equal
    // result then shows the load replaced the history, and an empty one shows it was cleared
    // rather than kept.
    CareerHistory loadSlot1() {
        test::WeekHost quiet;
        SeededRandom other(5);
        Game loaded(other, quiet);
        Edit(loaded);
        loaded.career.history.weeks.push_back({9, 9, 9, 9, 9, 9, Money(9), 9, 9});
        // The load itself must not fail even when the side file is refused.
        EXPECT_FALSE(loadAndRebuild(loaded, slot1()));
        return loaded.career.history;
    }
};

TEST_F(HistorySlots, SavedBesideTheSlotAndReadBackByItsLoad) {
    saveSlot1();
    // The side file is named after the slot's save file, with a .history extension.
    EXPECT_TRUE(dir.has("Savegame1.history"));
    EXPECT_EQ(loadSlot1(), g.career.history);
}

TEST_F(HistorySlots, AnotherGamesOrADamagedSideFileStartsTheHistoryAtTheLoadedWeek) {
    saveSlot1();
    // The good side bytes are kept so the "another game's" case can write them back over a newer
    // save.
    const std::string side = dir.read("Savegame1.history");
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"missing", [&] { fs::remove(dir.path / "Savegame1.history"); }},
        {"damaged", [&] { dir.write("Savegame1.history", side.substr(0, 40)); }},
        {"another game's",
         [&] {
             // The slot now holds another game; the side file is the old one.
             s.Money = Money(1);
             // Rewrites the slot straight to disk without the save screen; the old side bytes then
             // go back beside it.
             ASSERT_FALSE(saveToFile(g, slot1()));
             dir.write("Savegame1.history", side);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case saves afresh, so one spoiled file never carries over into the next case.
        saveSlot1();
        c.spoil();
        EXPECT_EQ(loadSlot1(), CareerHistory{}) << "the load goes on, the history starts afresh";
    }
}

using HistoryRecording = test::CareerFixture;

TEST_F(HistoryRecording, WeeksAndTheSeasonAreRecordedAsTheyEnd) {
    g.s.week = 8; // the turnover has advanced the week played, 7
    g.s.Year = 2;
    g.s.Mypos = 3;
    g.s.mypoints = 15;
    g.s.myscor = 3;
    g.s.vsscor = 2;
    g.s.Money = Money(1000);
    g.s.Morale = 70;
    g.s.totpower = 66;
    // recordWeek stores week 7, one less than s.week, together with the other values of the week
    // just played.
    recordWeek(g);
    g.s.Money = Money(400); // the dues collected
    // The last row's money is overwritten after the dues: 1000 becomes 400, as the expected row
    // shows.
    recordMoneyAfterDues(g);
    ASSERT_EQ(g.career.history.weeks.size(), 1u);
    EXPECT_EQ(g.career.history.weeks[0], (HistoryWeek{2, 7, 3, 15, 3, 2, Money(400), 70, 66}));

    // Each call adds one to the open run's match count; Finseason at week 35 closes the run into
    // the season row.
    recordEuropeanMatch(g, EuropeanRun::UefaCup);
    recordEuropeanMatch(g, EuropeanRun::UefaCup);
    g.s.week = 35;
    g.s.Mypos = 2;
    g.s.mypoints = 70;
    Finseason(g);
    ASSERT_EQ(g.career.history.seasons.size(), 1u);
    const HistorySeason& season = g.career.history.seasons[0];
    EXPECT_EQ(season.Year, 2);
    EXPECT_EQ(season.Mypos, 2);
    EXPECT_EQ(season.points, 70);
    EXPECT_EQ(season.europe, EuropeanRun::UefaCup);
    EXPECT_EQ(season.europeanMatches, 2);
    EXPECT_EQ(season.Gamescore, g.s.Gamescore) << "after the season's award";
    EXPECT_EQ(europeanRunText(season), "Κύπελλο UEFA (2 αγώνες)");
    EXPECT_EQ(g.career.history.europeanMatches, 0) << "the next season's run starts afresh";
}

} // namespace
} // namespace zelvoria

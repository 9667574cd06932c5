// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/autosave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "career_fixture.h"
#include "core/affairs/endings.h"
#include "core/career/season_end.h"
#include "core/results/newspaper.h"
#include "core/shell/save_load.h"
#include "core/state/save_file.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;

struct AutosaveTest : test::CareerFixture {
    AutosaveTest() {
        g.career.autosaveDir = dir.path;
        s.week = 12;
        s.Mypos = 4;
        g.career.history.weeks.push_back(HistoryWeek{.Year = 1,
                                                     .week = 11,
                                                     .Mypos = 4,
                                                     .points = 19,
                                                     .myscor = 2,
                                                     .vsscor = 1,
                                                     .money = Money(123'456'789),
                                                     .Morale = 60,
                                                     .totpower = 55});
    }
    fs::path file() const { return autosaveFile(dir.path); }
};

TEST_F(AutosaveTest, WrittenOnlyWhenDueAndLeavesTheGameAsItWas) {
    // autosaveIfDue returns an error only when something fails, so false here means nothing
    // failed. It does not mean a file was written; the existence check below tells the two cases
    // apart.
    EXPECT_FALSE(autosaveIfDue(g));
    EXPECT_FALSE(fs::exists(file())) << "nothing was due";

    // The newspaper's close completes the week.
    closeNewspaper(g);
    ASSERT_TRUE(autosavePending(g));
    // The game's save bytes are taken before the autosave. The file on disk and a second
    // formatSave after the write can then both be compared with them.
    const auto before = formatSave(g);
    // The squad list's selection and the UEFA turn are kept so the test can show that writing the
    // autosave leaves them as they were.
    const int squadSelected = g.lists.CboSquad.selected;
    const int uefaTurn = s.UefaTurn;
    ASSERT_TRUE(before);
    // The newspaper's close made the autosave due, so this call writes the file. No returned error
    // means the write succeeded.
    EXPECT_FALSE(autosaveIfDue(g));

    EXPECT_EQ(dir.read(kAutosaveName), *before) << "the slots' format, the game's bytes";
    EXPECT_EQ(formatSave(g), before) << "the autosave must not be felt";
    EXPECT_EQ(g.lists.CboSquad.selected, squadSelected);
    EXPECT_EQ(s.UefaTurn, uefaTurn);
    EXPECT_FALSE(autosavePending(g)) << "written once";
    // Slots 1 to 5 and Savenames must stay absent, because the autosave has a file of its own.
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_FALSE(dir.has("Savegame" + std::to_string(slot)));
    EXPECT_FALSE(dir.has("Savenames"));

    // Loaded like a slot, it brings its history with it.
    test::WeekHost other;
    // A second game with its own host and seed is used. Any history, money or week it ends up with
    // can then only have come from the autosave file.
    SeededRandom otherRnd(9);
    Game loaded(otherRnd, other);
    Edit(loaded);
    // loadAndRebuild returns an error on failure, so false means the file loaded.
    ASSERT_FALSE(loadAndRebuild(loaded, file()));
    EXPECT_EQ(loaded.career.history, g.career.history);
    EXPECT_EQ(loaded.s.Money, s.Money);
    // The fixture's current week is 12, not the history entry's week 11.
    EXPECT_EQ(loaded.s.week, 12);
}

TEST_F(AutosaveTest, NothingIsWrittenForAGameThatIsNotAutosaved) {
    // With no autosave folder set, closing the newspaper leaves nothing pending.
    g.career.autosaveDir.reset();
    closeNewspaper(g);
    EXPECT_FALSE(autosavePending(g));
    EXPECT_FALSE(autosaveIfDue(g));
    EXPECT_FALSE(dir.has(kAutosaveName));
}

TEST_F(AutosaveTest, AFailedWriteSaysSoAndKeepsTheOldAutosave) {
    // autosaveDue marks the save as due directly, so a first good autosave exists to compare
    // against.
    autosaveDue(g);
    ASSERT_FALSE(autosaveIfDue(g));
    const std::string old = dir.read(kAutosaveName);
    // The money is changed so that a write that did go through would produce bytes different from
    // the old ones.
    s.Money = Money(1);
    // A folder where the temporary file should go cannot be replaced.
    g.career.autosaveDir = dir.path / "missing-folder";
    autosaveDue(g);
    const auto error = autosaveIfDue(g);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, kSaveWriteFailed);
    EXPECT_EQ(dir.read(kAutosaveName), old);
}

TEST_F(AutosaveTest, TheContinueInfoReadsSeasonAndWeekFromTheFile) {
    EXPECT_FALSE(autosaveInfo(dir.path)) << "no autosave yet";
    s.Year = 3;
    autosaveDue(g);
    ASSERT_FALSE(autosaveIfDue(g));
    const auto info = autosaveInfo(dir.path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Year, 3);
    EXPECT_EQ(info->week, 12);
    // writtenAt is only required to be positive, because its exact value depends on when the test
    // runs.
    EXPECT_GT(info->writtenAt, 0);
    // A quoted field that never closes makes the file unreadable, so autosaveInfo returns nothing.
    dir.write(kAutosaveName, "\"cut off");
    EXPECT_FALSE(autosaveInfo(dir.path)) << "a damaged autosave offers no Continue";
}

// Every way a career ends removes the autosave and its history, and no
// further autosave is written.
TEST_F(AutosaveTest, RemovedAtEachEnding) {
    // Each ending pairs a name for SCOPED_TRACE with the call that ends the career.
    struct Ending {
        const char* name;
        std::function<void(Game&)> end;
    };
    const Ending endings[] = {
        {"prison", Prison},
        {"murder", Dead},
        {"bankruptcy", bankc},
        {"relegation",
         [](Game& game) {
             game.s.week = 35;
             game.s.Mypos = 17;
             game.s.Europe = 0;
             command12Click(game);
         }},
        {"tenth season",
         [](Game& game) {
             game.s.week = 35;
             game.s.Year = 10;
             Finseason2(game);
         }},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        // Each ending gets a fresh game and host, so no state carries over between cases. They all
        // share the one folder, and every case first writes its own autosave there.
        test::WeekHost quiet;
        SeededRandom gameRnd(3);
        Game game(gameRnd, quiet);
        Edit(game);
        // hofDir also points at the temporary folder, so anything the ending writes there stays
        // inside it.
        game.career.hofDir = dir.path;
        game.career.autosaveDir = dir.path;
        autosaveDue(game);
        ASSERT_FALSE(autosaveIfDue(game));
        ASSERT_TRUE(dir.has(kAutosaveName));
        // The autosave is written together with a ".history" file beside it. The ending must
        // remove both.
        ASSERT_TRUE(dir.has(std::string(kAutosaveName) + ".history"));

        e.end(game);
        EXPECT_FALSE(dir.has(kAutosaveName));
        EXPECT_FALSE(dir.has(std::string(kAutosaveName) + ".history"));
        // Marking the autosave due again after the ending must still leave nothing pending and
        // write nothing.
        autosaveDue(game);
        EXPECT_FALSE(autosavePending(game));
        EXPECT_FALSE(autosaveIfDue(game));
        EXPECT_FALSE(dir.has(kAutosaveName)) << "an ended career is never autosaved again";
    }
}

} // namespace
} // namespace zelvoria

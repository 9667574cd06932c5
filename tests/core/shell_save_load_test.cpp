// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/save_load.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "../support/temp_dir.h"
#include "core/random.h"
#include "core/scripted_host.h"
#include "core/setup/default_world.h"
#include "core/shell/clicks.h"
#include "core/shell/screens.h"
#include "core/state/save_file.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;
// A screen shown (true) or hidden (false).
using Event = std::pair<Screen, bool>;

std::vector<Event> events(const ScriptedHost& host) {
    std::vector<Event> out;
    for (const auto& e : host.screens)
        out.emplace_back(e.screen, e.shown);
    return out;
}

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game in memory with its host, and the folder of the slot files.
struct SlotsFixture : ::testing::Test {
    TempDir dir;
    SeededRandom rnd{1};
    ScriptedHost host;
    Game g{rnd, host};

    SlotsFixture() {
        Edit(g);
        clearHost();
    }
    void clearHost() {
        host.cues.clear();
        host.screens.clear();
        host.boxes.clear();
        host.changes = {};
    }
};

TEST_F(SlotsFixture, NavigationClicksSoundTheCueBeforeTheScreenMoves) {
    openScreen(g, Screen::frmOptions);
    closeScreen(g, Screen::frmSchedule);
    kubi(g);
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::kubi, Cue::kubi}));
    EXPECT_EQ(events(host),
              (std::vector<Event>{{Screen::frmOptions, true}, {Screen::frmSchedule, false}}));
}

// Leaving during a career: a No changes nothing and plays nothing; a Yes
// plays the farewell before its box, which has no icon.
TEST_F(SlotsFixture, QuitAsksThenSaysFarewellOnlyOnYes) {
    host.answer(BoxAnswer::No);
    EXPECT_FALSE(quitGame(g));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].id, Question::QuitGame);
    EXPECT_EQ(host.boxes[0].buttons, BoxButtons::YesNo);
    EXPECT_TRUE(host.cues.empty());

    clearHost();
    host.answer(BoxAnswer::Yes).answer(BoxAnswer::Ok);
    EXPECT_TRUE(quitGame(g));
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text, kQuitQuestion);
    EXPECT_EQ(host.boxes[1].id, Question::QuitFarewell);
    EXPECT_EQ(host.boxes[1].icon, BoxIcon::None);
    EXPECT_EQ(host.boxes[1].text, kQuitFarewell);
    EXPECT_EQ(host.cues, std::vector<Cue>{Cue::Tornavel});
    EXPECT_TRUE(host.screens.empty());
}

TEST_F(SlotsFixture, SavenamesIsCreatedEmptyAndAnEmptyFileLeavesTheDescriptions) {
    SaveScreen screen(dir.path());
    screen.describe(2, "typed");
    screen.ProSave();
    ASSERT_TRUE(fs::exists(dir.path() / "Savenames"));
    EXPECT_EQ(fs::file_size(dir.path() / "Savenames"), 0u);
    EXPECT_EQ(screen.description(2), "typed");

    // Once the file holds descriptions, every slot takes its own; a
    // description file in other letter case is the same file.
    fs::remove(dir.path() / "Savenames");
    dir.write("SAVENAMES", "\"one\"\r\n\"\"\r\n\"three, with a comma\"\r\n");
    LoadScreen load(dir.path());
    load.ProLoad();
    screen.ProSave();
    for (const SaveSlots* s :
         {static_cast<const SaveSlots*>(&load), static_cast<const SaveSlots*>(&screen)}) {
        EXPECT_EQ(s->description(1), "one");
        EXPECT_EQ(s->description(2), "");
        EXPECT_EQ(s->description(3), "three, with a comma");
        EXPECT_EQ(s->description(4), "");
    }
    EXPECT_FALSE(fs::exists(dir.path() / "Savenames"));
}

TEST_F(SlotsFixture, SaveWritesDescriptionsAndSlotThenHidesBothScreens) {
    SaveScreen screen(dir.path());
    screen.ProSave();

    // Without a chosen slot: the click, a warning, nothing written.
    host.answer(BoxAnswer::Ok);
    EXPECT_FALSE(screen.b64Click(g));
    EXPECT_EQ(host.cues, std::vector<Cue>{Cue::kubi});
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, BoxIcon::Warning);
    EXPECT_EQ(host.boxes[0].title, kSaveTitle);
    EXPECT_EQ(host.boxes[0].text, kNoSlotToSave);
    EXPECT_TRUE(host.screens.empty());
    EXPECT_EQ(fs::file_size(dir.path() / "Savenames"), 0u);

    clearHost();
    screen.chooseSlot(4);
    screen.chooseSlot(9); // no such slot: the choice stays
    EXPECT_EQ(screen.choise(), 4);
    screen.describe(4, "Τέταρτη");
    g.s.Money = Money(123);
    const auto bytes = formatSave(g); // as the game stands before the save
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(screen.b64Click(g));
    EXPECT_EQ(host.cues, std::vector<Cue>{Cue::kubi});
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(events(host),
              (std::vector<Event>{{Screen::frmSave, false}, {Screen::frmOptions, false}}));
    EXPECT_EQ(host.changes, Changes(Change::Lists));
    EXPECT_EQ(readSavenames(dir.path())[3], "Τέταρτη");
    EXPECT_EQ(readBytes(dir.path() / "Savegame4"), *bytes);

    // Leaving without saving.
    clearHost();
    screen.b42Click(g);
    EXPECT_EQ(host.cues, std::vector<Cue>{Cue::kubi});
    EXPECT_EQ(events(host), (std::vector<Event>{{Screen::frmSave, false}}));
}

TEST_F(SlotsFixture, FailedWriteIsShownAndTheScreenStays) {
    SaveScreen screen(dir.path() / "missing");
    screen.chooseSlot(1);
    host.answer(BoxAnswer::Ok);
    EXPECT_FALSE(screen.b64Click(g));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, BoxIcon::Critical);
    EXPECT_EQ(host.boxes[0].text, saveWriteFailedText(ENOENT));
    EXPECT_TRUE(host.screens.empty());
    EXPECT_TRUE(host.changes.empty());
}

// Refusals of the load button: no slot chosen, a slot without a file. A slot
// file whose name differs only in case is the slot's file.
TEST_F(SlotsFixture, LoadButtonRefusesEmptySlotsAndFindsFilesInAnyCase) {
    LoadScreen screen(dir.path());
    screen.ProLoad();
    host.answer(BoxAnswer::Ok).answer(BoxAnswer::Ok);
    EXPECT_FALSE(screen.b37Click(g));
    screen.chooseSlot(3);
    EXPECT_FALSE(screen.b37Click(g));
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text, kNoSlotToLoad);
    EXPECT_EQ(host.boxes[1].text, kEmptySlot);
    for (const auto& box : host.boxes) {
        EXPECT_EQ(box.icon, BoxIcon::Warning);
        EXPECT_EQ(box.title, kLoadTitle);
    }
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::kubi}));
    EXPECT_TRUE(host.screens.empty());

    const fs::path file = dir.path() / "SAVEGAME3";
    ASSERT_EQ(saveToFile(g, file), std::nullopt);
    EXPECT_TRUE(slotUsed(dir.path(), 3));
    EXPECT_FALSE(slotUsed(dir.path(), 2));
    EXPECT_EQ(slotFile(dir.path(), 3), file);
    EXPECT_EQ(slotFile(dir.path(), 2), dir.path() / "Savegame2");

    clearHost();
    EXPECT_TRUE(screen.b37Click(g));
    EXPECT_EQ(host.cues, std::vector<Cue>{Cue::kubi});
    EXPECT_EQ(events(host), (std::vector<Event>{{Screen::Frmwait, true}}));
}

// The load after the wait: the slot read into the record, the skin rebuilt
// when the stadium differs, the screens closed and the main screen redrawn.
TEST_F(SlotsFixture, StartLoadsTheSlotAndRebuildsTheSkin) {
    g.s.condition = 50;
    g.s.Money = Money(777);
    ASSERT_EQ(saveToFile(g, dir.path() / "SAVEGAME3"), std::nullopt);
    g.s.condition = 40;
    g.s.Condit = "\\Button1";
    g.s.Money = Money(1);

    LoadScreen screen(dir.path());
    screen.chooseSlot(3);
    clearHost();
    EXPECT_TRUE(screen.Start(g));
    EXPECT_EQ(g.s.Money, Money(777));
    EXPECT_EQ(g.s.oldCondit, 40);
    EXPECT_EQ(g.s.Condit, "\\Button2");
    // The skin rebuild hides the main screen, closes the wait box and shows
    // the main screen again.
    EXPECT_EQ(events(host), (std::vector<Event>{{Screen::frmLoadGame, false},
                                                {Screen::FrmTeamOwner, false},
                                                {Screen::frmStadium, false},
                                                {Screen::frmOptions, false},
                                                {Screen::Frmwait, false},
                                                {Screen::FrmTeamOwner, true},
                                                {Screen::frmOptions, false}}));
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(host.cues.empty());
}

TEST_F(SlotsFixture, UnreadableSlotLeavesTheGameAndBringsTheScreenBack) {
    dir.write("Savegame2", "\"only a name\"\r\n12\r\n");
    g.s.Money = Money(5);
    LoadScreen screen(dir.path());
    screen.chooseSlot(2);
    host.answer(BoxAnswer::Ok);
    EXPECT_FALSE(screen.Start(g));
    EXPECT_EQ(g.s.Money, Money(5));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, BoxIcon::Critical);
    EXPECT_EQ(host.boxes[0].title, kLoadTitle);
    EXPECT_EQ(host.boxes[0].text, kSaveFileCorrupt);
    EXPECT_EQ(events(host), (std::vector<Event>{{Screen::frmLoadGame, false},
                                                {Screen::Frmwait, false},
                                                {Screen::frmLoadGame, true}}));
    EXPECT_TRUE(host.changes.empty());

    clearHost();
    screen.b42Click(g);
    EXPECT_EQ(host.cues, std::vector<Cue>{Cue::kubi});
    EXPECT_EQ(events(host), (std::vector<Event>{{Screen::frmLoadGame, false}}));
}

// What each slot holds, read from the slot file itself: empty, a game, or a
// file that cannot be read.
TEST_F(SlotsFixture, EachSlotsDetailsComeFromItsFile) {
    g.s.Year = 4;
    g.s.week = 17;
    // The load places the table again: points no club can reach put the
    // own club first, whatever row the record held.
    g.s.mypoints = 99;
    g.s.Money = Money(98'765'432);
    ASSERT_FALSE(save(g, dir.path(), 2));
    // A fixed moment for the file's time.
    const auto when = fs::file_time_type::clock::now() - std::chrono::hours(30);
    fs::last_write_time(slotFile(dir.path(), 2), when);
    dir.write("Savegame3", "\"only a name\"\r\n");

    const SaveSummary empty = summarizeSave(slotFile(dir.path(), 1));
    EXPECT_EQ(empty.state, SaveSummary::State::Empty);
    EXPECT_EQ(saveDetailsText(empty), "Κενή θέση");

    const SaveSummary damaged = summarizeSave(slotFile(dir.path(), 3));
    EXPECT_EQ(damaged.state, SaveSummary::State::Damaged);
    EXPECT_EQ(saveDetailsText(damaged), kDamagedSlotDetails);

    const SaveSummary valid = summarizeSave(slotFile(dir.path(), 2));
    ASSERT_EQ(valid.state, SaveSummary::State::Valid);
    EXPECT_EQ(valid.Year, 4);
    EXPECT_EQ(valid.week, 17);
    EXPECT_EQ(valid.Mypos, 1);
    EXPECT_EQ(valid.money, Money(98'765'432));
    const auto expectedSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(
            (std::chrono::system_clock::now() - std::chrono::hours(30)).time_since_epoch())
            .count();
    EXPECT_NEAR(static_cast<double>(valid.writtenAt), static_cast<double>(expectedSeconds), 5.0);
    EXPECT_EQ(saveDetailsText(valid),
              "Σεζόν 4, εβδ. 17, 1η θέση\n98765432 δρχ. · " + localDateTime(valid.writtenAt));
    EXPECT_EQ(localDateTime(valid.writtenAt).size(), std::string("13/12/2026 14:05").size());
}

} // namespace
} // namespace zelvoria

// SPDX-License-Identifier: GPL-3.0-or-later
// Files and texts from outside the game that it must refuse or survive: slot
// files cut short anywhere or of the wrong kind, a folder where nothing can
// be written, and descriptions of any shape.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "core/random.h"
#include "core/scripted_host.h"
#include "core/setup/default_world.h"
#include "core/setup/new_game.h"
#include "core/shell/save_load.h"
#include "core/state/safe_file.h"
#include "core/state/save_file.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

struct BadInput : ::testing::Test {
    TempDir dir;
    SeededRandom rnd{5};
    ScriptedHost host;
    Game g{rnd, host};

    BadInput() {
        Edit(g);
        host.answer(BoxAnswer::Ok); // the welcome's notice
        acceptWelcome(g, WelcomeChoice{}, "Πρόεδρος");
        host.boxes.clear();
        host.changes = {};
    }
};

// A slot cut after any of its lines, or in the middle of any line, is refused
// as damaged and the game in memory stays as it was.
TEST_F(BadInput, SlotCutAnywhereIsRefusedAndChangesNothing) {
    ASSERT_EQ(saveToFile(g, dir.path() / "whole"), std::nullopt);
    const std::string whole = readBytes(dir.path() / "whole");
    g.s.Money = 77;
    g.s.week = 9;
    const std::string before = *formatSave(g);

    std::vector<std::size_t> lineEnds;
    for (std::size_t at = whole.find("\r\n"); at != std::string::npos;
         at = whole.find("\r\n", at + 2)) {
        lineEnds.push_back(at);
    }
    ASSERT_GT(lineEnds.size(), 200u);
    std::vector<std::string> cuts = {""};
    std::size_t start = 0;
    for (std::size_t end : lineEnds) {
        if (end != lineEnds.back()) cuts.push_back(whole.substr(0, end + 2));
        if (end > start + 1) cuts.push_back(whole.substr(0, (start + end) / 2));
        cuts.push_back(whole.substr(0, end + 1)); // the CR without its LF
        start = end + 2;
    }
    for (const std::string& cut : cuts) {
        SCOPED_TRACE("cut after " + std::to_string(cut.size()) + " bytes");
        writeBytes(dir.path() / "Savegame1", cut);
        ASSERT_EQ(Load(g, dir.path(), 1), std::optional<std::string>(kSaveFileCorrupt));
        ASSERT_EQ(*formatSave(g), before);
    }
    EXPECT_TRUE(host.changes.empty());
}

// A slot whose counts or indices the game never writes: a list count or a
// pool size that would carry the rules past their tables (a pool of 64 clubs
// drawn at the season's end), a week no click continues from, a row, a club,
// a group or a face that does not exist. Each file is whole and well formed,
// its lists as long as its counts say, and each is refused as damaged with
// the game in memory untouched; the counts at the edge of what the game
// writes still load.
TEST_F(BadInput, ImpossibleCountsAreRefusedAndChangeNothing) {
    using S = GameState;
    struct Case {
        const char* field;
        int& (*at)(S&);
        int value;
        bool loads;
    };
    auto Eurolist = [](S& s) -> int& { return s.Eurolist; };
    auto LTNAM = [](S& s) -> int& { return s.LTNAM; };
    auto LCNAM = [](S& s) -> int& { return s.LCNAM; };
    auto Leg = [](S& s) -> int& { return s.Leg; };
    auto Eurokase = [](S& s) -> int& { return s.Eurokase; };
    auto Players = [](S& s) -> int& { return s.Players; };
    auto week = [](S& s) -> int& { return s.week; };
    auto Year = [](S& s) -> int& { return s.Year; };
    auto opon = [](S& s) -> int& { return s.opon; };
    auto Mypos = [](S& s) -> int& { return s.Mypos; };
    auto TeamPos7 = [](S& s) -> int& { return s.TeamPos[7]; };
    auto TeamPos17 = [](S& s) -> int& { return s.TeamPos[17]; };
    auto GroupPos3 = [](S& s) -> int& { return s.GroupPos[3]; };
    auto GroupPos1 = [](S& s) -> int& { return s.GroupPos[1]; };
    auto MMMM = [](S& s) -> int& { return s.MMMM; };
    const Case cases[] = {
        {"Eurolist", Eurolist, 64, false}, {"Eurolist", Eurolist, 33, false},
        {"Eurolist", Eurolist, 12, false}, {"Eurolist", Eurolist, 0, false},
        {"Eurolist", Eurolist, 2, true},   {"LTNAM", LTNAM, 39, false},
        {"LTNAM", LTNAM, 0, true},         {"LCNAM", LCNAM, 20, false},
        {"LCNAM", LCNAM, 19, true},        {"Leg", Leg, 6, false},
        {"Leg", Leg, -1, false},           {"Leg", Leg, 5, true},
        {"Eurokase", Eurokase, 6, false},  {"Eurokase", Eurokase, -1, false},
        {"Eurokase", Eurokase, 5, true},   {"Players", Players, 17, false},
        {"Players", Players, -1, false},   {"week", week, 0, false},
        {"week", week, 36, false},         {"week", week, -17, false},
        {"Year", Year, 0, false},          {"Year", Year, 11, false},
        {"opon", opon, 0, false},          {"opon", opon, 18, false},
        {"Mypos", Mypos, 0, false},        {"Mypos", Mypos, 19, false},
        {"TeamPos", TeamPos7, 19, false},  {"TeamPos", TeamPos17, -1, false},
        {"GroupPos", GroupPos3, 5, false}, {"GroupPos", GroupPos1, -1, false},
        {"MMMM", MMMM, 6, false},          {"MMMM", MMMM, -1, false},
        {"MMMM", MMMM, 5, true},
    };
    // The season's end waiting for its click, with a UEFA cup holder
    // without a place: the click would draw the pool read from the file.
    g.s.week = 35;
    g.s.TYUefa = 1;
    g.s.Europe = 0;
    ASSERT_EQ(saveToFile(g, dir.path() / "start"), std::nullopt);
    const std::string start = readBytes(dir.path() / "start");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        writeBytes(dir.path() / "Savegame2", start);
        ASSERT_EQ(Load(g, dir.path(), 2), std::nullopt);
        const std::string before = *formatSave(g);

        Game crafted(rnd, host);
        crafted.s = g.s;
        crafted.lists = g.lists;
        c.at(crafted.s) = c.value;
        ASSERT_EQ(saveToFile(crafted, dir.path() / "Savegame1"), std::nullopt);
        host.changes = {};
        const auto answer = Load(g, dir.path(), 1);
        if (c.loads) {
            EXPECT_EQ(answer, std::nullopt);
            EXPECT_EQ(c.at(g.s), c.value);
            continue;
        }
        EXPECT_EQ(answer, std::optional<std::string>(kSaveFileCorrupt));
        EXPECT_EQ(*formatSave(g), before);
        EXPECT_TRUE(host.changes.empty());
    }
}

// A slot that is not a plain file: a folder, a pipe nobody writes to, a link
// to an endless device. Each is refused at once, the game untouched.
TEST_F(BadInput, SlotThatIsNoPlainFileIsRefusedWithoutWaiting) {
    const std::string before = *formatSave(g);
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink("nowhere", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path slot = dir.path() / "Savegame2";
        fs::remove_all(slot);
        c.make(slot);
        const auto refused = Load(g, dir.path(), 2);
        ASSERT_TRUE(refused.has_value());
        EXPECT_TRUE(*refused == kSaveFileUnreadable || *refused == kSaveFileMissing) << *refused;
        EXPECT_EQ(*formatSave(g), before);
        // The descriptions' reader gives up on the same things.
        fs::remove_all(dir.path() / "Savenames");
        c.make(dir.path() / "Savenames");
        EXPECT_EQ(readSavenames(dir.path()), (std::array<std::string, 5>{}));
        fs::remove_all(dir.path() / "Savenames");
    }
}

// Saving into a folder where nothing can be written: a Greek box, the screen
// stays, the old slot and the old descriptions are whole, and the game in
// memory can still be saved elsewhere. (Root ignores the folder's mode, so
// the writers are also told no at their last step, as a player's would be.)
TEST_F(BadInput, ReadOnlyFolderKeepsTheOldSlotAndSaysSoInGreek) {
    SaveScreen first(dir.path());
    first.ProSave();
    first.chooseSlot(3);
    first.describe(3, "Παλιά");
    ASSERT_TRUE(first.b64Click(g));
    const std::string oldSlot = readBytes(dir.path() / "Savegame3");
    const std::string oldNames = readBytes(dir.path() / "Savenames");

    g.s.Money = 1'234'567;
    setWriteHookForTests([](const fs::path&) { return EACCES; });
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    host.boxes.clear();
    host.screens.clear();
    host.answer(BoxAnswer::Ok);
    SaveScreen screen(dir.path());
    screen.ProSave();
    screen.chooseSlot(3);
    screen.describe(3, "Νέα");
    EXPECT_FALSE(screen.b64Click(g));
    fs::permissions(dir.path(), fs::perms::owner_all);
    setWriteHookForTests({});

    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, BoxIcon::Critical);
    EXPECT_EQ(host.boxes[0].title, kSaveTitle);
    EXPECT_EQ(host.boxes[0].text,
              "Το παιχνίδι δεν μπόρεσε να αποθηκευτεί. Αιτία: δεν επιτρέπεται η εγγραφή σε "
              "αυτόν τον φάκελο. Ό,τι ήταν ήδη αποθηκευμένο σε αυτή τη θέση έμεινε ανέγγιχτο.");
    EXPECT_TRUE(host.screens.empty());
    EXPECT_EQ(readBytes(dir.path() / "Savegame3"), oldSlot);
    EXPECT_EQ(readBytes(dir.path() / "Savenames"), oldNames);
    EXPECT_EQ(g.s.Money, Money(1'234'567));

    // Once the folder takes files again the same screen saves.
    EXPECT_TRUE(screen.b64Click(g));
    Game other(rnd, host);
    Edit(other);
    ASSERT_EQ(Load(other, dir.path(), 3), std::nullopt);
    EXPECT_EQ(other.s.Money, Money(1'234'567));
}

// Whatever the player types as a description is saved on one line and read
// back as the screens will show it.
TEST_F(BadInput, DescriptionsOfAnyShapeAreSavedAndReadBack) {
    struct Case {
        const char* what;
        std::string typed;
        std::string kept;
    };
    const std::string tenThousand(10'000, 'x');
    std::string greekLong;
    for (int i = 0; i < 2'500; ++i)
        greekLong += "Ωμέγα";
    const Case cases[] = {
        {"quotes", "Ο \"μεγάλος\" \"\" αγώνας\"", "Ο \"μεγάλος\" \"\" αγώνας\""},
        {"commas", "α,β,,γ,", "α,β,,γ,"},
        {"a line feed", "πρώτη\nδεύτερη", "πρώτη δεύτερη"},
        {"CR LF and a CR", "α\r\nβ\rγ", "α β γ"},
        {"ten thousand characters", tenThousand, tenThousand},
        {"Greek, long", greekLong, greekLong},
        {"emoji", "⚽ Κύπελλο 🏆😀", "⚽ Κύπελλο 🏆😀"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.boxes.clear();
        SaveScreen screen(dir.path());
        screen.ProSave();
        screen.chooseSlot(4);
        screen.describe(4, c.typed);
        ASSERT_TRUE(screen.b64Click(g));
        EXPECT_TRUE(host.boxes.empty());
        EXPECT_EQ(readSavenames(dir.path())[3], c.kept);
        LoadScreen load(dir.path());
        load.ProLoad();
        EXPECT_EQ(load.description(4), c.kept);
    }
}

// Descriptions files the game did not write: what can be read is shown, the
// rest is empty, and nothing stops the screens.
TEST_F(BadInput, GarbledDescriptionsGiveWhatCanBeRead) {
    struct Case {
        const char* what;
        std::string bytes;
        std::array<std::string, 5> expected;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"LF line ends", "\"a\"\n\"b\"\n", {}},
        {"no line end", "\"a\"", {"a", "", "", "", ""}},
        {"not UTF-8", "\"\xff\"\r\n\"b\"\r\n", {}},
        {"a NUL inside", std::string("\"a\0b\"\r\n", 7), {std::string("a\0b", 3), "", "", "", ""}},
        {"binary", std::string("\x00\x01\x02\r\n\xfe", 6), {}},
        {"bare line breaks inside a record", "\"a\rb\nc\"\r\n", {"a b c", "", "", "", ""}},
        {"one record then junk", "\"a\"\r\n\x01\x02", {"a", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(dir.path() / "Savenames", c.bytes);
        EXPECT_EQ(readSavenames(dir.path()), c.expected);
        EXPECT_EQ(readBytes(dir.path() / "Savenames"), c.bytes);
    }
}

} // namespace
} // namespace zelvoria

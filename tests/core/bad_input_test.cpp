// SPDX-License-Identifier: GPL-3.0-or-later
// Files and texts from outside the game that it must refuse or survive: slot
// files cut short anywhere or of the wrong kind, a folder where nothing can
// be written, and descriptions of any shape.

#include <gtest/gtest.h>
#include <sys/stat.h>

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
// the temporary files the writers use are blocked as well.)
TEST_F(BadInput, ReadOnlyFolderKeepsTheOldSlotAndSaysSoInGreek) {
    SaveScreen first(dir.path());
    first.ProSave();
    first.chooseSlot(3);
    first.describe(3, "Παλιά");
    ASSERT_TRUE(first.b64Click(g));
    const std::string oldSlot = readBytes(dir.path() / "Savegame3");
    const std::string oldNames = readBytes(dir.path() / "Savenames");

    g.s.Money = 1'234'567;
    fs::create_directories(dir.path() / "Savenames.tmp" / "x");
    fs::create_directories(dir.path() / "Savegame3.tmp" / "x");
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

    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, BoxIcon::Critical);
    EXPECT_EQ(host.boxes[0].title, kSaveTitle);
    EXPECT_EQ(host.boxes[0].text, kSavenamesWriteFailed);
    EXPECT_TRUE(host.screens.empty());
    EXPECT_EQ(readBytes(dir.path() / "Savegame3"), oldSlot);
    EXPECT_EQ(readBytes(dir.path() / "Savenames"), oldNames);
    EXPECT_EQ(g.s.Money, Money(1'234'567));

    // Once the folder takes files again the same screen saves.
    fs::remove_all(dir.path() / "Savenames.tmp");
    fs::remove_all(dir.path() / "Savegame3.tmp");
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

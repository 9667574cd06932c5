// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/host.h"
#include "core/paths.h"
#include "core/random.h"
#include "core/setup/default_world.h"
#include "core/state/save_file.h"
#include "tests/support/temp_dir.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;

// An absolute XDG_DATA_HOME wins and gets zelvoria appended. Otherwise an absolute HOME gives
// .local/share/zelvoria. An unset, empty or relative HOME with no usable XDG value gives nullopt.
TEST(UserDataDir, XdgDataHomeWhenAbsoluteElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<fs::path> expected;
    };
    const Case cases[] = {
        {"/data/me", "/home/me", fs::path("/data/me/zelvoria")},
        {nullptr, "/home/me", fs::path("/home/me/.local/share/zelvoria")},
        // An empty or relative XDG_DATA_HOME is ignored, as the XDG rule says.
        {"", "/home/me", fs::path("/home/me/.local/share/zelvoria")},
        {"data", "/home/me", fs::path("/home/me/.local/share/zelvoria")},
        {"/data/me", nullptr, fs::path("/data/me/zelvoria")},
        {nullptr, nullptr, std::nullopt},
        {"", "", std::nullopt},
        {nullptr, "home", std::nullopt},
    };
    for (const auto& c : cases) {
        // A null pointer cannot be streamed into a std::string, so unset variables are labelled
        // "(unset)" in the trace.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " +
                     (c.home ? c.home : "(unset)"));
        EXPECT_EQ(userDataDir(c.xdg, c.home), c.expected);
    }
}

// Restores the current directory after a test that changes it.
class EnterDirTest : public ::testing::Test {
  protected:
    // The destructor body runs before any member is destroyed, so the directory is restored while
    // tmp_ still exists.
    ~EnterDirTest() override { fs::current_path(start_); }
    TempDir tmp_;

  private:
    // Initialised when the fixture is built, before the test body changes directory.
    fs::path start_ = fs::current_path();
};

// enterDir creates both missing levels, returns nullopt on success and makes the new folder the
// current directory.
TEST_F(EnterDirTest, CreatesTheMissingFolderAndSavesLandThere) {
    const fs::path dir = tmp_.path() / "xdg" / "zelvoria";
    ASSERT_FALSE(fs::exists(dir));
    EXPECT_EQ(enterDir(dir), std::nullopt);
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), dir));

    // The game names its files relative to the current directory.
    SeededRandom rnd(1);
    NullHost host;
    Game g(rnd, host);
    Edit(g);
    EXPECT_EQ(saveToFile(g, "Savegame1"), std::nullopt);
    EXPECT_TRUE(fs::is_regular_file(dir / "Savegame1"));
}

TEST_F(EnterDirTest, KeepsWhatAnExistingFolderHolds) {
    // The four bytes written beforehand must survive entering the existing folder.
    const fs::path kept = tmp_.write("zelvoria/Savegame2", "kept");
    EXPECT_EQ(enterDir(tmp_.path() / "zelvoria"), std::nullopt);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), kept.parent_path()));
    EXPECT_EQ(fs::file_size(kept), 4u);
}

TEST_F(EnterDirTest, FailsWithAReasonAndStaysWhereItWas) {
    const fs::path before = fs::current_path();
    // A plain file where the folder should be.
    tmp_.write("zelvoria", "not a folder");
    const auto error = enterDir(tmp_.path() / "zelvoria");
    EXPECT_EQ(error, std::optional<std::string>("στη θέση του φακέλου υπάρχει αρχείο"));
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_EQ(enterDir(tmp_.path() / "zelvoria" / "below"),
              std::optional<std::string>("στη θέση του φακέλου υπάρχει αρχείο"));
    // A folder no file can be made in, even by root.
    EXPECT_EQ(enterDir("/proc/zelvoria"), std::optional<std::string>("ο φάκελος δεν υπάρχει"));
    EXPECT_EQ(fs::current_path(), before);
}

} // namespace
} // namespace zelvoria

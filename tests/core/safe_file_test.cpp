// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files written by two games at once, by writers that fail
// half-way, and the temporaries that killed writers leave behind.

#include "core/state/safe_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../support/temp_dir.h"
#include "core/career/hall_of_fame.h"
#include "core/random.h"
#include "core/scripted_host.h"
#include "core/setup/default_world.h"
#include "core/shell/save_load.h"
#include "core/state/save_file.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets the writers' hook for one test and removes it afterwards.
struct HookScope {
    explicit HookScope(WriteHook hook) { setWriteHookForTests(std::move(hook)); }
    ~HookScope() { setWriteHookForTests({}); }
};

// Holds every writer that reaches it until `count` writers have, so that
// their temporary files all exist at once before any is renamed (at most a
// moment, should a writer never come).
class Gate {
  public:
    explicit Gate(int count) : count_(count) {}
    int operator()(const fs::path&) {
        std::unique_lock<std::mutex> lock(mutex_);
        ++arrived_;
        cv_.notify_all();
        cv_.wait_for(lock, 2s, [this] { return arrived_ % count_ == 0; });
        return 0;
    }

  private:
    std::mutex mutex_;
    std::condition_variable cv_;
    int count_;
    int arrived_ = 0;
};

// A default game with its own chance and host, able to live on a thread.
struct Player {
    SeededRandom rnd;
    ScriptedHost host;
    Game g{rnd, host};
    explicit Player(std::uint64_t seed, Money money, const std::string& name) : rnd(seed) {
        Edit(g);
        g.s.Money = money;
        g.s.Play = name;
        host.cues.clear();
        host.changes = {};
    }
};

// Runs two actions at once and waits for both.
void together(const std::function<void()>& a, const std::function<void()>& b) {
    std::thread first(a);
    std::thread second(b);
    first.join();
    second.join();
}

// Two games save the same slot at the same moment, both writers holding a
// written temporary before either renames: each is told its game was saved,
// and the slot holds one of the two games whole.
TEST(SafeFile, TwoWritersOfOneSlotLeaveOneWholeGame) {
    TempDir dir;
    Player a(1, 111'111, "Πρόεδρος Α");
    Player b(2, 222'222, "Πρόεδρος Β");
    // A save moves UefaTurn on once; from then on each writes the same bytes.
    ASSERT_EQ(saveToFile(a.g, dir.path() / "first"), std::nullopt);
    ASSERT_EQ(saveToFile(b.g, dir.path() / "first"), std::nullopt);
    fs::remove(dir.path() / "first");
    const std::string bytesA = *formatSave(a.g);
    const std::string bytesB = *formatSave(b.g);
    ASSERT_NE(bytesA, bytesB);
    Gate gate(2);
    HookScope hook(std::ref(gate));
    int wonA = 0;
    int wonB = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::optional<std::string> resultA = "not run";
        std::optional<std::string> resultB = "not run";
        together([&] { resultA = save(a.g, dir.path(), 1); },
                 [&] { resultB = save(b.g, dir.path(), 1); });
        EXPECT_EQ(resultA, std::nullopt);
        EXPECT_EQ(resultB, std::nullopt);
        const std::string slot = readBytes(dir.path() / "Savegame1");
        ASSERT_TRUE(slot == bytesA || slot == bytesB);
        (slot == bytesA ? wonA : wonB) += 1;
        Player reader(3, 0, "");
        ASSERT_EQ(Load(reader.g, dir.path(), 1), std::nullopt);
        EXPECT_TRUE(reader.g.s.Money == Money(111'111) || reader.g.s.Money == Money(222'222));
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"Savegame1"});
    }
    EXPECT_EQ(wonA + wonB, 40);
}

// Two games' save screens, both opened before either saves (the way two
// players share a folder): each save sets its own description, and the other
// game's stays. Run with the writers slowed down, many times.
TEST(SafeFile, TwoSaveScreensInOneFolderKeepBothDescriptions) {
    TempDir dir;
    HookScope hook([](const fs::path&) {
        std::this_thread::sleep_for(2ms);
        return 0;
    });
    Player a(1, 111'111, "Α");
    Player b(2, 222'222, "Β");
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove(dir.path() / "Savenames");
        SaveScreen screenA(dir.path());
        SaveScreen screenB(dir.path());
        screenA.ProSave();
        screenB.ProSave();
        screenA.chooseSlot(1);
        screenA.describe(1, "Παιχνίδι Α " + std::to_string(round));
        screenB.chooseSlot(2);
        screenB.describe(2, "Παιχνίδι Β " + std::to_string(round));
        bool savedA = false;
        bool savedB = false;
        if (round == 0) {
            // One after the other, as two players at one desk would.
            savedA = screenA.b64Click(a.g);
            savedB = screenB.b64Click(b.g);
        } else {
            together([&] { savedA = screenA.b64Click(a.g); },
                     [&] { savedB = screenB.b64Click(b.g); });
        }
        EXPECT_TRUE(savedA);
        EXPECT_TRUE(savedB);
        EXPECT_TRUE(a.host.boxes.empty());
        EXPECT_TRUE(b.host.boxes.empty());
        const auto names = readSavenames(dir.path());
        EXPECT_EQ(names[0], "Παιχνίδι Α " + std::to_string(round));
        EXPECT_EQ(names[1], "Παιχνίδι Β " + std::to_string(round));
        LoadScreen load(dir.path());
        load.ProLoad();
        EXPECT_EQ(load.description(1), names[0]);
        EXPECT_EQ(load.description(2), names[1]);
    }
    // The same slot described by both at once: one whole text or the other.
    for (int round = 0; round < 10; ++round) {
        const std::string textA(500, 'a');
        const std::string textB(700, 'b');
        std::optional<std::string> resultA = "not run";
        std::optional<std::string> resultB = "not run";
        together([&] { resultA = writeSavename(dir.path(), 3, textA); },
                 [&] { resultB = writeSavename(dir.path(), 3, textB); });
        EXPECT_EQ(resultA, std::nullopt);
        EXPECT_EQ(resultB, std::nullopt);
        const auto names = readSavenames(dir.path());
        EXPECT_TRUE(names[2] == textA || names[2] == textB);
    }
}

// Two careers end at the same moment into one hall of fame, each writer
// slowed down: both are told it was saved, and the file holds both careers
// beside the best of the old.
TEST(SafeFile, TwoCareersEndingAtOnceBothEnterTheHallOfFame) {
    TempDir dir;
    HookScope hook([](const fs::path&) {
        std::this_thread::sleep_for(2ms);
        return 0;
    });
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove(dir.path() / "Hof");
        ASSERT_TRUE(MakeHof(dir.path()));
        Player a(1, 0, "Καριέρα Α");
        Player b(2, 0, "Καριέρα Β");
        for (Player* p : {&a, &b}) {
            p->g.s.Finito = 1;
            p->g.career.hofDir = dir.path();
            p->host.answer(BoxAnswer::Ok); // the farewell
        }
        a.g.s.Gamescore = 2'000'000;
        b.g.s.Gamescore = 1'000'000;
        together([&] { EndOfGame(a.g); }, [&] { EndOfGame(b.g); });
        for (Player* p : {&a, &b}) {
            ASSERT_EQ(p->host.boxes.size(), 1u); // the farewell, no failure
        }
        const auto hof = parseHof(readBytes(dir.path() / "Hof"));
        ASSERT_TRUE(hof.has_value());
        EXPECT_EQ((*hof)[0], (HofEntry{2'000'000, "Καριέρα Α"}));
        EXPECT_EQ((*hof)[1], (HofEntry{1'000'000, "Καριέρα Β"}));
        EXPECT_EQ((*hof)[2], deliveredHof()[0]);
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"Hof"});
    }
}

// A writer that fails at its last step (a full disk, a read-only one, a
// folder it may not write, a broken disk, an error the game has no words
// for) leaves the old file and no temporary; the save screen says in Greek
// that the game was not saved, why, and that the old one is intact, and the
// description is not touched.
TEST(SafeFile, FailedWriteSaysWhyAndKeepsTheOldFiles) {
    TempDir dir;
    Player p(1, 5, "Π");
    SaveScreen first(dir.path());
    first.ProSave();
    first.chooseSlot(2);
    first.describe(2, "Παλιό");
    ASSERT_TRUE(first.b64Click(p.g));
    const std::string oldSlot = readBytes(dir.path() / "Savegame2");
    const std::string oldNames = readBytes(dir.path() / "Savenames");
    // The slot, its description and the slot's history beside it.
    const std::vector<std::string> oldFiles = filesIn(dir.path());

    struct Case {
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {ENOSPC, "ο δίσκος είναι γεμάτος"},
        {EDQUOT, "ο δίσκος είναι γεμάτος"},
        {EROFS, "ο δίσκος επιτρέπει μόνο ανάγνωση"},
        {EACCES, "δεν επιτρέπεται η εγγραφή σε αυτόν τον φάκελο"},
        {EIO, "ο δίσκος παρουσίασε σφάλμα"},
        {9999, "σφάλμα του συστήματος με αριθμό 9999"},
    };
    p.g.s.Money = 999;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const int error = c.error;
        HookScope hook([error](const fs::path&) { return error; });
        p.host.boxes.clear();
        p.host.screens.clear();
        p.host.answer(BoxAnswer::Ok);
        SaveScreen screen(dir.path());
        screen.ProSave();
        screen.chooseSlot(2);
        screen.describe(2, "Νέο");
        EXPECT_FALSE(screen.b64Click(p.g));
        ASSERT_EQ(p.host.boxes.size(), 1u);
        EXPECT_EQ(p.host.boxes[0].icon, BoxIcon::Critical);
        EXPECT_EQ(p.host.boxes[0].text, std::string("Το παιχνίδι δεν μπόρεσε να αποθηκευτεί. "
                                                    "Αιτία: ") +
                                            c.reason +
                                            ". Ό,τι ήταν ήδη αποθηκευμένο σε αυτή τη θέση "
                                            "έμεινε ανέγγιχτο.");
        EXPECT_TRUE(p.host.screens.empty()); // the screen stays
        EXPECT_EQ(readBytes(dir.path() / "Savegame2"), oldSlot);
        EXPECT_EQ(readBytes(dir.path() / "Savenames"), oldNames);
        EXPECT_EQ(filesIn(dir.path()), oldFiles); // no temporary left behind
    }
}

// The game saved, its description refused (the disk filled up between the
// two): a warning says the game is saved and its description is not; the
// screen closes, and the old descriptions are whole.
TEST(SafeFile, DescriptionThatCannotFollowItsGameIsToldAsAWarning) {
    TempDir dir;
    Player p(1, 77, "Π");
    ASSERT_EQ(writeSavenames(dir.path(), {"α", "β", "γ", "δ", "ε"}), std::nullopt);
    const std::string oldNames = readBytes(dir.path() / "Savenames");
    HookScope hook([](const fs::path& temp) {
        return temp.filename().string().starts_with("Savenames") ? ENOSPC : 0;
    });
    SaveScreen screen(dir.path());
    screen.ProSave();
    screen.chooseSlot(4);
    screen.describe(4, "Νέο");
    p.host.answer(BoxAnswer::Ok);
    EXPECT_TRUE(screen.b64Click(p.g));
    ASSERT_EQ(p.host.boxes.size(), 1u);
    EXPECT_EQ(p.host.boxes[0].id, Question::SaveNameFailed);
    EXPECT_EQ(p.host.boxes[0].icon, BoxIcon::Warning);
    EXPECT_EQ(p.host.boxes[0].text,
              "Το παιχνίδι αποθηκεύτηκε, αλλά η περιγραφή της θέσης δεν μπόρεσε να αποθηκευτεί. "
              "Αιτία: ο δίσκος είναι γεμάτος. Οι περιγραφές που υπήρχαν έμειναν όπως ήταν.");
    EXPECT_EQ(readBytes(dir.path() / "Savenames"), oldNames);
    Player reader(3, 0, "");
    ASSERT_EQ(Load(reader.g, dir.path(), 4), std::nullopt);
    EXPECT_EQ(reader.g.s.Money, Money(77));
}

// What killed writers leave: the safe writer's temporaries nobody holds go,
// one a live writer holds stays; an earlier version's "<name>.tmp" goes once
// it is old; files of other names stay whatever they look like.
TEST(SafeFile, StaleTemporariesAreRemovedWhenTheFolderIsOpened) {
    TempDir dir;
    struct Case {
        const char* name;
        bool old;
        bool held;
        bool removed;
    };
    const Case cases[] = {
        {"Savegame1.tmp.Ab3xYz", false, false, true},  {"SAVEGAME5.tmp.000000", false, false, true},
        {"Savenames.tmp.q1w2e3", false, false, true},  {"Hof.tmp.ZZZZZZ", false, false, true},
        {"Savegame2.tmp.held00", false, true, false},  {"Savegame3.tmp", true, false, true},
        {"Savegame4.tmp", false, false, false},        {"Savegame6.tmp.abcdef", true, false, false},
        {"Savegame1.tmp.abcdefg", true, false, false}, {"Savegame1.tmp.ab-def", true, false, false},
        {"notes.tmp.abcdef", true, false, false},      {"Savegame1", true, false, false},
    };
    std::vector<int> held;
    for (const Case& c : cases) {
        const fs::path p = dir.write(c.name, "x");
        if (c.old) {
            const auto then = fs::file_time_type::clock::now() - std::chrono::hours(1);
            fs::last_write_time(p, then);
        }
        if (c.held) {
            const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX), 0);
            held.push_back(fd);
        }
    }
    // The load screen opening the folder tidies it.
    LoadScreen screen(dir.path());
    screen.ProLoad();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs::exists(dir.path() / c.name), !c.removed);
    }
    for (int fd : held)
        ::close(fd);
    EXPECT_EQ(removeStaleTemporaries(dir.path()), 1); // its writer is gone now
}

// A writer whose temporary is taken away by a tidy-up before it could lock
// it makes another; the tidy-up never takes one a writer holds. Many writers
// and tidy-ups at once: every write is whole and reported as done.
TEST(SafeFile, TidyUpsBesideWritersNeverBreakAWrite) {
    TempDir dir;
    const fs::path file = dir.path() / "Savegame1";
    std::atomic<bool> stop = false;
    std::thread tidy([&] {
        while (!stop)
            removeStaleTemporaries(dir.path());
    });
    std::vector<std::thread> writers;
    std::atomic<int> failures = 0;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&, w] {
            const std::string bytes(1000 + static_cast<std::size_t>(w), static_cast<char>('a' + w));
            for (int i = 0; i < 100; ++i) {
                if (writeFileSafely(file, bytes) != 0) ++failures;
            }
        });
    }
    for (std::thread& t : writers)
        t.join();
    stop = true;
    tidy.join();
    EXPECT_EQ(failures, 0);
    const std::string last = readBytes(file);
    ASSERT_GE(last.size(), 1000u);
    EXPECT_EQ(last, std::string(last.size(), last.front()));
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"Savegame1"});
}

// The folder lock makes two holders take turns, and a folder that does not
// exist is simply not locked.
TEST(SafeFile, FolderLockTakesTurns) {
    TempDir dir;
    std::atomic<int> inside = 0;
    std::atomic<int> most = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20; ++i) {
                const FolderLock lock(dir.path());
                EXPECT_TRUE(lock.held());
                const int now = ++inside;
                most = std::max(most.load(), now);
                std::this_thread::sleep_for(100us);
                --inside;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(most, 1);
    EXPECT_FALSE(FolderLock(dir.path() / "missing").held());
}

} // namespace
} // namespace zelvoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "core/random.h"
#include "core/season/league.h"
#include "core/setup/default_world.h"
#include "core/setup/new_game.h"
#include "core/shell/autosave.h"
#include "core/state/strength.h"
#include "soak.h"
#include "week34_save.h"

namespace {

using namespace zelvoria;
using namespace zelvoria::sim;

// Members are built in the order declared, so the seeded source (seed 3) and the NullHost exist
// before the Game that takes them. The world edit and the accepted welcome give each test the same
// sound starting career.
struct NewGame {
    SeededRandom rnd{3};
    NullHost host;
    Game g{rnd, host};
    NewGame() {
        Edit(g);
        acceptWelcome(g, WelcomeChoice{}, "Πρόεδρος");
    }
};

// Each rule is broken in one place of a sound new game and must name itself.
TEST(Soak, EveryRuleCatchesItsBreak) {
    // rule is the text the first broken-invariant message must carry before its first colon. spoil
    // breaks that one rule in a sound game.
    struct Case {
        const char* rule;
        std::function<void(Game&)> spoil;
    };
    const std::vector<Case> cases = {
        {"squad", [](Game& g) { g.s.Players = 15; }},
        {"squad",
         [](Game& g) {
             // Players 13..16 are cleared and the squad list loses the matching entries at index
             // i-1. The strength rule is applied again so that the lists and the strength agree
             // with the shorter squad, and the squad rule is left to report it.
             for (int i = 13; i <= 16; ++i)
                 g.s.Tplayer[static_cast<std::size_t>(i)] = 0;
             g.s.Players = 12;
             for (int i = 13; i <= 16; ++i)
                 g.lists.CboSquad.items[static_cast<std::size_t>(i - 1)] = "";
             applyStrengthRule(g.s);
         }},
        {"calendar", [](Game& g) { g.s.week = 36; }},
        {"calendar", [](Game& g) { g.s.Year = 11; }},
        {"calendar",
         [](Game& g) {
             // Week 5 paired with Turn 2 is a calendar the check must refuse, although each value
             // alone is in range.
             g.s.week = 5;
             g.s.Turn = 2;
         }},
        {"table",
         [](Game& g) {
             // The table is refreshed first so that it is consistent. Then position 3 takes
             // position 4's value, so two clubs hold one placing.
             refreshTable(g);
             g.s.TeamPos[3] = g.s.TeamPos[4];
         }},
        {"table", [](Game& g) { g.lists.table[5].points = 9; }},
        {"table",
         [](Game& g) {
             // Equal points out of the placing order: swap the first two rows.
             refreshTable(g);
             // The places and the rows are swapped together, so positions and rows still match and
             // only the order of equal points is wrong.
             std::swap(g.s.TeamPos[1], g.s.TeamPos[2]);
             std::swap(g.lists.table[1], g.lists.table[2]);
         }},
        {"points only grow",
         [](Game& g) {
             // After the refresh the table agrees with the new points. What remains is a fall from
             // the points remembered before the spoil.
             g.s.TeamPoints[7] = -1;
             refreshTable(g);
         }},
        {"strength rule", [](Game& g) { g.s.Morale += 9; }},
        {"strength rule", [](Game& g) { g.s.Tplayer[1] += 11; }},
        {"fixing flags",
         [](Game& g) {
             // Winning and losing fixed at once is a combination the fixing-flags rule refuses.
             g.s.matchvic = 1;
             g.s.matchloose = 1;
         }},
        {"fixing flags",
         [](Game& g) {
             g.s.Bribe = 1;
             g.s.Eneref = 1;
         }},
        {"fixing flags", [](Game& g) { g.s.matchdraw = 2; }},
        {"list sizes", [](Game& g) { g.lists.CboOrders.items.pop_back(); }},
        {"list sizes", [](Game& g) { g.lists.CboOrders.selected = -1; }},
        {"list sizes", [](Game& g) { g.lists.cboTransfer.items.push_back("x"); }},
        {"list sizes", [](Game& g) { g.lists.fixtureLists[17].pop_back(); }},
        {"list sizes", [](Game& g) { g.lists.drawCaptions[3].push_back(""); }},
        {"money in range", [](Game& g) { g.s.Money = Money::fromRaw(INT64_MAX - 5); }},
        {"money in range", [](Game& g) { g.s.Loan = -Money(2'000'000'000'000); }},
        {"storable", [](Game& g) { g.s.Fansap = 70000; }},
    };
    {
        // The unspoiled game must pass first. Otherwise a case below could find a break that its
        // spoil did not cause.
        NewGame sound;
        SoakMemory before;
        before.remember(sound.g.s);
        ASSERT_EQ(firstBrokenInvariant(sound.g, before, "actions"), std::nullopt);
    }
    // Each case gets its own new game and its own memory, taken before the spoil, so one case's
    // break cannot leak into the next.
    for (const Case& c : cases) {
        NewGame n;
        SoakMemory before;
        before.remember(n.g.s);
        c.spoil(n.g);
        const auto broken = firstBrokenInvariant(n.g, before, "actions");
        ASSERT_TRUE(broken.has_value()) << c.rule;
        // Only the text before the first ':' is compared. Without a colon, find gives npos and
        // substr returns the whole message.
        EXPECT_EQ(broken->substr(0, broken->find(':')), c.rule) << *broken;
    }
}

TEST(Soak, PointsMayFallOnlyWhenTheSeasonChanges) {
    NewGame n;
    SoakMemory before;
    // The memory holds 9 points for club 2, and the game then holds 0, which is a fall of 9.
    n.g.s.TeamPoints[2] = 9;
    before.remember(n.g.s);
    n.g.s.TeamPoints[2] = 0;
    // The table is refreshed so that it matches the lowered points and only the fall can be
    // reported.
    refreshTable(n.g);
    EXPECT_NE(firstBrokenInvariant(n.g, before, "week"), std::nullopt);
    // The same memory is checked again with the year moved to 2: with the season changed, the fall
    // is accepted.
    n.g.s.Year = 2;
    EXPECT_EQ(firstBrokenInvariant(n.g, before, "week"), std::nullopt);
}

// A match or a newspaper moves Morale and the strength waits for the weekly
// recomputation; the president's actions apply the rule at once.
TEST(Soak, TotpowerMayWaitForTheWeekButNotForAnAction) {
    NewGame n;
    SoakMemory before;
    before.remember(n.g.s);
    // Morale moves without the strength rule being applied. The "week" check tolerates the stale
    // strength, but the "actions" check does not until applyStrengthRule runs.
    n.g.s.Morale -= 10;
    EXPECT_EQ(firstBrokenInvariant(n.g, before, "week"), std::nullopt);
    EXPECT_NE(firstBrokenInvariant(n.g, before, "actions"), std::nullopt);
    applyStrengthRule(n.g.s);
    EXPECT_EQ(firstBrokenInvariant(n.g, before, "actions"), std::nullopt);
}

TEST(Soak, SaveReloadSaveHoldsForANewGameAndNamesWhatDiffers) {
    TempDir dir;
    NewGame n;
    // A fresh game passes the round trip, where nullopt means nothing differed.
    EXPECT_EQ(saveReloadSave(n.g, dir.path()), std::nullopt);

    // A record the format cannot carry is not saved at all.
    n.g.s.Play = "a\nb";
    // A newline inside Play cannot be stored, so the check reports that the game cannot be saved,
    // before any reload.
    EXPECT_EQ(saveReloadSave(n.g, dir.path()),
              std::optional<std::string>("the game cannot be saved"));

    // A name the writer takes and the reader refuses (not UTF-8): the check
    // says the file came back refused.
    NewGame m;
    m.g.s.Play = "\xff";
    const auto refused = saveReloadSave(m.g, dir.path());
    ASSERT_TRUE(refused.has_value());
    // rfind with position 0 equal to 0 tests that the message starts with this prefix, whatever
    // detail follows it.
    EXPECT_EQ(refused->rfind("the saved file is refused: ", 0), 0u) << *refused;
}

TEST(Soak, MixedPoliciesTakeTurnsAndAFixedOneHoldsForAll) {
    SoakOptions o;
    // Without a fixed policy, careers 1 to 4 take Passive, Random, Builder and Crook, and career 5
    // starts the cycle of four again.
    EXPECT_EQ(soakPolicy(o, 1), PolicyKind::Passive);
    EXPECT_EQ(soakPolicy(o, 2), PolicyKind::Random);
    EXPECT_EQ(soakPolicy(o, 3), PolicyKind::Builder);
    EXPECT_EQ(soakPolicy(o, 4), PolicyKind::Crook);
    EXPECT_EQ(soakPolicy(o, 5), PolicyKind::Passive);
    // Once a policy is set, every career number gets that policy.
    o.policy = PolicyKind::Random;
    EXPECT_EQ(soakPolicy(o, 1), PolicyKind::Random);
    EXPECT_EQ(soakPolicy(o, 3), PolicyKind::Random);
}

TEST(Soak, OptionsAreCheckedAndAFewCareersFindNothing) {
    // Each rejected option list yields an error string rather than options: zero careers, an
    // unknown policy, a seed with no value, and a trace value of x.
    EXPECT_TRUE(std::holds_alternative<std::string>(parseSoakOptions({"--careers", "0"})));
    EXPECT_TRUE(std::holds_alternative<std::string>(parseSoakOptions({"--policy", "greedy"})));
    EXPECT_TRUE(std::holds_alternative<std::string>(parseSoakOptions({"--seed"})));
    EXPECT_TRUE(std::holds_alternative<std::string>(parseSoakOptions({"--trace", "x"})));
    TempDir dir;
    auto parsed =
        parseSoakOptions({"--careers", "3", "--seed", "11", "--workdir", dir.path().string()});
    ASSERT_TRUE(std::holds_alternative<SoakOptions>(parsed));
    std::ostringstream out, err;
    EXPECT_EQ(soak(std::get<SoakOptions>(parsed), out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(out.str().find("\"careers\":3"), std::string::npos) << out.str();
    // The last slot files stay in the folder given.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Savegame1"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Savegame2"));
}

// A champion and a runner-up of season 1 play their European season under
// every policy: the soak checks the record after each European match too,
// and reloads it there.
TEST(Soak, EuropeanSeasonsFromAChampionAndARunnerUp) {
    TempDir dir;
    // European matches are summed over both standings, so together they must play at least one,
    // while either alone may play none.
    long long matches = 0;
    for (const auto standing : {test::Standing::First, test::Standing::Second}) {
        // The same path is rewritten for the second standing before its soak loads it.
        const auto save = dir.path() / "week34";
        test::writeWeek34Save(save, 1, standing);
        SoakOptions o;
        o.careers = 12;
        o.seed = 5;
        o.load = save.string();
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(soak(o, out, err), 0) << err.str();
        const std::string line = out.str();
        const auto at = line.find("\"europeanMatches\":");
        ASSERT_NE(at, std::string::npos) << line;
        // at + 18 skips the 18 characters of "europeanMatches": with its quotes and colon. stoll
        // then reads the digits and stops at the next non-digit.
        matches += std::stoll(line.substr(at + 18));
    }
    EXPECT_GT(matches, 0);
}

// The autosave on: written and reloaded after every week, season end and
// European match of whole careers (from a new game and from a champion's
// last week, so that European match days come too), removed at their ends.
TEST(Soak, TheAutosaveIsWrittenReloadedAndRemovedThroughWholeCareers) {
    TempDir dir;
    const auto save = dir.path() / "week34";
    test::writeWeek34Save(save, 1, test::Standing::First);
    auto parsed = parseSoakOptions(
        {"--careers", "4", "--seed", "21", "--autosave", "--workdir", dir.path().string()});
    ASSERT_TRUE(std::holds_alternative<SoakOptions>(parsed));
    // One parsed option set runs twice: from a new game, and from the champion's week-34 save.
    for (const bool fromChampion : {false, true}) {
        SoakOptions o = std::get<SoakOptions>(parsed);
        ASSERT_TRUE(o.autosave);
        if (fromChampion) o.load = save.string();
        std::ostringstream out, err;
        EXPECT_EQ(soak(o, out, err), 0) << err.str();
        EXPECT_NE(out.str().find("\"autosave\":true"), std::string::npos) << out.str();
        if (fromChampion) {
            // The pattern matches only a count that starts with 0, so this requires the champion's
            // careers to play at least one European match.
            EXPECT_EQ(out.str().find("\"europeanMatches\":0"), std::string::npos) << out.str();
        }
    }
}

TEST(Soak, TheAutosaveCheckNamesAStaleOrALingeringAutosave) {
    TempDir dir;
    NewGame n;
    // Nothing has been written yet, so the check names the missing autosave.
    EXPECT_EQ(checkAutosave(n.g, dir.path()),
              std::optional<std::string>("no autosave was written"));
    n.g.career.autosaveDir = dir.path();
    autosaveDue(n.g);
    // With the autosave folder set and the save marked due, autosaveIfDue must return false, and
    // the check then finds the file matches the game.
    ASSERT_FALSE(autosaveIfDue(n.g));
    EXPECT_EQ(checkAutosave(n.g, dir.path()), std::nullopt);

    // One unit of Money added after the write makes the file stale, and the message names Money
    // first.
    n.g.s.Money += Money(1);
    const auto stale = checkAutosave(n.g, dir.path());
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->rfind("the reloaded autosave differs in Money", 0), 0u) << *stale;

    // Money is restored, so the only difference left is a week row the game's history has and the
    // file's does not.
    n.g.s.Money -= Money(1);
    n.g.career.history.weeks.push_back({1, 1, 1, 3, 1, 0, Money(5), 50, 50});
    EXPECT_EQ(checkAutosave(n.g, dir.path()),
              std::optional<std::string>("the reloaded history differs from the game's"));

    // An ending that left the file behind.
    n.g.career.end = CareerEnd::Relegated;
    // Relegation ends the career, but the file is still there, so the check reports it outlived
    // the career.
    EXPECT_EQ(checkAutosave(n.g, dir.path()),
              std::optional<std::string>("the autosave outlived the career"));
}

} // namespace

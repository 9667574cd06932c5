// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/scripted_host.h"
#include "core/shell/next_event.h"
#include "core/shell/skin.h"

namespace zelvoria {
namespace {

// The cases fix how a condition maps to a skin name. 40 gives Button1, and each further ten moves
// one button up, to Button6 at 90. A value between steps falls to the lower one (55 gives
// Button2), and values outside 40..90 (0 and 120) stay at the end buttons. skinFolder drops the
// leading backslash, and an empty name falls back to Button1.
TEST(Skin, ConditFollowsTheConditionInStepsOfTen) {
    const std::pair<int, const char*> cases[] = {
        {40, "\\Button1"}, {50, "\\Button2"}, {60, "\\Button3"},
        {70, "\\Button4"}, {80, "\\Button5"}, {90, "\\Button6"},
        {55, "\\Button2"}, {0, "\\Button1"},  {120, "\\Button6"}};
    for (const auto& [condition, condit] : cases)
        EXPECT_EQ(conditFor(condition), condit) << condition;
    EXPECT_EQ(skinFolder("\\Button4"), "Button4");
    EXPECT_EQ(skinFolder(""), "Button1");
}

// Edit is not called, so each test sets oldCondit, condition and Condit itself before calling
// Graf.
struct GrafFixture : ::testing::Test {
    ScriptedRandom rnd;
    ScriptedHost host;
    Game g{rnd, host};
};

// When oldCondit equals condition, Graf returns false and only hides the wait box. It flags no
// skin change and leaves Condit as it was.
TEST_F(GrafFixture, UnchangedConditionOnlyClosesTheWaitBox) {
    // A loaded game of condition 70 over a game of condition 70.
    g.s.oldCondit = 70;
    g.s.condition = 70;
    g.s.Condit = "\\Button4";
    EXPECT_FALSE(Graf(g));
    ASSERT_EQ(host.screens.size(), 1u);
    EXPECT_EQ(host.screens[0].screen, Screen::Frmwait);
    EXPECT_FALSE(host.screens[0].shown);
    EXPECT_FALSE(host.changes.has(Change::Skin));
    EXPECT_EQ(g.s.Condit, "\\Button4");
}

// Condition 50 against oldCondit 40 picks Button2, so Graf rebuilds the skin and returns true.
TEST_F(GrafFixture, NewConditionHidesRebuildsAndShowsTheMainScreen) {
    g.s.oldCondit = 40;
    g.s.condition = 50;
    g.s.Condit = "\\Button1";
    EXPECT_TRUE(Graf(g));
    EXPECT_EQ(g.s.Condit, "\\Button2");
    EXPECT_TRUE(host.changes.has(Change::Skin));
    // Graf leaves oldCondit to whoever changed the condition.
    EXPECT_EQ(g.s.oldCondit, 40);
    // The order is fixed: the main screen, the stadium and the options are hidden, then the wait
    // box, and only after that is the main screen shown again.
    const std::vector<std::pair<Screen, bool>> expected = {{Screen::FrmTeamOwner, false},
                                                           {Screen::frmStadium, false},
                                                           {Screen::frmOptions, false},
                                                           {Screen::Frmwait, false},
                                                           {Screen::FrmTeamOwner, true}};
    ASSERT_EQ(host.screens.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(host.screens[i].screen, expected[i].first) << i;
        EXPECT_EQ(host.screens[i].shown, expected[i].second) << i;
    }
    // So the next call, with nothing changed in between, rebuilds again.
    EXPECT_TRUE(Graf(g));
}

// stackedNextEvents lists the due images from the top down, and b16 always sits at the bottom.
// These four hand-picked sets check that order.
TEST(NextEvent, EveryDueImageIsReachableAndB16IsLast) {
    struct Case {
        NextEventImages images;
        std::vector<NextEvent> order;
    };
    NextEventImages none;
    NextEventImages trialInUefaWeek;
    trialInUefaWeek.command10 = true;
    trialInUefaWeek.command13 = true;
    NextEventImages seasonOver;
    seasonOver.command12 = true;
    NextEventImages champions;
    champions.command16 = true;
    const Case cases[] = {
        {none, {NextEvent::b16}},
        {trialInUefaWeek, {NextEvent::command10, NextEvent::command13, NextEvent::b16}},
        {seasonOver, {NextEvent::command12, NextEvent::b16}},
        {champions, {NextEvent::command16, NextEvent::b16}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stackedNextEvents(c.images), c.order);

    // The top of the stack, for every set of due images.
    for (int due = 0; due < 16; ++due) {
        // The four bits of due each set one flag, so the sixteen values cover every combination.
        // For each one, topNextEvent must agree with the front of the stacked list.
        NextEventImages images;
        images.command10 = (due & 1) != 0;
        images.command12 = (due & 2) != 0;
        images.command13 = (due & 4) != 0;
        images.command16 = (due & 8) != 0;
        EXPECT_EQ(topNextEvent(images), stackedNextEvents(images).front()) << due;
    }
}

} // namespace
} // namespace zelvoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/state/strength.h"

using namespace zelvoria;

namespace {
// Fills Tplayer from slot 1 upward in the order given. Slots past the end of the list keep their
// default values.
GameState club(std::initializer_list<int> squad, int condition, int morale, int trainer,
               int prepare) {
    GameState s;
    int slot = 1;
    for (int a : squad) {
        s.Tplayer[slot++] = a;
    }
    s.condition = condition;
    s.Morale = morale;
    s.trainer = trainer;
    s.Prepare = prepare;
    return s;
}
} // namespace

// The sixteen abilities add up to 550, and team comes out 120 higher. 670 / 11 = 60.9 rounds to
// power 61, and (65 + 55 + 61) / 3 = 60.3 truncates to totpower 60.
TEST(StrengthRule, NewGameSquadGivesSixty) {
    GameState s =
        club({30, 60, 50, 20, 20, 30, 60, 30, 20, 100, 30, 10, 60, 10, 10, 10}, 40, 65, 55, 0);
    applyStrengthRule(s);
    EXPECT_EQ(s.team, 670);
    EXPECT_EQ(s.power, 61); // 60.9 rounded
    EXPECT_EQ(s.totpower, 60);
}

TEST(StrengthRule, RoundingModesDifferOnlyInPower) {
    // team 670: nearest 61, truncated 60; totpower (65 + 55 + p + 0) / 3:
    // 181 / 3 = 60.3 and 180 / 3 = 60.
    GameState nearest =
        club({30, 60, 50, 20, 20, 30, 60, 30, 20, 100, 30, 10, 60, 10, 10, 10}, 40, 65, 55, 0);
    // The copy gives both calls the same input, so any difference in the results comes from the
    // rounding mode alone.
    GameState truncated = nearest;
    applyStrengthRule(nearest, PowerRounding::Nearest);
    applyStrengthRule(truncated, PowerRounding::Truncate);
    EXPECT_EQ(nearest.power, 61);
    EXPECT_EQ(truncated.power, 60);

    // team 676 = 61.45: both give 61. team 681 = 61.9: 62 against 61, and
    // totpower (70 + 60 + p + 5) / 3 moves from 65.67 -> 66 to 65.33 -> 65.
    GameState a = club({100, 100, 100, 100, 100, 61}, 40, 70, 60, 5);
    GameState b = a;
    applyStrengthRule(a, PowerRounding::Nearest);
    applyStrengthRule(b, PowerRounding::Truncate);
    EXPECT_EQ(a.team, 681);
    EXPECT_EQ(a.power, 62);
    EXPECT_EQ(b.power, 61);
    EXPECT_EQ(a.totpower, 66);
    EXPECT_EQ(b.totpower, 65);
}

TEST(StrengthRule, RoundedDivisionHandlesNegativesAndHalves) {
    EXPECT_EQ(roundedDiv(7, 2), 4); // 3.5 -> 4 (even)
    EXPECT_EQ(roundedDiv(5, 2), 2); // 2.5 -> 2 (even)
    // Negative quotients round to the nearest value, not toward zero: -7 / 3 = -2.33 gives -2 and
    // -8 / 3 = -2.67 gives -3.
    EXPECT_EQ(roundedDiv(-7, 3), -2);
    EXPECT_EQ(roundedDiv(-8, 3), -3);
}

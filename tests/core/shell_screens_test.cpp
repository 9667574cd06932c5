// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/scripted_host.h"
#include "core/setup/default_world.h"
#include "core/shell/screens.h"

namespace zelvoria {
namespace {

struct NewWorld : ::testing::Test {
    ScriptedRandom rnd;
    ScriptedHost host;
    Game g{rnd, host};
    void SetUp() override { Edit(g); }
};

TEST_F(NewWorld, MainLabelsShowTheStartingFigures) {
    const MainLabels l = mainLabels(g.s);
    EXPECT_EQ(l.lblTitle, "Κεραυνός F.C");
    EXPECT_EQ(l.LblAmount, "250000000");
    EXPECT_EQ(l.lblPower, "60");
    EXPECT_EQ(l.lblProb, "65");
    EXPECT_EQ(l.LblWeek, "1");
}

TEST_F(NewWorld, ScheduleFollowsTheSeasonsTable) {
    // Odd season: at home to club 16 in week 1, away to club 3 in week 2,
    // and matchday 1 again in week 18 with the sides exchanged.
    auto odd = scheduleTexts(g.s);
    EXPECT_EQ(odd[0], "Κεραυνός - Βέροια");
    EXPECT_EQ(odd[1], "Άρης - Κεραυνός");
    EXPECT_EQ(odd[17], "Βέροια - Κεραυνός");
    // Even season: away to club 3 in week 1, at home to club 7 in week 4.
    g.s.Year = 2;
    auto even = scheduleTexts(g.s);
    EXPECT_EQ(even[0], "Άρης - Κεραυνός");
    EXPECT_EQ(even[3], "Κεραυνός - Εθνικός");
}

TEST(Schedule, CurrentRowUntilWeek34AndNoneAfter) {
    GameState s;
    const std::pair<int, int> cases[] = {{1, 0}, {17, 16}, {34, 33}, {35, -1}};
    for (const auto& [week, row] : cases) {
        s.week = week;
        EXPECT_EQ(scheduleCurrentRow(s), row) << week;
    }
}

TEST(Table, ZoneColoursAndTheFifthRowAfterTheFirstSeason) {
    struct Case {
        int row;
        int year;
        Rgb colour;
    };
    const Case cases[] = {{1, 1, kChampionRow}, {2, 1, kZoneRow},  {4, 1, kZoneRow},
                          {5, 1, kZoneRow},     {5, 2, kWhite},    {6, 1, kWhite},
                          {15, 1, kWhite},      {16, 1, kZoneRow}, {18, 3, kZoneRow},
                          {1, 4, kChampionRow}};
    for (const auto& c : cases)
        EXPECT_EQ(tableZoneColour(c.row, c.year), c.colour) << c.row << " in season " << c.year;
}

} // namespace
} // namespace zelvoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/random.h"
#include "core/scripted_host.h"
#include "core/season/league.h"
#include "core/setup/default_world.h"

using namespace zelvoria;

namespace {

// g is declared after rnd and host, so both are built before the Game that is given them.
struct Fixture {
    ScriptedHost host;
    ScriptedRandom rnd;
    Game g{rnd, host};
};

// Plays one pairing with scripted draws; returns {Homepoints, awaypoints}.
std::pair<int, int> play(int turn, int str, int stre, int homeplus, int awayplus) {
    Fixture f;
    f.g.s.str = str;
    f.g.s.stre = stre;
    // Two draws on a 59-sided die are queued, the first landing in homeplus and the second in
    // awayplus.
    f.rnd.pushDie(homeplus, 59).pushDie(awayplus, 59);
    if (turn == 1) {
        result(f.g);
    } else {
        resultTurn2(f.g);
    }
    // Confirms that the scripted draws reached the state in that order.
    EXPECT_EQ(f.g.s.homeplus, homeplus);
    EXPECT_EQ(f.g.s.awayplus, awayplus);
    return {f.g.s.Homepoints, f.g.s.awaypoints};
}

} // namespace

TEST(ResultRule, EqualStrengthsInTheFirstHalf) {
    // 70 v 70: no +15, home +20. Win when homeplus - awayplus > -12, loss
    // below -28, draw between.
    struct Case {
        int homeplus, awayplus, home, away;
    };
    // The margin is 20 plus homeplus - awayplus; a margin of 9 or more wins, -9 or less loses, and
    // anything between is a draw.
    const Case cases[] = {
        {30, 41, 3, 0}, // -11: margin 9
        {30, 42, 1, 1}, // -12: margin 8
        {1, 29, 1, 1},  // -28: margin -8
        {1, 30, 0, 3},  // -29: margin -9
    };
    for (const Case& c : cases) {
        EXPECT_EQ(play(1, 70, 70, c.homeplus, c.awayplus), std::make_pair(c.home, c.away))
            << c.homeplus << " v " << c.awayplus;
    }
}

TEST(ResultRule, SecondHalfGivesTheHomeBonusToTheSecondClub) {
    // Mirror of the first-half cases: Homepoints still belongs to the first club.
    EXPECT_EQ(play(2, 70, 70, 30, 41), std::make_pair(0, 3));
    EXPECT_EQ(play(2, 70, 70, 30, 42), std::make_pair(1, 1));
    EXPECT_EQ(play(2, 70, 70, 1, 30), std::make_pair(3, 0));
    // The stronger first club still gets +15 away: 95 against 70 + 20, so the
    // margin is homeplus - awayplus - 5.
    EXPECT_EQ(play(2, 80, 70, 10, 14), std::make_pair(3, 0)); // -9
    EXPECT_EQ(play(2, 80, 70, 14, 1), std::make_pair(1, 1));  // 8
    EXPECT_EQ(play(2, 80, 70, 15, 1), std::make_pair(0, 3));  // 9
}

TEST(ResultRule, NinetyNineAtHomeAlwaysBeatsSixty) {
    // Draws of 1 and 59 are the die's extremes, so these four pairs bound every possible draw gap.
    for (int hp : {1, 59}) {
        for (int ap : {1, 59}) {
            EXPECT_EQ(play(1, 99, 60, hp, ap), std::make_pair(3, 0)) << hp << " " << ap;
            // Turn 2 with the strengths swapped puts the 99 side at home again, so the first club
            // now loses every time.
            EXPECT_EQ(play(2, 60, 99, hp, ap), std::make_pair(0, 3)) << hp << " " << ap;
        }
    }
}

TEST(LeagueTable, AllLevelFollowsThePlacingOrder) {
    Fixture f;
    Edit(f.g);
    refreshTable(f.g);
    // Indexed by club, with 0 and 18 unused. With all points level the rows follow the placing
    // order alone, so club 4 ends at row 16, club 15 at row 18 and the own club at 17.
    const int expectedRow[19] = {0, 1, 2, 3, 16, 4, 5, 6, 7, 8, 11, 9, 12, 13, 10, 18, 14, 15, 0};
    for (int club = 1; club <= 17; ++club) {
        EXPECT_EQ(f.g.s.TeamPos[club], expectedRow[club]) << "club " << club;
    }
    EXPECT_EQ(f.g.s.Mypos, 17);
    EXPECT_EQ(f.g.lists.table[1].name, "Α.Ε.Κ");
    EXPECT_EQ(f.g.lists.table[17].name, "Κεραυνός");
    EXPECT_EQ(f.g.lists.table[18].name, "Προοδευτική");
    EXPECT_TRUE(f.host.changes.has(Change::Table));
}

TEST(LeagueTable, TiesAndTheOwnClub) {
    Fixture f;
    Edit(f.g);
    // Clubs 9 and 6 tied on top: 6 comes first in the placing order.
    f.g.s.TeamPoints[9] = 10;
    f.g.s.TeamPoints[6] = 10;
    f.g.s.mypoints = 7;
    f.g.s.TeamPoints[15] = 7;
    f.g.s.TeamPoints[4] = 3;
    refreshTable(f.g);
    EXPECT_EQ(f.g.s.TeamPos[6], 1);
    EXPECT_EQ(f.g.s.TeamPos[9], 2);
    // The own club and club 15 both have 7 points; the own club comes earlier in the placing
    // order, so it takes row 3.
    EXPECT_EQ(f.g.s.Mypos, 3); // own club before club 15 in the placing order
    EXPECT_EQ(f.g.s.TeamPos[15], 4);
    EXPECT_EQ(f.g.s.TeamPos[4], 5);
    // Clubs left at 0 points follow, and club 1 leads them.
    EXPECT_EQ(f.g.s.TeamPos[1], 6);
    EXPECT_EQ(f.g.lists.table[3].name, "Κεραυνός");
    EXPECT_EQ(f.g.lists.table[3].points, 7);
    EXPECT_EQ(f.g.lists.table[1].points, 10);
}

TEST(LeagueTable, RowsFollowThePointsAndThePlacingOrderForAnyPoints) {
    // Tables of every shape: few distinct values (many ties), narrow and
    // wide spreads, and negative points after deductions.
    SeededRandom draws(7);
    for (int round = 0; round < 300; ++round) {
        Fixture f;
        // Most within a season's span, some far wider.
        const int spread = round % 5 == 4 ? 400 : 1 + round % 40;
        const int low = round % 3 == 0 ? -spread / 2 : 0;
        for (int club = 1; club <= 17; ++club)
            f.g.s.TeamPoints[club] = low + draws.d(spread) - 1;
        f.g.s.mypoints = low + draws.d(spread) - 1;
        const std::array<int, 19> rowOf = placeRows(f.g.s);

        auto pointsOf = [&f](int club) {
            return club == kOwnClub ? f.g.s.mypoints : f.g.s.TeamPoints[club];
        };
        auto placing = [](int club) {
            return std::find(kPlacingOrder.begin(), kPlacingOrder.end(), club) -
                   kPlacingOrder.begin();
        };
        // Inverting rowOf checks that the clubs fill rows 1 to 18, each exactly once.
        std::array<int, 19> clubInRow{};
        for (int club = 1; club <= 18; ++club) {
            const int row = rowOf[static_cast<std::size_t>(club)];
            ASSERT_TRUE(row >= 1 && row <= 18) << "club " << club;
            ASSERT_EQ(clubInRow[static_cast<std::size_t>(row)], 0) << "row " << row;
            clubInRow[static_cast<std::size_t>(row)] = club;
        }
        // Points must never rise down the table, and where two adjacent rows tie, the club earlier
        // in the placing order must sit higher.
        for (int row = 1; row < 18; ++row) {
            const int upper = clubInRow[static_cast<std::size_t>(row)];
            const int lower = clubInRow[static_cast<std::size_t>(row + 1)];
            ASSERT_GE(pointsOf(upper), pointsOf(lower)) << "round " << round << " row " << row;
            if (pointsOf(upper) == pointsOf(lower)) {
                ASSERT_LT(placing(upper), placing(lower)) << "round " << round << " row " << row;
            }
        }
    }
}

TEST(GroupTable, RanksByPointsWithTiesInClubOrder) {
    GameState s;
    // Index 0 is unused; clubs 1 and 3 tie on 4 points and the lower club number ranks first.
    s.GroupScore = {0, 4, 9, 4, 1};
    refreshGroupTable(s);
    EXPECT_EQ(s.GroupPos[2], 1);
    EXPECT_EQ(s.GroupPos[1], 2);
    EXPECT_EQ(s.GroupPos[3], 3);
    EXPECT_EQ(s.GroupPos[4], 4);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/scripted_host.h"
#include "core/season/calendar.h"
#include "core/setup/default_world.h"

using namespace zelvoria;

// For each season table, every one of the 17 matchdays sets the own club (18) against its own
// opponent and pairs off the other sixteen clubs, and across the season no two clubs meet twice.
TEST(Calendar, BothTablesArePerfectMatchingsMeetingEveryPairOnce) {
    for (int year : {1, 2}) {
        std::set<std::pair<int, int>> met;
        std::set<int> ownOpponents;
        for (int day = 1; day <= 17; ++day) {
            const Matchday& md = fixtureTable(year)[static_cast<std::size_t>(day)];
            std::set<int> clubs = {18, md.ownOpponent};
            met.insert({md.ownOpponent, 18});
            ownOpponents.insert(md.ownOpponent);
            for (const Pairing& p : md.pairings) {
                ASSERT_NE(p.first, p.second);
                clubs.insert(p.first);
                clubs.insert(p.second);
                // std::minmax stores 3-7 and 7-3 under the same key, so a return leg listed the
                // other way round still counts as a repeat and makes insert report false.
                const auto key = std::minmax(p.first, p.second);
                EXPECT_TRUE(met.insert({key.first, key.second}).second)
                    << "year " << year << " day " << day << ": " << p.first << "-" << p.second
                    << " met twice";
            }
            // Eighteen distinct clubs on a matchday means no club was left out and none was paired
            // twice, given that no pairing may set a club against itself.
            EXPECT_EQ(clubs.size(), 18u) << "year " << year << " matchday " << day;
            // The own club is at home in exactly one of the matchday's two weeks.
            EXPECT_TRUE(md.ownHomeWeek == day || md.ownHomeWeek == day + 17);
        }
        // 153 is 18·17/2, the number of distinct pairs. Since any repeat already failed above,
        // reaching 153 means every pair met exactly once.
        EXPECT_EQ(met.size(), 153u);
        EXPECT_EQ(ownOpponents.size(), 17u);
    }
}

TEST(Calendar, OwnClubAwayWeeks) {
    // Only the season's parity matters: years 1 and 7 follow oddAway, and years 2 and 10 follow
    // evenAway. Week 34 is in neither set, so it is a home week in both kinds of season.
    const std::set<int> oddAway = {2, 4, 6, 8, 11, 13, 15, 17, 18, 20, 22, 24, 26, 27, 29, 31, 33};
    const std::set<int> evenAway = {1, 3, 5, 8, 10, 12, 14, 15, 17, 19, 21, 23, 24, 26, 28, 30, 33};
    for (int week = 1; week <= 34; ++week) {
        EXPECT_EQ(ownClubAway(1, week), oddAway.count(week) == 1) << "odd week " << week;
        EXPECT_EQ(ownClubAway(7, week), oddAway.count(week) == 1) << "odd week " << week;
        EXPECT_EQ(ownClubAway(2, week), evenAway.count(week) == 1) << "even week " << week;
        EXPECT_EQ(ownClubAway(10, week), evenAway.count(week) == 1) << "even week " << week;
    }
}

TEST(Calendar, OpponentOfTheWeekMatchesTheTurnoverTable) {
    // Weeks 2..34; a negative number marks an away week of an odd season (+10).
    const int odd[] = {-3, 4,  -1, 8,  -17, 14,  -15, 9,  7,  -6, 5,  -11, 12,  -13, 2,  -10, -16,
                       3,  -4, 1,  -8, 17,  -14, 15,  -9, -7, 6,  -5, 11,  -12, 13,  -2, 10};
    // The even table has no negative entries, so an even season never adds the away bonus of 10 to
    // Strength.
    const int even[] = {10, 11, 7, 6, 17, 9, 1, 2, 4, 16, 8, 12, 15, 13, 14, 5, 3,
                        10, 11, 7, 6, 17, 9, 1, 2, 4, 16, 8, 12, 15, 13, 14, 5};
    ScriptedHost host;
    ScriptedRandom rnd;
    Game g(rnd, host);
    Edit(g);
    // With TeamPos[i] = 18 - i, the expected position follows from the club alone. For example,
    // odd week 2 gives odd[0] = -3: opponent 3, pos 15, Strength TeamPower[3] + 10.
    for (int i = 1; i <= 17; ++i) {
        g.s.TeamPos[i] = 18 - i;
    }
    for (int week = 2; week <= 34; ++week) {
        for (int year : {1, 2}) {
            const int expected = year == 1 ? odd[week - 2] : even[week - 2];
            const int club = expected < 0 ? -expected : expected;
            g.s.Year = year;
            g.s.week = week;
            setOpponentOfWeek(g);
            EXPECT_EQ(g.s.opon, club) << "year " << year << " week " << week;
            EXPECT_EQ(g.s.pos, 18 - club);
            EXPECT_EQ(g.s.Requester, g.s.TeamNames[club]);
            EXPECT_EQ(g.s.Strength, g.s.TeamPower[club] + (expected < 0 ? 10 : 0));
        }
    }
    // Week 35 changes nothing.
    g.s.week = 35;
    // Week 35 lies past the 34 calendar weeks; opon is preset so the test can show it is left as
    // it was.
    g.s.opon = 4;
    setOpponentOfWeek(g);
    EXPECT_EQ(g.s.opon, 4);
}

TEST(Calendar, DocumentedWeeks) {
    // Week 1 of an odd season: at home against club 16.
    EXPECT_EQ(opponentOfWeek(1, 1), 16);
    EXPECT_FALSE(ownClubAway(1, 1));
    // Week 18 repeats matchday 1, away.
    EXPECT_EQ(opponentOfWeek(1, 18), 16);
    EXPECT_TRUE(ownClubAway(1, 18));
    // The table stores club 12 first in this pairing, while the odd-season fixture list in the
    // next test shows club 7 first.
    EXPECT_EQ(matchdayFor(1, 18).pairings[0].first, 12);
    // Week 4 of an even season: 15 - 6, 1 - 16, own opponent 7.
    const Matchday& md = matchdayFor(2, 4);
    EXPECT_EQ(md.ownOpponent, 7);
    EXPECT_EQ(md.pairings[7].first, 15);
    EXPECT_EQ(md.pairings[7].second, 6);
    EXPECT_EQ(md.pairings[3].first, 1);
    EXPECT_EQ(md.pairings[3].second, 16);
}

// In odd seasons three of the eight listed pairings are shown reversed, and the own club's match
// is never among the eight.
TEST(Calendar, AllTeamsListsShowThreeOddPairingsReversed) {
    ScriptedHost host;
    ScriptedRandom rnd;
    Game g(rnd, host);
    Edit(g);
    const auto& day1 = g.lists.fixtureLists[1];
    ASSERT_EQ(day1.size(), 8u);
    EXPECT_EQ(day1[0], "Εθνικός - Πανηλειακός"); // club 7 before club 12
    EXPECT_EQ(day1[1], "Ξάνθη - Ο.Φ.Η");
    EXPECT_EQ(day1[5], "Προοδευτική - Ελευσίνα");                 // 15 before 4
    EXPECT_EQ(g.lists.fixtureLists[3][3], "Προοδευτική - Ο.Φ.Η"); // 15 before 8
    EXPECT_EQ(g.lists.fixtureLists[17][7], "Ολυμπιακός - Βέροια");
    for (int day = 1; day <= 17; ++day) {
        for (const std::string& text : g.lists.fixtureLists[static_cast<std::size_t>(day)]) {
            EXPECT_EQ(text.find("Κεραυνός"), std::string::npos) << "own match listed";
        }
    }
    // Even seasons list every pairing in table order.
    g.s.Year = 2;
    // Afterload rebuilds the lists once Year has changed, so the even-season order becomes
    // visible.
    Afterload(g);
    EXPECT_EQ(g.lists.fixtureLists[1][0], "Πανιώνιος - Α.Ε.Κ");
    EXPECT_EQ(g.lists.fixtureLists[4][7], "Προοδευτική - Ηρακλής");
}

TEST(Calendar, OtherMatchesGivePointsToTheRightClubs) {
    ScriptedHost host;
    ScriptedRandom rnd;
    Game g(rnd, host);
    Edit(g);
    // Week 1: every first club draws 59 and every second club 1: the first
    // club wins all eight (first half: first club at home).
    for (int i = 0; i < 8; ++i) {
        // Each of the eight pairings takes two dice, 59 for the first club and 1 for the second.
        // remaining() == 0 at the end shows that exactly these sixteen were drawn.
        rnd.pushDie(59, 59).pushDie(1, 59);
    }
    g.s.Turn = 1;
    PYear1(g);
    for (const Pairing& p : matchdayFor(1, 1).pairings) {
        EXPECT_EQ(g.s.TeamPoints[p.first], 3) << p.first;
        EXPECT_EQ(g.s.TeamPoints[p.second], 0) << p.second;
    }
    EXPECT_EQ(g.s.Matches, 9);
    // Club 16 is the own club's opponent in week 1 of an odd season, so PYear1 gives it no points.
    EXPECT_EQ(g.s.TeamPoints[16], 0); // the own opponent does not play here
    EXPECT_EQ(rnd.remaining(), 0u);
}

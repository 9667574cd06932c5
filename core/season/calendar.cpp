// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/calendar.h"

#include "core/season/league.h"

namespace zelvoria {

namespace {

// Odd seasons (Year 1, 3, 5, 7, 9). Per matchday: own opponent, the week in
// which the own club is at home, then the other eight pairings.
const std::array<Matchday, 18> kOddSeasons = {{
    {0, 0, {}},
    {16, 1, {{{12, 7}, {17, 8}, {13, 11}, {14, 1}, {2, 5}, {4, 15}, {10, 6}, {9, 3}}}},
    {3, 19, {{{17, 7}, {12, 13}, {8, 14}, {11, 2}, {1, 15}, {5, 10}, {4, 9}, {6, 16}}}},
    {4, 3, {{{7, 13}, {14, 17}, {2, 12}, {8, 15}, {10, 11}, {9, 1}, {16, 5}, {3, 6}}}},
    {1, 21, {{{14, 7}, {13, 2}, {17, 15}, {12, 10}, {8, 9}, {11, 16}, {5, 3}, {4, 6}}}},
    {8, 5, {{{7, 2}, {15, 14}, {10, 13}, {9, 17}, {16, 12}, {3, 11}, {6, 1}, {4, 5}}}},
    {17, 23, {{{15, 7}, {2, 10}, {14, 9}, {13, 16}, {12, 3}, {8, 6}, {11, 4}, {1, 5}}}},
    {14, 7, {{{7, 10}, {9, 15}, {16, 2}, {3, 13}, {6, 17}, {4, 12}, {5, 8}, {1, 11}}}},
    {15, 25, {{{9, 7}, {10, 16}, {2, 3}, {14, 6}, {13, 4}, {17, 5}, {12, 1}, {8, 11}}}},
    {9, 9, {{{7, 16}, {3, 10}, {6, 15}, {4, 2}, {5, 14}, {1, 13}, {11, 17}, {8, 12}}}},
    {7, 10, {{{16, 3}, {9, 6}, {10, 4}, {15, 5}, {2, 1}, {14, 11}, {13, 8}, {12, 17}}}},
    {6, 28, {{{7, 3}, {4, 16}, {5, 9}, {1, 10}, {11, 15}, {8, 2}, {12, 14}, {17, 13}}}},
    {5, 12, {{{6, 7}, {3, 4}, {16, 1}, {9, 11}, {10, 8}, {15, 12}, {2, 17}, {13, 14}}}},
    {11, 30, {{{7, 4}, {5, 6}, {1, 3}, {8, 16}, {12, 9}, {17, 10}, {13, 15}, {14, 2}}}},
    {12, 14, {{{5, 7}, {4, 1}, {6, 11}, {3, 8}, {16, 17}, {9, 13}, {10, 14}, {2, 15}}}},
    {13, 32, {{{7, 1}, {11, 5}, {8, 4}, {12, 6}, {17, 3}, {14, 16}, {2, 9}, {15, 10}}}},
    {2, 16, {{{11, 7}, {1, 8}, {5, 12}, {4, 17}, {6, 13}, {3, 14}, {16, 15}, {10, 9}}}},
    {10, 34, {{{7, 8}, {12, 11}, {17, 1}, {13, 5}, {14, 4}, {2, 6}, {15, 3}, {9, 16}}}},
}};

// Even seasons (Year 2, 4, 6, 8, 10).
const std::array<Matchday, 18> kEvenSeasons = {{
    {0, 0, {}},
    {3, 18, {{{13, 1}, {5, 14}, {2, 9}, {4, 17}, {10, 15}, {16, 6}, {11, 12}, {8, 7}}}},
    {10, 2, {{{5, 13}, {1, 2}, {14, 3}, {9, 4}, {17, 16}, {15, 11}, {6, 8}, {12, 7}}}},
    {11, 20, {{{13, 2}, {3, 5}, {4, 1}, {10, 14}, {16, 9}, {8, 17}, {7, 15}, {12, 6}}}},
    {7, 4, {{{3, 13}, {2, 4}, {5, 10}, {1, 16}, {14, 11}, {9, 8}, {17, 12}, {15, 6}}}},
    {6, 22, {{{13, 4}, {10, 3}, {16, 2}, {11, 5}, {8, 1}, {7, 14}, {12, 9}, {15, 17}}}},
    {17, 6, {{{10, 13}, {4, 16}, {3, 11}, {2, 8}, {5, 7}, {1, 12}, {14, 6}, {9, 15}}}},
    {9, 7, {{{13, 16}, {11, 10}, {8, 4}, {7, 3}, {12, 2}, {6, 5}, {15, 1}, {17, 14}}}},
    {1, 25, {{{11, 13}, {16, 8}, {10, 7}, {5, 17}, {4, 12}, {3, 6}, {2, 15}, {14, 9}}}},
    {2, 9, {{{13, 8}, {7, 11}, {12, 16}, {6, 10}, {15, 4}, {17, 3}, {9, 5}, {14, 1}}}},
    {4, 27, {{{7, 13}, {8, 12}, {11, 6}, {16, 15}, {10, 17}, {3, 9}, {2, 14}, {1, 5}}}},
    {16, 11, {{{13, 12}, {6, 7}, {15, 8}, {17, 11}, {9, 10}, {14, 4}, {1, 3}, {5, 2}}}},
    {8, 29, {{{6, 13}, {12, 15}, {7, 17}, {11, 9}, {16, 14}, {10, 1}, {4, 5}, {2, 3}}}},
    {12, 13, {{{13, 15}, {17, 6}, {9, 7}, {14, 8}, {1, 11}, {5, 16}, {2, 10}, {3, 4}}}},
    {15, 31, {{{17, 13}, {6, 9}, {12, 14}, {7, 1}, {8, 5}, {11, 2}, {16, 3}, {4, 10}}}},
    {13, 32, {{{9, 17}, {14, 15}, {1, 6}, {5, 12}, {2, 7}, {3, 8}, {4, 11}, {10, 16}}}},
    {14, 16, {{{9, 13}, {17, 1}, {15, 5}, {6, 2}, {12, 3}, {7, 4}, {8, 10}, {16, 11}}}},
    {5, 34, {{{13, 14}, {1, 9}, {2, 17}, {3, 15}, {4, 6}, {10, 12}, {16, 7}, {11, 8}}}},
}};

// Negative odd years also count as odd, because -1 % 2 is -1, which is not 0.
bool isOdd(int year) {
    return year % 2 != 0;
}

// Simulates the current matchday's eight other pairings. Each club's power goes into str and stre,
// and the rule for the half-season fills Homepoints and awaypoints, which are then added to
// TeamPoints.
void playOtherMatches(Game& g) {
    GameState& s = g.s;
    // In week 18, matchdayOfWeek gives matchday 1 again, so the second half replays the same
    // pairings.
    const Matchday& day = matchdayFor(s.Year, s.week);
    // The field s.Matches is the loop counter, so after the loop it holds 9.
    for (s.Matches = 1; s.Matches <= 8; ++s.Matches) {
        const Pairing& p = day.pairings[static_cast<std::size_t>(s.Matches - 1)];
        s.str = s.TeamPower[p.first];
        s.stre = s.TeamPower[p.second];
        // Turn 2 is set by ProgMatches for weeks 18..34 and puts the second club at home. Any
        // other value uses the first-half rule.
        if (s.Turn == 2) {
            resultTurn2(g);
        } else {
            result(g);
        }
        // In both rules, Homepoints is the first club's points and awaypoints is the second
        // club's, so these lines need no swap in the second half.
        s.TeamPoints[p.first] += s.Homepoints;
        s.TeamPoints[p.second] += s.awaypoints;
    }
}

} // namespace

// The table is chosen by parity alone: Year 1 and Year 9 share kOddSeasons.
const std::array<Matchday, 18>& fixtureTable(int year) {
    return isOdd(year) ? kOddSeasons : kEvenSeasons;
}

// Week 1 gives 1, week 17 gives 17, week 18 gives 1 and week 34 gives 17. Week 35 also gives 1.
// Week 0 gives 0 (since -1 % 17 is -1), which is the empty placeholder row.
int matchdayOfWeek(int week) {
    return ((week - 1) % 17) + 1;
}

const Matchday& matchdayFor(int year, int week) {
    // Row 0 of either table is {0, 0, {}}. Only weeks that map to matchday 0 reach it.
    return fixtureTable(year)[static_cast<std::size_t>(matchdayOfWeek(week))];
}

// The own club is at home only in the one week named by ownHomeWeek. In an odd season, matchday 1
// has ownHomeWeek 1, so week 1 is at home and week 18, the same matchday, is away.
bool ownClubAway(int year, int week) {
    return matchdayFor(year, week).ownHomeWeek != week;
}

int opponentOfWeek(int year, int week) {
    return matchdayFor(year, week).ownOpponent;
}

// Changes only how the all-teams screen lists a pairing; the simulated home side is unaffected.
bool shownReversed(int year, int matchday, int index) {
    // Three pairings of the odd-season table that the all-teams screen has
    // always listed with the second club first.
    if (!isOdd(year)) {
        // Even seasons show every pairing in table order.
        return false;
    }
    return (matchday == 1 && (index == 0 || index == 5)) || (matchday == 3 && index == 3);
}

void setOpponentOfWeek(Game& g) {
    GameState& s = g.s;
    // Outside weeks 2..34 the function returns early, and opon, pos, Requester and Strength keep
    // their earlier values.
    if (s.week < 2 || s.week > 34) {
        return;
    }
    // The opponent is read from the matchday, not the week. Odd season, week 18: matchday 1 gives
    // opponent 16.
    s.opon = opponentOfWeek(s.Year, s.week);
    s.pos = s.TeamPos[s.opon];
    s.Requester = s.TeamNames[s.opon];
    s.Strength = s.TeamPower[s.opon];
    // Only odd seasons add the away bonus to Strength. Odd year, week 18: Strength is
    // TeamPower[16] + 10, because week 18 is not ownHomeWeek 1.
    if (isOdd(s.Year) && ownClubAway(s.Year, s.week)) {
        s.Strength += 10;
    }
}

// PYear1 and PYear2 run the same loop. The table comes from s.Year inside matchdayFor, so calling
// the other one gives the same result.
void PYear1(Game& g) {
    playOtherMatches(g);
}
void PYear2(Game& g) {
    playOtherMatches(g);
}

// Fills fixtureLists[1..17] only, leaving index 0 untouched. It reads s.Year and TeamNames, so it
// must run after both are loaded.
void Afterload(Game& g) {
    const GameState& s = g.s;
    const auto& table = fixtureTable(s.Year);
    for (int day = 1; day <= 17; ++day) {
        auto& list = g.lists.fixtureLists[static_cast<std::size_t>(day)];
        // resize keeps existing strings, so the assign below can reuse their buffers rather than
        // allocate again.
        list.resize(8);
        for (int i = 0; i < 8; ++i) {
            Pairing p = table[static_cast<std::size_t>(day)].pairings[static_cast<std::size_t>(i)];
            // Only the local copy is swapped; the fixture table and the simulated points keep the
            // table's order.
            if (shownReversed(s.Year, day, i)) {
                std::swap(p.first, p.second);
            }
            // Written over the line in place, keeping its room.
            const std::string& first = s.TeamNames[p.first];
            const std::string& second = s.TeamNames[p.second];
            std::string& line = list[static_cast<std::size_t>(i)];
            // Reserves room for "first - second": the two names plus the three characters of " -
            // ".
            line.reserve(first.size() + 3 + second.size());
            line.assign(first).append(" - ").append(second);
        }
    }
}

} // namespace zelvoria

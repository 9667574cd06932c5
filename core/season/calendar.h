// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/game.h"

namespace zelvoria {

// The fixed league calendar: two fixture tables (odd and even seasons) of 17
// matchdays; matchday r is played in week r and again in week r + 17.

struct Pairing {
    int first;  // at home in weeks 1..17
    int second; // at home in weeks 18..34
};

struct Matchday {
    int ownOpponent;                 // the own club's opponent 1..17
    int ownHomeWeek;                 // the week of the matchday in which the own club is at home
    std::array<Pairing, 8> pairings; // the other eight pairings, in the all-teams screen's order
};

// The table of the season: odd seasons (Year 1, 3, ...) and even seasons.
const std::array<Matchday, 18>& fixtureTable(int year); // index 1..17
// Matchday ((week - 1) mod 17) + 1 of a week 1..34.
int matchdayOfWeek(int week);
const Matchday& matchdayFor(int year, int week);
// True when the own club plays away in week 1..34 of that season.
bool ownClubAway(int year, int week);
// The own club's opponent in week 1..34.
int opponentOfWeek(int year, int week);
// Whether the all-teams screen shows a pairing with its second club first.
bool shownReversed(int year, int matchday, int index);

// Sets opon, pos, Requester and Strength for the current week 2..34 (the
// next-week step of the weekly turnover and the load rebuild). Week 1 and
// week 35 leave them untouched.
void setOpponentOfWeek(Game& g);

// The eight other matches of the current week through the result rule, for
// odd (PYear1) and even (PYear2) seasons; points go to TeamPoints.
void PYear1(Game& g);
void PYear2(Game& g);

// Refills the all-teams screen's seventeen lists for the current season.
void Afterload(Game& g);

} // namespace zelvoria

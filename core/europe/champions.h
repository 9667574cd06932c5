// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "core/game.h"

namespace zelvoria {

// One of the five groups a Champions League entry is given in turn: the
// three other group clubs with their group strengths, and the seven clubs
// that join the own club in the eight-club knockout pool.
struct PreparedGroup {
    std::array<const char*, 3> clubs;
    std::array<int, 3> strengths;
    std::array<const char*, 7> pool;
};

// The five prepared groups, set 1 first.
const std::array<PreparedGroup, 5>& preparedGroups();

// A group week's fixture: the own club's opponent (group club 2..4), whether
// the own club plays at home, and the other match of the week.
struct GroupFixture {
    int week = 0;
    int opponent = 0;
    bool home = false;
    int first = 0;
    int second = 0;
};

// The group fixture of a week, or nullptr outside the group weeks.
const GroupFixture* groupFixture(int week);

// The champion's or the holder's entry at the season's end: the next
// prepared group (after set 5 comes set 1), and the knockout pool in List1.
void championsLeagueEntry(Game& g);

// The Champions League match day, the click of command16.
void command16Click(Game& g);

// The group match of two other clubs in a group week.
void otherGroupMatch(Game& g, int first, int second);

// Result processing of a group match.
void ChamLe(Game& g);

// True while the record stands in the Champions League group stage, as the
// overview sees it.
bool inChampionsGroup(const GameState& s);

// What frmCl shows.
struct GroupScreen {
    std::array<std::string, 7> Label9;    // 1..6: the opponents in fixture order
    std::array<std::string, 4> Label12;   // the four clubs, own club first
    std::array<std::string, 4> Label14;   // their strengths
    std::array<std::string, 5> rowName;   // table rows 1..4 (Label2)
    std::array<std::string, 5> rowPoints; // table rows 1..4 (Label1)
};
GroupScreen groupScreen(const GameState& s);

} // namespace zelvoria

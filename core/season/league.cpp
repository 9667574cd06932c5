// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/league.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zelvoria {

namespace {

// The stronger club of a pairing gets +15; equal clubs get nothing.
void strongerBonus(GameState& s) {
    if (s.str > s.stre) {
        s.str += 15;
    }
    if (s.stre > s.str) {
        s.stre += 15;
    }
}

// A margin above 8 wins for the side it favours, below -8 loses, else a draw.
void pointsFromMargin(int margin, int& favoured, int& other) {
    if (margin > 8) {
        favoured = 3;
        other = 0;
    } else if (margin < -8) {
        favoured = 0;
        other = 3;
    } else {
        favoured = 1;
        other = 1;
    }
}

int pointsOf(const GameState& s, int club) {
    return club == kOwnClub ? s.mypoints : s.TeamPoints[club];
}

} // namespace

void result(Game& g) {
    GameState& s = g.s;
    strongerBonus(s);
    s.str += 20; // the first club is at home
    s.homeplus = g.rnd->d(59);
    s.awayplus = g.rnd->d(59);
    s.Points = s.homeplus + s.str - s.stre - s.awayplus;
    pointsFromMargin(s.Points, s.Homepoints, s.awaypoints);
}

void resultTurn2(Game& g) {
    GameState& s = g.s;
    strongerBonus(s);
    s.stre += 20; // the second club is at home
    s.homeplus = g.rnd->d(59);
    s.awayplus = g.rnd->d(59);
    s.Points = s.homeplus + s.stre - s.awayplus - s.str;
    pointsFromMargin(s.Points, s.awaypoints, s.Homepoints);
}

namespace {

// Rows for a table whose points lie within `span` of the lowest: the
// clubs on each number of points are counted, and from the most points down
// each number's clubs take the next rows, in the placing order.
template <std::size_t span>
std::array<int, 19> placeRowsByCount(const std::array<int, 24>& points, int lowest, int highest) {
    std::array<unsigned char, span> clubsOn{};
    for (int club = 1; club <= 18; ++club) {
        ++clubsOn[static_cast<std::size_t>(points[static_cast<std::size_t>(club - 1)] - lowest)];
    }
    std::array<int, span> nextRow;
    int row = 1;
    for (int v = highest - lowest; v >= 0; --v) {
        nextRow[static_cast<std::size_t>(v)] = row;
        row += clubsOn[static_cast<std::size_t>(v)];
    }
    std::array<int, 19> rowOf{};
    for (int club : kPlacingOrder) {
        const auto v =
            static_cast<std::size_t>(points[static_cast<std::size_t>(club - 1)] - lowest);
        rowOf[static_cast<std::size_t>(club)] = nextRow[v]++;
    }
    return rowOf;
}

} // namespace

std::array<int, 19> placeRows(const GameState& s) {
    // The points of clubs 1..18 side by side, the own club's from its own
    // field; the slots beyond them hold the lowest number, which is never
    // more than anybody's, so that the count below runs over a whole number
    // of vector lanes.
    std::array<int, 24> points;
    points.fill(std::numeric_limits<int>::min());
    for (int club = 1; club <= 18; ++club) {
        points[static_cast<std::size_t>(club - 1)] = pointsOf(s, club);
    }
    // A season's table spans a few dozen points: counted, not compared.
    constexpr std::size_t kCountedSpan = 128;
    const auto [lowest, highest] = std::minmax_element(points.begin(), points.begin() + 18);
    if (std::int64_t{*highest} - *lowest < static_cast<std::int64_t>(kCountedSpan)) {
        return placeRowsByCount<kCountedSpan>(points, *lowest, *highest);
    }
    std::array<int, 19> rowOf{};
    std::array<bool, 20> taken{};
    for (int club : kPlacingOrder) {
        const int own = points[static_cast<std::size_t>(club - 1)];
        int rank = 1;
        for (const int other : points) {
            rank += other > own ? 1 : 0;
        }
        int row = rank;
        while (row <= 18 && taken[static_cast<std::size_t>(row)]) {
            ++row;
        }
        // A rank group always holds as many rows as it has clubs, so a free
        // row is found; the guard keeps a corrupt record from escaping 1..18.
        if (row > 18) {
            row = 1;
            while (taken[static_cast<std::size_t>(row)]) {
                ++row;
            }
        }
        taken[static_cast<std::size_t>(row)] = true;
        rowOf[static_cast<std::size_t>(club)] = row;
    }
    return rowOf;
}

void showTableRows(Game& g, const std::array<int, 19>& rowOf) {
    for (int club = 1; club <= 18; ++club) {
        // Assigned in place: a row keeps the room of the name it held.
        TableRow& row =
            g.lists.table[static_cast<std::size_t>(rowOf[static_cast<std::size_t>(club)])];
        row.name = g.s.TeamNames[club];
        row.points = pointsOf(g.s, club);
    }
    g.host->changed(Change::Table);
}

void refreshTable(Game& g) {
    const std::array<int, 19> rowOf = placeRows(g.s);
    for (int club = 1; club <= 17; ++club) {
        g.s.TeamPos[club] = rowOf[static_cast<std::size_t>(club)];
    }
    g.s.Mypos = rowOf[kOwnClub];
    showTableRows(g, rowOf);
}

void refreshGroupTable(GameState& s) {
    std::array<bool, 5> taken{};
    for (int club = 1; club <= 4; ++club) {
        int rank = 1;
        for (int other = 1; other <= 4; ++other) {
            if (s.GroupScore[other] > s.GroupScore[club]) {
                ++rank;
            }
        }
        int row = rank;
        while (row <= 4 && taken[static_cast<std::size_t>(row)]) {
            ++row;
        }
        if (row > 4) {
            row = 1;
            while (taken[static_cast<std::size_t>(row)]) {
                ++row;
            }
        }
        taken[static_cast<std::size_t>(row)] = true;
        s.GroupPos[club] = row;
    }
}

} // namespace zelvoria

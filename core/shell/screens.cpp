// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/screens.h"

#include "core/season/calendar.h"

namespace zelvoria {

MainLabels mainLabels(const GameState& s) {
    MainLabels l;
    l.lblTitle = s.TeamNames[kOwnClub] + " F.C";
    l.lblplay = s.Play;
    l.LblWeek = std::to_string(s.week);
    l.lblProb = std::to_string(s.Morale);
    l.lblPower = std::to_string(s.totpower);
    l.LblAmount = s.Money.plain();
    return l;
}

// Row 1 takes the champion colour. Rows 2..4 and 16..18 take the zone colour, and row 5 does only
// while year is below 2: zone in year 1, white in year 3. Any other row, out-of-range ones
// included, is white.
Rgb tableZoneColour(int row, int year) {
    if (row == 1) return kChampionRow;
    if (row == 5) return year < 2 ? kZoneRow : kWhite;
    if ((row >= 2 && row <= 4) || (row >= 16 && row <= 18)) return kZoneRow;
    return kWhite;
}

std::array<std::string, 34> scheduleTexts(const GameState& s) {
    std::array<std::string, 34> texts;
    // A year below 1, as in a fresh record, looks up season 1's fixtures.
    const int year = s.Year < 1 ? 1 : s.Year;
    for (int week = 1; week <= 34; ++week) {
        const std::string& own = s.TeamNames[kOwnClub];
        const std::string& other = s.TeamNames[opponentOfWeek(year, week)];
        texts[week - 1] = ownClubAway(year, week) ? other + " - " + own : own + " - " + other;
    }
    return texts;
}

int scheduleCurrentRow(const GameState& s) {
    // Week 0 or week 35 gives -1; otherwise week 1 maps to row 0.
    if (s.week < 1 || s.week > 34) return -1;
    return s.week - 1;
}

} // namespace zelvoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/europe/champions.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/europe/draws.h"
#include "core/europe/european_table.h"
#include "core/europe/uefa_cup.h"
#include "core/season/league.h"
#include "core/season/week_cycle.h"
#include "core/state/strength.h"

namespace zelvoria {

namespace {

// UefaT5 sets Eurohome to this value for the final, so it is neither 1 nor 0.
constexpr int kFinal = 10; // the Eurohome of a final
// Group matches fall on the even weeks 2 to 12.
constexpr int kLastGroupWeek = 12;

// Group club 1 is the own club. It meets each of clubs 2, 3 and 4 once at home and once away,
// while the other pair of the week plays each other; week 2, for example, is own club against 2 at
// home and 4 against 3.
const std::array<GroupFixture, 6> kFixtures = {{
    {2, 2, true, 4, 3},
    {4, 3, false, 4, 2},
    {6, 4, true, 3, 2},
    {8, 2, false, 4, 3},
    {10, 3, true, 4, 2},
    {12, 4, false, 3, 2},
}};

const std::string kPlayTitle = "Εντός έδρας";
const std::string kAwayTitle = "Εκτός έδρας";

// The box comes before the money, and the money line is marked changed after the sum is added.
void payAndSay(Game& g, Question id, BoxIcon icon, const std::string& title,
               const std::string& text, Currency amount) {
    g.host->box(id, icon, BoxButtons::Ok, title, text);
    g.s.Money += amount;
    g.host->changed(Change::Money);
}

// Paid only after a win when Orders is 1, and the bonus comes out of the club's cash.
void winBonus(Game& g) {
    GameState& s = g.s;
    if (s.myscor > s.vsscor && s.Orders == 1) {
        g.host->box(Question::WinBonusPaid, BoxIcon::Information, BoxButtons::Ok,
                    "Πριμ νίκης:", s.Prim.plain() + " πληρώθηκαν στους παίκτες σου ως πριμ νίκης!");
        s.Money -= s.Prim;
        g.host->changed(Change::Money);
    }
}

// A fixed fine of 25.000.000, charged whatever the result.
void refereeFine(Game& g) {
    g.host->box(Question::RefereeReportFine, BoxIcon::Warning, BoxButtons::Ok, "Πρόστιμο:",
                "Στο φύλλο αγώνα ο διαιτητής αναφέρει πως προσπάθησες να τον εκφοβίσεις στο "
                "ημίχρονο. Θα πληρώσεις πρόστιμο 25.000.000 γι΄αυτό!");
    g.s.Money -= Currency(25'000'000);
    g.host->changed(Change::Money);
}

// Resets the tie's scores and both home and away flags.
void clearTie(GameState& s) {
    s.MyEuroscor = 0;
    s.VsEuroscor = 0;
    s.Eurohome = 0;
    s.Euroaway = 0;
}

} // namespace

const std::array<PreparedGroup, 5>& preparedGroups() {
    static const std::array<PreparedGroup, 5> kGroups = {{
        {{"Juventus", "Spartac.Prague", "Steaua"},
         {140, 110, 105},
         {"Rosenburg", "Spartac.Moscow", "Inter", "Dordmund", "Monaco", "Porto", "Anderlecht"}},
        {{"Barcelona", "Arsenal", "Porto"},
         {135, 125, 110},
         {"Manchester.United", "Dinamo.Kiev", "Juventus", "Galatasaray", "Paris.Saint.Sermen",
          "Porto", "Bayern.Munich"}},
        {{"Monaco", "Benfica", "Anderlecht"},
         {130, 115, 105},
         {"Dordmund", "Porto", "Real.Madrid", "Spartac.Prague", "Steaua", "Arsenal", "Rosenburg"}},
        {{"Rosenburg", "Inter", "Dinamo.Kiev"},
         {115, 140, 120},
         {"Porto", "Galatasaray", "Juventus", "Spartac.Prague", "Steaua", "Paris.Saint.Sermen",
          "Spartac.Moscow"}},
        {{"Real.Madrid", "Galatasaray", "Spartac.Moscow"},
         {135, 111, 110},
         {"Bayern.Munich", "Paris.Saint.Sermen", "Steaua", "Spartac.Prague", "Real.Madrid",
          "Arsenal", "Rosenburg"}},
    }};
    return kGroups;
}

const GroupFixture* groupFixture(int week) {
    for (const GroupFixture& f : kFixtures) {
        if (f.week == week) return &f;
    }
    return nullptr;
}

// Eurolist 8 counts the own club plus the seven pool clubs pushed into List1 below.
void championsLeagueEntry(Game& g) {
    GameState& s = g.s;
    s.Europe = 1;
    g.lists.List1.clear();
    g.lists.List1.push_back(s.TeamNames[kOwnClub]);
    // Eurokase cycles through 1..5: 2 becomes 3, and 5 or a negative value becomes 1.
    s.Eurokase = s.Eurokase >= 5 || s.Eurokase < 0 ? 1 : s.Eurokase + 1;
    s.Eurolist = 8;
    const PreparedGroup& set = preparedGroups()[static_cast<std::size_t>(s.Eurokase - 1)];
    s.GroupNames[1] = s.TeamNames[kOwnClub];
    // Slots 2..4 take the set's clubs and strengths; the own club's strength is not stored here,
    // and groupScreen reads totpower instead.
    for (std::size_t i = 0; i < 3; ++i) {
        s.GroupNames[i + 2] = set.clubs[i];
        s.GroupPower[i + 2] = set.strengths[i];
    }
    for (const char* club : set.pool)
        g.lists.List1.emplace_back(club);
    // A new group starts with an empty table.
    s.GroupPos.fill(0);
    s.GroupScore.fill(0);
    s.Leg = 0;
    clearTie(s);
    g.host->changed(Change::Badge | Change::NextEvent);
}

// A roll of 2 or less on d(10) is a draw worth one point each. Otherwise each side adds d(40) to
// its group power: 140+5 against 110+30 gives 145 to 140, and the first club gets 3. Equal totals
// give no points to either side.
void otherGroupMatch(Game& g, int first, int second) {
    GameState& s = g.s;
    auto& points = s.GroupScore;
    const auto a = static_cast<std::size_t>(first);
    const auto b = static_cast<std::size_t>(second);
    if (g.rnd->d(10) <= 2) {
        points[a] += 1;
        points[b] += 1;
        return;
    }
    const int firstTotal = s.GroupPower[a] + g.rnd->d(40);
    const int secondTotal = s.GroupPower[b] + g.rnd->d(40);
    if (firstTotal > secondTotal) points[a] += 3;
    if (secondTotal > firstTotal) points[b] += 3;
}

void command16Click(Game& g) {
    GameState& s = g.s;
    if (!nextEventImages(s).command16) return;
    // A ground at condition 69 or below keeps the club out of the match altogether.
    if (s.condition <= 69) {
        excludeForTheGround(g);
        return;
    }
    // Outside the group weeks there is no fixture, so the opponent, Vsstay and the home flags stay
    // as the knockout draw left them.
    const GroupFixture* fixture = s.week <= kLastGroupWeek ? groupFixture(s.week) : nullptr;
    if (fixture) {
        const auto o = static_cast<std::size_t>(fixture->opponent);
        s.Oponstay = s.GroupNames[o];
        s.Vsstay = s.GroupPower[o];
        s.Ottt = fixture->opponent;
        s.Eurohome = fixture->home ? 1 : 0;
        s.Euroaway = fixture->home ? 0 : 1;
    }
    // On Cancel the fields set above stay, but the other group match is not played; it runs only
    // once the own match goes ahead.
    if (g.host->box(Question::EuropeanFixture, BoxIcon::Information, BoxButtons::OkCancel,
                    s.Eurohome == 1 ? kPlayTitle : kAwayTitle,
                    s.TeamNames[kOwnClub] + " - " + s.Oponstay) == BoxAnswer::Cancel) {
        return;
    }
    if (fixture) otherGroupMatch(g, fixture->first, fixture->second);
    openMatchScreen(g, s.week <= kLastGroupWeek ? 2 : 1);

    // Only Eurohome 1 earns the home gate. The final (kFinal) takes the away branch, and there the
    // 150.000.000 and the television money are paid.
    if (s.Eurohome == 1) {
        europeanHomeGate(g, 1500);
    } else {
        journey(g);
        if (s.Eurohome == kFinal) {
            s.Money += Currency(150'000'000);
            televisionMoney(g);
        }
    }

    kickOff(g, 20'000'000, 5);
}

// Leg counts the group matches played, and the sixth closes the group.
void ChamLe(Game& g) {
    GameState& s = g.s;
    s.Leg += 1;
    s.UMPL = 1;
    s.FunsFine = 100'000'000;
    const bool won = s.myscor > s.vsscor;
    const bool drawn = s.myscor == s.vsscor;
    if (won) {
        payAndSay(g, Question::ChampionsLeagueBonus, BoxIcon::Warning, "Champions League Bonus:",
                  "Πρόεδρε, η U.E.F.A μας πληρώνει 50.000.000 για αυτόν τον αγώνα!",
                  Currency(50'000'000));
    } else if (drawn) {
        payAndSay(g, Question::ChampionsLeagueBonus, BoxIcon::Warning, "Champions League Bonus:",
                  "Πρόδρε, η U.E.F.A μας πληρώνει 25.000.000 για αυτόν τον αγώνα!",
                  Currency(25'000'000));
    }
    winBonus(g);
    if (s.PTember > s.refpol) refereeFine(g);

    // Ottt is clamped to a group club, so a stray 0 credits club 2.
    const auto opponent = static_cast<std::size_t>(std::clamp(s.Ottt, 2, 4));
    if (won) {
        s.Gamescore += Currency(1'500);
        s.Morale = std::min(100, s.Morale + 5);
        s.GroupScore[1] += 3;
    } else if (drawn) {
        s.GroupScore[1] += 1;
        s.GroupScore[opponent] += 1;
    } else {
        s.Morale = std::max(0, s.Morale - 5);
        s.GroupScore[opponent] += 3;
    }
    // The table is refreshed after the points, so GroupPos reflects this match before the
    // sixth-leg check reads it.
    refreshGroupTable(s);

    g.host->show(Screen::FrmTeamOwner);
    endEuropeanMatch(g, false);

    // After the sixth leg only first place goes through. Gamescore gains 40.000 - 1.000 * Year, so
    // 37.000 in Year 3; any other place ends the European run.
    if (s.Leg >= 6) {
        g.host->hide(Screen::frmCl);
        s.Leg = 0;
        if (s.GroupPos[1] == 1) {
            g.host->cue(Cue::goall);
            s.Gamescore += Currency(40'000 - 1'000 * s.Year);
            g.host->box(Question::ChampionsLeagueThrough, BoxIcon::Information, BoxButtons::Ok,
                        "Συγχαρητήρια:",
                        "Η ομάδα " + s.TeamNames[kOwnClub] +
                            " προχωράει στην επόμενη φάση του Champions League!");
            s.nextEurope = 1;
            // Eurolist is still 8 from the entry, so at week 12 Eurodraw runs the quarter-final
            // draw.
            Eurodraw(g);
        } else {
            s.Europe = 0;
        }
        g.host->changed(Change::NextEvent | Change::Badge);
    }
}

// nextEurope stays 0 until the group is won, and ChamLe then sets it to 1.
bool inChampionsGroup(const GameState& s) {
    return s.Europe == 1 && s.week <= kLastGroupWeek && s.nextEurope == 0;
}

GroupScreen groupScreen(const GameState& s) {
    GroupScreen v;
    for (std::size_t i = 0; i < kFixtures.size(); ++i) {
        v.Label9[i + 1] = s.GroupNames[static_cast<std::size_t>(kFixtures[i].opponent)];
    }
    for (std::size_t i = 0; i < 4; ++i) {
        v.Label12[i] = s.GroupNames[i + 1];
        // The own club's row shows its current totpower, while the others show their fixed group
        // strengths.
        v.Label14[i] = std::to_string(i == 0 ? s.totpower : s.GroupPower[i + 1]);
    }
    // Before the first match day the group has no table yet: its clubs are
    // listed in the order of the draw, each with no points.
    const bool drawnOnly = std::all_of(s.GroupPos.begin() + 1, s.GroupPos.begin() + 5,
                                       [](int row) { return row == 0; });
    for (std::size_t club = 1; club <= 4; ++club) {
        const int row = drawnOnly ? static_cast<int>(club) : s.GroupPos[club];
        // A club whose GroupPos is outside 1..4 is skipped, leaving that table row blank.
        if (row < 1 || row > 4) continue;
        v.rowName[static_cast<std::size_t>(row)] = s.GroupNames[club];
        v.rowPoints[static_cast<std::size_t>(row)] = std::to_string(s.GroupScore[club]);
    }
    return v;
}

} // namespace zelvoria

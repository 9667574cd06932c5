// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include "core/career/season_end.h"
#include "core/europe/champions.h"
#include "core/europe/draws.h"
#include "core/europe/european_table.h"
#include "core/europe/finals.h"
#include "core/results/aftermatch.h"
#include "core/season/week_cycle.h"
#include "core/shell/save_load.h"
#include "core/state/save_file.h"
#include "week_fixture.h"

namespace zelvoria::test {
namespace {

// A champion in the Champions League group: set 1 drawn, a playable ground,
// the group match of the week due.
struct ChampionsFixture : WeekFixture {
    ChampionsFixture() {
        s.Year = 2;
        s.condition = 80;
        s.Eurokase = 0;
        championsLeagueEntry(g);
        s.week = 2;
        s.UMPL = 0;
        s.Money = 100'000'000;
        s.Morale = 50;
        s.totpower = 100;
        s.PTember = 0;
        s.refpol = 8;
        g.lists.CboOrders.selected = 1; // no orders
        host.boxes.clear();
        host.screens.clear();
        host.cues.clear();
    }

    bool boxAsked(Question id) const {
        for (const auto& b : host.boxes)
            if (b.id == id) return true;
        return false;
    }

    // The result of the match the record was opened for, through result
    // processing.
    void finish(int mine, int theirs) {
        s.myscor = mine;
        s.vsscor = theirs;
        processResult(g);
    }
};

TEST_F(ChampionsFixture, EntriesTakeThePreparedSetsInTurn) {
    struct Case {
        int before;
        int set;
        const char* club2;
        int power3;
        const char* pool2;
    };
    for (const Case c : {Case{0, 1, "Juventus", 110, "Rosenburg"},
                         Case{1, 2, "Barcelona", 125, "Manchester.United"},
                         Case{4, 5, "Real.Madrid", 111, "Bayern.Munich"},
                         Case{5, 1, "Juventus", 110, "Rosenburg"}}) {
        SCOPED_TRACE(c.before);
        s.Eurokase = c.before;
        s.Europe = 0;
        s.GroupPos = {0, 3, 1, 2, 4};
        championsLeagueEntry(g);
        EXPECT_EQ(s.Eurokase, c.set);
        EXPECT_EQ(s.Europe, 1);
        EXPECT_EQ(s.Eurolist, 8);
        EXPECT_EQ(s.GroupNames[1], s.TeamNames[kOwnClub]);
        EXPECT_EQ(s.GroupNames[2], c.club2);
        EXPECT_EQ(s.GroupPower[3], c.power3);
        ASSERT_EQ(g.lists.List1.size(), 8u);
        EXPECT_EQ(g.lists.List1[0], s.TeamNames[kOwnClub]);
        EXPECT_EQ(g.lists.List1[1], c.pool2);
        // The new group has no table yet; its screen lists the drawn clubs
        // in the order of the draw, each with no points.
        EXPECT_EQ(s.GroupPos[1], 0);
        const GroupScreen screen = groupScreen(s);
        for (std::size_t row = 1; row <= 4; ++row) {
            EXPECT_EQ(screen.rowName[row], s.GroupNames[row]) << row;
            EXPECT_EQ(screen.rowPoints[row], "0") << row;
        }
    }
}

// The sixth entry of a career: five seasons as champion before it.
TEST_F(ChampionsFixture, TheSixthEntryOfACareerReusesTheFirstSet) {
    s.Eurokase = 0;
    for (int entry = 1; entry <= 6; ++entry) {
        s.week = 35;
        s.Mypos = 1;
        Finseason(g);
        EXPECT_EQ(s.Eurokase, entry == 6 ? 1 : entry);
    }
    EXPECT_EQ(g.career.calls.championsLeagueEntry, 6);
    EXPECT_EQ(s.GroupNames[2], "Juventus");
}

TEST_F(ChampionsFixture, AGroundOf69ExcludesAndOf70Plays) {
    for (const int condition : {69, 70}) {
        SCOPED_TRACE(condition);
        s.Europe = 1;
        s.OnEuroMatch = 0;
        s.condition = condition;
        host.boxes.clear();
        host.screens.clear();
        host.answers = {BoxAnswer::Ok};
        command16Click(g);
        const bool excluded = condition == 69;
        EXPECT_EQ(boxAsked(Question::EuropeGroundBanned), excluded);
        EXPECT_EQ(s.Europe, excluded ? 0 : 1);
        EXPECT_EQ(host.wasShown(Screen::FrmMatchday), !excluded);
        EXPECT_EQ(nextEventImages(s).command16, !excluded);
        EXPECT_EQ(s.OnEuroMatch, excluded ? 0 : 2);
        host.answers.clear();
    }
}

TEST_F(ChampionsFixture, AGroupMatchDayTakesItsOpponentFromTheFixtures) {
    struct Case {
        int week;
        int opponent;
        bool home;
    };
    for (const Case c : {Case{2, 2, true}, Case{4, 3, false}, Case{12, 4, false}}) {
        SCOPED_TRACE(c.week);
        s.week = c.week;
        s.Money = 100'000'000;
        s.Tprice = 2'000;
        s.seats = 10'000;
        host.boxes.clear();
        host.answers = {BoxAnswer::Ok};
        command16Click(g);
        const auto o = static_cast<std::size_t>(c.opponent);
        EXPECT_EQ(s.Oponstay, s.GroupNames[o]);
        EXPECT_EQ(s.Ottt, c.opponent);
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_EQ(host.boxes.front().id, Question::EuropeanFixture);
        EXPECT_EQ(host.boxes.front().title, c.home ? "Εντός έδρας" : "Εκτός έδρας");
        EXPECT_EQ(host.boxes.front().text, s.TeamNames[kOwnClub] + " - " + s.GroupNames[o]);
        // Home advantage counts for whoever is at home.
        EXPECT_EQ(s.mystr, c.home ? 110 : 100);
        EXPECT_EQ(s.str, s.GroupPower[o] + (c.home ? 0 : 10));
        if (c.home) {
            // A full ground less the chance reduction, then the television.
            const Currency gate = s.Tickets * Currency(2'000);
            EXPECT_LE(s.Tickets, Currency(10'000 - 1));
            EXPECT_GE(s.Tickets, Currency(10'000 - 1'500));
            EXPECT_EQ(s.Money, Currency(100'000'000) + gate + Currency(c.week * 2'000'000));
        } else {
            EXPECT_EQ(s.Money, Currency(95'000'000));
            EXPECT_TRUE(boxAsked(Question::EuropeanTravelCost));
        }
        s.OnEuroMatch = 0;
    }
}

TEST_F(ChampionsFixture, ACancelledMatchDayChangesNothing) {
    host.answers = {BoxAnswer::Cancel};
    const Currency money = s.Money;
    command16Click(g);
    EXPECT_EQ(s.Money, money);
    EXPECT_EQ(s.OnEuroMatch, 0);
    EXPECT_EQ(s.GroupScore, (GroupNumbers{0, 0, 0, 0, 0}));
    EXPECT_FALSE(host.wasShown(Screen::FrmMatchday));
    EXPECT_TRUE(nextEventImages(s).command16);
}

TEST_F(ChampionsFixture, OrdersOfTheChampionsLeague) {
    struct Case {
        int listPosition;
        int mystr;
        Currency Prim;
        int Morale;
    };
    for (const Case c : {Case{0, 115, 20'000'000, 50}, Case{2, 115, 0, 45}}) {
        SCOPED_TRACE(c.listPosition);
        s.Prim = 0;
        s.Morale = 50;
        g.lists.CboOrders.selected = c.listPosition;
        host.answers = {BoxAnswer::Ok};
        command16Click(g);
        EXPECT_EQ(s.mystr, c.mystr); // 100, + 10 at home, + 5 for the order
        EXPECT_EQ(s.Prim, c.Prim);
        EXPECT_EQ(s.Morale, c.Morale);
        s.OnEuroMatch = 0;
    }
}

// The other match of week 2 is club 4 against club 3 (Steaua 105 against
// Spartac.Prague 110 in set 1).
TEST_F(ChampionsFixture, TheOtherGroupMatch) {
    struct Case {
        int drawDie; // d(10): 1..2 a draw
        int die4, die3;
        int points4, points3;
    };
    for (const Case c :
         {Case{2, 0, 0, 1, 1}, Case{3, 40, 1, 3, 0}, Case{3, 1, 40, 0, 3}, Case{3, 6, 1, 0, 0}}) {
        SCOPED_TRACE(c.drawDie * 100 + c.die4);
        s.GroupScore.fill(0);
        rnd.script.clear();
        rnd.pushDie(c.drawDie, 10);
        if (c.die4 > 0) rnd.pushDie(c.die4, 40).pushDie(c.die3, 40);
        otherGroupMatch(g, 4, 3);
        EXPECT_EQ(s.GroupScore[4], c.points4);
        EXPECT_EQ(s.GroupScore[3], c.points3);
        EXPECT_EQ(s.GroupScore[1], 0);
    }
}

TEST_F(ChampionsFixture, AGroupResultPaysAndScores) {
    struct Case {
        int mine, theirs;
        int orders;
        int PTember;
        Currency money;
        int Morale;
        int own, opponent;
        Currency Gamescore;
    };
    // Money 100.000.000; a win pays 50.000.000, a draw 25.000.000; the win
    // bonus of 20.000.000 only after a win; the fine of 25.000.000 only when
    // the temper is strictly above the referee's tolerance (8).
    for (const Case c :
         {Case{2, 0, 2, 0, 150'000'000, 55, 3, 0, 1'500},
          Case{2, 0, 1, 8, 130'000'000, 55, 3, 0, 1'500},
          Case{1, 1, 1, 9, 100'000'000, 50, 1, 1, 0}, Case{0, 1, 2, 0, 100'000'000, 45, 0, 3, 0}}) {
        SCOPED_TRACE(c.mine * 10 + c.theirs);
        s.Money = 100'000'000;
        s.Gamescore = 0;
        s.Morale = 50;
        s.Leg = 0;
        s.GroupScore.fill(0);
        s.OnEuroMatch = 2;
        s.Eurohome = 1;
        s.Ottt = 2;
        s.Orders = c.orders;
        s.Prim = 20'000'000;
        s.PTember = c.PTember;
        s.refpol = 8;
        finish(c.mine, c.theirs);
        EXPECT_EQ(s.Money, c.money);
        EXPECT_EQ(s.Morale, c.Morale);
        EXPECT_EQ(s.GroupScore[1], c.own);
        EXPECT_EQ(s.GroupScore[2], c.opponent);
        EXPECT_EQ(s.Gamescore, c.Gamescore);
        EXPECT_EQ(s.Leg, 1);
        EXPECT_EQ(s.UMPL, 1);
        EXPECT_EQ(s.OnEuroMatch, 0);
        EXPECT_FALSE(nextEventImages(s).command16);
        // The table is drawn after each match.
        EXPECT_EQ(s.GroupPos[1], c.own >= c.opponent ? 1 : 2);
    }
}

// The sixth group match, the own club level on points with the leader.
TEST_F(ChampionsFixture, AGroupTieForFirstGoesToTheOwnClub) {
    s.week = 12;
    s.Leg = 5;
    s.GroupScore = {0, 10, 13, 4, 2};
    s.OnEuroMatch = 2;
    s.Eurohome = 0;
    s.Euroaway = 1;
    s.Ottt = 4;
    s.Gamescore = 0;
    finish(3, 0); // 13 points, level with club 2
    EXPECT_EQ(s.GroupPos[1], 1);
    EXPECT_EQ(s.GroupPos[2], 2);
    EXPECT_EQ(s.Leg, 0);
    EXPECT_TRUE(boxAsked(Question::ChampionsLeagueThrough));
    EXPECT_TRUE(host.played(Cue::goall));
    EXPECT_EQ(s.Gamescore, Currency(1'500 + 40'000 - 1'000 * 2));
    EXPECT_EQ(s.Europe, 1);
    EXPECT_EQ(s.nextEurope, 1);
    // The quarter-finals are drawn from the eight clubs of List1: the own
    // club meets one of pool positions 5..8, and four winners go on.
    EXPECT_EQ(s.Eurolist, 4);
    ASSERT_EQ(g.lists.List2.size(), 4u);
    EXPECT_EQ(g.lists.List2[0], s.TeamNames[kOwnClub]);
    const std::vector<std::string> second(g.lists.List1.begin() + 4, g.lists.List1.end());
    EXPECT_NE(std::find(second.begin(), second.end(), s.Oponstay), second.end());
    EXPECT_EQ(s.Vsstay, europeanStrength(s, s.Oponstay));
    EXPECT_NE(s.Vsstay, 0);
    EXPECT_EQ(s.Eurohome + s.Euroaway, 1);
    // The quarter-final is the next event of week 16.
    s.week = 16;
    s.UMPL = 0;
    s.nextEurope = 0;
    EXPECT_TRUE(nextEventImages(s).command16);
}

TEST_F(ChampionsFixture, SecondInTheGroupIsOut) {
    s.week = 12;
    s.Leg = 5;
    s.GroupScore = {0, 10, 13, 4, 2};
    s.OnEuroMatch = 2;
    s.Ottt = 2;
    finish(0, 1);
    EXPECT_EQ(s.GroupPos[1], 2);
    EXPECT_EQ(s.Europe, 0);
    EXPECT_EQ(s.nextEurope, 0);
    EXPECT_FALSE(boxAsked(Question::ChampionsLeagueThrough));
}

// Knockout ties of the Champions League: goals away weigh 1,4, and a level
// aggregate after the second leg goes to penalties, won by the weaker side.
TEST_F(ChampionsFixture, KnockoutTiesAndPenalties) {
    struct Case {
        int home1, away1; // first leg at home: own goals, opponent's
        int own2, opp2;   // second leg away
        int mystr, str;
        int Europe;
        Question penalties;
    };
    for (const Case c : {Case{1, 1, 1, 1, 100, 120, 1, Question::EuropeanPenaltiesWon},
                         Case{1, 1, 1, 1, 120, 120, 0, Question::EuropeanPenaltiesLost},
                         Case{0, 0, 0, 0, 90, 100, 1, Question::EuropeanPenaltiesWon},
                         // 1 against 1 by the steps: the weight is for goals
                         // scored away only.
                         Case{1, 0, 0, 1, 100, 100, 0, Question::EuropeanPenaltiesLost},
                         Case{2, 0, 0, 1, 100, 100, 1, Question::NotInEurope}}) {
        SCOPED_TRACE(c.home1 * 1000 + c.away1 * 100 + c.own2 * 10 + c.opp2);
        host.boxes.clear();
        s.Europe = 1;
        s.week = 16;
        s.Eurolist = 4;
        s.Leg = 0;
        s.MyEuroscor = 0;
        s.VsEuroscor = 0;
        s.Eurohome = 1;
        s.Euroaway = 0;
        s.OnEuroMatch = 1;
        s.mystr = c.mystr;
        s.str = c.str;
        finish(c.home1, c.away1);
        EXPECT_EQ(s.Leg, 1);
        EXPECT_EQ(s.Euroaway, 1);
        s.week = 19;
        s.OnEuroMatch = 1;
        s.mystr = c.mystr;
        s.str = c.str;
        g.lists.List1 = {s.TeamNames[kOwnClub], "Porto", "Inter", "Monaco", "Steaua"};
        g.lists.List2 = {s.TeamNames[kOwnClub], "Inter", "Monaco", "Steaua"};
        finish(c.own2, c.opp2);
        EXPECT_EQ(s.Europe, c.Europe);
        EXPECT_EQ(boxAsked(c.penalties), c.penalties != Question::NotInEurope);
        EXPECT_EQ(s.Leg, 0);
        if (c.Europe == 1) {
            EXPECT_EQ(s.Eurolist, 2);
            EXPECT_EQ(s.nextEurope, 1);
        }
    }
}

// A host that notes the goals stored when a trophy screen comes up.
class TrophyHost : public WeekHost {
  public:
    const GameState* s = nullptr;
    int myscorAtTrophy = -1;
    void show(Screen screen) override {
        if ((screen == Screen::frmCup || screen == Screen::frmCupU) && s)
            myscorAtTrophy = s->myscor;
        WeekHost::show(screen);
    }
};

struct FinalFixture : ChampionsFixture {
    TrophyHost trophy;
    FinalFixture() {
        g.host = &trophy;
        trophy.s = &s;
    }
};

TEST_F(FinalFixture, FinalsOfBothCups) {
    struct Case {
        int Europe;
        int Year;
        int mine, theirs;
        int mystr, str;
        bool won;
        Currency Gamescore;
    };
    // Playing the final: 30.000 - 2.000 x Year; the Champions League won:
    // 300.000 - 20.000 x Year; the UEFA cup: 200.000 - 20.000 x Year.
    for (const Case c : {Case{1, 3, 2, 1, 100, 100, true, 240'000 + 24'000},
                         Case{1, 3, 0, 1, 100, 100, false, 24'000},
                         Case{2, 5, 1, 0, 100, 100, true, 100'000 + 20'000},
                         Case{1, 4, 1, 1, 100, 130, true, 220'000 + 22'000},
                         Case{1, 4, 1, 1, 130, 130, false, 22'000}}) {
        SCOPED_TRACE(c.Europe * 1000 + c.Year * 100 + c.mine * 10 + c.theirs);
        trophy.boxes.clear();
        trophy.screens.clear();
        trophy.myscorAtTrophy = -1;
        s.Europe = c.Europe;
        s.Year = c.Year;
        s.week = 33;
        s.Gamescore = 0;
        s.Morale = 40;
        s.ChaLeWon = 0;
        s.UefaWon = 0;
        s.TYCha = 0;
        s.TYUefa = 0;
        s.OnEuroMatch = 1;
        s.Eurohome = 10;
        s.mystr = c.mystr;
        s.str = c.str;
        s.Orders = 2;
        finish(c.mine, c.theirs);
        EXPECT_EQ(s.Gamescore, c.Gamescore);
        EXPECT_EQ(s.Morale, 100);
        EXPECT_EQ(s.Europe, 0);
        EXPECT_EQ(s.UMPL, 1);
        const bool cl = c.Europe == 1;
        EXPECT_EQ(trophy.wasShown(Screen::frmCup), c.won && cl);
        EXPECT_EQ(trophy.wasShown(Screen::frmCupU), c.won && !cl);
        EXPECT_EQ(s.ChaLeWon + s.TYCha, c.won && cl ? 2 : 0);
        EXPECT_EQ(s.UefaWon + s.TYUefa, c.won && !cl ? 2 : 0);
        if (c.mine == c.theirs) {
            // The shoot-out's winner is stored with 100 goals.
            EXPECT_EQ(trophy.myscorAtTrophy, c.won ? 100 : -1);
            bool asked = false;
            for (const auto& b : trophy.boxes)
                asked |=
                    b.id == (c.won ? Question::FinalPenaltiesWon : Question::FinalPenaltiesLost);
            EXPECT_TRUE(asked);
        }
    }
    EXPECT_EQ(championsCupText(s),
              "Η ομάδα " + s.TeamNames[kOwnClub] + " κατακτά το Champions League!");
}

// After a group match, a knockout leg and either final the strength is the
// club strength rule's, divisions to the nearest: team 790 (power 71,8),
// trainer 55 and morale 100 kick off the next league match at 76, where a
// truncated power would give 75.
TEST_F(ChampionsFixture, StrengthAfterEveryEuropeanMatchIsRoundedToTheNearest) {
    struct Case {
        const char* name;
        int Europe;
        int week;
        int OnEuroMatch;
        int Eurohome;
    };
    const Case cases[] = {
        {"group match", 1, 2, 2, 1},
        {"knockout leg", 1, 16, 1, 1},
        {"Champions League final", 1, 33, 1, 10},
        {"UEFA cup final", 2, 33, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 15 players of 34 and one of 40, a ground of 80: 550 + 240.
        for (int slot = 1; slot <= 16; ++slot)
            s.Tplayer[static_cast<std::size_t>(slot)] = slot == 16 ? 40 : 34;
        s.condition = 80;
        s.trainer = 55;
        s.Morale = 100;
        s.Prepare = 0;
        s.totpower = 0;
        s.Europe = c.Europe;
        s.week = c.week;
        s.OnEuroMatch = c.OnEuroMatch;
        s.Eurohome = c.Eurohome;
        s.Euroaway = c.Eurohome == 1 ? 0 : 1;
        s.Leg = 0;
        s.Ottt = 2;
        s.Orders = 2;
        s.PTember = 0;
        finish(1, 0);
        EXPECT_EQ(s.team, 790);
        EXPECT_EQ(s.Morale, 100);
        EXPECT_EQ(s.totpower, 76);
        EXPECT_EQ(s.mystr, 76);
    }
}

// A game saved in a Champions League week comes back with its group and its
// next-event image.
TEST_F(ChampionsFixture, SaveAndLoadInAChampionsLeagueWeek) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "zelvoria_champions_save";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    s.week = 4;
    s.Leg = 1;
    s.GroupScore = {0, 3, 0, 1, 1};
    s.GroupPos = {0, 1, 4, 2, 3};
    const GroupScreen before = groupScreen(s);
    ASSERT_FALSE(save(g, dir, 1).has_value());

    LenientRandom rnd2;
    WeekHost host2;
    Game loaded(rnd2, host2);
    Edit(loaded);
    ASSERT_FALSE(loadAndRebuild(loaded, slotPath(dir, 1)).has_value());
    const GroupScreen after = groupScreen(loaded.s);
    EXPECT_EQ(after.rowName, before.rowName);
    EXPECT_EQ(after.rowPoints, before.rowPoints);
    EXPECT_EQ(after.Label9, before.Label9);
    EXPECT_EQ(after.rowName[1], s.TeamNames[kOwnClub]);
    EXPECT_EQ(after.rowName[4], "Juventus");
    EXPECT_TRUE(nextEventImages(loaded.s).command16);
    EXPECT_TRUE(inChampionsGroup(loaded.s));
    EXPECT_EQ(loaded.lists.List1, g.lists.List1);
    // The loaded game plays its group match on.
    host2.answers = {BoxAnswer::Ok};
    command16Click(loaded);
    EXPECT_EQ(loaded.s.Oponstay, "Spartac.Prague");
    EXPECT_EQ(loaded.s.OnEuroMatch, 2);
    std::filesystem::remove_all(dir);
}

TEST_F(ChampionsFixture, TheOverviewShowsTheGroupOrRefuses) {
    b8Click(g);
    EXPECT_TRUE(host.wasShown(Screen::frmCl));
    EXPECT_EQ(host.cues.front(), Cue::kubi);
    host.screens.clear();
    host.cues.clear();
    s.Europe = 0;
    b8Click(g);
    EXPECT_FALSE(host.wasShown(Screen::frmCl));
    EXPECT_TRUE(boxAsked(Question::NotInEurope));
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::mapa}));
}

} // namespace
} // namespace zelvoria::test

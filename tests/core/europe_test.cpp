// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/career/season_end.h"
#include "core/europe/champions.h"
#include "core/europe/draws.h"
#include "core/europe/european_table.h"
#include "core/europe/uefa_cup.h"
#include "core/match/match_session.h"
#include "core/season/week_cycle.h"
#include "core/state/save_file.h"
#include "week_fixture.h"

namespace zelvoria::test {
namespace {

namespace fs = std::filesystem;

bool hasBox(const WeekHost& host, Question id) {
    return std::any_of(host.boxes.begin(), host.boxes.end(),
                       [id](const ScriptedHost::Box& b) { return b.id == id; });
}

// A club in the UEFA cup with the first stage drawn at the season's end.
struct EuropeFixture : WeekFixture {
    EuropeFixture() {
        s.Europe = 2;
        s.condition = 80;
        Uefa(g);
        host.boxes.clear();
        host.screens.clear();
    }

    // One leg as result processing receives it.
    void playLeg(int myscor, int vsscor) {
        s.OnEuroMatch = 1;
        s.myscor = myscor;
        s.vsscor = vsscor;
        Euronoc(g);
    }
};

TEST(EuropeanTable, OwnClubCountsWithItsStrengthUnknownNamesWithNothing) {
    GameState s;
    s.TeamNames[kOwnClub] = "Κεραυνός";
    s.totpower = 77;
    EXPECT_EQ(europeanStrength(s, "Κεραυνός"), 77);
    EXPECT_EQ(europeanStrength(s, "Omonia"), 65);
    EXPECT_EQ(europeanStrength(s, "Paris.Saint.Sermen"), 133);
    EXPECT_EQ(europeanStrength(s, "Juventus"), 140);
    EXPECT_EQ(europeanStrength(s, "Ολυμπιακός"), 0);
}

// The first stage pairs the own club with a club of the second half of the
// pool; every club of the second half is drawn exactly once; the winners
// list starts with the own club and holds one club of each tie.
TEST_F(EuropeFixture, FirstStageDrawsEachSecondHalfClubOnce) {
    const auto& captions = g.lists.drawCaptions[1];
    EXPECT_EQ(s.Eurolist, 16);
    EXPECT_EQ(captions[1], s.TeamNames[kOwnClub]);
    EXPECT_EQ(captions[17], s.Oponstay);
    EXPECT_EQ(s.Vsstay, europeanStrength(s, s.Oponstay));
    EXPECT_EQ(drawnOpponent(g, 1), s.Oponstay);
    EXPECT_EQ(s.Eurohome + s.Euroaway, 1);

    std::set<std::string> drawn(captions.begin() + 17, captions.end());
    const std::set<std::string> secondHalf(g.lists.List1.begin() + 16, g.lists.List1.end());
    EXPECT_EQ(drawn, secondHalf);

    const auto& winners = g.lists.List2;
    ASSERT_EQ(winners.size(), 16u);
    EXPECT_EQ(winners.front(), s.TeamNames[kOwnClub]);
    for (int tie = 2; tie <= 16; ++tie) {
        const auto& w = winners[static_cast<std::size_t>(tie - 1)];
        EXPECT_TRUE(w == captions[static_cast<std::size_t>(tie)] ||
                    w == captions[static_cast<std::size_t>(16 + tie)])
            << tie;
    }
}

// The semi-final draw with four equally strong clubs: the dice alone decide
// the other tie, and equal totals send the club drawn second through. A
// taken position passes to the next one, past the end back to Half + 1.
TEST_F(EuropeFixture, TieAtTheDrawAndPositionsAndHomeOrAway) {
    struct Case {
        int homeDie;       // 1..10: below 6 the first leg is away
        int own, other;    // the dice 1..3 for the two ties' opponents
        int first, second; // the other tie's two throws 1..50
        const char* opponent;
        const char* through;
        int Eurohome;
    };
    const Case cases[] = {
        {5, 1, 1, 25, 25, "Juventus", "Barcelona", 0},
        {6, 1, 2, 26, 25, "Juventus", "Inter", 1},
        {1, 3, 3, 10, 40, "Juventus", "Barcelona", 0}, // 5 is past the end: back to 3
        {10, 2, 1, 40, 10, "Barcelona", "Inter", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opponent + std::string(" / ") + c.through);
        g.lists.List2 = {s.TeamNames[kOwnClub], "Inter", "Juventus", "Barcelona"};
        s.Eurolist = 4;
        s.week = 19;
        rnd.script.clear();
        rnd.pushDie(c.homeDie, 10).pushDie(c.own, 3).pushDie(c.other, 3);
        rnd.pushDie(c.first, 50).pushDie(c.second, 50);
        UefaT4(g);
        EXPECT_EQ(s.Oponstay, c.opponent);
        EXPECT_EQ(s.Vsstay, 140);
        EXPECT_EQ(s.Eurohome, c.Eurohome);
        EXPECT_EQ(s.Euroaway, 1 - c.Eurohome);
        EXPECT_EQ(g.lists.List1, (std::vector<std::string>{s.TeamNames[kOwnClub], c.through}));
        EXPECT_EQ(s.Eurolist, 2);
        EXPECT_EQ(g.lists.drawCaptions[4][3], c.opponent);
    }
}

// The weighted aggregate of a two-legged tie: goals scored away count 1,4
// for both clubs; a level tie goes to penalties, which the own club wins only
// with the lower match strength.
TEST_F(EuropeFixture, TwoLegsDecideTheTie) {
    struct Case {
        const char* name;
        int firstHome; // 1: the first leg at home
        int my1, vs1, my2, vs2;
        int mystr, str;
        bool through;
        bool penalties;
    };
    const Case cases[] = {
        {"1-1 and 1-1, weaker", 1, 1, 1, 1, 1, 80, 90, true, true},
        {"1-1 and 1-1, stronger", 1, 1, 1, 1, 1, 95, 90, false, true},
        {"1-1 and 1-1, equal", 0, 1, 1, 1, 1, 90, 90, false, true},
        {"0-0 and 0-0, weaker", 0, 0, 0, 0, 0, 70, 71, true, true},
        {"0-0 and 0-0, stronger", 1, 0, 0, 0, 0, 72, 71, false, true},
        {"1-0 home, 0-1 away", 1, 1, 0, 0, 1, 80, 90, true, true},
        {"2-1 home, 1-2 away", 1, 2, 1, 1, 2, 99, 90, false, true},
        {"0-1 away, 2-1 home", 0, 0, 1, 2, 1, 80, 90, false, false},
        {"1-2 away, 2-0 home", 0, 1, 2, 2, 0, 99, 90, true, false},
        {"3-0 home, 0-2 away", 1, 3, 0, 0, 2, 99, 90, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first stage as drawn, the legs in weeks 2 and 5.
        s.Europe = 2;
        s.Eurolist = 16;
        s.Leg = 0;
        s.nextEurope = 0;
        s.MyEuroscor = s.VsEuroscor = 0;
        s.Eurohome = c.firstHome;
        s.Euroaway = 1 - c.firstHome;
        s.Orders = 2;
        s.PTember = 0;
        s.refpol = 8;
        s.Gamescore = 0;
        host.boxes.clear();

        s.week = 2;
        playLeg(c.my1, c.vs1);
        EXPECT_EQ(s.Leg, 1);
        EXPECT_EQ(s.UMPL, 1);
        EXPECT_EQ(s.Eurohome, 1 - c.firstHome); // the second leg at the other ground
        EXPECT_EQ(s.OnEuroMatch, 0);

        s.week = 5;
        s.UMPL = 0;
        s.OnEuroMatch = 1;
        s.myscor = c.my2;
        s.vsscor = c.vs2;
        s.mystr = c.mystr;
        s.str = c.str;
        Euronoc(g);

        EXPECT_EQ(hasBox(host, Question::EuropeanPenaltiesWon), c.penalties && c.through);
        EXPECT_EQ(hasBox(host, Question::EuropeanPenaltiesLost), c.penalties && !c.through);
        EXPECT_EQ(s.Leg, 0);
        EXPECT_EQ(s.MyEuroscor, 0.0f);
        EXPECT_EQ(s.VsEuroscor, 0.0f);
        if (c.through) {
            EXPECT_EQ(s.Europe, 2);
            EXPECT_EQ(s.nextEurope, 1);
            EXPECT_EQ(s.Gamescore, Money(2'500));
            // The next stage is drawn at once.
            EXPECT_EQ(s.Eurolist, 8);
            EXPECT_EQ(g.lists.drawCaptions[2][1], s.TeamNames[kOwnClub]);
            EXPECT_EQ(s.Oponstay, g.lists.drawCaptions[2][9]);
            EXPECT_EQ(s.Eurohome + s.Euroaway, 1);
        } else {
            EXPECT_EQ(s.Europe, 0);
            EXPECT_EQ(s.Gamescore, Money(0));
            EXPECT_FALSE(nextEventImages(s).command13);
        }
    }
}

// What a leg costs besides the result: the win bonus of the orders and the
// referee's fine after a visit that went too far.
TEST_F(EuropeFixture, LegChargesTheWinBonusAndTheRefereesFine) {
    s.Leg = 0;
    s.Eurohome = 1;
    s.Euroaway = 0;
    s.Orders = 1;
    s.Prim = 10'000'000;
    s.PTember = 8;
    s.refpol = 8;
    s.Money = 100'000'000;
    playLeg(2, 0);
    EXPECT_TRUE(hasBox(host, Question::WinBonusPaid));
    EXPECT_TRUE(hasBox(host, Question::RefereeReportFine));
    EXPECT_EQ(s.Money, Money(65'000'000));
    EXPECT_EQ(s.refpol, 8);
    EXPECT_EQ(s.mystr, s.totpower);
    EXPECT_TRUE(host.wasShown(Screen::FrmTeamOwner));
}

// A ground of 69 or less keeps the club out of Europe for the season; 70
// plays. A cancelled question leaves everything as it was.
TEST_F(EuropeFixture, GroundConditionDecidesWhetherTheClubPlays) {
    for (const int condition : {69, 70}) {
        SCOPED_TRACE(condition);
        s.Europe = 2;
        s.week = 2;
        s.UMPL = 0;
        s.condition = condition;
        const Money before = s.Money;
        host.boxes.clear();
        host.screens.clear();
        host.answer(BoxAnswer::Cancel);
        command13Click(g);
        const bool excluded = condition == 69;
        EXPECT_EQ(hasBox(host, Question::EuropeGroundBanned), excluded);
        EXPECT_EQ(hasBox(host, Question::EuropeanFixture), !excluded);
        EXPECT_EQ(s.Europe, excluded ? 0 : 2);
        EXPECT_EQ(nextEventImages(s).command13, !excluded);
        EXPECT_EQ(s.Money, before);
        EXPECT_EQ(s.OnEuroMatch, 0);
        EXPECT_FALSE(host.wasShown(Screen::FrmMatchday));
        host.answers.clear();
    }
}

// The money and the strengths of a match day: the gate and the television
// at home, the journey away, and the final's crowd on top of the journey.
TEST_F(EuropeFixture, MatchDayMoneyAndStrengths) {
    struct Case {
        const char* name;
        int week, Eurohome;
        Money money; // the change of Money
        int myBonus, vsBonus;
        MatchKind kind;
    };
    // Home gate: 15.000 seats at most in season 1, less d(150) = 76 of the
    // lenient dice; 14.924 at 4.000 each.
    const Case cases[] = {
        {"home", 2, 1, Money(14'924LL * 4'000 + 4'000'000), 10, 0, MatchKind::EuropeanLeg},
        {"away", 5, 0, Money(-5'000'000), 0, 10, MatchKind::EuropeanLeg},
        {"final", 33, 1, Money(-5'000'000 + 150'000'000 + 66'000'000), 0, 0,
         MatchKind::EuropeanFinal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.Year = 1;
        s.week = c.week;
        s.UMPL = 0;
        s.OnEuroMatch = 0;
        s.Eurohome = c.Eurohome;
        s.Euroaway = 1 - c.Eurohome;
        s.Tprice = 4'000;
        s.seats = 30'000;
        s.Vsstay = 120;
        s.Money = 0;
        g.lists.CboOrders.selected = 1; // no bonus
        host.boxes.clear();
        host.screens.clear();
        host.answer(BoxAnswer::Ok);
        command13Click(g);
        EXPECT_EQ(s.Money, c.money);
        EXPECT_EQ(s.OnEuroMatch, 1);
        EXPECT_EQ(matchKindOf(s), c.kind);
        EXPECT_EQ(s.mystr, s.totpower + c.myBonus);
        EXPECT_EQ(s.str, 120 + c.vsBonus);
        EXPECT_TRUE(host.wasShown(Screen::FrmMatchday));
        EXPECT_EQ(host.boxes.front().title, c.Eurohome == 1 ? "Εντός έδρας" : "Εκτός έδρας");
        EXPECT_EQ(host.boxes.front().text, s.TeamNames[kOwnClub] + " - " + s.Oponstay);
    }
}

// The spy reports the opponent of the draw screen of the moment, in every
// stage, for 5.000.000; without the money he is refused and costs nothing.
TEST_F(EuropeFixture, SpyReportsTheCurrentOpponent) {
    struct Case {
        int week, nextEurope, stage, label;
        const char* opponent;
    };
    const Case cases[] = {
        {2, 0, 1, 17, "Parma"}, {5, 1, 2, 9, "Roma"},      {12, 1, 3, 5, "Milan"},
        {19, 1, 4, 3, "Inter"}, {28, 1, 5, 2, "Juventus"}, {30, 0, 5, 2, "Juventus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        s.week = c.week;
        s.nextEurope = c.nextEurope;
        g.lists.drawCaptions[static_cast<std::size_t>(c.stage)][static_cast<std::size_t>(c.label)] =
            c.opponent;
        s.Money = 5'000'000;
        host.boxes.clear();
        host.answer(BoxAnswer::Yes);
        ScoutFun(g);
        EXPECT_EQ(s.Money, Money(0));
        ASSERT_EQ(host.boxes.size(), 2u);
        EXPECT_EQ(host.boxes.back().id, Question::SpyReport);
        EXPECT_EQ(host.boxes.back().text, std::string("Η δύναμη της ομάδας ") + c.opponent +
                                              " είναι " +
                                              std::to_string(europeanStrength(s, c.opponent)));
    }

    s.Money = 4'999'999;
    host.boxes.clear();
    host.cues.clear();
    host.answer(BoxAnswer::Yes);
    ScoutFun(g);
    EXPECT_EQ(s.Money, Money(4'999'999));
    EXPECT_EQ(host.boxes.back().id, Question::SpyNoCash);
    // The spy's button clicks like every other, then the refusal's sound.
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::mapa}));

    host.boxes.clear();
    host.answer(BoxAnswer::No);
    s.Money = 50'000'000;
    ScoutFun(g);
    EXPECT_EQ(s.Money, Money(50'000'000));
    EXPECT_EQ(host.boxes.size(), 1u);
}

// The overview opens the draw screen of the stage; out of Europe it refuses.
TEST_F(EuropeFixture, OverviewShowsTheStagesScreen) {
    s.week = 6;
    b8Click(g);
    EXPECT_TRUE(host.wasShown(Screen::frmUefa2));
    s.Europe = 0;
    b8Click(g);
    EXPECT_EQ(host.boxes.back().id, Question::NotInEurope);
    EXPECT_TRUE(host.played(Cue::mapa));
}

// Saved in any stage of the cup, a game loads with the draw screen of that
// stage, the opponent to play and the next-event image as they were.
TEST_F(EuropeFixture, SaveAndReloadInEachStage) {
    const fs::path dir =
        fs::temp_directory_path() / ("zelvoria-europe-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Stage {
        int week;  // the week in which the stage is drawn (0: already drawn)
        int saved; // the week saved in
        int UMPL;
        int stage;
    };
    const Stage stages[] = {
        {0, 2, 0, 1}, {5, 5, 1, 2}, {12, 16, 0, 3}, {19, 19, 1, 4}, {28, 33, 0, 5},
    };
    for (const Stage& st : stages) {
        SCOPED_TRACE(st.stage);
        if (st.week > 0) {
            s.week = st.week;
            Eurodraw(g);
        }
        s.week = st.saved;
        s.Turn = s.week <= 17 ? 1 : 2;
        s.nextEurope = st.week == st.saved ? 1 : 0;
        s.UMPL = st.UMPL;
        ASSERT_EQ(save(g, dir, 1), std::nullopt);

        LenientRandom otherRnd;
        WeekHost otherHost;
        Game other{otherRnd, otherHost};
        Edit(other);
        ASSERT_EQ(Load(other, dir, 1), std::nullopt);
        const auto i = static_cast<std::size_t>(st.stage);
        EXPECT_EQ(other.lists.drawCaptions[i], g.lists.drawCaptions[i]);
        EXPECT_EQ(drawnOpponent(other, st.stage), s.Oponstay);
        EXPECT_EQ(other.s.Oponstay, s.Oponstay);
        EXPECT_EQ(other.s.Vsstay, s.Vsstay);
        EXPECT_EQ(other.s.Eurohome, s.Eurohome);
        EXPECT_EQ(nextEventImages(other.s).command13, nextEventImages(s).command13);
        EXPECT_EQ(nextEventImages(other.s).command13, st.UMPL == 0);
        b8Click(other);
        EXPECT_TRUE(otherHost.wasShown(drawScreen(st.stage)));
    }
    fs::remove_all(dir);
}

// Boxes and the match screen in the order they came. The match screen
// starts its match as it comes up, as the screen does, and the leg's
// Eurohome at that moment is kept.
struct OrderedHost : WeekHost {
    Game* game = nullptr;
    std::unique_ptr<MatchSession> session;
    std::vector<std::string> log;
    int EurohomeAtShow = -1;

    BoxAnswer box(Question id, BoxIcon icon, BoxButtons buttons, const std::string& title,
                  const std::string& text) override {
        log.push_back("box " + title);
        return WeekHost::box(id, icon, buttons, title, text);
    }
    void show(Screen screen) override {
        WeekHost::show(screen);
        if (screen != Screen::FrmMatchday) return;
        log.push_back("match screen");
        EurohomeAtShow = game->s.Eurohome;
        session = std::make_unique<MatchSession>(*game);
        session->start(matchKindOf(game->s));
    }
};

// A match day opens its match screen as soon as the fixture is confirmed;
// the television, the journey and the final's boxes come over it, and its
// gate labels follow what the day settles. Its rows follow the leg as it
// stands when it opens: a final drawn as a home leg is marked 10 only after,
// so the own club's row is on top.
TEST_F(EuropeFixture, TheMatchScreenOpensBeforeTheMatchDaysBoxes) {
    const std::string home = "box Εντός έδρας";
    const std::string away = "box Εκτός έδρας";
    const std::string screen = "match screen";
    const std::string tv = "box Τηλεοπτικά δικαιώματα:";
    const std::string journey = "box Κόστος αποστολής στο εξωτερικό:";
    struct Case {
        const char* name;
        int Europe;
        int week;
        int Eurohome;
        std::vector<std::string> log;
        bool ownRowOnTop;
        const char* tickets; // the gate label; nullptr: the home gate's crowd
        const char* income;
    };
    const Case cases[] = {
        {"UEFA home leg", 2, 2, 1, {home, screen, tv}, true, nullptr, nullptr},
        {"UEFA away leg", 2, 5, 0, {away, screen, journey}, false, "Εκτός έδρας", "0"},
        {"UEFA final", 2, 33, 1, {home, screen, journey, tv}, true, "80.000", "150.000.000"},
        {"group home match", 1, 2, 1, {home, screen, tv}, true, nullptr, nullptr},
        {"group away match", 1, 4, 0, {away, screen, journey}, false, "Εκτός έδρας", "0"},
        {"Champions League final",
         1,
         33,
         1,
         {home, screen, journey, tv},
         true,
         "80.000",
         "150.000.000"},
    };
    OrderedHost ordered;
    ordered.game = &g;
    g.host = &ordered;
    g.lists.CboOrders.selected = 1; // no bonus
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.Europe == 1) championsLeagueEntry(g);
        s.Europe = c.Europe;
        s.week = c.week;
        s.Year = 1;
        s.UMPL = 0;
        s.OnEuroMatch = 0;
        s.nextEurope = 0;
        s.Eurohome = c.Eurohome;
        s.Euroaway = 1 - c.Eurohome;
        s.Tprice = 4'000;
        s.seats = 30'000;
        s.Tickets = 1;
        s.Yan = 1;
        ordered.log.clear();
        ordered.session.reset();
        ordered.answer(BoxAnswer::Ok);
        if (c.Europe == 1) {
            command16Click(g);
        } else {
            command13Click(g);
        }
        EXPECT_EQ(ordered.log, c.log);
        EXPECT_EQ(ordered.EurohomeAtShow, c.Eurohome);
        EXPECT_EQ(s.Eurohome, c.week == 33 ? 10 : c.Eurohome);
        ASSERT_TRUE(ordered.session);
        const MatchView& view = ordered.session->view();
        EXPECT_EQ(view.ownRowOnTop, c.ownRowOnTop);
        EXPECT_EQ(view.lblTickets, c.tickets ? c.tickets : s.Tickets.plain());
        EXPECT_EQ(view.lblIn, c.income ? c.income : s.Yan.plain());
        if (!c.tickets) {
            EXPECT_GT(s.Tickets, Money(1));
        }
        // The orders and the strengths are the day's last step.
        EXPECT_EQ(s.mystr, s.totpower + (c.Eurohome == 1 && c.week != 33 ? 10 : 0));
    }
    g.host = &host;
}

// A game saved in the finished season of a club bound for the UEFA cup
// keeps the final's captions, not the first stage's: the load puts the own
// club's tie back from the stored opponent, so the first stage's screen and
// the spy of the next season name the real opponent and its strength.
TEST_F(EuropeFixture, AFinishedSeasonsSaveKeepsTheFirstStagesTie) {
    const fs::path dir =
        fs::temp_directory_path() / ("zelvoria-europe35-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    s.week = 35;
    s.Turn = 2;
    ASSERT_EQ(tailDrawStage(35, 0), 5);
    ASSERT_EQ(save(g, dir, 1), std::nullopt);

    LenientRandom otherRnd;
    WeekHost otherHost;
    Game other{otherRnd, otherHost};
    Edit(other);
    // The game in memory had a first stage of its own.
    other.lists.drawCaptions[1][5] = "Omonia";
    ASSERT_EQ(Load(other, dir, 1), std::nullopt);
    const auto& captions = other.lists.drawCaptions[1];
    EXPECT_EQ(captions[1], s.TeamNames[kOwnClub]);
    EXPECT_EQ(captions[17], s.Oponstay);
    EXPECT_EQ(drawnOpponent(other, 1), s.Oponstay);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), ""), 31);

    // The season's end (no player bought), then the spy in week 1.
    otherHost.answer(BoxAnswer::No);
    command12Click(other);
    ASSERT_EQ(other.s.week, 1);
    other.s.Money = 50'000'000;
    otherHost.boxes.clear();
    otherHost.answer(BoxAnswer::Yes);
    ScoutFun(other);
    ASSERT_EQ(otherHost.boxes.size(), 2u);
    EXPECT_EQ(otherHost.boxes.back().text,
              "Η δύναμη της ομάδας " + s.Oponstay + " είναι " +
                  std::to_string(europeanStrength(other.s, s.Oponstay)));
    EXPECT_GT(europeanStrength(other.s, s.Oponstay), 0);
    fs::remove_all(dir);
}

} // namespace
} // namespace zelvoria::test

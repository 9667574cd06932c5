// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <optional>

#include "core/career/season_end.h"
#include "core/results/newspaper.h"
#include "core/season/calendar.h"
#include "core/season/week_cycle.h"
#include "week_fixture.h"

namespace zelvoria::test {
namespace {

const std::string kFixedWithBonus =
    "Έδωσες εντολή για πριμ νίκης όμως ο αγώνας είναι στημένος κι έτσι αυτή η εντολή δεν έχει "
    "αντίκρισμα. Θέλεις να αλλάξεις την εντολή σου;";
const std::string kFixedUntold =
    "Έστησες τον αγώνα αλλά δεν το είπες στους παίκτες σου και δεν τους έδωσες λεφτά γι΄αυτό. "
    "Θέλεις να γυρίσεις και να αλλάξεις τις εντολές σου;";

// --- Orders against a fixed result ---------------------------------------

struct WarningCase {
    const char* name;
    int matchloose;
    int matchdraw;
    int position; // in the orders list
    std::vector<BoxAnswer> answers;
    std::vector<std::string> warnings; // texts of the warnings shown, in order
    bool announced;                    // the click reached the fixture announcement
    int ordersAfter;
};
void PrintTo(const WarningCase& c, std::ostream* os) {
    *os << c.name;
}

class OrderWarnings : public WeekFixture, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(OrderWarnings, WarnInOrderAndStopOnYes) {
    const WarningCase& c = GetParam();
    s.matchloose = c.matchloose;
    s.matchdraw = c.matchdraw;
    g.lists.CboOrders.selected = c.position;
    for (BoxAnswer a : c.answers)
        host.answer(a);
    if (c.announced) host.answer(BoxAnswer::Cancel);
    const Currency money = s.Money;

    b16Click(g);

    std::vector<std::string> warnings;
    for (const auto& b : host.boxes) {
        if (b.title == "Πληροφορία:") {
            EXPECT_EQ(b.icon, BoxIcon::Information);
            EXPECT_EQ(b.buttons, BoxButtons::YesNo);
            EXPECT_EQ(b.id, b.text == kFixedWithBonus ? Question::FixedMatchBonusOrder
                                                      : Question::FixedMatchUntold);
            warnings.push_back(b.text);
        }
    }
    EXPECT_EQ(warnings, c.warnings);
    EXPECT_EQ(host.boxes.size(), c.warnings.size() + (c.announced ? 1u : 0u));
    EXPECT_EQ(s.Orders, c.ordersAfter);
    EXPECT_EQ(s.week, 1);
    EXPECT_EQ(s.Money, money);
    EXPECT_TRUE(host.answers.empty());
}

using A = BoxAnswer;
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderWarnings,
    ::testing::Values(
        // The win bonus with a fixed loss: after No the order reads 0, so the
        // warning about the untold players follows.
        WarningCase{
            "LossBonusNoNo", 1, 0, 0, {A::No, A::No}, {kFixedWithBonus, kFixedUntold}, true, 0},
        WarningCase{"LossBonusYes", 1, 0, 0, {A::Yes}, {kFixedWithBonus}, false, 0},
        WarningCase{
            "LossBonusNoYes", 1, 0, 0, {A::No, A::Yes}, {kFixedWithBonus, kFixedUntold}, false, 0},
        WarningCase{
            "DrawBonusNoNo", 0, 1, 0, {A::No, A::No}, {kFixedWithBonus, kFixedUntold}, true, 0},
        WarningCase{"LossNoBonusNo", 1, 0, 1, {A::No}, {kFixedUntold}, true, 0},
        WarningCase{"LossAllOutYes", 1, 0, 2, {A::Yes}, {kFixedUntold}, false, 0},
        WarningCase{"LossAskedForDraw", 1, 0, 3, {A::No}, {kFixedUntold}, true, 0},
        WarningCase{"LossAskedForLoss", 1, 0, 4, {}, {}, true, 6},
        WarningCase{"DrawAllOut", 0, 1, 2, {A::No}, {kFixedUntold}, true, 0},
        WarningCase{"DrawAskedForDraw", 0, 1, 3, {}, {}, true, 5},
        WarningCase{"DrawAskedForLoss", 0, 1, 4, {}, {}, true, 6},
        WarningCase{"WinBonusNotFixed", 0, 0, 0, {}, {}, true, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// The win bonus with a fixed loss, answered No twice: the week runs and reads
// the order from the list again, so the players still get the win-bonus order
// (and no share for the sold match).
TEST_F(WeekFixture, FixedLossWithWinBonusRunsTheWeekOnTheListOrder) {
    s.matchloose = 1;
    s.Easy = 2;
    g.lists.CboOrders.selected = 0;
    host.answer(A::No).answer(A::No).answer(A::Ok);

    b16Click(g);

    EXPECT_EQ(s.week, 2);
    EXPECT_EQ(s.Orders, 1);
    EXPECT_EQ(s.Morale, 65 - 10 - 5); // the untold players, then the defeat
    EXPECT_EQ(s.Lose, 2);             // counted by the week and by the result
    for (const auto& b : host.boxes) {
        EXPECT_NE(b.title, "Στημένη Ήττα:");
        EXPECT_NE(b.title, "Πριμ νίκης:");
    }
}

// --- The announcement ----------------------------------------------------

TEST_F(WeekFixture, AnnouncementNamesTheWeekAndTheGroundAndCancelChangesNothing) {
    struct Case {
        int week;
        int opon;
        std::string text;
        int away;
    };
    const std::vector<Case> cases = {
        {5, 8, "Κεραυνός - Ο.Φ.Η    Εντός έδρας", 0},
        {4, 1, "Κεραυνός - Α.Ε.Κ    Εκτός έδρας", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        host.boxes.clear();
        s.week = c.week;
        s.opon = c.opon;
        const auto points = s.TeamPoints;
        const Currency money = s.Money;
        const int mystr = s.mystr;
        host.answer(A::Cancel);

        b16Click(g);

        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].buttons, BoxButtons::OkCancel);
        EXPECT_EQ(host.boxes[0].title, std::to_string(c.week) + "η. Αγωνιστική");
        EXPECT_EQ(host.boxes[0].text, c.text);
        EXPECT_EQ(s.Awayaway, c.away);
        EXPECT_EQ(s.week, c.week);
        EXPECT_EQ(s.TeamPoints, points);
        EXPECT_EQ(s.Money, money);
        EXPECT_EQ(s.mystr, mystr);
        EXPECT_FALSE(host.wasShown(Screen::FrmMatchday));
    }
}

// --- Strengths of the own match -------------------------------------------

struct StrengthCase {
    const char* name;
    int opon;
    int eneref;
    int chaWon;
    int bribe;
    int position;
    int strPlus;   // over the opponent's rating
    int mystrPlus; // over totpower
    int enerefAfter;
    int page;
    int moraleDrop;
    Currency prim;
};
void PrintTo(const StrengthCase& c, std::ostream* os) {
    *os << c.name;
}

class OwnMatchStrengths : public WeekFixture, public ::testing::WithParamInterface<StrengthCase> {};

TEST_P(OwnMatchStrengths, PreparedBeforeTheMatchScreenOpens) {
    const StrengthCase& c = GetParam();
    s.opon = c.opon;
    s.Eneref = c.eneref;
    s.ChaWon = c.chaWon;
    s.Bribe = c.bribe;
    g.lists.CboOrders.selected = c.position;
    host.answer(A::Ok); // week 1 is a home week: no flight question
    const int morale = s.Morale;

    b16Click(g);

    EXPECT_EQ(s.str, s.TeamPower[c.opon] + c.strPlus);
    EXPECT_EQ(s.mystr, s.totpower + c.mystrPlus);
    EXPECT_EQ(s.Eneref, c.enerefAfter);
    EXPECT_EQ(s.Page, c.page);
    EXPECT_EQ(s.Morale, morale - c.moraleDrop);
    EXPECT_EQ(s.Prim, c.prim);
    EXPECT_EQ(s.Turn, 1);
    EXPECT_TRUE(host.wasShown(Screen::FrmMatchday));
    EXPECT_EQ(s.week, 1); // the match itself has not been played yet
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnMatchStrengths,
    ::testing::Values(StrengthCase{"Plain", 16, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
                      StrengthCase{"WinBonus", 16, 0, 0, 0, 0, 0, 5, 0, 0, 0, 7'000'000},
                      StrengthCase{"AllOut", 16, 0, 0, 0, 2, 0, 5, 0, 0, 5, 0},
                      StrengthCase{"HostileReferee", 16, 1, 0, 0, 1, 10, 0, 1, 0, 0, 0},
                      // A big club gets the referee, but it adds nothing this week
                      // unless the club holds three titles.
                      StrengthCase{"BigClub", 9, 0, 2, 0, 1, 0, 0, 1, 0, 0, 0},
                      StrengthCase{"BigClubThreeTitles", 14, 0, 3, 0, 1, 10, 0, 1, 0, 0, 0},
                      StrengthCase{"BoughtReferee", 16, 0, 0, 1, 0, 0, 15, 0, 4, 0, 7'000'000}),
    [](const auto& p) { return std::string(p.param.name); });

// An offer to sell the match left unanswered is over once the week is
// played: its screen goes as the week starts, the opponent keeps the
// referee the offer said he bought, and no warning is given.
TEST_F(WeekFixture, AnUnansweredOfferToSellGoesWithTheWeek) {
    s.week = 5;
    s.opon = 8;
    s.Eneref = 1; // as the offer left it
    s.Evnt = 1;
    host.answer(A::Ok);
    b16Click(g);
    const auto at = [this](Screen screen, bool shown) {
        return std::find_if(host.screens.begin(), host.screens.end(),
                            [&](const ScriptedHost::ScreenEvent& e) {
                                return e.screen == screen && e.shown == shown;
                            });
    };
    const auto offerGone = at(Screen::frmPlease, false);
    ASSERT_NE(offerGone, host.screens.end());
    EXPECT_LT(offerGone, at(Screen::FrmMatchday, true));
    for (const auto& b : host.boxes)
        EXPECT_NE(b.id, Question::OpponentBribesReferee);
    EXPECT_EQ(s.Eneref, 1);
    EXPECT_EQ(s.str, s.TeamPower[8] + 10);
}

TEST_F(WeekFixture, AwayFlightCostsMoneyOrStrength) {
    for (BoxAnswer answer : {A::Yes, A::No}) {
        SCOPED_TRACE(answer == A::Yes ? "plane" : "bus");
        s.week = 2; // away at club 3
        s.opon = 3;
        s.Money = 250'000'000;
        host.boxes.clear();
        host.answer(A::Ok).answer(answer);

        b16Click(g);

        ASSERT_EQ(host.boxes.size(), 2u);
        EXPECT_EQ(host.boxes[1].icon, BoxIcon::Question);
        EXPECT_EQ(host.boxes[1].title, "Εκτός έδρας:");
        EXPECT_EQ(host.boxes[1].text,
                  "Πως θα μετακινηθούμε πρόεδρε; Να πάρουμε το αεροπλάνο; (Κόστος:2.000.000)");
        EXPECT_EQ(s.Money, answer == A::Yes ? Currency(248'000'000) : Currency(250'000'000));
        EXPECT_EQ(s.mystr, s.totpower - (answer == A::Yes ? 0 : 3));
        EXPECT_TRUE(host.wasShown(Screen::FrmMatchday));
    }
}

// --- Fixed results --------------------------------------------------------

struct FixedCase {
    const char* name;
    int vic, drawn, loose;
    int position;
    int warnings; // order warnings answered No
    float easy;
    std::optional<std::string> shareBox; // title of the players' share box
    Currency share;
    int morale; // after the whole week, from 65
    int rage;
    int lose;
    int points;
};
void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedMatches : public WeekFixture, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedMatches, SettledWithoutTheMatchScreen) {
    const FixedCase& c = GetParam();
    s.matchvic = c.vic;
    s.matchdraw = c.drawn;
    s.matchloose = c.loose;
    s.Easy = c.easy;
    g.lists.CboOrders.selected = c.position;
    for (int i = 0; i < c.warnings; ++i)
        host.answer(A::No);
    host.answer(A::Ok);

    b16Click(g);

    EXPECT_FALSE(host.wasShown(Screen::FrmMatchday));
    EXPECT_EQ(s.week, 2);
    // Warnings, the announcement, the players' share if any, then the notice.
    const std::vector<std::string> titles = host.titles();
    std::size_t next = static_cast<std::size_t>(c.warnings) + 1;
    ASSERT_GT(titles.size(), next + (c.shareBox ? 1u : 0u));
    if (c.shareBox) {
        EXPECT_EQ(titles[next++], *c.shareBox);
    }
    EXPECT_EQ(titles[next], "Αγώνας:");
    EXPECT_EQ(host.boxes[next].text,
              "Πρόεδρε ο αγώνας είναι στημένος και δε χρειάζεται να τον παρακολουθήσεις! ");
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Στημένη Ισοπαλία:") +
                  std::count(titles.begin(), titles.end(), "Στημένη Ήττα:"),
              c.shareBox ? 1 : 0);
    // Gate of the home match in, the bills out, the players' share out.
    EXPECT_GT(s.Yan, Currency(0));
    EXPECT_EQ(s.Money, Currency(250'000'000) + s.Yan - s.Totbill - c.share);
    EXPECT_EQ(s.Morale, c.morale);
    EXPECT_EQ(s.Rage, c.rage);
    EXPECT_EQ(s.Lose, c.lose);
    EXPECT_EQ(s.mypoints, c.points);
    EXPECT_EQ(s.Verystrange, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedMatches,
    ::testing::Values(
        FixedCase{"Win", 1, 0, 0, 1, 0, 0, std::nullopt, 0, 70, 0, 0, 3},
        FixedCase{"DrawAskedForDraw", 0, 1, 0, 3, 0, 0, "Στημένη Ισοπαλία:", 4'000'000, 60, 0, 0,
                  1},
        FixedCase{"DrawOtherOrder", 0, 1, 0, 1, 1, 0, std::nullopt, 0, 55, 0, 0, 1},
        // Angry fans beat the players: -5 share, -5 defeat, -10 front page.
        FixedCase{"LossAskedForLossAngryFans", 0, 0, 1, 4, 0, 0, "Στημένη Ήττα:", 8'000'000, 45, 1,
                  2, 0},
        FixedCase{"LossAskedForLossCalmFans", 0, 0, 1, 4, 0, 1, "Στημένη Ήττα:", 8'000'000, 55, 0,
                  2, 0},
        FixedCase{"LossUntoldAngryFans", 0, 0, 1, 1, 1, 0, std::nullopt, 0, 40, 1, 2, 0},
        FixedCase{"LossUntoldCalmFans", 0, 0, 1, 1, 1, 2, std::nullopt, 0, 50, 0, 2, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// A fixed match away: nobody travels, so there is no flight question, and the
// gate still gives the home side its advantage and the club no income.
TEST_F(WeekFixture, FixedMatchAwayAsksNoFlightAndEarnsNoGate) {
    s.week = 2; // away at club 3 in the first season
    s.opon = 3;
    s.matchdraw = 1;
    s.Tickets = 3'000; // last home match
    g.lists.CboOrders.selected = 3;
    host.answer(A::Ok);

    b16Click(g);

    EXPECT_EQ(host.titles(),
              (std::vector<std::string>{"2η. Αγωνιστική", "Στημένη Ισοπαλία:", "Αγώνας:"}));
    EXPECT_EQ(s.week, 3);
    EXPECT_EQ(s.str, 100 + 10);
    EXPECT_EQ(s.Tickets, Currency(0));
    EXPECT_EQ(s.Money, Currency(250'000'000 - 4'000'000) - s.Totbill);
    EXPECT_TRUE(host.answers.empty());
}

// A fixed match reports how it was settled: the strengths as its notice
// announced them (before the opponent's home advantage at the gate) and the
// fixed score, for the week it was played in.
TEST_F(WeekFixture, FixedMatchReportsItsSettlement) {
    struct Case {
        const char* name;
        int GameState::*flag;
        int position; // an order that needs no warning
        int mystr, str, myscor, vsscor;
        Currency prim;
    };
    const Case cases[] = {
        {"win", &GameState::matchvic, 0, 100, 0, 1, 0, 7'000'000}, // with the win bonus
        {"draw", &GameState::matchdraw, 3, 100, 100, 0, 0, 0},
        {"loss", &GameState::matchloose, 4, 0, 100, 0, 1, 0},
    };
    EXPECT_FALSE(g.screens.fixedMatch.settled);
    const GameState start = s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s = start;
        resetWeekScreens(g); // the last case's newspaper put away unread
        s.week = 2;          // away at club 3 in the first season
        s.opon = 3;
        s.*c.flag = 1;
        g.lists.CboOrders.selected = c.position;
        host.answer(A::Ok);

        b16Click(g);

        ASSERT_EQ(s.week, 3);
        const FixedMatchReport& r = g.screens.fixedMatch;
        EXPECT_TRUE(r.settled);
        EXPECT_EQ(r.Year, 1);
        EXPECT_EQ(r.week, 2);
        EXPECT_EQ(r.Awayaway, 1);
        EXPECT_EQ(r.Verystrange, 1);
        EXPECT_EQ(r.mystr, c.mystr);
        EXPECT_EQ(r.str, c.str);
        EXPECT_EQ(s.str, c.str + 10);
        EXPECT_EQ(r.myscor, c.myscor);
        EXPECT_EQ(r.vsscor, c.vsscor);
        EXPECT_EQ(r.Prim, c.prim);
        EXPECT_EQ(std::count_if(host.boxes.begin(), host.boxes.end(),
                                [](const auto& b) { return b.id == Question::FixedMatchNotice; }),
                  1);
        EXPECT_TRUE(host.answers.empty());
        host.boxes.clear();
    }
}

// --- Gate income -----------------------------------------------------------

struct GateCase {
    const char* name;
    int mypos;
    int year;
    Currency seats;
    Currency price;
    int opon;
    int europe;
    int d150;
    Currency tickets;
};
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class Gate : public ExactFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(Gate, AttendanceAndIncome) {
    const GateCase& c = GetParam();
    s.Year = c.year;
    s.week = c.year % 2 != 0 ? 1 : 2; // a home week of the season
    s.Mypos = c.mypos;
    s.seats = c.seats;
    s.Tprice = c.price;
    s.opon = c.opon;
    s.Europe = c.europe;
    s.Money = 1'000'000;
    rnd.pushDie(c.d150, 150);

    Tick(g);

    EXPECT_EQ(s.Tickets, c.tickets);
    EXPECT_EQ(s.Yan, c.tickets * c.price);
    EXPECT_EQ(s.Money, Currency(1'000'000) + s.Yan);
    EXPECT_EQ(rnd.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gate,
    ::testing::Values(
        // Row 8 of the first season at the usual price: 1.500 less the draw.
        GateCase{"Row8Season1", 8, 1, 5'000, 2'000, 16, 0, 150, 1'350},
        GateCase{"Row8Season1BigClub", 8, 1, 8'000, 2'000, 9, 0, 1, 6'499},
        GateCase{"Row8Season1Europe", 8, 1, 5'000, 2'000, 16, 1, 1, 3'499},
        // Row 1 in season 1 at 6.000: 5.000 - 2.500 - 3.500 < 0, so the minimum.
        GateCase{"Row1Price6000GetsTheMinimum", 1, 1, 5'000, 6'000, 16, 0, 1, 499},
        // Seats beyond the season's ceiling: 10.000, then 6.000 in season 4.
        GateCase{"Row1Season4", 1, 4, 20'000, 3'000, 9, 0, 1, 10'399},
        // Exact quotients: 13.333 - 1.333,3 - 1.
        GateCase{"Row1Season9FractionalCrowd", 1, 9, 13'333, 3'000, 16, 0, 1,
                 Currency::fromRaw(119'987'000)},
        GateCase{"Row4Season10Price5000", 4, 10, 5'000, 5'000, 16, 2, 150, 4'950},
        GateCase{"Row7Season9Price6000", 7, 9, 5'000, 6'000, 16, 0, 1, 499},
        GateCase{"Row5Price4000BigClub", 5, 1, 8'000, 4'000, 11, 2, 1, 5'499},
        GateCase{"Row11SmallGround", 11, 3, 5'000, 3'000, 16, 0, 1, 1'079},
        GateCase{"Row11BiggerGroundGetsTheMinimum", 11, 3, 8'000, 3'000, 16, 0, 1, 499},
        GateCase{"Row14Season7", 14, 7, 5'000, 1'000, 16, 0, 1, 1'199},
        GateCase{"Row17Season8", 17, 8, 5'000, 6'000, 16, 0, 1, 499},
        GateCase{"CappedBySeats", 3, 1, 5'000, 2'000, 1, 1, 1, 5'000}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ExactFixture, GateAwayGivesTheOpponentItsHomeAdvantageAndNoIncome) {
    s.week = 2; // away in the first season
    s.str = 60;
    s.Tickets = 3'000;
    const Currency money = s.Money;

    Tick(g);

    EXPECT_EQ(s.str, 70);
    EXPECT_EQ(s.Tickets, Currency(0));
    EXPECT_EQ(s.Money, money);

    // A European match leaves everything to the European rules.
    s.OnEuroMatch = 1;
    s.week = 1;
    s.Tickets = 3'000;
    Tick(g);
    EXPECT_EQ(s.Tickets, Currency(3'000));
    EXPECT_EQ(s.str, 70);
}

// --- The players' answer ---------------------------------------------------

TEST_F(WeekFixture, PlayersAnswerTheOrders) {
    const std::string sold =
        "Ποιόν νομίζεις πως κοροϊδεύεις; Πούλησες τον αγώνα και θέλουμε το μερίδιο μας!";
    struct Case {
        int position;
        int fixed;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {0, 0, "Πρόεδρε μας κάνεις ευτυχισμένους!"},
        {1, 0, "Εντάξει Πρόεδρε..."},
        {2, 0, "Θα τα δώσουμε όλα πρόεδρε!"},
        {3, 0, "Δε μας αρέσει αυτό πρόεδρε και θέλουμε 4.000.000!"},
        {4, 0, "Δε μας αρέσει αυτό πρόεδρε και θέλουμε 8.000.000!"},
        {0, 1, sold},
        {1, 2, sold},
        {2, 1, sold},
        {3, 1, "Δε μας αρέσει αυτό πρόεδρε και θέλουμε 4.000.000!"},
        {4, 2, "Δε μας αρέσει αυτό πρόεδρε και θέλουμε 8.000.000!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        host.boxes.clear();
        s.matchloose = c.fixed == 1 ? 1 : 0;
        s.matchdraw = c.fixed == 2 ? 1 : 0;
        g.lists.CboOrders.selected = c.position;
        b3Click(g);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].icon, BoxIcon::Warning);
        EXPECT_EQ(host.boxes[0].title, "Οι παίκτες σου λένε:");
        EXPECT_EQ(host.boxes[0].text, c.answer);
    }

    host.boxes.clear();
    g.lists.CboOrders.selected = -1;
    b3Click(g);
    EXPECT_TRUE(host.boxes.empty());
}

// --- The next-event images ---------------------------------------------------

TEST(NextEvent, ImagesOverTheNextEventButton) {
    struct Case {
        const char* name;
        int week, europe, umpl, trial;
        bool c13, c16, c10, c12, b16Usable;
    };
    const std::vector<Case> cases = {
        {"Plain", 12, 0, 0, 0, false, false, false, false, true},
        {"ChampionsWeek12", 12, 1, 0, 0, false, true, false, false, false},
        {"ChampionsWeek13", 13, 1, 0, 0, false, false, false, false, true},
        {"UefaWeek5", 5, 2, 0, 0, true, false, false, false, false},
        {"UefaNotWeek4", 4, 2, 0, 0, false, false, false, false, true},
        {"EuropeanMatchPlayed", 5, 2, 1, 0, false, false, false, false, true},
        {"TrialToday", 7, 0, 0, 7, false, false, true, false, false},
        {"TrialLater", 7, 0, 0, 9, false, false, false, false, true},
        {"TrialInUefaWeek", 9, 2, 0, 9, true, false, true, false, false},
        {"SeasonOver", 35, 0, 0, 0, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s;
        s.week = c.week;
        s.Europe = c.europe;
        s.UMPL = c.umpl;
        s.Trial = c.trial;
        const NextEventImages im = nextEventImages(s);
        EXPECT_EQ(im.command13, c.c13);
        EXPECT_EQ(im.command16, c.c16);
        EXPECT_EQ(im.command10, c.c10);
        EXPECT_EQ(im.command12, c.c12);
        EXPECT_EQ(im.b16Enabled && !im.b16Covered(), c.b16Usable);
    }
}

TEST_F(WeekFixture, CoveredOrDisabledNextEventButtonDoesNothing) {
    s.Trial = 1;
    b16Click(g);
    s.Trial = 0;
    s.week = 35;
    b16Click(g);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(host.cues.empty());
}

// A fixed match hides the main screen before its newspaper, as a played one
// does; while the newspaper is up no next-event image acts, and the season
// end comes only with the newspaper's close, settled by Finseason.
TEST_F(WeekFixture, WhileTheNewspaperIsUpNoNextEventActs) {
    const GameState start = s;
    for (const int week : {13, 34}) {
        SCOPED_TRACE(week);
        s = start;
        resetWeekScreens(g);
        host.screens.clear();
        s.week = week;
        setOpponentOfWeek(g);
        s.matchvic = 1;
        s.Sponsorship = 1;
        s.mypoints = 96;
        host.answer(A::Ok);
        b16Click(g);
        ASSERT_EQ(s.week, week + 1);

        const auto at = [this](Screen screen, bool shown) {
            const auto& e = host.screens;
            return std::find_if(e.begin(), e.end(),
                                [&](const ScriptedHost::ScreenEvent& x) {
                                    return x.screen == screen && x.shown == shown;
                                }) -
                   e.begin();
        };
        const auto news = at(Screen::frmNews, true);
        ASSERT_LT(news, static_cast<std::ptrdiff_t>(host.screens.size()));
        EXPECT_LT(at(Screen::FrmTeamOwner, false), news);
        EXPECT_EQ(at(Screen::FrmTeamOwner, true), static_cast<std::ptrdiff_t>(host.screens.size()));

        const NextEventImages up = nextEventImages(g);
        EXPECT_FALSE(up.b16Enabled || up.b16Covered());
        host.cues.clear();
        host.boxes.clear();
        b16Click(g);
        command12Click(g);
        EXPECT_TRUE(host.cues.empty());
        EXPECT_TRUE(host.boxes.empty());
        EXPECT_EQ(s.week, week + 1);
        EXPECT_EQ(s.ChaWon, 0);

        closeNewspaper(g);
        EXPECT_TRUE(host.wasShown(Screen::FrmTeamOwner));
        const NextEventImages down = nextEventImages(g);
        EXPECT_EQ(down.command12, week == 34);
        EXPECT_EQ(down.b16Enabled, week != 34);
        // First on 99 points: the title and its award of the first season.
        EXPECT_EQ(s.ChaWon, week == 34 ? 1 : 0);
        EXPECT_EQ(s.Gamescore, week == 34 ? Money(501'897) : Money(0));
    }
}

TEST_F(WeekFixture, CrowdTracksCycleAcrossMatches) {
    s.LastSound = 3;
    PlSn(g);
    PlSn(g);
    PlSn(g);
    EXPECT_EQ(s.LastSound, 2);
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::Matchsound4, Cue::Matchsound1, Cue::Matchsound2}));
}

} // namespace
} // namespace zelvoria::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/aftermatch.h"
#include "week_fixture.h"

namespace zelvoria::test {
namespace {

const std::string kExcuse =
    "Έκανα ό,τι καλύτερο μπορούσα, αλλά οι παίκτες σου δε με βοήθησαν καθόλου!";

struct HeadlineCase {
    const char* name;
    int myscor, vsscor;
    int bribe, matchvic, matchdraw;
    int presetPage; // left by the week cycle
    int loseBefore;
    int page;
    int loseAfter;
    bool excuse;
};
void PrintTo(const HeadlineCase& c, std::ostream* os) {
    *os << c.name;
}

class Headlines : public ExactFixture, public ::testing::WithParamInterface<HeadlineCase> {};

TEST_P(Headlines, CodeAndStreak) {
    const HeadlineCase& c = GetParam();
    s.myscor = c.myscor;
    s.vsscor = c.vsscor;
    s.Bribe = c.bribe;
    s.matchvic = c.matchvic;
    s.matchdraw = c.matchdraw;
    s.Page = c.presetPage;
    s.Lose = c.loseBefore;
    s.Easy = 2; // calm fans: a defeat draws the revolt die, but nobody revolts
    if (c.vsscor > c.myscor) rnd.pushDie(1, 10);

    EXPECT_TRUE(processResult(g));

    EXPECT_EQ(s.Page, c.page);
    EXPECT_EQ(s.Lose, c.loseAfter);
    EXPECT_EQ(s.Refapol, c.excuse ? 1 : 0);
    if (c.excuse) {
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].icon, BoxIcon::Warning);
        EXPECT_EQ(host.boxes[0].title, "Ο διαιτητής λέει:");
        EXPECT_EQ(host.boxes[0].text, kExcuse);
    } else {
        EXPECT_TRUE(host.boxes.empty());
    }
    EXPECT_EQ(rnd.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Headlines,
    ::testing::Values(HeadlineCase{"WinByThree", 4, 1, 0, 0, 0, 0, 0, 5, 0, false},
                      HeadlineCase{"WinByTwo", 3, 1, 0, 0, 0, 0, 0, 7, 0, false},
                      HeadlineCase{"GoallessDraw", 0, 0, 0, 0, 0, 0, 1, 9, 0, false},
                      HeadlineCase{"ScoreDraw", 2, 2, 0, 0, 0, 0, 0, 11, 0, false},
                      HeadlineCase{"Defeat", 0, 1, 0, 0, 0, 0, 1, 8, 2, false},
                      HeadlineCase{"FourthDefeat", 0, 2, 0, 0, 0, 0, 3, 6, 4, false},
                      // 4 - 1 = 3, cut back to 2 by a clean win.
                      HeadlineCase{"WinEndsALongStreak", 1, 0, 0, 0, 0, 0, 4, 7, 2, false},
                      HeadlineCase{"GoallessDrawEndsALongStreak", 0, 0, 0, 0, 0, 0, 5, 9, 2, false},
                      // A score draw is not among the codes that cut the streak.
                      HeadlineCase{"ScoreDrawKeepsTheStreak", 1, 1, 0, 0, 0, 0, 5, 11, 4, false},
                      HeadlineCase{"BoughtWinKeepsFour", 1, 0, 1, 0, 0, 4, 0, 4, 0, false},
                      HeadlineCase{"BoughtBigWinKeepsFour", 5, 0, 1, 0, 0, 4, 0, 4, 0, false},
                      HeadlineCase{"BoughtDraw", 2, 2, 1, 0, 0, 4, 0, 10, 0, true},
                      HeadlineCase{"BoughtDefeat", 0, 1, 1, 0, 0, 4, 0, 10, 1, true},
                      HeadlineCase{"FixedWin", 1, 0, 0, 1, 0, 2, 0, 2, 0, false},
                      HeadlineCase{"FixedDraw", 0, 0, 0, 0, 1, 3, 0, 3, 0, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ExactFixture, PointsMoraleAndTheTable) {
    struct Case {
        int myscor, vsscor, morale, orders;
        int mypoints, oppPoints, moraleAfter, gprim;
        float easyAfter;
        int row;
    };
    const std::vector<Case> cases = {
        {2, 0, 78, 1, 3, 0, 83, 1, 1.5f, 1}, // below 80: +5; win bonus due
        {2, 0, 80, 1, 3, 0, 80, 1, 1.5f, 1}, // 80 or more: unchanged
        // The bonus is not paid for a draw; level with club 16, which is
        // placed first.
        {1, 1, 65, 1, 1, 1, 65, 0, 1.5f, 2},
        {0, 1, 3, 2, 0, 3, 0, 0, 0.0f, 17}, // never below 0 after a defeat
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.myscor * 10 + c.vsscor);
        ExactFixture::s = GameState{};
        Edit(g);
        s.opon = 16;
        s.myscor = c.myscor;
        s.vsscor = c.vsscor;
        s.Morale = c.morale;
        s.Orders = c.orders;
        s.Prim = 7'000'000;
        s.Easy = 1.5f;
        if (c.vsscor > c.myscor) rnd.pushDie(10, 10);

        processResult(g);

        EXPECT_EQ(s.mypoints, c.mypoints);
        EXPECT_EQ(s.TeamPoints[16], c.oppPoints);
        EXPECT_EQ(s.Vspoints, c.oppPoints);
        EXPECT_EQ(s.Morale, c.moraleAfter);
        EXPECT_EQ(s.Gprim, c.gprim);
        EXPECT_EQ(s.Easy, c.easyAfter);
        if (c.myscor == c.vsscor) {
            EXPECT_EQ(s.Prim, Currency(0));
        }
        EXPECT_EQ(s.Mypos, c.row);
    }
}

struct RevoltCase {
    const char* name;
    float easy;
    int d10;
    int strGap; // totpower - str
    bool revolt;
};
void PrintTo(const RevoltCase& c, std::ostream* os) {
    *os << c.name;
}

class FansRevolt : public ExactFixture, public ::testing::WithParamInterface<RevoltCase> {};

TEST_P(FansRevolt, AfterADefeatByAWeakerClub) {
    const RevoltCase& c = GetParam();
    s.myscor = 0;
    s.vsscor = 1;
    s.Easy = c.easy;
    s.str = s.totpower - c.strGap;
    s.Morale = 65;
    rnd.pushDie(c.d10, 10);

    processResult(g);

    EXPECT_EQ(s.Rage, c.revolt ? 1 : 0);
    EXPECT_EQ(s.Page, c.revolt ? 12 : 8);
    EXPECT_EQ(s.Morale, c.revolt ? 55 : 60);
    EXPECT_EQ(s.FunsFine, Currency(15'000'000));
    EXPECT_EQ(rnd.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FansRevolt,
                         ::testing::Values(RevoltCase{"AngryFour", 0, 4, 10, true},
                                           RevoltCase{"AngryFive", 0, 5, 10, false},
                                           RevoltCase{"AngryStrongerOpponent", 0, 1, 9, false},
                                           RevoltCase{"WorriedTwo", 1, 2, 25, true},
                                           RevoltCase{"WorriedThree", 1, 3, 25, false},
                                           RevoltCase{"HalfPatience", 0.5f, 1, 25, false},
                                           RevoltCase{"Calm", 2, 1, 25, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// A fixed defeat has no revolt draw: the week cycle decided the fans' part.
TEST_F(ExactFixture, FixedDefeatDrawsNoRevolt) {
    s.vsscor = 1;
    s.matchloose = 1;
    s.Page = 3;
    s.Lose = 1; // raised already by the week cycle
    processResult(g);
    EXPECT_EQ(s.Page, 3);
    EXPECT_EQ(s.Lose, 2);
}

// A European match restores the parked referee flags and leaves the league
// week alone; its own result processing is the European rules'.
TEST_F(ExactFixture, EuropeanMatchRestoresTheRefereeFlagsAndSkipsTheLeagueWeek) {
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        s.OnEuroMatch = kind;
        s.Try = 1;
        s.Teit = 1;
        s.Eneref = 0;
        s.Bribe = 0;
        s.Personal = 3'000'000;
        s.TotDis = 1;
        s.myscor = 0;
        s.vsscor = 3;
        s.FunsFine = 0;
        const int week = s.week;
        const int mypoints = s.mypoints;

        Aftermatch(g);

        EXPECT_EQ(s.Eneref, 1);
        EXPECT_EQ(s.Bribe, 1);
        EXPECT_EQ(s.TotDis, 0);
        // A knockout leg and a group match set the riot fine of a European night.
        EXPECT_EQ(s.FunsFine, Currency(kind == 1 ? 50'000'000 : 100'000'000));
        EXPECT_EQ(s.week, week);
        EXPECT_EQ(s.mypoints, mypoints);
        EXPECT_EQ(s.Lose, 0);
    }
}

// Full time of a league match: the result and then the whole turnover, once.
TEST_F(ExactFixture, AftermatchClosesTheWeek) {
    s.myscor = 2;
    s.vsscor = 0;
    s.Orders = 2;
    rnd.pushDie(3, 10).pushDie(20, 20); // the newspaper's variant and photo

    Aftermatch(g);

    EXPECT_EQ(s.week, 2);
    EXPECT_EQ(s.mypoints, 3);
    EXPECT_EQ(s.Page, 0);
    EXPECT_EQ(frontPage(g).headline, " ΔΙΚΑΙΗ ΝΙΚΗ");
    EXPECT_EQ(frontPage(g).photo, 20);
    EXPECT_TRUE(host.wasShown(Screen::frmNews));
    EXPECT_EQ(rnd.remaining(), 0u);
}

} // namespace
} // namespace zelvoria::test

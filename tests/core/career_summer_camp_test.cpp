// SPDX-License-Identifier: GPL-3.0-or-later
#include "career_fixture.h"
#include "core/career/summer_camp.h"
#include "core/season/week_cycle.h"
#include "core/state/strength.h"

namespace zelvoria::test {
namespace {

// The summer after a season: the camp screen open, the league points still
// those of the season that ended.
struct CampFixture : CareerFixture {
    CampFixture() {
        s.week = 1;
        s.Year = 2;
        s.Prepare = 0;
        s.Morale = 70;
        s.trainer = 60;
        s.power = 62;
        s.totpower = 64;
        s.Money = 100'000'000;
        s.mypoints = 61;
        s.TeamPoints[5] = 30;
        s.TeamPos[5] = 9;
        s.Sponsorship = 1;
        s.TotDis = 1;
        g.lists.table[4].points = 30;
        openPrepar(g);
        host.screens.clear();
    }
    bool campScreenClosed() const {
        return !host.screens.empty() && host.screens.front().screen == Screen::frmPrepar &&
               !host.screens.front().shown;
    }
};

struct CampCase {
    int option, titles;
    std::int64_t cost;
    int prepare;
};

// Each camp, without and with a league title behind the club.
TEST_F(CampFixture, CampsWithAndWithoutATitle) {
    const std::vector<CampCase> cases = {
        {1, 0, 60'000'000, 12}, {1, 1, 60'000'000, 20}, {2, 0, 45'000'000, 9},
        {2, 2, 45'000'000, 15}, {3, 0, 30'000'000, 6},  {3, 1, 30'000'000, 10},
        {4, 0, 15'000'000, 3},  {4, 3, 15'000'000, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("camp " + std::to_string(c.option) + " titles " + std::to_string(c.titles));
        host.cues.clear();
        s.Money = 100'000'000;
        s.ChaWon = c.titles;
        preparOptionClick(g, c.option);
        b73Click(g);
        EXPECT_EQ(s.Prepare, c.prepare);
        EXPECT_EQ(s.totpower, roundedDiv(70 + 60 + 62 + c.prepare, 3));
        EXPECT_EQ(s.Money, Money(100'000'000 - c.cost));
        EXPECT_EQ(g.career.lastSeason.camp, Money(c.cost));
        // A double champion hears the informer's urgent message at the end.
        std::vector<Cue> cues{Cue::kubi, Cue::GiveSound};
        if (c.titles >= 2) cues.push_back(Cue::Ektakto);
        EXPECT_EQ(host.cues, cues);
        // The screen keeps the camp's own bonus for next summer.
        EXPECT_EQ(preparScreen(g).prep, camps()[static_cast<std::size_t>(c.option - 1)].prep);
    }
}

// Closing the screen starts the new league season.
TEST_F(CampFixture, TheNewSeasonStarts) {
    int informed = 0;
    g.career.hooks.informer = [&](Game&) { ++informed; };
    b73Click(g);
    EXPECT_TRUE(campScreenClosed());
    EXPECT_TRUE(host.wasShown(Screen::FrmTeamOwner));
    EXPECT_EQ(s.mypoints, 0);
    EXPECT_EQ(s.TeamPoints[5], 0);
    EXPECT_EQ(s.TeamPos[5], 0);
    EXPECT_EQ(g.lists.table[4].points, 0);
    EXPECT_EQ(s.Sponsorship, 0);
    EXPECT_EQ(s.TotDis, 0);
    EXPECT_EQ(informed, 1);
    EXPECT_TRUE(host.boxes.empty());
}

// A European place earned at the season end stands into the new season:
// both competitions are played.
TEST_F(CampFixture, EuropeanPlaceStandsIntoTheNewSeason) {
    for (const int europe : {1, 2}) {
        SCOPED_TRACE(europe);
        s.Europe = europe;
        openPrepar(g);
        b72Click(g);
        EXPECT_EQ(s.Europe, europe);
        s.week = 1;
    }
}

// No camp: no bonus, the strength as it was, and still a new season.
TEST_F(CampFixture, NoCampLeavesTheStrength) {
    b72Click(g);
    EXPECT_EQ(s.Prepare, 0);
    EXPECT_EQ(s.totpower, 64);
    EXPECT_EQ(s.Money, Money(100'000'000));
    EXPECT_EQ(s.mypoints, 0);
    EXPECT_TRUE(campScreenClosed());
    EXPECT_EQ(g.career.lastSeason.camp, Money(0));
}

// b73 alone takes the first camp when the screen opens for the first time;
// after a summer without a camp it takes none.
TEST_F(CareerFixture, B73WithoutChoosing) {
    s.Money = 100'000'000;
    openPrepar(g);
    EXPECT_EQ(preparScreen(g).option, 1);
    b73Click(g);
    EXPECT_EQ(s.Prepare, 12);
    EXPECT_EQ(s.Money, Money(40'000'000));

    // Next summer: the first camp still chosen; this time none.
    s.Prepare = 0;
    openPrepar(g);
    EXPECT_EQ(preparScreen(g).expen, Money(60'000'000));
    EXPECT_EQ(preparScreen(g).Label3, "40000000");
    b72Click(g);
    // No camp, and the option last clicked stays checked.
    EXPECT_EQ(preparScreen(g).option, 1);
    EXPECT_EQ(preparScreen(g).expen, Money(0));

    // The summer after: b73 alone keeps the choice of no camp.
    openPrepar(g);
    EXPECT_EQ(preparScreen(g).option, 1);
    b73Click(g);
    EXPECT_EQ(s.Prepare, 0);
    EXPECT_EQ(s.Money, Money(40'000'000));
    EXPECT_TRUE(host.boxes.empty());
}

// A camp the money does not cover is refused and the screen stays open; the
// 15.000.000 camp is never refused.
TEST_F(CampFixture, RefusalAndTheCampNeverRefused) {
    s.Money = 10'000'000;
    for (int option : {1, 2, 3}) {
        SCOPED_TRACE(option);
        host.boxes.clear();
        host.cues.clear();
        preparOptionClick(g, option);
        b73Click(g);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].icon, BoxIcon::Critical);
        EXPECT_EQ(host.boxes[0].title, "Προετοιμασία:");
        EXPECT_EQ(host.boxes[0].text, "Λυπάμαι, αλλά τα λεφτά σας δεν φτάνουν!");
        EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::mapa}));
        EXPECT_TRUE(host.screens.empty());
        EXPECT_EQ(s.Money, Money(10'000'000));
        EXPECT_EQ(s.Prepare, 0);
        EXPECT_EQ(s.mypoints, 61);
    }
    host.boxes.clear();
    preparOptionClick(g, 4);
    b73Click(g);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(s.Money, Money(-5'000'000));
    EXPECT_EQ(s.Prepare, 3);
    EXPECT_TRUE(campScreenClosed());
}

TEST_F(CampFixture, ExactlyTheMoneyIsEnough) {
    s.Money = 45'000'000;
    EXPECT_TRUE(PreparetionFun(g, 45'000'000, 9));
    EXPECT_EQ(s.Money, Money(0));
    s.Money = 44'999'999;
    EXPECT_FALSE(PreparetionFun(g, 45'000'000, 9));
}

} // namespace
} // namespace zelvoria::test

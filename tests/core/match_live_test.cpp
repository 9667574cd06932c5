// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/match/live_match.h"
#include "core/random.h"
#include "core/setup/default_world.h"

using namespace zelvoria;

namespace {

// Chance for whole matches: scripted values first, then a fixed fallback.
// With the fallback 0 and equal strengths no table gives a goal, so a match
// runs its seven incidents quietly. Records the minute of every draw.
class MatchRandom : public Random {
  public:
    double rnd() override {
        drawMinutes.push_back(match != nullptr ? match->minute() : -1);
        if (script.empty()) return 0.0;
        const double v = script.front();
        script.pop_front();
        return v;
    }
    void die(int k, int n) { script.push_back((k - 0.5) / n); }

    std::deque<double> script;
    const LiveMatch* match = nullptr;
    std::vector<int> drawMinutes;
};

// Records everything and answers every box with its first button. A box may
// run the clock meanwhile, as the nested event loop of a modal box does.
class MatchHost : public Host {
  public:
    struct Box {
        BoxIcon icon;
        std::string title;
        std::string text;
    };
    struct Sound {
        int minute;
        Cue cue;
    };

    BoxAnswer box(Question, BoxIcon icon, BoxButtons buttons, const std::string& title,
                  const std::string& text) override {
        boxes.push_back({icon, title, text});
        if (whileBoxOpen) whileBoxOpen();
        return firstButton(buttons);
    }
    void show(Screen s) override { screens.push_back("show " + std::to_string(int(s))); }
    void hide(Screen s) override { screens.push_back("hide " + std::to_string(int(s))); }
    void cue(Cue c) override { sounds.push_back({match != nullptr ? match->minute() : -1, c}); }
    void changed(Changes) override {}

    std::vector<Cue> cuesAt(int minute) const {
        std::vector<Cue> out;
        for (const Sound& s : sounds) {
            if (s.minute == minute) out.push_back(s.cue);
        }
        return out;
    }

    std::vector<Box> boxes;
    std::vector<std::string> screens;
    std::vector<Sound> sounds;
    std::function<void()> whileBoxOpen;
    const LiveMatch* match = nullptr;
};

std::string hidden(Screen s) {
    return "hide " + std::to_string(int(s));
}

struct MatchFixture {
    explicit MatchFixture(bool europeanHook = false) : withEuropeanHook(europeanHook) {
        rnd.match = &match;
        host.match = &match;
        g.s.mystr = 60;
        g.s.str = 60;
        g.s.TeamNames[3] = "Ορφέας";
        g.s.TeamNames[kOwnClub] = "Ατρόμητος";
        g.s.opon = 3;
    }

    bool withEuropeanHook;
    MatchRandom rnd;
    MatchHost host;
    Game g{rnd, host};
    DressingRooms rooms;
    int ticks = 0;
    int tickDraws = 0; // draws the gate makes while the screen loads
    int crowdTracks = 0;
    int aftermatches = 0;
    int europeanEnds = 0;
    std::function<void()> duringAftermatch;
    LiveMatch match{g, rooms, hooks()};

    MatchHooks hooks() {
        MatchHooks h;
        h.tick = [this](Game& game) {
            ++ticks;
            for (int i = 0; i < tickDraws; ++i)
                game.rnd->rnd();
        };
        h.crowdTrack = [this](Game&) { ++crowdTracks; };
        h.aftermatch = [this](Game&) {
            ++aftermatches;
            if (duringAftermatch) duringAftermatch();
        };
        if (withEuropeanHook) h.europeanFullTime = [this](Game&) { ++europeanEnds; };
        return h;
    }

    void start(int out) {
        rnd.die(out, 10);
        match.load();
    }
    // Runs the clock to `minute`, restarting it after half time.
    void playTo(int minute) {
        while (match.minute() < minute) {
            if (!match.clockRunning()) match.b43Click();
            match.tick();
        }
    }
};

bool contains(const std::vector<Cue>& cues, Cue c) {
    return std::find(cues.begin(), cues.end(), c) != cues.end();
}

} // namespace

TEST(LiveMatch, LoadingHidesTheMainScreenCheersAndDrawsTheScenario) {
    MatchFixture f;
    f.g.s.Tickets = Money(4850);
    f.g.s.Yan = Money(9'700'000);
    f.start(7);
    EXPECT_EQ(f.match.out(), 7);
    EXPECT_EQ(f.match.minute(), 0);
    EXPECT_TRUE(f.match.clockRunning());
    EXPECT_EQ(f.ticks, 1);
    EXPECT_EQ(f.host.screens, std::vector<std::string>{hidden(Screen::FrmTeamOwner)});
    EXPECT_EQ(f.host.cuesAt(0), std::vector<Cue>{Cue::goall});
    const MatchView& v = f.match.view();
    EXPECT_EQ(v.lblfr1, "Ορφέας");
    EXPECT_EQ(v.lblfr2, "Ατρόμητος");
    EXPECT_EQ(v.lblfr3, "0");
    EXPECT_EQ(v.lblfr4, "0");
    EXPECT_TRUE(v.ownRowOnTop);
    EXPECT_EQ(v.lblTickets, "4850");
    EXPECT_EQ(v.lblIn, "9700000");
}

TEST(LiveMatch, TheScenarioIsDrawnAfterTheGate) {
    MatchFixture f;
    f.tickDraws = 1;
    f.rnd.die(3, 10); // taken by the gate
    f.start(7);
    EXPECT_EQ(f.match.out(), 7);
}

TEST(LiveMatch, AwayMatchShowsNoGate) {
    MatchFixture f;
    f.g.s.Awayaway = 1;
    f.g.s.Tickets = Money(4850);
    f.start(1);
    EXPECT_FALSE(f.match.view().ownRowOnTop);
    EXPECT_EQ(f.match.view().lblTickets, "Εκτός έδρας");
    EXPECT_EQ(f.match.view().lblIn, "0");
}

TEST(LiveMatch, EachScenarioHasItsIncidentMinutes) {
    for (int out = 1; out <= 10; ++out) {
        SCOPED_TRACE(out);
        MatchFixture f;
        f.start(out);
        f.playTo(90);
        // One strength draw per incident (plus the dice of the rows reached),
        // so the set of minutes with draws is the incident schedule.
        std::set<int> drawn(f.rnd.drawMinutes.begin(), f.rnd.drawMinutes.end());
        drawn.erase(0); // the scenario itself, drawn while loading
        const std::set<int> expected{out + 6, out + 19, out + 32, out + 49, out + 60, out + 71, 87};
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(f.g.s.myscor + f.g.s.vsscor, 0);
    }
}

TEST(LiveMatch, HalfTimeStopsTheClockUntilB43) {
    MatchFixture f;
    f.start(4);
    f.playTo(20);
    f.match.b43Click(); // in the first half the click changes nothing
    EXPECT_TRUE(f.match.clockRunning());
    EXPECT_EQ(f.host.cuesAt(20), std::vector<Cue>{Cue::MSo});
    f.playTo(44);
    f.match.tick();
    EXPECT_EQ(f.match.minute(), 45);
    EXPECT_FALSE(f.match.clockRunning());
    ASSERT_EQ(f.host.boxes.size(), 1u);
    EXPECT_EQ(f.host.boxes[0].title, "Ματς:");
    EXPECT_EQ(f.host.boxes[0].text, "Ημίχρονο.");
    EXPECT_EQ(f.host.cuesAt(45), std::vector<Cue>{Cue::sfirizo});

    // Ticks that still arrive while the clock stands do nothing.
    f.match.tick();
    f.match.tick();
    EXPECT_EQ(f.match.minute(), 45);
    EXPECT_EQ(f.host.boxes.size(), 1u);

    f.match.b43Click();
    EXPECT_TRUE(f.match.clockRunning());
    EXPECT_EQ(f.host.cuesAt(45), (std::vector<Cue>{Cue::sfirizo, Cue::sfirizo}));
    f.match.tick();
    EXPECT_EQ(f.match.minute(), 46);
    EXPECT_EQ(f.crowdTracks, 2); // minutes 2 and 46
}

TEST(LiveMatch, CrowdRestsAroundHalfTimeAndStopsAtFullTime) {
    MatchFixture f;
    f.start(3);
    f.playTo(90);
    for (int m = 1; m <= 90; ++m) {
        SCOPED_TRACE(m);
        const std::vector<Cue> cues = f.host.cuesAt(m);
        EXPECT_EQ(contains(cues, Cue::MSo), m < 44 || (m > 50 && m < 90));
        EXPECT_EQ(contains(cues, Cue::CrowdStop), m == 90);
        EXPECT_EQ(contains(cues, Cue::sfirizo), m == 45 || m == 90);
    }
}

TEST(LiveMatch, FullTimeRunsAftermatchOnceAndLaterTicksOnlyStopTheCrowd) {
    MatchFixture f;
    f.start(5);
    f.playTo(90);
    EXPECT_EQ(f.aftermatches, 1);
    EXPECT_FALSE(f.match.clockRunning());
    EXPECT_TRUE(f.match.finished());
    ASSERT_EQ(f.host.boxes.size(), 2u);
    EXPECT_EQ(f.host.boxes[1].title, "Ματς:");
    EXPECT_EQ(f.host.boxes[1].text, "Τέλος του ματς.");
    EXPECT_EQ(f.host.screens.back(), hidden(Screen::FrmMatchday));

    const std::size_t soundsBefore = f.host.sounds.size();
    for (int i = 0; i < 5; ++i)
        f.match.tick();
    f.match.b43Click();
    EXPECT_EQ(f.aftermatches, 1);
    EXPECT_EQ(f.match.minute(), 90);
    ASSERT_EQ(f.host.sounds.size(), soundsBefore + 5);
    for (std::size_t i = soundsBefore; i < f.host.sounds.size(); ++i) {
        EXPECT_EQ(f.host.sounds[i].cue, Cue::CrowdStop);
    }
}

TEST(LiveMatch, ClockTickingInsideBoxesAndResultsDoesNotRunAnythingTwice) {
    // The nested event loops of the half-time box, the full-time box and the
    // boxes of result processing keep delivering timer ticks.
    MatchFixture f;
    f.host.whileBoxOpen = [&] {
        for (int i = 0; i < 3; ++i)
            f.match.tick();
    };
    f.duringAftermatch = [&] {
        for (int i = 0; i < 3; ++i)
            f.match.tick();
    };
    f.start(10);
    f.playTo(45);
    EXPECT_EQ(f.match.minute(), 45);
    EXPECT_EQ(f.host.boxes.size(), 1u);
    f.playTo(90);
    EXPECT_EQ(f.match.minute(), 90);
    EXPECT_EQ(f.aftermatches, 1);
    EXPECT_EQ(f.host.boxes.size(), 2u);
    EXPECT_EQ(f.crowdTracks, 2);
    EXPECT_EQ(std::count(f.host.screens.begin(), f.host.screens.end(), hidden(Screen::FrmMatchday)),
              1);
}

TEST(LiveMatch, ClockStandsWhileTheRefereesBoxIsOpenLateInTheMatch) {
    // The president stays in the referee's room after the restart and leaves
    // it at minute 89. Ticks arriving while the referee shouts must not end
    // the match underneath him, or his visit would change the state after
    // result processing has reset it.
    MatchFixture f;
    f.start(4);
    f.playTo(45);
    f.match.b38Click();
    f.playTo(89);
    f.g.s.Eneref = 1; // the opponent's referee: DATM 1, the stewards, then pressure
    f.g.s.PTember = 5;
    f.host.whileBoxOpen = [&] {
        for (int i = 0; i < 3; ++i)
            f.match.tick();
    };
    f.match.b54Click();
    EXPECT_EQ(f.host.boxes.back().text, "Πετάξτε έξω τον κύριο σας παρακαλώ!");
    EXPECT_EQ(f.match.minute(), 89);
    EXPECT_EQ(f.aftermatches, 0);
    EXPECT_EQ(f.g.s.BH, 1);
    f.host.whileBoxOpen = nullptr;
    f.match.tick();
    EXPECT_EQ(f.aftermatches, 1);
}

TEST(LiveMatch, EuropeanFullTimeUsesTheEuropeanHookWhenThereIsOne) {
    for (bool withHook : {true, false}) {
        SCOPED_TRACE(withHook);
        MatchFixture f(withHook);
        f.g.s.OnEuroMatch = 1;
        f.g.s.Oponstay = "Ajax";
        f.start(2);
        EXPECT_EQ(f.match.view().lblfr1, "Ajax");
        f.playTo(90);
        EXPECT_EQ(f.europeanEnds, withHook ? 1 : 0);
        EXPECT_EQ(f.aftermatches, withHook ? 0 : 1);
    }
}

TEST(LiveMatch, GoalWindowComesWithTheGoalAndGoesThreeMinutesAfterTheIncident) {
    // Scenario 10 hides the window on the half-time tick itself.
    MatchFixture f;
    f.start(10);
    f.playTo(41);
    f.g.s.Bribe = 1; // the bought referee's first-half goal, at minute 42
    f.playTo(42);
    EXPECT_TRUE(f.match.view().goalShown);
    EXPECT_EQ(f.match.view().lblfr4, "1");
    EXPECT_EQ(f.host.cuesAt(42), (std::vector<Cue>{Cue::goall, Cue::MSo}));
    f.playTo(44);
    EXPECT_TRUE(f.match.view().goalShown);
    f.playTo(45);
    EXPECT_FALSE(f.match.view().goalShown);
}

TEST(LiveMatch, GoalAtMinute87StaysUntilFullTime) {
    MatchFixture f;
    f.start(1);
    f.playTo(86);
    f.rnd.script = {0.5, 0.65}; // goal 1, D10 = 7: the late goal against
    f.playTo(87);
    EXPECT_EQ(f.g.s.vsscor, 1);
    EXPECT_EQ(f.match.view().lblfr3, "1");
    f.playTo(89);
    EXPECT_TRUE(f.match.view().goalShown);
    f.playTo(90);
    EXPECT_FALSE(f.match.view().goalShown);
}

TEST(LiveMatch, ScoreLabelsAreRefreshedAtEveryIncident) {
    MatchFixture f;
    f.start(4);
    f.playTo(9);
    f.g.s.myscor = 2; // changed behind the screen's back
    f.playTo(10);     // an incident without a goal
    EXPECT_EQ(f.match.view().lblfr4, "2");
    EXPECT_FALSE(f.match.view().goalShown);
}

TEST(LiveMatch, GoalListHoldsEachGoalsMinuteSideAndScoreAfter) {
    MatchFixture f;
    f.start(10);
    f.playTo(41);
    f.g.s.Bribe = 1; // the bought referee's goal for the club at minute 42
    f.playTo(42);
    f.g.s.Bribe = 0;
    ASSERT_EQ(f.match.view().goals.size(), 1u);
    const GoalLine first = f.match.view().goals[0];
    EXPECT_EQ(first.minute, 42);
    EXPECT_TRUE(first.own);
    EXPECT_EQ(first.ownScore, 1);
    EXPECT_EQ(first.opponentScore, 0);

    // A score changed behind the match's back at a quiet incident is no goal.
    f.playTo(60);
    const std::size_t before = f.match.view().goals.size();
    f.g.s.myscor += 1;
    f.playTo(90);
    EXPECT_EQ(f.match.view().goals.size(), before);

    // The next match starts with an empty list.
    f.g.s.myscor = 0;
    f.g.s.vsscor = 0;
    f.start(1);
    EXPECT_TRUE(f.match.view().goals.empty());
    f.playTo(86);
    f.rnd.script = {0.5, 0.65}; // goal 1, D10 = 7: the late goal against
    f.playTo(87);
    ASSERT_EQ(f.match.view().goals.size(), 1u);
    const GoalLine late = f.match.view().goals[0];
    EXPECT_EQ(late.minute, 87);
    EXPECT_FALSE(late.own);
    EXPECT_EQ(late.ownScore, 0);
    EXPECT_EQ(late.opponentScore, 1);
}

TEST(LiveMatch, StandardHooksRunTheGateTheCrowdCycleAndResultProcessing) {
    SeededRandom rnd(3);
    MatchHost host;
    Game g(rnd, host);
    Edit(g);
    g.s.Year = 1;
    g.s.week = 1;
    g.s.opon = 1;
    g.s.mystr = g.s.totpower;
    g.s.str = g.s.TeamPower[1];
    g.s.LastSound = 3;
    DressingRooms rooms;
    LiveMatch match(g, rooms);
    host.match = &match;
    match.load();
    while (!match.finished()) {
        if (!match.clockRunning()) match.b43Click();
        match.tick();
    }
    // The crowd cycle carries on from the last match: track 4, then 1.
    EXPECT_EQ(host.cuesAt(2), (std::vector<Cue>{Cue::Matchsound4, Cue::MSo}));
    EXPECT_TRUE(contains(host.cuesAt(46), Cue::Matchsound1));
    EXPECT_EQ(g.s.LastSound, 1);
    // Result processing ran once: the week moved on by one.
    EXPECT_EQ(g.s.week, 2);
}

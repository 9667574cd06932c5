// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/match/match_session.h"
#include "core/random.h"
#include "core/setup/default_world.h"
#include "core/state/save_file.h"

using namespace zelvoria;

namespace {

// Always 0: scenario 1, and with equal strengths no incident gives a goal.
class QuietRandom : public Random {
  public:
    double rnd() override { return 0.0; }
};

// Records boxes, screens and cues; answers every box with its first button.
// A box may call back into the session meanwhile, as the nested event loop
// of a modal box delivers the screen's timer ticks and clicks.
class SessionHost : public Host {
  public:
    BoxAnswer box(Question, BoxIcon, BoxButtons buttons, const std::string&,
                  const std::string& text) override {
        boxes.push_back(text);
        if (whileBoxOpen) whileBoxOpen(text);
        return firstButton(buttons);
    }
    void show(Screen) override {}
    void hide(Screen s) override {
        if (s == Screen::FrmMatchday) ++matchScreenHidden;
    }
    void cue(Cue c) override { cues.push_back(c); }
    void changed(Changes) override {}

    std::vector<std::string> boxes;
    std::vector<Cue> cues;
    int matchScreenHidden = 0;
    std::function<void(const std::string& text)> whileBoxOpen;
};

struct SessionFixture {
    explicit SessionFixture(bool europeanHook = false) {
        g.s.mystr = 60;
        g.s.str = 60;
        g.s.myscor = 2; // as if the match had started from a given score
        g.s.vsscor = 1;
        MatchHooks h;
        h.aftermatch = [this](Game&) {
            ++aftermatches;
            if (duringResults) duringResults();
        };
        if (europeanHook) h.europeanFullTime = [this](Game&) { ++europeanEnds; };
        session = std::make_unique<MatchSession>(g, h);
    }

    // Runs the clock to full time, restarting it after half time.
    void playToFullTime() {
        for (int steps = 0; !session->finished() && steps < 200; ++steps) {
            if (session->clockRunning())
                session->tick();
            else
                session->b43Click();
        }
    }

    QuietRandom rnd;
    SessionHost host;
    Game g{rnd, host};
    int aftermatches = 0;
    int europeanEnds = 0;
    std::function<void()> duringResults;
    std::unique_ptr<MatchSession> session;
};

} // namespace

TEST(MatchSession, FullTimeProcessesTheResultExactlyOnceHoweverTheClockIsDriven) {
    struct Case {
        const char* name;
        bool ticksInsideBoxes;
        bool ticksInsideResults;
    };
    const Case cases[] = {
        {"ticks after full time", false, false},
        {"ticks from inside every box", true, false},
        {"ticks from inside result processing", false, true},
        {"both", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionFixture f;
        std::vector<int> minutesInBoxes;
        if (c.ticksInsideBoxes) {
            f.host.whileBoxOpen = [&f, &minutesInBoxes](const std::string&) {
                for (int i = 0; i < 5; ++i) {
                    f.session->tick();
                    f.session->b43Click();
                }
                minutesInBoxes.push_back(f.session->match()->minute());
            };
        }
        if (c.ticksInsideResults) {
            f.duringResults = [&f] {
                EXPECT_TRUE(f.session->busy());
                for (int i = 0; i < 5; ++i)
                    f.session->tick();
            };
        }
        f.session->start(MatchKind::League);
        EXPECT_FALSE(f.session->fullTime());
        f.playToFullTime();
        ASSERT_TRUE(f.session->finished());
        EXPECT_EQ(f.aftermatches, 1);
        EXPECT_EQ(f.host.matchScreenHidden, 1);
        EXPECT_EQ(f.host.boxes, (std::vector<std::string>{"Ημίχρονο.", "Τέλος του ματς."}));
        if (c.ticksInsideBoxes) {
            // The clock stood still while each box was open.
            EXPECT_EQ(minutesInBoxes, (std::vector<int>{45, 90}));
        }

        const std::size_t cuesBefore = f.host.cues.size();
        for (int i = 0; i < 10; ++i) {
            f.session->tick();
            f.session->b43Click();
        }
        EXPECT_EQ(f.aftermatches, 1);
        EXPECT_EQ(f.session->match()->minute(), 90);
        EXPECT_FALSE(f.session->clockRunning());
        // Later ticks only stop the crowd again.
        ASSERT_EQ(f.host.cues.size(), cuesBefore + 10);
        EXPECT_TRUE(std::all_of(f.host.cues.begin() + static_cast<std::ptrdiff_t>(cuesBefore),
                                f.host.cues.end(), [](Cue cue) { return cue == Cue::CrowdStop; }));

        // What full time left behind, as result processing found it.
        ASSERT_TRUE(f.session->fullTime());
        const FullTimeRecord& ft = *f.session->fullTime();
        EXPECT_EQ(ft.kind, MatchKind::League);
        EXPECT_EQ(ft.out, 1);
        EXPECT_EQ(ft.myscor, 2);
        EXPECT_EQ(ft.vsscor, 1);
    }
}

TEST(MatchSession, ClicksArrivingWhileABoxIsOpenDoNothing) {
    // The president leaves the referee's room late in the second half; the
    // referee's boxes are open while the clock and the other buttons fire.
    SessionFixture f;
    f.session->start(MatchKind::League);
    while (f.session->clockRunning())
        f.session->tick();
    ASSERT_EQ(f.session->match()->minute(), 45);
    f.session->b38Click();
    ASSERT_TRUE(f.session->view().refereeRoomShown);
    f.session->b43Click();
    while (f.session->match()->minute() < 89)
        f.session->tick();
    f.g.s.Eneref = 1; // the opponent's referee: his answer comes in boxes
    f.g.s.PTember = 5;
    int nestedMinute = -1;
    f.host.whileBoxOpen = [&](const std::string&) {
        f.session->tick();
        f.session->b39Click();
        f.session->b54Click();
        nestedMinute = f.session->match()->minute();
    };
    const std::size_t boxesBefore = f.host.boxes.size();
    f.session->b54Click();
    EXPECT_EQ(nestedMinute, 89);
    EXPECT_FALSE(f.session->view().ownRoomShown);
    EXPECT_FALSE(f.session->view().refereeRoomShown);
    EXPECT_EQ(f.aftermatches, 0);
    // Only the referee's own boxes came up: no refusal of b39, no second b54.
    EXPECT_GT(f.host.boxes.size(), boxesBefore);
    EXPECT_EQ(std::count(f.host.boxes.begin(), f.host.boxes.end(), "Μα είναι όλοι στο γήπεδο!"), 0);
    f.host.whileBoxOpen = nullptr;
    f.session->tick();
    EXPECT_EQ(f.aftermatches, 1);
}

TEST(MatchSession, AMatchReplacedDuringACallLivesUntilTheCallReturns) {
    SessionFixture f;
    f.session->start(MatchKind::League);
    const LiveMatch* first = f.session->match();
    const LiveMatch* second = nullptr;
    int retiredDuringResults = -1;
    // A new match kicks off from inside the old one's full-time box.
    f.host.whileBoxOpen = [&](const std::string& text) {
        if (text != "Τέλος του ματς." || second != nullptr) return;
        f.g.s.myscor = 0;
        f.g.s.vsscor = 0;
        f.session->start(MatchKind::League);
        second = f.session->match();
        EXPECT_NE(second, first);
        EXPECT_EQ(f.session->retiredMatches(), 1u);
        EXPECT_TRUE(f.session->clockRunning());
        // The new match's clock does not run inside the old match's box.
        f.session->tick();
        EXPECT_EQ(second->minute(), 0);
    };
    f.duringResults = [&] { retiredDuringResults = static_cast<int>(f.session->retiredMatches()); };
    // The first match's clock, until the session holds another.
    for (int steps = 0; f.session->match() == first && steps < 200; ++steps) {
        if (f.session->clockRunning())
            f.session->tick();
        else
            f.session->b43Click();
    }

    // The old match's full time went on after the box: the screen hidden and
    // its result processed, once, while it was still kept.
    EXPECT_EQ(f.host.matchScreenHidden, 1);
    EXPECT_EQ(f.aftermatches, 1);
    EXPECT_EQ(retiredDuringResults, 1);
    EXPECT_EQ(f.session->retiredMatches(), 0u);
    // The session holds the new match, which has not reached full time.
    ASSERT_EQ(f.session->match(), second);
    EXPECT_EQ(second->minute(), 0);
    EXPECT_FALSE(f.session->fullTime());
    EXPECT_TRUE(f.session->clockRunning());

    f.duringResults = nullptr;
    f.playToFullTime();
    EXPECT_EQ(f.aftermatches, 2);
    EXPECT_EQ(f.host.matchScreenHidden, 2);
    ASSERT_TRUE(f.session->fullTime());
    EXPECT_EQ(f.session->fullTime()->myscor, 0);
}

TEST(MatchSession, EachKindHandsOverToItsOwnFullTime) {
    struct Case {
        MatchKind kind;
        int OnEuroMatch;
        int Eurohome;
    };
    const Case cases[] = {
        {MatchKind::League, 0, 0},         {MatchKind::EuropeanLeg, 1, 1},
        {MatchKind::EuropeanLeg, 1, 0},    {MatchKind::ChampionsLeagueGroup, 2, 1},
        {MatchKind::EuropeanFinal, 1, 10}, {MatchKind::EuropeanFinal, 2, 10},
    };
    for (const Case& c : cases) {
        for (bool europeanHook : {false, true}) {
            SCOPED_TRACE(testing::Message() << "OnEuroMatch " << c.OnEuroMatch << " Eurohome "
                                            << c.Eurohome << " hook " << europeanHook);
            SessionFixture f(europeanHook);
            f.g.s.OnEuroMatch = c.OnEuroMatch;
            f.g.s.Eurohome = c.Eurohome;
            f.g.s.Oponstay = "Ajax";
            ASSERT_EQ(matchKindOf(f.g.s), c.kind);
            f.session->start(c.kind);
            EXPECT_EQ(f.session->kind(), c.kind);
            EXPECT_EQ(f.session->view().lblfr1, c.kind == MatchKind::League ? "" : "Ajax");
            f.playToFullTime();
            const bool european = c.kind != MatchKind::League;
            EXPECT_EQ(f.europeanEnds, european && europeanHook ? 1 : 0);
            EXPECT_EQ(f.aftermatches, european && europeanHook ? 0 : 1);
            ASSERT_TRUE(f.session->fullTime());
            EXPECT_EQ(f.session->fullTime()->kind, c.kind);
        }
    }
}

TEST(MatchSession, AKindTheRecordIsNotOpenedForDoesNotStart) {
    SessionFixture f;
    EXPECT_THROW(f.session->start(MatchKind::EuropeanLeg), std::logic_error);
    EXPECT_EQ(f.session->match(), nullptr);
    f.g.s.OnEuroMatch = 2;
    EXPECT_THROW(f.session->start(MatchKind::League), std::logic_error);
    EXPECT_THROW(f.session->start(MatchKind::EuropeanFinal), std::logic_error);
    EXPECT_EQ(f.session->match(), nullptr);
    EXPECT_TRUE(f.host.cues.empty());
    // Nothing to drive before the first match.
    f.session->tick();
    f.session->b43Click();
    EXPECT_FALSE(f.session->clockRunning());
    EXPECT_TRUE(f.host.boxes.empty());
}

TEST(MatchSession, TheDressingRoomsRememberTheirLinesFromMatchToMatch) {
    SessionFixture f;
    f.session->start(MatchKind::League);
    while (f.session->clockRunning())
        f.session->tick();
    f.session->b39Click();
    f.session->chooseTeamTalk(6); // "Είστε οι καλύτεροι!": strength +2
    f.session->b55Click();
    f.playToFullTime();

    f.g.s.mystr = 60;
    f.session->start(MatchKind::League);
    EXPECT_EQ(f.session->rooms().lboAdorders, 6);
    while (f.session->clockRunning())
        f.session->tick();
    // No new line chosen: the talk of the last match is given again.
    f.session->b39Click();
    f.session->b55Click();
    EXPECT_EQ(f.g.s.mystr, 62);
}

namespace {

// What a match told its host, apart from the minute-by-minute notices that
// only a screen or the speakers take.
class RecordingHost : public Host {
  public:
    BoxAnswer box(Question id, BoxIcon, BoxButtons buttons, const std::string&,
                  const std::string& text) override {
        said.push_back("box " + std::to_string(static_cast<int>(id)) + " " + text);
        if (whileBoxOpen) whileBoxOpen();
        return firstButton(buttons);
    }
    void show(Screen s) override { said.push_back("show " + std::to_string(int(s))); }
    void hide(Screen s) override { said.push_back("hide " + std::to_string(int(s))); }
    void cue(Cue c) override {
        if (c != Cue::MSo && c != Cue::CrowdStop) said.push_back("cue " + std::to_string(int(c)));
    }
    void changed(Changes) override { ++changes; }

    std::vector<std::string> said;
    int changes = 0;
    std::function<void()> whileBoxOpen;
};

// A league match of a new game with the standard hooks, so the gate, the
// crowd cycle, the incidents and result processing all draw from `seed`.
struct StandardMatch {
    explicit StandardMatch(std::uint64_t seed) : rnd(seed) {
        Edit(g);
        g.s.opon = 1;
        g.s.mystr = g.s.totpower;
        g.s.str = g.s.TeamPower[1];
        session.start(MatchKind::League);
    }
    // Half time: both dressing rooms, as a president who visits them.
    void halfTime() {
        session.b38Click();
        session.chooseRefereePhrase(2);
        session.b54Click();
        session.b39Click();
        session.chooseTeamTalk(4);
        session.b55Click();
        session.b43Click();
    }

    SeededRandom rnd;
    RecordingHost host;
    Game g{rnd, host};
    MatchSession session{g};
};

} // namespace

TEST(MatchSession, EachHalfPlayedInOneCallEndsAsTheTickedMatch) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        StandardMatch ticked(seed);
        StandardMatch fast(seed);
        for (int steps = 0; !ticked.session.finished() && steps < 200; ++steps) {
            if (ticked.session.clockRunning())
                ticked.session.tick();
            else
                ticked.halfTime();
        }
        fast.session.playToBreak();
        ASSERT_EQ(fast.session.match()->minute(), 45);
        ASSERT_FALSE(fast.session.clockRunning());
        const int changesAtHalfTime = fast.host.changes;
        EXPECT_GT(changesAtHalfTime, 0); // the screen-less host still hears of the half
        fast.halfTime();
        fast.session.playToBreak();
        ASSERT_TRUE(fast.session.finished());
        EXPECT_GT(fast.host.changes, changesAtHalfTime);

        // The same boxes, screens and cues in the same order, the same goals
        // and the same record, down to the next draw of the game's stream.
        EXPECT_EQ(fast.host.said, ticked.host.said);
        const auto goals = [](const MatchSession& s) {
            std::vector<std::string> out;
            for (const GoalLine& l : s.view().goals)
                out.push_back(std::to_string(l.minute) + (l.own ? "+" : "-") +
                              std::to_string(l.ownScore) + ":" + std::to_string(l.opponentScore));
            return out;
        };
        EXPECT_EQ(goals(fast.session), goals(ticked.session));
        EXPECT_EQ(fast.session.view().lbltime, "90");
        EXPECT_EQ(fast.session.view().lblfr4, ticked.session.view().lblfr4);
        EXPECT_EQ(fast.session.view().lblfr3, ticked.session.view().lblfr3);
        EXPECT_EQ(formatSave(fast.g), formatSave(ticked.g));
        EXPECT_EQ(fast.rnd.rnd(), ticked.rnd.rnd());
        // Nothing more happens once the match is over.
        const std::size_t said = fast.host.said.size();
        fast.session.playToBreak();
        EXPECT_EQ(fast.host.said.size(), said);
    }
}

TEST(MatchSession, PlayingOnFromInsideABoxOrAtHalfTimeDoesNothing) {
    StandardMatch m(5);
    int minuteInBox = -1;
    m.host.whileBoxOpen = [&] {
        m.session.playToBreak();
        minuteInBox = m.session.match()->minute();
    };
    m.session.playToBreak();
    EXPECT_EQ(minuteInBox, 45); // the half-time box held the clock
    m.host.whileBoxOpen = nullptr;
    const std::vector<std::string> said = m.host.said;
    m.session.playToBreak(); // the clock stands until b43
    EXPECT_EQ(m.session.match()->minute(), 45);
    EXPECT_EQ(m.host.said, said);
}

TEST(MatchSession, TheNextMatchStartsAfreshInTheSameSession) {
    // A first match with a goal, both dressing rooms visited at half time.
    std::unique_ptr<StandardMatch> m;
    for (std::uint64_t seed = 1; seed < 50 && (!m || m->session.view().goals.empty()); ++seed) {
        m = std::make_unique<StandardMatch>(seed);
        while (!m->session.finished()) {
            if (m->session.clockRunning())
                m->session.playToBreak();
            else
                m->halfTime();
        }
    }
    ASSERT_FALSE(m->session.view().goals.empty());
    ASSERT_TRUE(m->session.match()->donethis());
    ASSERT_EQ(m->g.s.OnEuroMatch, 0);

    m->session.start(MatchKind::League);
    const LiveMatch& next = *m->session.match();
    EXPECT_EQ(next.minute(), 0);
    EXPECT_FALSE(next.donethis());
    EXPECT_FALSE(next.beenthere());
    EXPECT_EQ(next.lastIncident().goal, Goal::None);
    EXPECT_EQ(next.lastIncident().rule, 0);
    EXPECT_FALSE(m->session.fullTime());
    EXPECT_TRUE(m->session.clockRunning());
    const MatchView& v = m->session.view();
    EXPECT_TRUE(v.goals.empty());
    EXPECT_FALSE(v.goalShown || v.refereeRoomShown || v.ownRoomShown);
    EXPECT_EQ(v.lbltime, "");
    EXPECT_EQ(v.lblfr4, std::to_string(m->g.s.myscor));
    EXPECT_EQ(v.lblfr2, m->g.s.TeamNames[kOwnClub]);

    // Its full time is processed as the first one's was.
    const int week = m->g.s.week;
    while (!m->session.finished()) {
        if (m->session.clockRunning())
            m->session.playToBreak();
        else
            m->session.b43Click();
    }
    ASSERT_TRUE(m->session.fullTime());
    EXPECT_EQ(m->g.s.week, week + 1);
}

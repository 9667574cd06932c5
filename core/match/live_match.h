// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/match/dressing_rooms.h"
#include "core/match/incidents.h"

namespace zelvoria {

// One goal of the match as the goal list shows it: the minute it fell, whose
// it was and the score it made.
struct GoalLine {
    int minute = 0;
    bool own = false; // scored by the president's club
    int ownScore = 0;
    int opponentScore = 0;
};

// What the live match screen shows, as plain data for the screen to draw.
// Labels hold exactly the text the screen puts in them. The match keeps the
// figures behind the clock, the score and the gate as numbers and writes
// them out only when a screen asks for the view.
struct MatchView {
    std::string lbltime;           // the minute
    std::string lblfr1;            // the opponent's name
    std::string lblfr2;            // the club's name
    std::string lblfr3;            // the opponent's goals
    std::string lblfr4;            // the club's goals
    std::string lblTickets;        // attendance of a home match, "Εκτός έδρας" otherwise
    std::string lblIn;             // gate income of a home match, "0" otherwise
    bool ownRowOnTop = false;      // the home club stands on the upper row
    bool goalShown = false;        // the goal window frmGoal
    bool refereeRoomShown = false; // frmReflocker
    bool ownRoomShown = false;     // frmAdorders
    std::vector<GoalLine> goals;   // the goals so far, in the order they fell

    // Back to the empty view of a match not yet loaded, keeping the room of
    // the texts and of the goal list for the next match.
    void clear() {
        for (std::string* label :
             {&lbltime, &lblfr1, &lblfr2, &lblfr3, &lblfr4, &lblTickets, &lblIn})
            label->clear();
        ownRowOnTop = goalShown = refereeRoomShown = ownRoomShown = false;
        goals.clear();
    }
};

// The procedures the match calls out to. The standard set runs the week
// cycle's gate (Tick), its crowd cycle (PlSn) and result processing
// (Aftermatch); tests and the European match days may put others in.
struct MatchHooks {
    std::function<void(Game&)> tick;       // home advantage and gate, while loading
    std::function<void(Game&)> crowdTrack; // the next crowd track, at minutes 2 and 46
    std::function<void(Game&)> aftermatch; // full time of a league match
    // Full time of a European match (OnEuroMatch > 0). Left empty, full time
    // runs `aftermatch`, which hands European matches over to the European
    // procedures itself after restoring the parked referee flags.
    std::function<void(Game&)> europeanFullTime;
};

MatchHooks standardMatchHooks();

// The live match of the president's club: the 90-minute clock, the
// scenario, the incidents, half time with the two dressing rooms, and full
// time. The screen drives it: a 500 ms timer calls tick() while
// clockRunning() is true, and each button forwards its click.
//
// Every entry point is safe against re-entry from the nested event loop of
// a modal box: a tick that arrives while a box of this match is open, or
// while the clock stands at half time, does nothing; once full time has
// begun, every further tick only silences the crowd, so result processing
// runs exactly once.
class LiveMatch {
  public:
    // With the standard hooks.
    LiveMatch(Game& g, DressingRooms& rooms);
    LiveMatch(Game& g, DressingRooms& rooms, MatchHooks hooks);

    // The screen's loading: hides the main screen, cheers the kick-off,
    // clears the clock and the visit flags, runs the gate and draws the
    // scenario 1..10. The clock runs from here on. The labels start as the
    // opening of the match leaves them: names, the current score, the gate.
    // A match loaded again starts afresh: nothing of the last one is kept.
    void load();

    // One minute of the clock.
    void tick();

    // For a driver with no screen and no speakers: runs the clock minute
    // after minute until it stops, at half time or at full time, with the
    // same rules, draws and boxes in the same order as ticks would bring.
    // What only a screen or the speakers take is left out: the notice that
    // the match changed at every minute and incident (the host hears it once,
    // when the clock has stopped) and the crowd's cues of each minute.
    // Does nothing where a tick would do nothing.
    void playToBreak();

    // b43: continue after half time. In the first half it changes nothing.
    void b43Click();
    // b38 / b39: enter the referee's / the club's dressing room.
    void b38Click();
    void b39Click();
    // b54 / b55: leave the referee's / the club's dressing room. The lines
    // chosen in the rooms are read from rooms().
    void b54Click();
    void b55Click();

    // True while the screen's timer should run: from loading to half time
    // and from the restart to full time.
    bool clockRunning() const { return phase_ == Phase::Playing; }
    // True once full time has begun (the screen is unloaded).
    bool finished() const { return phase_ == Phase::FullTime; }

    int minute() const { return minute_; }
    int out() const { return out_; }
    bool donethis() const { return donethis_; }
    bool beenthere() const { return beenthere_; }
    // The labels as they stand now; the reference holds until the next call
    // into the match.
    const MatchView& view() const;
    DressingRooms& rooms() { return rooms_; }
    // What the last incident decided (empty before the first).
    const IncidentResult& lastIncident() const { return lastIncident_; }

  private:
    enum class Phase { Unloaded, Playing, HalfTime, FullTime };

    void halfTime();
    void fullTime();
    void markMinutes();
    // What the scenario has set for the current minute; `screen` says
    // whether the notices for a screen are given.
    void playMarks(bool screen);
    void showScores();
    void enterRoom(bool& visited, bool& shown, const char* title);
    void changed();

    Game& g_;
    DressingRooms& rooms_;
    MatchHooks hooks_;
    // The labels; the clock and the score labels are written out from
    // minute_ and the shown score when the view is asked for.
    mutable MatchView view_;
    mutable bool numbersStale_ = false;
    // The gate the opening of the match shows: none (an away match), the
    // crowd and takings of a home match, or a final's fixed figures. A
    // European match day settles its gate after its screen has come up, so
    // until the first minute a European gate is read from the record.
    enum class Gate { Away, Home, Final };
    mutable Gate gate_ = Gate::Away;
    mutable Currency gateTickets_;
    mutable Currency gateIncome_;
    mutable bool gateStale_ = false;
    void readEuropeanGate() const;
    bool scoresShown_ = false;
    int shownVsscor_ = 0;
    int shownMyscor_ = 0;
    IncidentResult lastIncident_;
    // What happens at each minute of this match's scenario.
    enum MinuteMark : unsigned char {
        kIncident = 1,
        kGoalHide = 2,
        kHalfTimeMark = 4,
        kFullTimeMark = 8,
        kCrowdTrack = 16,
    };
    std::array<unsigned char, 91> minuteMarks_{};
    // Bit m of the pair: minute m has a mark.
    std::array<std::uint64_t, 2> markedMinutes_{};
    // The first marked minute after `minute`; past full time when none is.
    int nextMarkedMinute(int minute) const;

    Phase phase_ = Phase::Unloaded;
    bool busy_ = false; // a tick or a room action is running (maybe inside a box)
    int minute_ = 0;
    int out_ = 0;
    bool donethis_ = false;  // the referee's room has been entered
    bool beenthere_ = false; // the club's room has been entered
};

} // namespace zelvoria

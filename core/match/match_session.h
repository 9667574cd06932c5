// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/game.h"
#include "core/match/dressing_rooms.h"
#include "core/match/live_match.h"
#include "core/money.h"

namespace zelvoria {

// The kinds of match day the live match screen plays. The opening of each
// sets the record's OnEuroMatch and Eurohome; the kind decides who takes
// over at full time.
enum class MatchKind {
    League,               // OnEuroMatch 0: result processing of the league week
    EuropeanLeg,          // OnEuroMatch 1: a knockout leg of either cup
    ChampionsLeagueGroup, // OnEuroMatch 2: a group match
    EuropeanFinal,        // OnEuroMatch 1 or 2 with Eurohome 10: the final
};

// The kind of match the record has been opened for.
MatchKind matchKindOf(const GameState& s);

// The match as full time left it, taken right before result processing.
struct FullTimeRecord {
    MatchKind kind = MatchKind::League;
    int out = 0; // the scenario 1..10
    int myscor = 0;
    int vsscor = 0;
    int mystr = 0; // the match strengths, which decide a shoot-out
    int str = 0;
    Currency Prim;
    int Bribe = 0;
    int Eneref = 0;
    int BH = 0;
};

// One match day of the president's club from kick-off to the processed
// result. The owner of the running game keeps one session for the whole run
// (the dressing rooms remember their lines from match to match) and starts
// each match through it; the match screen's 500 ms timer, or the headless
// loop, calls tick() while clockRunning() is true, and every button is
// forwarded to the session.
//
// The session guarantees:
// - a tick or a click that arrives while a call into the session is still
//   running (the nested event loop of a modal box of the match, or of result
//   processing) does nothing, except that a tick after full time still stops
//   the crowd;
// - a match replaced by start() while a call into it is still running lives
//   until the outermost call returns;
// - result processing runs exactly once per match, however many ticks come
//   after full time.
//
// Full time hands over by kind: a league match to `aftermatch`, a European
// one to `europeanFullTime` when there is one, otherwise to `aftermatch`,
// which passes European matches on to the European procedures itself.
class MatchSession {
  public:
    // With the standard hooks.
    explicit MatchSession(Game& g);
    MatchSession(Game& g, MatchHooks hooks);
    ~MatchSession();
    MatchSession(const MatchSession&) = delete;
    MatchSession& operator=(const MatchSession&) = delete;

    // Kicks off a fresh match of this kind: the screen's loading, after
    // which the clock runs. Throws std::logic_error when the record has not
    // been opened for this kind. While no call into the session runs, the
    // last match's object is loaded again for the new match.
    void start(MatchKind kind);

    // One minute of the clock.
    void tick();
    // For a driver with no screen: the clock runs until it stops, at half
    // time or full time, as LiveMatch::playToBreak says. Guarded like tick().
    void playToBreak();

    // b43: continue after half time.
    void b43Click();
    // b38 / b39: enter the referee's / the club's dressing room.
    void b38Click();
    void b39Click();
    // b54 / b55: leave the referee's / the club's dressing room.
    void b54Click();
    void b55Click();
    // The lines chosen in the rooms' lists (-1 = none).
    void chooseRefereePhrase(int line) { rooms_.cboRefsay = line; }
    void chooseTeamTalk(int line) { rooms_.lboAdorders = line; }

    // The match of the moment, none before the first start().
    const LiveMatch* match() const;
    // What the match of the moment shows; empty before the first start().
    const MatchView& view() const;
    std::optional<MatchKind> kind() const;
    // True while the clock should run.
    bool clockRunning() const;
    // True once the match of the moment has reached full time.
    bool finished() const;
    // The match of the moment at full time, once its result processing has
    // begun.
    const std::optional<FullTimeRecord>& fullTime() const;

    DressingRooms& rooms() { return rooms_; }
    const DressingRooms& rooms() const { return rooms_; }

    // True while a call into the session is running.
    bool busy() const { return depth_ > 0; }
    // Matches replaced while a call was running, kept until it returns.
    std::size_t retiredMatches() const { return retired_.size(); }

  private:
    struct Running;
    class CallScope;

    template <typename Action> void call(Action action);
    void handOver(Running& running);

    Game& g_;
    MatchHooks hooks_;
    DressingRooms rooms_;
    std::unique_ptr<Running> current_;
    std::vector<std::unique_ptr<Running>> retired_;
    int depth_ = 0;
};

} // namespace zelvoria

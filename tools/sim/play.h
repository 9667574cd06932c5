// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/game.h"
#include "core/match/match_session.h"
#include "policy_host.h"

namespace zelvoria::sim {

// The play command: whole careers played headless through the game's own
// rules, driven as the screens drive them.

struct PlayOptions {
    std::uint64_t seed = 1;
    int careers = 1;
    int seasons = 1;
    PolicyKind policy = PolicyKind::Passive;
    std::optional<std::string> trace; // file for one JSON line per league week
    // A save file each career starts from instead of a new game.
    std::optional<std::string> load;
    // The folder of the hall-of-fame file Hof.
    std::string workdir = ".";
    // Autosave into workdir after every week, summer camp and European match
    // day, as the game does once its main screen is idle.
    bool autosave = false;
};

// The options after "play"; an error text on wrong usage.
std::variant<PlayOptions, std::string> parsePlayOptions(const std::vector<std::string_view>& args);

// Career k (1-based) of a run with seed N draws the game's chance from
// SeededRandom(careerGameSeed(N, k)) and the policy's choices from
// SeededRandom(careerPolicySeed(N, k)): splitmix64 of N + (2k - 1) * G and of
// N + 2k * G, G = 0x9E3779B97F4A7C15, kept to their low 53 bits so that
// every JSON reader holds them exactly. `new-game --seed` with a career's
// game seed starts the game a passive career starts (the welcome screen's
// preset, an empty name).
std::uint64_t careerGameSeed(std::uint64_t seed, int career);
std::uint64_t careerPolicySeed(std::uint64_t seed, int career);

// One of the eight other pairings of the week, in the calendar's order:
// `first` is the club at home in weeks 1..17.
struct OtherResult {
    int first = 0;
    int second = 0;
    int Homepoints = 0; // points of the first club
    int awaypoints = 0; // points of the second club
};

// One league week as the trace reports it.
struct WeekTrace {
    int Year = 0;
    int week = 0; // the week played (the record's week before it advanced)
    int opon = 0;
    int Awayaway = 0;
    int myscor = 0; // at full time
    int vsscor = 0;
    int mystr = 0; // at kick-off, after the gate and home advantage
    int str = 0;
    int out = 0;   // the live match's scenario 1..10; 0 for a fixed match
    Currency Prim; // Prim, Bribe, Eneref, BH: at full time, before the result
    int Bribe = 0;
    int Eneref = 0;
    int BH = 0;
    int Verystrange = 0; // 1 = a fixed match, settled without the live screen
    // The week's corruption as the match was played (before b16): a police
    // report pending, the match fixed as a win, a draw or a defeat.
    int police = 0;
    int matchvic = 0;
    int matchdraw = 0;
    int matchloose = 0;
    std::array<OtherResult, 8> others{};
    Currency Money; // Money, Morale, Mypos: once the week is over (newspaper closed)
    int Morale = 0;
    int Mypos = 0;
    int Page = 0; // the headline code the newspaper printed
    Currency Gamescore;
    int totpower = 0; // totpower, Players, trainer: once the week is over
    int Players = 0;
    int trainer = 0;
    // After the week and the newspaper's follow-ups, the sponsor answered:
    int condition = 0;   // the stadium's condition
    float Easy = 0;      // the fans' mood
    int Sponsorship = 0; // 1 = a sponsor signed this season
    int Trial = 0;       // the week of a pending trial, once the week is over; 0 none
    int Evnt = 0;        // 1 = an offer to sell a match came after the newspaper
};

// One European match as the trace reports it.
struct EuropeTrace {
    int Year = 0;
    int week = 0;
    int Europe = 0;   // the competition it belonged to
    int Leg = 0;      // the leg just played, 1 or 2; 0 for a group match, a final or none
    int Eurohome = 0; // as it stood during the match: 1 home, 0 away, 10 final
    int mystr = 0;    // as they stood when the result was processed
    int str = 0;
    int myscor = 0;
    int vsscor = 0;
    // next-leg, through, out, group, final-won, final-lost or excluded
    std::string after;
};

// The end of a season as the trace reports it: the verdict of command12 and,
// when the career goes on, the summer until the camp screen closes.
struct SeasonEndTrace {
    int Year = 0;  // the season that ended
    int Mypos = 0; // its final position
    int Europe = 0;
    Currency Gamescore; // after the season's awards
    Currency tv;        // the two lump sums, 0 when none was paid
    Currency boards;
    int offers = 0; // players bought from the trainer
    Currency camp;  // the cost of the camp taken, 0 for none
    int Prepare = 0;
    Currency Money; // after the camp
};

// Plays one league week as the screens would: a click of b16; if the live
// match screen was shown, the session's match kicked off, its clock ticked
// to half time, the policy's visits to the dressing rooms, b43, the clock to
// full time; then, if the newspaper was shown, its closing. Returns the
// week's trace when the week was played, nothing when it was not (the
// announcement cancelled, a warning answered Yes). Throws std::runtime_error
// if the live match does not come to full time.
std::optional<WeekTrace> playWeek(Game& g, PolicyHost& host, MatchSession& session);

// Plays the European match day of the image on top of b16 as the screens
// would: a click of command13, then the live match as in playWeek. Returns
// the match's trace, also for a club excluded for its ground; nothing when
// the question was cancelled.
std::optional<EuropeTrace> playEuropeanMatch(Game& g, PolicyHost& host, MatchSession& session);

// Plays the season end as the screens would: a click of command12, then the
// hall of fame closed (b53) when the career is complete, or the summer camp
// screen as the policy chooses until it closes. Throws std::runtime_error if
// the camp screen does not close.
SeasonEndTrace playSeasonEnd(Game& g, PolicyHost& host);

// Plays a trial as the screens would: a click of command10, then the court
// as the policy chooses and b80. The trial as held; nothing when the court
// did not open or the trial stayed pending.
std::optional<TrialReport> playTrial(Game& g, PolicyHost& host);

// Plays the Champions League match day as the screens would: a click of
// command16, then the live match if it was shown. Returns nothing when the
// question was cancelled.
std::optional<EuropeTrace> playChampionsMatchDay(Game& g, PolicyHost& host, MatchSession& session);

// How a career ended, as the summary's "ended" reports it:
//   "season-end"    the seasons asked for were played to their last week
//                   (never after the tenth season, which ends the career)
//   "relegated"     the season end sent the club down; the program ends
//   "career-complete"   ten seasons played, the career merged into the
//                   hall of fame
//   "prison", "dead", "bankrupt"   a game-over ending
//   "stuck:command10"   a trial that the court did not hold (a fault)
//   "stuck:command13" / "stuck:command16"   a European match day that was
//                   cancelled a thousand times in a row, or left its own
//                   image up
//   "stuck:b16"     b16 was clicked 1000 times in a row without a week
//                   being played
// A file of the career (the hall of fame, a soak's slot) that could not be
// written: the tool stops with exit status 3, saying which and why.
struct FileNotWritten : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CareerSummary {
    int career = 0;
    std::uint64_t gameSeed = 0;
    std::uint64_t policySeed = 0;
    int seasons = 0; // seasons in which at least one league week was played
    int weeks = 0;   // league weeks played
    std::string ended;
    int Year = 0;
    int week = 0;
    Currency Gamescore;
    int ChaWon = 0;
    int ChaLeWon = 0;
    int UefaWon = 0;
    Currency Money;
};

// What a career's driver reports as it goes, for checks that watch the game
// between the steps: "week-start" before and "actions" after the policy's
// actions on the main screen,
// "week" after a league week played, "season-end" after a season end played.
// A new kind of step (a European match, a trial) reports under its own name.
using CareerWatch = std::function<void(const Game& g, std::string_view step)>;

// The games of careers played one after another: the default world of a
// new game, built by Edit once, and the game of the last career, which the
// next career's world is copied over. A career thus starts from the record
// and the lists Edit makes for a fresh game without building them again, in
// the room the last career's strings and lists leave. The host of the
// career is not told that the screens changed: a headless host draws none.
class NewGames {
  public:
    NewGames();
    NewGames(const NewGames&) = delete;
    NewGames& operator=(const NewGames&) = delete;

    // The kept game, holding the default world again, with the career's
    // stream of chance and host. It stays valid until the next call.
    Game& fresh(Random& rnd, Host& host);

  private:
    NullHost nobody_;
    // Building the world draws nothing; a draw there throws.
    ScriptedRandom noDraws_;
    Game world_;
    Game kept_;
};

// Plays career k (1-based); writes its trace lines to `trace` if given, and
// reports each step to `watch` if given. The career's game comes from
// `games`: a run of many careers keeps one.
CareerSummary playCareer(int career, const PlayOptions& o, std::ostream* trace,
                         const CareerWatch& watch, NewGames& games);
CareerSummary playCareer(int career, const PlayOptions& o, std::ostream* trace,
                         const CareerWatch& watch = {});

// A trace line (without the newline) and the whole summary.
std::string weekJson(int career, const WeekTrace& w);
// {"career", "event": "europe", "Year", "week", "Europe", "Leg", "Eurohome",
// "mystr", "str", "myscor", "vsscor", "after"}
std::string traceEurope(int career, const EuropeTrace& t);
std::string seasonEndJson(int career, const SeasonEndTrace& e);
std::string trialJson(int career, const TrialReport& r);
std::string summaryJson(const PlayOptions& o, const std::vector<CareerSummary>& careers);

// Runs the command: the summary on `out`; returns the exit status (0, or 2
// when the save file to load cannot be read, 3 when the trace file cannot be
// written, 4 when a career met an internal fault, reported on `err`).
int play(const PlayOptions& o, std::ostream& out, std::ostream& err);

} // namespace zelvoria::sim

// SPDX-License-Identifier: GPL-3.0-or-later
#include "play.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>

#include "core/affairs/endings.h"
#include "core/affairs/trials.h"
#include "core/career/hall_of_fame.h"
#include "core/career/season_end.h"
#include "core/europe/champions.h"
#include "core/europe/uefa_cup.h"
#include "core/match/match_session.h"
#include "core/random.h"
#include "core/results/newspaper.h"
#include "core/season/calendar.h"
#include "core/season/week_cycle.h"
#include "core/setup/default_world.h"
#include "core/setup/editor.h"
#include "core/setup/new_game.h"
#include "core/shell/autosave.h"
#include "core/shell/next_event.h"
#include "core/shell/save_load.h"
#include "core/state/safe_file.h"
#include "json_writer.h"

namespace zelvoria::sim {

namespace {

// The process exit status when every career was played and both the summary and the trace were
// written out.
constexpr int kExitOk = 0;
// Returned before anything is written, when the file given to --load cannot be loaded.
constexpr int kExitUnreadable = 2;
// Covers the trace file, the hall of fame folder and the summary stream alike.
constexpr int kExitUnwritable = 3;
// Any other exception out of a career, such as a stuck match, camp or season end, ends the whole
// run with this code.
constexpr int kExitFault = 4;

// Bounds --seasons, and also the Year below which playCareer may stop at a season end; the end of
// season 10 is always played.
constexpr int kMaxSeasons = 10;

// A Single as the state's JSON writes it: fixed notation, "0" for zero.
std::string floatText(float v) {
    // Negative zero compares equal to 0.0f as well, so it is also written as "0" rather than
    // "-0.000000".
    if (v == 0.0f) return "0";
    char buf[64];
    // Fixed notation never switches to an exponent; even the largest float fits in 64 chars, and
    // the "0" fallback only covers a to_chars error.
    auto [end, ec] = std::to_chars(std::begin(buf), std::end(buf), v, std::chars_format::fixed);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}
// Clicks of b16 in a row without a week played before a career counts as stuck.
constexpr int kMaxIdleClicks = 1000;
// Runs of the clock and restarts a live match may take: two halves, one
// half time, and ample room besides.
constexpr int kMaxMatchSteps = 1000;
// Visits of the summer camp screen before it counts as stuck; b72 always
// closes it, so only a fault keeps it open.
constexpr int kMaxCampVisits = 1000;

// The splitmix64 mix, used only to spread a run seed into per-career seeds; it is a pure function,
// so the same inputs always give the same seeds.
std::uint64_t splitmix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kLow53 = (std::uint64_t{1} << 53) - 1;

// Accepts only a string that is all digits of T: "" fails, "12x" fails because parsing stops
// before the end, and "-1" fails for unsigned T, as does a value too large for T.
template <class T> std::optional<T> wholeNumber(std::string_view text) {
    T v{};
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc{} || p != text.data() + text.size()) return std::nullopt;
    return v;
}

// Names the event for the "stuck:" endings of playCareer; "?" only comes back for a value outside
// the listed cases.
const char* eventName(NextEvent e) {
    switch (e) {
    case NextEvent::b16:
        return "b16";
    case NextEvent::command10:
        return "command10";
    case NextEvent::command12:
        return "command12";
    case NextEvent::command13:
        return "command13";
    case NextEvent::command16:
        return "command16";
    }
    return "?";
}

// GameOver::None maps to "none", although playCareer only asks for a name once gameOver(g) has
// held.
const char* endingName(GameOver kind) {
    switch (kind) {
    case GameOver::Prison:
        return "prison";
    case GameOver::Dead:
        return "dead";
    case GameOver::Bankrupt:
        return "bankrupt";
    case GameOver::None:
        break;
    }
    return "none";
}

// The live match the session has kicked off, played to full time with the
// policy's half-time visits. No screen watches the clock, so each half runs
// in one call.
void playToFullTime(PolicyHost& host, MatchSession& session, int week) {
    // Each pass either runs one half to its break or takes one half-time visit, so a normal match
    // takes a few steps; the cap turns a session that never finishes into an exception that names
    // the minute.
    for (int steps = 0; !session.finished(); ++steps) {
        if (steps >= kMaxMatchSteps) {
            throw std::runtime_error("the live match of week " + std::to_string(week) +
                                     " did not reach full time (minute " +
                                     std::to_string(session.match()->minute()) + ")");
        }
        // While the clock runs, the whole stretch up to the next break is played in one call.
        if (session.clockRunning()) {
            session.playToBreak();
        } else {
            // The policy acts at the break before b43Click restarts the clock; the same branch
            // also handles any other stop with the clock halted.
            host.halfTime(session);
            session.b43Click();
        }
    }
}

// How a European match left the club.
std::string europeanOutcome(MatchKind kind, const GameState& s, int trophiesBefore) {
    // Called after full time, so s holds the state the match left, and trophiesBefore is the
    // UefaWon plus ChaLeWon total from before the click.
    switch (kind) {
    case MatchKind::EuropeanFinal:
        // Either trophy counter going up counts as a won final: with 1 before and 2 after, the
        // result is "final-won".
        return s.UefaWon + s.ChaLeWon > trophiesBefore ? "final-won" : "final-lost";
    case MatchKind::ChampionsLeagueGroup:
        return "group";
    case MatchKind::EuropeanLeg:
        // A Leg of 1 after the match means the tie continues; otherwise Europe dropping to 0 means
        // the club went out.
        if (s.Leg == 1) return "next-leg";
        return s.Europe == 0 ? "out" : "through";
    case MatchKind::League:
        break;
    }
    return "?";
}

} // namespace

// Career k feeds the odd multiple 2k-1 of kGolden into the mix, and careerPolicySeed feeds the
// even multiple 2k. For career 1 that gives multiples 1 and 2, and for career 2 it gives 3 and 4,
// so no two streams of one run share an input. The mask keeps 53 bits, so the seed is non-negative
// as a long long and fits a double exactly.
std::uint64_t careerGameSeed(std::uint64_t seed, int career) {
    return splitmix64(seed + (2 * static_cast<std::uint64_t>(career) - 1) * kGolden) & kLow53;
}

std::uint64_t careerPolicySeed(std::uint64_t seed, int career) {
    return splitmix64(seed + 2 * static_cast<std::uint64_t>(career) * kGolden) & kLow53;
}

// Options are read left to right and a repeated option overrides the earlier one. Every option but
// --autosave takes the next argument as its value, even when that argument looks like an option:
// "--seed --careers" fails on the seed.
std::variant<PlayOptions, std::string> parsePlayOptions(const std::vector<std::string_view>& args) {
    PlayOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view opt = args[i];
        // --autosave is the only option that takes no value, so it is handled before the value is
        // taken.
        if (opt == "--autosave") {
            o.autosave = true;
            continue;
        }
        const bool known = opt == "--seed" || opt == "--careers" || opt == "--seasons" ||
                           opt == "--policy" || opt == "--trace" || opt == "--load" ||
                           opt == "--workdir";
        if (!known) return "unknown option " + std::string(opt);
        if (i + 1 >= args.size()) return "missing value for " + std::string(opt);
        const std::string_view value = args[++i];
        if (opt == "--seed") {
            auto seed = wholeNumber<std::uint64_t>(value);
            if (!seed) return "the seed must be a whole number: " + std::string(value);
            o.seed = *seed;
        } else if (opt == "--careers") {
            auto k = wholeNumber<int>(value);
            if (!k || *k < 1)
                return "--careers must be a whole number from 1: " + std::string(value);
            o.careers = *k;
        } else if (opt == "--seasons") {
            auto n = wholeNumber<int>(value);
            if (!n || *n < 1 || *n > kMaxSeasons) {
                return "--seasons must be a whole number from 1 to 10: " + std::string(value);
            }
            o.seasons = *n;
        } else if (opt == "--policy") {
            auto kind = policyFromName(value);
            if (!kind)
                return "unknown policy " + std::string(value) +
                       " (passive, random, builder or crook)";
            o.policy = *kind;
        } else if (opt == "--load") {
            if (value.empty()) return "--load needs a file name";
            o.load = std::string(value);
        } else if (opt == "--workdir") {
            // The error_code form keeps is_directory from throwing; a path that cannot be checked
            // is rejected as if it were not a folder.
            std::error_code ec;
            if (value.empty() || !std::filesystem::is_directory(value, ec)) {
                return "--workdir must be an existing folder: " + std::string(value);
            }
            o.workdir = std::string(value);
        } else {
            if (value.empty()) return "--trace needs a file name";
            o.trace = std::string(value);
        }
    }
    return o;
}

// Plays one b16 week and returns what it did, or nullopt when the click left the week unchanged.
// Fields captured before the click (police and the match counters) hold the values from before the
// week; those read afterwards hold the values it left. The points snapshot gives each club its
// gain for the matchday.
std::optional<WeekTrace> playWeek(Game& g, PolicyHost& host, MatchSession& session) {
    GameState& s = g.s;
    WeekTrace t;
    t.Year = s.Year;
    t.week = s.week;
    t.opon = s.opon;
    const std::array<int, 19> pointsBefore = s.TeamPoints;
    t.police = s.police;
    t.matchvic = s.matchvic;
    t.matchdraw = s.matchdraw;
    t.matchloose = s.matchloose;

    // The page code as the newspaper comes up. The observer holds one
    // pointer, which std::function keeps without allocating.
    struct Newspaper {
        bool shown = false;
        int Page = 0;
        const GameState* s = nullptr;
    } newspaper{false, 0, &s};
    host.clearShown();
    host.onShow = [n = &newspaper](Screen screen) {
        if (screen == Screen::frmNews) {
            n->shown = true;
            // Page is copied at the moment the newspaper appears, because closing it and answering
            // the letters afterwards can change s.Page.
            n->Page = n->s->Page;
        }
    };

    b16Click(g);
    // A disaster stops the click; once its screen is closed the next click
    // plays the week.
    if (host.disasterOpen) {
        host.closeUrgent(g);
        // When the disaster itself ended the game, no second click is made.
        if (!gameOver(g)) b16Click(g);
    }

    // A fixed match is settled inside the click, and the week cycle reports
    // how.
    const FixedMatchReport& fixed = g.screens.fixedMatch;
    // The report lives in g.screens and outlasts its week, so only a report stamped with this Year
    // and week is taken; an older one is left out of the trace.
    if (fixed.settled && fixed.Year == t.Year && fixed.week == t.week) {
        t.Awayaway = fixed.Awayaway;
        t.mystr = fixed.mystr;
        t.str = fixed.str;
        t.Verystrange = fixed.Verystrange;
        t.myscor = fixed.myscor;
        t.vsscor = fixed.vsscor;
        t.Prim = fixed.Prim;
        t.Bribe = fixed.Bribe;
        t.Eneref = fixed.Eneref;
        t.BH = fixed.BH;
    }

    // Strengths and out are read right after kick-off, before the clock can change them; the
    // score, prize and referee fields come from the session's full-time record.
    if (host.matchShown) {
        // The live match screen: the session kicks off the match, and the
        // screen's 500 ms timer ticks it while the clock runs.
        session.start(matchKindOf(s));
        t.Awayaway = s.Awayaway;
        t.mystr = s.mystr;
        t.str = s.str;
        t.out = session.match()->out();
        playToFullTime(host, session, t.week);
        // value() throws if the session finished without a full-time record, so that case fails
        // the career instead of producing a partial trace.
        const FullTimeRecord& fullTime = session.fullTime().value();
        t.myscor = fullTime.myscor;
        t.vsscor = fullTime.vsscor;
        t.Prim = fullTime.Prim;
        t.Bribe = fullTime.Bribe;
        t.Eneref = fullTime.Eneref;
        t.BH = fullTime.BH;
    }
    // Cleared here because the lambda points into newspaper, which does not outlive this call.
    host.onShow = nullptr;

    if (host.newsShown) {
        // The newspaper is closed before the policy answers, so each answer comes from the main
        // screen.
        closeNewspaper(g);
        host.answerPlease(g);
        host.answerSponsor(g);
        host.answerBlackmail(g);
    }

    // A stuck click returns here, after the observer is cleared and the newspaper is handled;
    // playCareer counts it as an idle click.
    if (s.week == t.week) return std::nullopt; // the week did not run

    // Uses the year and week from before the click, because s.week has already moved on.
    const Matchday& day = matchdayFor(t.Year, t.week);
    for (std::size_t i = 0; i < t.others.size(); ++i) {
        const Pairing& p = day.pairings[i];
        // Each club plays once per matchday, so its gain is its result.
        t.others[i] = {p.first, p.second,
                       s.TeamPoints[static_cast<std::size_t>(p.first)] -
                           pointsBefore[static_cast<std::size_t>(p.first)],
                       s.TeamPoints[static_cast<std::size_t>(p.second)] -
                           pointsBefore[static_cast<std::size_t>(p.second)]};
    }
    // The career may have ended before the newspaper.
    t.Page = newspaper.shown ? newspaper.Page : s.Page;
    t.Money = s.Money;
    t.Morale = s.Morale;
    t.Mypos = s.Mypos;
    t.Gamescore = s.Gamescore;
    t.totpower = s.totpower;
    t.Players = s.Players;
    t.trainer = s.trainer;
    t.condition = s.condition;
    t.Easy = s.Easy;
    t.Sponsorship = s.Sponsorship;
    t.Trial = s.Trial;
    t.Evnt = s.Evnt;
    return t;
}

namespace {

// A European match day opened by its next-event click (command13 or
// command16), played to its processed result.
std::optional<EuropeTrace> playEuropeanDay(Game& g, PolicyHost& host, MatchSession& session,
                                           void (*click)(Game&)) {
    GameState& s = g.s;
    EuropeTrace t;
    t.Year = s.Year;
    t.week = s.week;
    t.Europe = s.Europe;
    const int trophiesBefore = s.UefaWon + s.ChaLeWon;

    host.clearShown();
    click(g);
    if (!host.matchShown) {
        // With no match screen, a Europe still set means the player backed out of the question,
        // whereas a Europe of 0 means the club was excluded, which is still reported as a day.
        if (s.Europe != 0) return std::nullopt; // the question was cancelled
        t.Eurohome = s.Eurohome;
        t.after = "excluded";
        return t;
    }
    const MatchKind kind = matchKindOf(s);
    t.Eurohome = s.Eurohome;
    session.start(kind);
    playToFullTime(host, session, t.week);
    const FullTimeRecord& fullTime = session.fullTime().value();
    t.mystr = fullTime.mystr;
    t.str = fullTime.str;
    t.myscor = fullTime.myscor;
    t.vsscor = fullTime.vsscor;
    t.after = europeanOutcome(kind, s, trophiesBefore);
    // A Leg still at 1 after full time means this was the first leg; any other value is reported
    // as the second.
    if (kind == MatchKind::EuropeanLeg) t.Leg = s.Leg == 1 ? 1 : 2;
    return t;
}

} // namespace

std::optional<EuropeTrace> playEuropeanMatch(Game& g, PolicyHost& host, MatchSession& session) {
    return playEuropeanDay(g, host, session, &command13Click);
}

std::optional<EuropeTrace> playChampionsMatchDay(Game& g, PolicyHost& host, MatchSession& session) {
    return playEuropeanDay(g, host, session, &command16Click);
}

// Closes a season with command12 and carries the career through the summer screens. The place and
// Europe slot come from before the summer, and the money fields from after it.
SeasonEndTrace playSeasonEnd(Game& g, PolicyHost& host) {
    GameState& s = g.s;
    SeasonEndTrace e;
    e.Year = s.Year;
    e.Mypos = s.Mypos;

    command12Click(g);
    // The place the season earned, before the summer.
    e.Europe = s.Europe;
    // Past week 34 the click must either end the career or move the season on; a week still past
    // 34 with no career end means the click was ignored, and a silent return here would let
    // playCareer loop for ever.
    if (s.week > 34 && careerEnd(g) == CareerEnd::None) {
        throw std::runtime_error("the click of command12 in week " + std::to_string(s.week) +
                                 " of season " + std::to_string(e.Year) + " did nothing");
    }
    // The hall of fame of a completed career: b53 closes it and the program.
    if (host.hofOpen) b53Click(g);
    // The policy decides each camp visit; the loop keeps going until preparOpen drops, up to
    // kMaxCampVisits.
    for (int visits = 0; host.preparOpen; ++visits) {
        if (visits >= kMaxCampVisits) {
            throw std::runtime_error("the summer camp screen after season " +
                                     std::to_string(e.Year) + " did not close");
        }
        host.summerCamp(g);
    }
    // The double champion's urgent message at the end of the summer.
    host.closeUrgent(g);

    // A relegated season never reaches the summer's settlement.
    const SeasonEndReport& r = g.career.lastSeason;
    // The report is only taken if its Year is the season just closed; otherwise a relegation would
    // show the previous summer's figures.
    if (r.Year == e.Year) {
        e.tv = r.tv;
        e.boards = r.boards;
        e.offers = r.offers;
        e.camp = r.camp;
    }
    e.Gamescore = s.Gamescore;
    e.Prepare = s.Prepare;
    e.Money = s.Money;
    return e;
}

// nullopt covers three cases: the court screen never opened, the policy left it open, or Trial
// still equals the current week after court. playCareer treats any of these as stuck.
std::optional<TrialReport> playTrial(Game& g, PolicyHost& host) {
    command10Click(g);
    if (!host.trialOpen) return std::nullopt;
    host.inCourt(g);
    if (host.trialOpen || g.s.Trial == g.s.week) return std::nullopt;
    return lastTrial(g);
}

// The default world is built once per NewGames; each career then starts from a copy of it, so a
// run of many careers builds it only once.
NewGames::NewGames() : world_(noDraws_, nobody_), kept_(noDraws_, nobody_) {
    startDefaultWorld(world_);
}

// The same kept_ object is overwritten on every call, so the reference returned by an earlier call
// now refers to the newer game. The copy also takes over the previous rnd and host pointers, which
// are then replaced.
Game& NewGames::fresh(Random& rnd, Host& host) {
    kept_ = world_;
    kept_.rnd = &rnd;
    kept_.host = &host;
    return kept_;
}

CareerSummary playCareer(int career, const PlayOptions& o, std::ostream* trace,
                         const CareerWatch& watch) {
    // This overload builds its own default world; play passes one NewGames to every career so the
    // world is built only once.
    NewGames games;
    return playCareer(career, o, trace, watch, games);
}

CareerSummary playCareer(int career, const PlayOptions& o, std::ostream* trace,
                         const CareerWatch& watch, NewGames& games) {
    CareerSummary c;
    c.career = career;
    c.gameSeed = careerGameSeed(o.seed, career);
    c.policySeed = careerPolicySeed(o.seed, career);

    // The game and the policy draw from separate generators, so a policy that makes extra draws
    // does not shift the game's own random numbers.
    SeededRandom gameRandom(c.gameSeed);
    SeededRandom policyRandom(c.policySeed);
    PolicyHost host(o.policy, policyRandom);
    // The new game: Edit's default world.
    Game& g = games.fresh(gameRandom, host);
    // The host is attached before loading or the welcome, so it also sees the screens those open.
    host.watch(g);
    MatchSession session(g);

    if (o.load) {
        if (auto err = loadAndRebuild(g, *o.load)) {
            throw std::runtime_error(*o.load + ": " + *err);
        }
    } else {
        acceptWelcome(g, host.welcome(), "");
    }
    g.career.hofDir = o.workdir;
    if (o.autosave) g.career.autosaveDir = std::filesystem::path(o.workdir);
    // Saved careers start from the Year stored in the file, so --seasons counts seasons from the
    // loaded Year.
    const int firstYear = g.s.Year;
    // A step done, the main screen idle: the autosave, then the watch.
    auto stepDone = [&](std::string_view step) {
        // The autosave runs before the watch, so a watcher sees the game once the save for that
        // step has been made; a failed save ends the career with an exception.
        if (o.autosave) {
            if (auto err = autosaveIfDue(g)) throw std::runtime_error("autosave: " + *err);
        }
        if (watch) watch(g, step);
    };

    int idleClicks = 0;
    int lastYear = 0;
    for (;;) {
        // Relegation is checked before the other endings, so a relegated career reports
        // "relegated" even if other end states also hold.
        if (careerEnd(g) == CareerEnd::Relegated) {
            c.ended = "relegated";
            break;
        }
        if (careerEnd(g) == CareerEnd::Complete) {
            c.ended = "career-complete";
            // A career the hall of fame could not take is not reported as
            // complete.
            if (!host.hofNotWritten().empty()) {
                throw FileNotWritten((std::filesystem::path(o.workdir) / "Hof").string() + ": " +
                                     host.hofNotWritten());
            }
            break;
        }
        if (gameOver(g)) {
            c.ended = endingName(ending(g).kind);
            break;
        }
        const NextEvent top = topNextEvent(nextEventImages(g.s));
        if (top == NextEvent::command12) {
            // The seasons asked for are played; the tenth season's end is
            // the career's own and is always played.
            if (g.s.Year < kMaxSeasons && g.s.Year - firstYear + 1 >= o.seasons) {
                c.ended = "season-end";
                break;
            }
            const SeasonEndTrace e = playSeasonEnd(g, host);
            if (trace) *trace << seasonEndJson(career, e) << '\n';
            stepDone("season-end");
            idleClicks = 0;
            continue;
        }
        if (top == NextEvent::command10) {
            const std::optional<TrialReport> held = playTrial(g, host);
            if (!held) {
                c.ended = "stuck:command10";
                break;
            }
            if (trace) *trace << trialJson(career, *held) << '\n';
            idleClicks = 0;
            stepDone("trial");
            continue;
        }
        if (top == NextEvent::command13) {
            const std::optional<EuropeTrace> match = playEuropeanMatch(g, host, session);
            if (!match) {
                // A command13 click that plays nothing counts as idle, up to kMaxIdleClicks.
                ++idleClicks;
                if (idleClicks >= kMaxIdleClicks) {
                    c.ended = "stuck:command13";
                    break;
                }
                continue;
            }
            idleClicks = 0;
            if (trace) *trace << traceEurope(career, *match) << '\n';
            stepDone("europe");
            // A match day that leaves its own image up would be played for ever.
            const NextEventImages after = nextEventImages(g.s);
            // Checked after the trace is written, so the looping match day still shows up once.
            if (after.command13 && g.s.week == match->week) {
                c.ended = "stuck:command13";
                break;
            }
            continue;
        }
        if (top == NextEvent::command16) {
            // Unlike command13, the idle cap is checked before the click, so kMaxIdleClicks failed
            // clicks in a row stop at the next command16.
            if (idleClicks >= kMaxIdleClicks) {
                c.ended = "stuck:command16";
                break;
            }
            const std::optional<EuropeTrace> day = playChampionsMatchDay(g, host, session);
            if (!day) {
                ++idleClicks;
                continue;
            }
            idleClicks = 0;
            if (trace) *trace << traceEurope(career, *day) << '\n';
            stepDone("europe");
            continue;
        }
        // Any image other than b16 left at this point, such as a European button the branches
        // above did not take, ends the career as stuck.
        if (top != NextEvent::b16) {
            c.ended = std::string("stuck:") + eventName(top);
            break;
        }
        // Idle clicks of every kind share one counter, and each step that succeeds resets it.
        if (idleClicks >= kMaxIdleClicks) {
            c.ended = "stuck:b16";
            break;
        }

        // The watch sees the week twice before it is played: at its start, and again after the
        // policy's actions.
        if (watch) watch(g, "week-start");
        host.beforeWeek(g);
        if (watch) watch(g, "actions");
        const std::optional<WeekTrace> week = playWeek(g, host, session);
        if (!week) {
            ++idleClicks;
            continue;
        }
        idleClicks = 0;
        ++c.weeks;
        // Seasons are counted as distinct Years among the weeks played, so a season in which no
        // b16 week was played is not counted.
        if (week->Year != lastYear) {
            ++c.seasons;
            lastYear = week->Year;
        }
        if (trace) *trace << weekJson(career, *week) << '\n';
        stepDone("week");
    }

    // Read after the loop, whatever ended it, so the summary reflects the final state.
    c.Year = g.s.Year;
    c.week = g.s.week;
    c.Gamescore = g.s.Gamescore;
    c.ChaWon = g.s.ChaWon;
    c.ChaLeWon = g.s.ChaLeWon;
    c.UefaWon = g.s.UefaWon;
    c.Money = g.s.Money;
    return c;
}

namespace {

// One line of the trace that reports an event of a career: its number and
// the event's name first, then the event's own fields.
class EventLine {
  public:
    EventLine(int career, const char* event) {
        w_.beginObject();
        field("career", career);
        w_.key("event");
        w_.string(event);
    }
    void field(const char* name, long long v) { w_.field(name, v); }
    // Money is written through plain() as a bare JSON number, not as a quoted string.
    void money(const char* name, const Currency& v) {
        w_.key(name);
        w_.rawNumber(v.plain());
    }
    void text(const char* name, const std::string& v) {
        w_.key(name);
        w_.string(v);
    }
    // Closes the object, so no more fields may be added to this line afterwards.
    std::string done() {
        w_.endObject();
        return w_.text();
    }

  private:
    JsonWriter w_;
};

} // namespace

std::string traceEurope(int career, const EuropeTrace& t) {
    EventLine line(career, "europe");
    line.field("Year", t.Year);
    line.field("week", t.week);
    line.field("Europe", t.Europe);
    // Leg stays at the trace's default for group matches, finals and exclusions, since
    // playEuropeanDay sets it only for a two-legged tie.
    line.field("Leg", t.Leg);
    line.field("Eurohome", t.Eurohome);
    line.field("mystr", t.mystr);
    line.field("str", t.str);
    line.field("myscor", t.myscor);
    line.field("vsscor", t.vsscor);
    line.text("after", t.after);
    return line.done();
}

// Builds its JsonWriter directly rather than through EventLine, so a week line has no "event" key;
// a week is any trace line without one.
std::string weekJson(int career, const WeekTrace& t) {
    JsonWriter w;
    w.beginObject();
    w.field("career", career);
    w.field("Year", t.Year);
    w.field("week", t.week);
    w.field("opon", t.opon);
    w.field("Awayaway", t.Awayaway);
    w.field("myscor", t.myscor);
    w.field("vsscor", t.vsscor);
    w.field("mystr", t.mystr);
    w.field("str", t.str);
    w.field("out", t.out);
    w.key("Prim");
    w.rawNumber(t.Prim.plain());
    w.field("Bribe", t.Bribe);
    w.field("Eneref", t.Eneref);
    w.field("BH", t.BH);
    w.field("Verystrange", t.Verystrange);
    w.field("police", t.police);
    w.field("matchvic", t.matchvic);
    w.field("matchdraw", t.matchdraw);
    w.field("matchloose", t.matchloose);
    w.key("others");
    w.beginArray();
    // Each other match is written as a four-number array in the order first, second, home points,
    // away points, to keep the line short.
    for (const OtherResult& r : t.others) {
        w.beginArray();
        w.number(r.first);
        w.number(r.second);
        w.number(r.Homepoints);
        w.number(r.awaypoints);
        w.endArray();
    }
    w.endArray();
    w.key("Money");
    w.rawNumber(t.Money.plain());
    w.field("Morale", t.Morale);
    w.field("Mypos", t.Mypos);
    w.field("Page", t.Page);
    w.key("Gamescore");
    w.rawNumber(t.Gamescore.plain());
    w.field("totpower", t.totpower);
    w.field("Players", t.Players);
    w.field("trainer", t.trainer);
    w.field("condition", t.condition);
    w.key("Easy");
    // Easy is a float, written through floatText so it keeps fixed notation.
    w.rawNumber(floatText(t.Easy));
    w.field("Sponsorship", t.Sponsorship);
    w.field("Trial", t.Trial);
    w.field("Evnt", t.Evnt);
    w.endObject();
    return w.text();
}

std::string trialJson(int career, const TrialReport& r) {
    EventLine line(career, "trial");
    line.field("Year", r.Year);
    line.field("week", r.week);
    line.field("lawyer", r.lawyer);
    line.money("fee", r.fee);
    line.money("bribes", r.bribes);
    line.field("Fansap", r.Fansap);
    line.field("draw", r.draw);
    line.field("guilty", r.guilty);
    line.field("Convictions", r.Convictions);
    line.money("Fine", r.Fine);
    return line.done();
}

std::string seasonEndJson(int career, const SeasonEndTrace& e) {
    EventLine line(career, "season-end");
    line.field("Year", e.Year);
    line.field("Mypos", e.Mypos);
    line.field("Europe", e.Europe);
    line.money("Gamescore", e.Gamescore);
    line.money("tv", e.tv);
    line.money("boards", e.boards);
    line.field("offers", e.offers);
    line.money("camp", e.camp);
    line.field("Prepare", e.Prepare);
    line.money("Money", e.Money);
    return line.done();
}

std::string summaryJson(const PlayOptions& o, const std::vector<CareerSummary>& careers) {
    JsonWriter w;
    w.beginObject();
    w.key("seed");
    // The run seed is a full 64-bit value that may exceed long long, so it is written through
    // to_string as raw digits.
    w.rawNumber(std::to_string(o.seed));
    w.key("policy");
    w.string(policyName(o.policy));
    w.field("seasons", o.seasons);
    w.key("careers");
    w.beginArray();
    for (const CareerSummary& c : careers) {
        w.beginObject();
        w.field("career", c.career);
        // The cast keeps the value, because careerGameSeed and careerPolicySeed mask their result
        // to 53 bits.
        w.field("gameSeed", static_cast<long long>(c.gameSeed));
        w.field("policySeed", static_cast<long long>(c.policySeed));
        w.field("seasons", c.seasons);
        w.field("weeks", c.weeks);
        w.key("ended");
        w.string(c.ended);
        w.field("Year", c.Year);
        w.field("week", c.week);
        w.key("Gamescore");
        w.rawNumber(c.Gamescore.plain());
        w.field("ChaWon", c.ChaWon);
        w.field("ChaLeWon", c.ChaLeWon);
        w.field("UefaWon", c.UefaWon);
        w.key("Money");
        w.rawNumber(c.Money.plain());
        w.endObject();
    }
    w.endArray();
    w.endObject();
    return w.text();
}

int play(const PlayOptions& o, std::ostream& out, std::ostream& err) {
    // The loaded file is read into a throwaway game built with Edit, so an unreadable save gives
    // kExitUnreadable before the trace is truncated or any career runs.
    if (o.load) {
        // The file is read once first, so that one that cannot be read is
        // reported as such before anything is written.
        SeededRandom rnd(o.seed);
        NullHost nobody;
        Game probe(rnd, nobody);
        Edit(probe);
        if (auto e = loadAndRebuild(probe, *o.load)) {
            err << "zelvoria-sim: " << *o.load << ": " << *e << '\n';
            return kExitUnreadable;
        }
    }
    std::ofstream traceFile;
    if (o.trace) {
        // The trace is truncated once for the whole run, and every career appends its lines to it
        // in career order.
        traceFile.open(*o.trace, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            err << "zelvoria-sim: " << *o.trace << ": cannot be written\n";
            return kExitUnwritable;
        }
    }
    std::ostream* trace = o.trace ? &traceFile : nullptr;
    // What a run killed while it wrote the hall of fame left behind.
    removeStaleTemporaries(o.workdir);

    std::vector<CareerSummary> careers;
    careers.reserve(static_cast<std::size_t>(o.careers));
    NewGames games;
    // The first career that throws stops the run: no summary is printed, and the trace keeps the
    // lines written so far.
    for (int k = 1; k <= o.careers; ++k) {
        try {
            careers.push_back(playCareer(k, o, trace, {}, games));
        } catch (const FileNotWritten& e) {
            // Checked before std::exception, so a hall of fame write failure gets kExitUnwritable
            // and not kExitFault.
            err << "zelvoria-sim: career " << k << ": " << e.what() << '\n';
            return kExitUnwritable;
        } catch (const std::exception& e) {
            // The game seed is printed so that the failing career can be identified and replayed.
            err << "zelvoria-sim: career " << k << " (game seed " << careerGameSeed(o.seed, k)
                << "): " << e.what() << '\n';
            return kExitFault;
        }
    }
    out << summaryJson(o, careers) << '\n';
    if (trace) {
        // Write errors in the trace show up in the stream state only once it is flushed, so the
        // state is checked again after all careers.
        traceFile.flush();
        if (!traceFile) {
            err << "zelvoria-sim: " << *o.trace << ": cannot be written\n";
            return kExitUnwritable;
        }
    }
    // A summary stream in a failed state is reported as unwritable even though all careers were
    // played.
    return out.good() ? kExitOk : kExitUnwritable;
}

} // namespace zelvoria::sim

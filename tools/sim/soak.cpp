// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "core/affairs/endings.h"
#include "core/career/season_end.h"
#include "core/random.h"
#include "core/season/league.h"
#include "core/setup/default_world.h"
#include "core/shell/autosave.h"
#include "core/shell/save_load.h"
#include "core/state/safe_file.h"
#include "core/state/save_file.h"
#include "core/state/strength.h"
#include "json_writer.h"
#include "play.h"

namespace zelvoria::sim {

namespace {

namespace fs = std::filesystem;

constexpr int kExitOk = 0;
constexpr int kExitUnwritable = 3;
constexpr int kExitFault = 4;
constexpr int kExitFound = 5;

constexpr int kMaxSeasons = 10;
constexpr int kFirstSquad = 13;

// The documented lengths of the main screen's lists.
constexpr std::size_t kOrders = 5;
constexpr std::size_t kPhoneList = 17;
constexpr std::size_t kPairingsPerDay = 8;
constexpr int kMaxTransferList = 38;
constexpr int kMaxTrainerMarket = 19;
constexpr int kPoolSize = 32;

std::string text(int v) {
    return std::to_string(v);
}

std::optional<std::string> squad(const Game& g, const SoakMemory&, std::string_view) {
    const GameState& s = g.s;
    int filled = 0;
    for (int i = 1; i <= kSquadSize; ++i) {
        const int ability = s.Tplayer[static_cast<std::size_t>(i)];
        if (ability < 0) return "slot " + text(i) + " holds ability " + text(ability);
        if (ability != 0) ++filled;
    }
    if (s.Players != filled) {
        return "Players " + text(s.Players) + " but " + text(filled) + " slots are filled";
    }
    if (s.Players < kFirstSquad || s.Players > kSquadSize) {
        return "Players " + text(s.Players) + " outside 13..16";
    }
    return std::nullopt;
}

std::optional<std::string> calendar(const Game& g, const SoakMemory&, std::string_view) {
    const GameState& s = g.s;
    if (s.week < 1 || s.week > 35) return "week " + text(s.week);
    if (s.Year < 1 || s.Year > kMaxSeasons) return "Year " + text(s.Year);
    // Turn follows the week when its match is played, so before the first
    // match of a half it may still hold the half before.
    const int half = s.week <= 17 ? 1 : 2;
    const bool lagging = (s.week == 18 && s.Turn == 1) || (s.week == 1 && s.Turn == 2);
    if (s.Turn != half && !lagging) {
        return "Turn " + text(s.Turn) + " in week " + text(s.week);
    }
    return std::nullopt;
}

int pointsOf(const GameState& s, int club) {
    return club == kOwnClub ? s.mypoints : s.TeamPoints[static_cast<std::size_t>(club)];
}

int rowOf(const GameState& s, int club) {
    return club == kOwnClub ? s.Mypos : s.TeamPos[static_cast<std::size_t>(club)];
}

int placing(int club) {
    return static_cast<int>(std::find(kPlacingOrder.begin(), kPlacingOrder.end(), club) -
                            kPlacingOrder.begin());
}

// The table shown holds every club once with its points. Once the season's
// first refresh has set the record's rows (a new game and a new season start
// with TeamPos 0, the rows shown left as they stood), the rows agree with the
// record and stand by points and, on equal points, in the placing order.
std::optional<std::string> table(const Game& g, const SoakMemory&, std::string_view) {
    const GameState& s = g.s;
    bool rowsSet = false;
    for (int club = 1; club <= 17; ++club) {
        rowsSet = rowsSet || s.TeamPos[static_cast<std::size_t>(club)] != 0;
    }
    std::array<int, 19> clubAt{};
    std::array<bool, 19> shown{};
    for (int row = 1; row <= 18; ++row) {
        const TableRow& r = g.lists.table[static_cast<std::size_t>(row)];
        int club = 0;
        for (int c = 1; c <= 18 && club == 0; ++c) {
            if (!shown[static_cast<std::size_t>(c)] &&
                s.TeamNames[static_cast<std::size_t>(c)] == r.name) {
                club = c;
            }
        }
        if (club == 0)
            return "row " + text(row) + " shows " + r.name + ", no club left of that name";
        shown[static_cast<std::size_t>(club)] = true;
        clubAt[static_cast<std::size_t>(row)] = club;
        if (r.points != pointsOf(s, club)) {
            return "row " + text(row) + " shows " + text(r.points) + " points for club " +
                   text(club) + " with " + text(pointsOf(s, club));
        }
        if (!rowsSet) continue;
        if (rowOf(s, club) != row) {
            return "club " + text(club) + " shown in row " + text(row) + " but its row is " +
                   text(rowOf(s, club));
        }
        if (row == 1) continue;
        const int above = clubAt[static_cast<std::size_t>(row - 1)];
        const int abovePoints = pointsOf(s, above);
        if (abovePoints < r.points || (abovePoints == r.points && placing(above) > placing(club))) {
            return "club " + text(club) + " (" + text(r.points) + ") in row " + text(row) +
                   " below club " + text(above) + " (" + text(abovePoints) + ")";
        }
    }
    return std::nullopt;
}

std::optional<std::string> pointsGrow(const Game& g, const SoakMemory& before, std::string_view) {
    const GameState& s = g.s;
    if (!before.seen || before.Year != s.Year) return std::nullopt;
    if (s.mypoints < before.mypoints) {
        return "own points fell from " + text(before.mypoints) + " to " + text(s.mypoints);
    }
    for (int club = 1; club <= 17; ++club) {
        const auto i = static_cast<std::size_t>(club);
        if (s.TeamPoints[i] < before.TeamPoints[i]) {
            return "club " + text(club) + " fell from " + text(before.TeamPoints[i]) + " to " +
                   text(s.TeamPoints[i]);
        }
    }
    return std::nullopt;
}

// team is the abilities and the ground; totpower follows Morale, trainer,
// power and Prepare, but only when a rule applies it: a match's and a
// newspaper's changes of Morale wait for the weekly recomputation. So the
// whole rule is checked after the president's actions of a week that changed
// what it reads (they apply it at once, rounding to the nearest).
std::optional<std::string> strength(const Game& g, const SoakMemory& before,
                                    std::string_view step) {
    const GameState& s = g.s;
    GameState again = s;
    applyStrengthRule(again, PowerRounding::Nearest);
    if (again.team != s.team) {
        return "team " + text(s.team) + ", the abilities and the ground give " + text(again.team);
    }
    const bool acted = step == "actions" && before.seen &&
                       (before.Tplayer != s.Tplayer || before.trainer != s.trainer ||
                        before.condition != s.condition || before.Morale != s.Morale ||
                        before.Prepare != s.Prepare);
    if (acted && again.totpower != s.totpower) {
        return "totpower " + text(s.totpower) + " after the week's actions, the rule gives " +
               text(again.totpower);
    }
    return std::nullopt;
}

std::optional<std::string> fixingFlags(const Game& g, const SoakMemory&, std::string_view) {
    const GameState& s = g.s;
    for (int flag : {s.matchvic, s.matchdraw, s.matchloose, s.Bribe, s.Eneref}) {
        if (flag != 0 && flag != 1) return "a fixing flag holds " + text(flag);
    }
    if (s.matchvic + s.matchdraw + s.matchloose > 1) {
        return "matchvic " + text(s.matchvic) + " matchdraw " + text(s.matchdraw) + " matchloose " +
               text(s.matchloose);
    }
    // The referee is bought by one side at most.
    if (s.Bribe == 1 && s.Eneref == 1) return "Bribe and Eneref both set";
    return std::nullopt;
}

std::optional<std::string> listSizes(const Game& g, const SoakMemory&, std::string_view) {
    const GameState& s = g.s;
    const Lists& l = g.lists;
    auto wrong = [](const char* list, std::size_t has, std::size_t wants) {
        return std::string(list) + " holds " + std::to_string(has) + " entries, not " +
               std::to_string(wants);
    };
    if (l.CboSquad.items.size() != kSquadSize) {
        return wrong("CboSquad", l.CboSquad.items.size(), kSquadSize);
    }
    for (int i = 1; i <= kSquadSize; ++i) {
        const bool empty = l.CboSquad.items[static_cast<std::size_t>(i - 1)].empty();
        if (empty != (s.Tplayer[static_cast<std::size_t>(i)] == 0)) {
            return "squad slot " + text(i) + " and its text disagree";
        }
    }
    if (l.CboOrders.items.size() != kOrders)
        return wrong("CboOrders", l.CboOrders.items.size(), kOrders);
    // The game's list always holds a choice; with none the orders read 0,
    // which the week and the European match days never meet in the game.
    if (l.CboOrders.selected < 0 || l.CboOrders.selected >= static_cast<int>(kOrders))
        return "CboOrders has no order chosen (" + text(l.CboOrders.selected) + ")";
    if (l.CboCall.items.size() != kPhoneList)
        return wrong("CboCall", l.CboCall.items.size(), kPhoneList);
    if (s.LTNAM < 0 || s.LTNAM > kMaxTransferList) return "LTNAM " + text(s.LTNAM);
    if (l.cboTransfer.items.size() != static_cast<std::size_t>(s.LTNAM)) {
        return wrong("cboTransfer", l.cboTransfer.items.size(), static_cast<std::size_t>(s.LTNAM));
    }
    if (s.LCNAM < 0 || s.LCNAM > kMaxTrainerMarket) return "LCNAM " + text(s.LCNAM);
    if (l.cboTrainers.items.size() != static_cast<std::size_t>(s.LCNAM)) {
        return wrong("cboTrainers", l.cboTrainers.items.size(), static_cast<std::size_t>(s.LCNAM));
    }
    if (l.CboTrainer.items.size() > 1) return wrong("CboTrainer", l.CboTrainer.items.size(), 1);
    // The European pools halve with each stage: 32, 16, 8, 4, 2 clubs; the
    // Champions League starts its knockout pool at 8.
    if (s.Eurolist != 32 && s.Eurolist != 16 && s.Eurolist != 8 && s.Eurolist != 4 &&
        s.Eurolist != 2) {
        return "Eurolist " + text(s.Eurolist);
    }
    if (l.List1.size() > kPoolSize || l.List2.size() > kPoolSize) {
        return wrong("List1/List2", std::max(l.List1.size(), l.List2.size()), kPoolSize);
    }
    for (int day = 1; day <= 17; ++day) {
        const auto& pairings = l.fixtureLists[static_cast<std::size_t>(day)];
        if (pairings.size() != kPairingsPerDay) {
            return wrong(("Combo" + text(day)).c_str(), pairings.size(), kPairingsPerDay);
        }
    }
    for (std::size_t stage = 1; stage < l.drawCaptions.size(); ++stage) {
        const auto wants = static_cast<std::size_t>(kDrawCaptionCount[stage]);
        if (l.drawCaptions[stage].size() != wants) {
            return wrong(("frmUefa" + std::to_string(stage)).c_str(), l.drawCaptions[stage].size(),
                         wants);
        }
    }
    return std::nullopt;
}

// Sums of money are plain 64-bit arithmetic: an amount that grew beyond a
// thousandth of the range is a run-away sum on its way to wrapping round,
// long before any addition of two such amounts could overflow.
constexpr std::int64_t kLargestSaneAmount = 1'000'000'000'000; // drachmas

std::optional<std::string> moneyInRange(const Game& g, const SoakMemory&, std::string_view) {
    std::optional<std::string> wrong;
    forEachField(g.s, [&](const FieldInfo& f, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Money>) {
            const std::int64_t whole = value.whole();
            if (!wrong && (whole > kLargestSaneAmount || whole < -kLargestSaneAmount)) {
                wrong = std::string(f.name) + " " + value.plain();
            }
        }
    });
    return wrong;
}

std::optional<std::string> storable(const Game& g, const SoakMemory&, std::string_view) {
    if (!formatSave(g)) return "the record holds a value the save file cannot carry";
    if (!std::isfinite(g.s.Easy)) return "Easy is not finite";
    return std::nullopt;
}

// Add a rule as one row.
constexpr Invariant kInvariants[] = {
    {"squad", squad},
    {"calendar", calendar},
    {"table", table},
    {"points only grow", pointsGrow},
    {"strength rule", strength},
    {"fixing flags", fixingFlags},
    {"list sizes", listSizes},
    {"money in range", moneyInRange},
    {"storable", storable},
};

// Steps after which the game is also saved, reloaded and saved again.
bool savedAfter(std::string_view step) {
    return step == "week" || step == "season-end" || step == "trial" || step == "europe";
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Fields a load sets by its own rules rather than from the file: the league
// table and the group table are placed again (the own row of a week 1 is 6),
// UefaTurn follows the week and the draw.
constexpr std::string_view kRebuiltOnLoad[] = {"UefaTurn", "GroupPos", "TeamPos", "Mypos"};

bool rebuiltOnLoad(std::string_view field) {
    return std::find(std::begin(kRebuiltOnLoad), std::end(kRebuiltOnLoad), field) !=
           std::end(kRebuiltOnLoad);
}

// The first saved field, other than those a load rebuilds, in which two
// records differ.
std::optional<std::string> firstDifferentField(const GameState& a, const GameState& b) {
    auto same = [](const auto& x, const auto& y) { return x == y; };
    auto shown = [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, int>) {
            return std::to_string(x);
        } else if constexpr (std::is_same_v<T, Money>) {
            return x.plain();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "\"" + x + "\"";
        } else {
            return "another value";
        }
    };
#define ZELVORIA_SOAK_COMPARE(type, name, storage)                                                 \
    if (Storage::storage == Storage::SaveFile && !rebuiltOnLoad(#name) && !same(a.name, b.name))   \
        return std::string(#name) + " (" + shown(a.name) + " in the game, " + shown(b.name) +      \
               " reloaded)";
    ZELVORIA_GAME_STATE_FIELDS(ZELVORIA_SOAK_COMPARE)
#undef ZELVORIA_SOAK_COMPARE
    return std::nullopt;
}

// Copies the fields a load rebuilds.
void takeRebuilt(GameState& to, const GameState& from) {
#define ZELVORIA_SOAK_TAKE(type, name, storage)                                                    \
    if (rebuiltOnLoad(#name)) to.name = from.name;
    ZELVORIA_GAME_STATE_FIELDS(ZELVORIA_SOAK_TAKE)
#undef ZELVORIA_SOAK_TAKE
}

std::string firstDifferentLine(const std::string& a, const std::string& b) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) return "line " + std::to_string(line);
        if (a[i] == '\n') ++line;
    }
    return "line " + std::to_string(line) + " (one file is shorter)";
}

// A failure found by a check, on its way out of the career.
struct Found : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A scratch folder for the slot files and the hall of fame, removed at the end.
class ScratchDir {
  public:
    ScratchDir() {
        // Saved every week: a folder in memory where there is one.
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string name = (base / "zelvoria-soak-XXXXXX").string();
        if (::mkdtemp(name.data()) != nullptr) path_ = name;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

} // namespace

void SoakMemory::remember(const GameState& s) {
    seen = true;
    Year = s.Year;
    TeamPoints = s.TeamPoints;
    mypoints = s.mypoints;
    Tplayer = s.Tplayer;
    trainer = s.trainer;
    condition = s.condition;
    Morale = s.Morale;
    Prepare = s.Prepare;
}

std::variant<SoakOptions, std::string> parseSoakOptions(const std::vector<std::string_view>& args) {
    // The soak takes play's options but for the seasons (a career is always
    // played to its end) and the trace; every option takes a value, so the
    // options stand at the even places.
    bool policyGiven = false;
    bool workdirGiven = false;
    for (std::size_t i = 0; i < args.size(); i += args[i] == "--autosave" ? 1 : 2) {
        if (args[i] == "--seasons" || args[i] == "--trace") {
            return "unknown option " + std::string(args[i]);
        }
        policyGiven |= args[i] == "--policy";
        workdirGiven |= args[i] == "--workdir";
    }
    auto parsed = parsePlayOptions(args);
    if (auto* error = std::get_if<std::string>(&parsed)) return *error;
    const PlayOptions& p = std::get<PlayOptions>(parsed);
    SoakOptions o;
    o.seed = p.seed;
    o.careers = p.careers;
    o.autosave = p.autosave;
    if (policyGiven) o.policy = p.policy;
    if (workdirGiven) o.workdir = p.workdir;
    if (p.load) {
        std::error_code ec;
        if (!fs::is_regular_file(*p.load, ec)) return "--load must name a saved game: " + *p.load;
        o.load = fs::absolute(*p.load, ec).string();
    }
    return o;
}

PolicyKind soakPolicy(const SoakOptions& o, int career) {
    if (o.policy) return *o.policy;
    constexpr PolicyKind kMixed[] = {PolicyKind::Passive, PolicyKind::Random, PolicyKind::Builder,
                                     PolicyKind::Crook};
    return kMixed[static_cast<std::size_t>(career - 1) % std::size(kMixed)];
}

std::span<const Invariant> soakInvariants() {
    return kInvariants;
}

std::optional<std::string> firstBrokenInvariant(const Game& g, const SoakMemory& before,
                                                std::string_view step) {
    for (const Invariant& rule : kInvariants) {
        if (auto what = rule.check(g, before, step)) return std::string(rule.name) + ": " + *what;
    }
    return std::nullopt;
}

std::optional<std::string> saveReloadSave(const Game& g, const fs::path& dir) {
    const std::optional<std::string> bytes = formatSave(g);
    if (!bytes) return "the game cannot be saved";
    const fs::path first = dir / "Savegame1";
    const fs::path second = dir / "Savegame2";
    if (const int error = writeFileSafely(first, *bytes)) {
        throw FileNotWritten(first.string() + ": cannot be written: " + writeFailureReason(error));
    }

    SeededRandom rnd(1);
    NullHost nobody;
    Game reloaded(rnd, nobody);
    Edit(reloaded);
    if (auto err = loadAndRebuild(reloaded, first)) return "the saved file is refused: " + *err;
    if (auto field = firstDifferentField(g.s, reloaded.s)) {
        return "the reloaded record differs in " + *field;
    }
    // The second file is the first but for what the load rebuilt (taken
    // before the save, which moves UefaTurn on).
    Game expected = g;
    takeRebuilt(expected.s, reloaded.s);
    if (auto err = saveToFile(reloaded, second)) {
        // A game that cannot be formatted is a broken rule; a disk that
        // takes no file is not.
        if (formatSave(reloaded)) throw FileNotWritten(second.string() + ": " + *err);
        return "the second save failed: " + *err;
    }
    const std::optional<std::string> wanted = formatSave(expected);
    const std::string again = readBytes(second);
    if (!wanted || again != *wanted) {
        return "the second file differs at " + firstDifferentLine(wanted.value_or(""), again);
    }
    // And what a load rebuilds, it rebuilds the same from its own file.
    Game third(rnd, nobody);
    Edit(third);
    if (auto err = loadAndRebuild(third, second)) return "the second file is refused: " + *err;
    if (formatSave(third) != again) return "a second load rebuilds another record";
    return std::nullopt;
}

std::optional<std::string> checkAutosave(const Game& g, const fs::path& dir) {
    const fs::path file = autosaveFile(dir);
    std::error_code ec;
    const bool ended = gameOver(g) || careerEnd(g) != CareerEnd::None;
    if (ended) {
        if (fs::exists(file, ec) || fs::exists(historyFileFor(file), ec))
            return "the autosave outlived the career";
        return std::nullopt;
    }
    if (!fs::exists(file, ec)) return "no autosave was written";
    SeededRandom rnd(1);
    NullHost nobody;
    Game reloaded(rnd, nobody);
    Edit(reloaded);
    if (auto err = loadAndRebuild(reloaded, file)) return "the autosave is refused: " + *err;
    if (auto field = firstDifferentField(g.s, reloaded.s)) {
        return "the reloaded autosave differs in " + *field;
    }
    if (!(reloaded.career.history == g.career.history))
        return "the reloaded history differs from the game's";
    return std::nullopt;
}

int soak(const SoakOptions& o, std::ostream& out, std::ostream& err) {
    std::optional<ScratchDir> scratch;
    if (!o.workdir) scratch.emplace();
    const fs::path dir = o.workdir ? fs::path(*o.workdir) : scratch->path();
    if (dir.empty()) {
        err << "zelvoria-sim: no scratch folder could be made\n";
        return kExitUnwritable;
    }
    // What a soak killed in the middle of a save left behind.
    removeStaleTemporaries(dir);
    long long weeks = 0;
    long long seasonEnds = 0;
    long long europeanMatches = 0;
    long long trials = 0;
    long long checks = 0;
    NewGames games;
    for (int k = 1; k <= o.careers; ++k) {
        PlayOptions p;
        p.seed = o.seed;
        p.seasons = kMaxSeasons;
        p.policy = soakPolicy(o, k);
        p.workdir = dir.string();
        p.load = o.load;
        p.autosave = o.autosave;
        SoakMemory memory;
        int Year = 0;
        int week = 0;
        std::string step = "start";
        auto watch = [&](const Game& g, std::string_view at) {
            Year = g.s.Year;
            week = g.s.week;
            step = std::string(at);
            ++checks;
            if (auto broken = firstBrokenInvariant(g, memory, at)) throw Found(*broken);
            memory.remember(g.s);
            if (at == "week") ++weeks;
            if (at == "season-end") ++seasonEnds;
            if (at == "europe") ++europeanMatches;
            if (at == "trial") ++trials;
            // A career that has ended cannot be saved any more: the game
            // closes with it.
            const bool ended = gameOver(g) || careerEnd(g) != CareerEnd::None;
            if (savedAfter(at) && !ended) {
                if (auto what = saveReloadSave(g, dir)) {
                    throw Found("save, reload, save: " + *what);
                }
            }
            // A trial writes no autosave: the one of the week before stands.
            if (o.autosave && (at == "week" || at == "season-end" || at == "europe" || ended)) {
                if (auto what = checkAutosave(g, dir)) throw Found("autosave: " + *what);
            }
        };
        auto where = [&] {
            std::ostringstream w;
            w << "career " << k << " (policy " << policyName(p.policy) << ", game seed "
              << careerGameSeed(o.seed, k) << ", policy seed " << careerPolicySeed(o.seed, k)
              << ", soak seed " << o.seed << "), season " << Year << ", week " << week << ", after "
              << step;
            return w.str();
        };
        try {
            playCareer(k, p, nullptr, watch, games);
        } catch (const Found& f) {
            err << "zelvoria-sim: soak: " << where() << ": " << f.what() << '\n';
            return kExitFound;
        } catch (const FileNotWritten& f) {
            err << "zelvoria-sim: soak: " << where() << ": " << f.what() << '\n';
            return kExitUnwritable;
        } catch (const std::exception& e) {
            err << "zelvoria-sim: soak: " << where() << ": internal fault: " << e.what() << '\n';
            return kExitFault;
        }
    }
    JsonWriter w;
    w.beginObject();
    w.key("seed");
    w.rawNumber(std::to_string(o.seed));
    w.key("policy");
    w.string(o.policy ? policyName(*o.policy) : "mixed");
    w.field("careers", o.careers);
    w.field("weeks", weeks);
    w.field("seasonEnds", seasonEnds);
    w.field("europeanMatches", europeanMatches);
    w.field("trials", trials);
    w.field("checks", checks);
    w.key("autosave");
    w.rawNumber(o.autosave ? "true" : "false");
    w.key("found");
    w.string("nothing");
    w.endObject();
    out << w.text() << '\n';
    return out.good() ? kExitOk : kExitUnwritable;
}

} // namespace zelvoria::sim

// SPDX-License-Identifier: GPL-3.0-or-later
// zelvoria-sim: the game without a display. It creates new games, reads and
// writes save files, prints the record as JSON and plays whole careers, for
// scripts and tests.

#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/host.h"
#include "core/licence.h"
#include "core/random.h"
#include "core/setup/default_world.h"
#include "core/setup/editor.h"
#include "core/setup/new_game.h"
#include "core/shell/save_load.h"
#include "core/state/save_file.h"
#include "play.h"
#include "soak.h"
#include "state_json.h"

namespace {

using namespace zelvoria;

// Exit statuses.
constexpr int kExitOk = 0;
// Status 1 is also returned for an unknown command, an unknown option, a missing value and a
// malformed seed.
constexpr int kExitUsage = 1;
// Returned when loadAndRebuild reports an error for the --load file.
constexpr int kExitUnreadable = 2;
// Also returned when standard output is no longer good after the JSON was printed.
constexpr int kExitUnwritable = 3;

// The seed of the game's stream of chance when --seed is not given: a fixed
// value, so that two runs of the same command give the same game.
constexpr std::uint64_t kDefaultSeed = 1;

// The text is printed to standard output by --help, and to standard error after a blank line on
// every usage error. Statuses 4 and 5 are never returned by this file's own command functions;
// they come through main, which returns the results of sim::play and sim::soak unchanged.
constexpr const char* kUsage =
    "Usage:\n"
    "  zelvoria-sim new-game --save FILE [--seed N] [--name NAME]\n"
    "      Start a new game with the default clubs and write its save file to\n"
    "      FILE. NAME is the president's name (empty if not given); the welcome\n"
    "      screen's preset character is taken. N seeds the game's random\n"
    "      stream (default 1).\n"
    "  zelvoria-sim state --load FILE [--save OTHER]\n"
    "      Load a save file into a new default game and print the whole record\n"
    "      and the main screen's lists as one JSON object; with --save, write\n"
    "      the loaded game to OTHER afterwards.\n"
    "  zelvoria-sim history --load FILE\n"
    "      Load a save file as state does and print the career's history kept\n"
    "      beside it (FILE.history) as one JSON object: \"weeks\", one row per\n"
    "      league week (\"Year\", \"week\", \"Mypos\", \"points\", \"myscor\",\n"
    "      \"vsscor\", \"Money\", \"Morale\", \"totpower\"), and \"seasons\", one\n"
    "      row per season end (\"Year\", \"Mypos\", \"points\", \"ChaWon\",\n"
    "      \"ChaLeWon\", \"UefaWon\", \"europe\", \"europeanMatches\",\n"
    "      \"europeanTrophy\", \"Gamescore\"). A side file that is missing,\n"
    "      damaged or another game's gives empty arrays.\n"
    "  zelvoria-sim play [--seed N] [--careers K] [--seasons S] [--policy NAME]\n"
    "                    [--trace FILE] [--load SAVE] [--workdir DIR] [--autosave]\n"
    "      Play K careers (default 1) of up to S seasons (1..10, default 1)\n"
    "      through the game's rules and print one JSON summary: \"seed\",\n"
    "      \"policy\", \"seasons\" as asked, and \"careers\", an array with per career\n"
    "      \"career\", \"gameSeed\", \"policySeed\", \"seasons\" and \"weeks\"\n"
    "      played, \"ended\", the final \"Year\" and \"week\", \"Gamescore\",\n"
    "      the titles \"ChaWon\", \"ChaLeWon\", \"UefaWon\" and \"Money\".\n"
    "      A season end is played through the season-end button command12 and\n"
    "      the summer camp screen into week 1 of the next season.\n"
    "      \"ended\" is \"season-end\" (S seasons were played to their last week\n"
    "      and more could follow), \"relegated\" (the season end sent the club\n"
    "      down and ended the program), \"career-complete\" (the tenth season\n"
    "      was played, whatever S, and the career was merged into the hall of\n"
    "      fame), \"prison\", \"dead\", \"bankrupt\", or \"stuck:IMAGE\" when an\n"
    "      event the simulator cannot play yet covers the next-event button\n"
    "      (b16 when a thousand clicks in a row played no week; command13 or\n"
    "      command16 when a European match day was cancelled a thousand times\n"
    "      in a row). Trials (command10) are held, the blackmailer answered\n"
    "      and urgent messages closed by every policy; the European match\n"
    "      days (command13, command16) are played as they come.\n"
    "      NAME is passive (default: default orders, the safe answer to every\n"
    "      question, flights to away matches, no player from the trainer and\n"
    "      no summer camp) or random (every choice and answer at random:\n"
    "      orders, dressing rooms, ticket prices, extra money, loans, buying\n"
    "      and selling players, hiring and firing trainers, stadium works,\n"
    "      money for the fans, good amounts and bad ones that must be refused,\n"
    "      the sponsors' offers and the summer camp, fixing the next match\n"
    "      as a win, a draw or a defeat in random weeks, paying the referee and\n"
    "      taking or refusing offers to sell a match) or builder (a careful\n"
    "      president: extra money for morale below 70, a stronger trainer, the\n"
    "      stadium works, the strongest players it can afford, the weakest\n"
    "      sold for a stronger one when the squad is full, the win bonus, the first\n"
    "      sponsor, the trainer's offered players and the best summer camp it\n"
    "      can afford, always keeping six weeks of bills; no bribes and no\n"
    "      fixed matches; it pays a blackmailer, keeps the 50.000.000 a\n"
    "      disaster of its profession may demand, and in court takes the\n"
    "      strongest lawyer it can afford) or crook (a win bought whenever the\n"
    "      money covers it, the referee paid whenever the match is not fixed,\n"
    "      every offer to sell a match taken, over the trainer's objection\n"
    "      too, with the order to lose or draw in a sold match; it pays the\n"
    "      blackmailer when it can, and in court takes the strongest lawyer it\n"
    "      can afford and the biggest bribes). Passive and builder refuse every\n"
    "      offer to sell. Passive pays the blackmailer and goes to court with\n"
    "      what the screen preselects; random pays or refuses, and picks\n"
    "      lawyers and bribes at random. Career k uses the game\n"
    "      seed splitmix64(N + (2k-1)G) and the policy seed splitmix64(N +\n"
    "      2kG), G = 0x9E3779B97F4A7C15, both cut to 53 bits; N defaults to 1.\n"
    "      SAVE: each career starts from this save file instead of a new game;\n"
    "      S then counts the seasons from the loaded one. DIR is the folder\n"
    "      where the hall-of-fame file Hof is read and written (default: the\n"
    "      current folder).\n"
    "      FILE receives one JSON line per league week played: \"career\",\n"
    "      \"Year\", \"week\", \"opon\", \"Awayaway\", \"myscor\", \"vsscor\", the\n"
    "      kick-off strengths \"mystr\" and \"str\", the scenario \"out\" (0 for a\n"
    "      fixed match), \"Prim\", \"Bribe\", \"Eneref\", \"BH\" at full time,\n"
    "      \"Verystrange\" (1 = a fixed match), as the match was played\n"
    "      \"police\" (1 = a police report pending), \"matchvic\",\n"
    "      \"matchdraw\", \"matchloose\" (1 = the match fixed as a win, a draw\n"
    "      or a defeat), \"others\": the eight other\n"
    "      pairings as [first, second, Homepoints, awaypoints] in calendar\n"
    "      order, and after the week \"Money\", \"Morale\", \"Mypos\", the\n"
    "      newspaper's headline code \"Page\", \"Gamescore\", the club's strength\n"
    "      \"totpower\", the squad size \"Players\" and the trainer's ability\n"
    "      \"trainer\", the stadium's \"condition\", the fans' mood \"Easy\",\n"
    "      \"Sponsorship\" (1 = a sponsor signed), \"Trial\" (the week of a\n"
    "      pending trial, 0 none) and \"Evnt\" (1 = an offer to sell a match\n"
    "      came); one line per trial held: \"career\", \"event\": \"trial\",\n"
    "      \"Year\", \"week\", \"lawyer\" (the lawyer's strength, 100 when the\n"
    "      president defended himself, 0 none), his \"fee\", the \"bribes\",\n"
    "      the fans' support \"Fansap\", the court's \"draw\" (1..3000, before\n"
    "      the defence is taken off), \"guilty\" (0/1), \"Convictions\" after\n"
    "      the verdict and the unpaid \"Fine\" after any payment at once; and\n"
    "      one line per\n"
    "      season end played: \"career\", \"event\": \"season-end\", the season\n"
    "      \"Year\" that ended, its final position \"Mypos\", \"Europe\" (0 none,\n"
    "      1 Champions League, 2 UEFA cup), \"Gamescore\" after the season's\n"
    "      awards, the television and advertising money \"tv\" and \"boards\" (0\n"
    "      when none was paid), \"offers\" (players bought from the trainer),\n"
    "      \"camp\" (the cost of the summer camp taken, 0 for none), \"Prepare\"\n"
    "      and \"Money\" after the camp; and one line per European match day\n"
    "      (command13 is played like b16, passive and builder never hire the\n"
    "      spy, random opens the overview and hires him at random where it\n"
    "      is a draw screen):\n"
    "      \"career\", \"event\": \"europe\", \"Year\", \"week\", \"Europe\", the\n"
    "      leg just played \"Leg\" (1 or 2; 0 for a group match, a final or an\n"
    "      exclusion), \"Eurohome\" during the match (1 home, 0 away, 10 final),\n"
    "      \"mystr\" and \"str\" when the result was processed, \"myscor\",\n"
    "      \"vsscor\" and \"after\": next-leg, through, out, group, final-won,\n"
    "      final-lost or excluded (a ground too poor).\n"
    "  zelvoria-sim soak [--careers K] [--seed N] [--policy NAME] [--workdir DIR]\n"
    "                    [--load SAVE] [--autosave]\n"
    "      Play K whole careers (default 1) as play does (career k from the\n"
    "      same seeds; from SAVE instead of a new game when given), with NAME\n"
    "      for each, or passive, random, builder and crook in turn when none is\n"
    "      given. After the policy's actions of each week, and after each\n"
    "      league week, trial, European match and season end, it checks the\n"
    "      record: the squad count, the calendar, the table's rows and order,\n"
    "      points that only grow within a season, the strength rule, the\n"
    "      fixing flags, the lists' sizes, amounts of money far from the end of\n"
    "      their range and that the record can be saved; after each of those\n"
    "      but the actions it saves, loads the file into a new game and saves\n"
    "      again, and the loaded record and the second file must equal the\n"
    "      first. Prints one JSON line (\"careers\", \"weeks\", \"seasonEnds\",\n"
    "      \"europeanMatches\", \"trials\", \"checks\") when nothing is found;\n"
    "      else the first failure (career, seeds, policy, season, week, step\n"
    "      and the rule) and exit status 5. The slot files Savegame1 and\n"
    "      Savegame2 and the hall of fame Hof go to DIR, which keeps the last\n"
    "      ones; without it, to a scratch folder removed at the end.\n"
    "      --autosave (play and soak): the game's autosave is written to the\n"
    "      Autosave file of DIR (play: of the current folder) after every week,\n"
    "      summer camp and European match day, as the game writes it once its\n"
    "      main screen is idle, and removed when the career ends; the soak\n"
    "      loads it after each of them and the loaded record and history must\n"
    "      equal the game's.\n"
    "  zelvoria-sim --help | --version\n"
    "\n"
    "Exit status: 0 success, 1 wrong usage (a --workdir that is not a folder\n"
    "included), 2 a save file that cannot be read,\n"
    "3 a save file, the trace, a soak's slot files or the hall of fame Hof\n"
    "that cannot be written (a career whose Hof could not be written is not\n"
    "reported complete), 4 an internal fault\n"
    "while playing, 5 the soak found a broken rule.\n";

// Each field stays empty until its option is seen; a repeated option overwrites the earlier value,
// so the last one wins.
struct Options {
    std::optional<std::string> save;
    std::optional<std::string> load;
    std::optional<std::string> name;
    std::optional<std::uint64_t> seed;
};

// The return value is kExitUsage, so callers can write "return usageError(...)" and end with
// status 1.
int usageError(const std::string& what) {
    std::cerr << "zelvoria-sim: " << what << "\n\n" << kUsage;
    return kExitUsage;
}

// Parses "--option value" pairs; only the options in `allowed` are taken.
std::optional<std::string> parseOptions(const std::vector<std::string_view>& args,
                                        std::string_view allowed, Options& o) {
    // Every argument is taken as an option followed by its value. There are no positional
    // arguments and no options without a value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view opt = args[i];
        // allowed is a list in which each option ends with a space. Adding a space to the argument
        // stops a prefix from matching: "--sa " is not found in "--save --seed --name ", while
        // "--save " is.
        const bool known =
            opt.starts_with("--") && allowed.find(std::string(opt) + " ") != std::string_view::npos;
        if (!known) return "unknown option " + std::string(opt);
        // An option given as the last argument has no value to take.
        if (i + 1 >= args.size()) return "missing value for " + std::string(opt);
        // ++i consumes the value whatever it looks like, so "--name --seed" sets the name to
        // "--seed".
        const std::string value(args[++i]);
        if (opt == "--save") {
            o.save = value;
        } else if (opt == "--load") {
            o.load = value;
        } else if (opt == "--name") {
            o.name = value;
        } else if (opt == "--seed") {
            std::uint64_t seed = 0;
            // from_chars reads plain decimal digits only. It rejects a sign and any value above
            // 2^64 − 1, which gives result_out_of_range. The pointer check rejects trailing text;
            // for example "12x" stops at 'x' and fails.
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (ec != std::errc{} || p != value.data() + value.size() || value.empty()) {
                return "the seed must be a whole number: " + value;
            }
            o.seed = seed;
        }
    }
    // No value means success; any string returned is the message that main passes to usageError.
    return std::nullopt;
}

int newGame(const Options& o) {
    if (!o.save) return usageError("new-game needs --save FILE");
    // Without --seed the stream starts from 1, so two runs with the same arguments write the same
    // game.
    SeededRandom rnd(o.seed.value_or(kDefaultSeed));
    // NullHost stands in for the display, so the game runs with no window.
    NullHost host;
    Game g(rnd, host);
    // The game's own start: the default world and its skin, "\Button1".
    startDefaultWorld(g);
    // A default WelcomeChoice selects the preset character; the president's name is empty when
    // --name is absent.
    acceptWelcome(g, WelcomeChoice{}, o.name.value_or(""));
    // saveToFile returns an error message only on failure, which gives status 3.
    if (auto err = saveToFile(g, *o.save)) {
        std::cerr << "zelvoria-sim: " << *o.save << ": " << *err << '\n';
        return kExitUnwritable;
    }
    return kExitOk;
}

int state(const Options& o) {
    if (!o.load) return usageError("state needs --load FILE");
    // The game in memory that the load replaces: a new default game as the
    // game starts one, which supplies what a save file does not hold (the
    // clubs' strengths, the orders list, the skin folder of its stadium).
    SeededRandom rnd(kDefaultSeed);
    // The game is built exactly as in newGame but always from the default seed, because the load
    // replaces its record.
    NullHost host;
    Game g(rnd, host);
    // startDefaultWorld runs before the load so that what the file does not hold is already in
    // place.
    startDefaultWorld(g);
    // The game's own load: the file read, the record and lists rebuilt,
    // then the skin rebuilt.
    if (auto err = loadAndRebuild(g, *o.load)) {
        std::cerr << "zelvoria-sim: " << *o.load << ": " << *err << '\n';
        return kExitUnreadable;
    }
    // The record as loaded, before a save sets its own values.
    std::cout << sim::stateJson(g) << '\n';
    // --save is optional here. A write failure gives status 3 even though the JSON has already
    // been printed.
    if (o.save) {
        if (auto err = saveToFile(g, *o.save)) {
            std::cerr << "zelvoria-sim: " << *o.save << ": " << *err << '\n';
            return kExitUnwritable;
        }
    }
    // Checking the stream after writing turns a failed write to standard output into status 3.
    return std::cout.good() ? kExitOk : kExitUnwritable;
}

// Unlike state, the game is prepared with Edit before the load. Only the career history is printed
// afterwards, not the record.
int history(const Options& o) {
    if (!o.load) return usageError("history needs --load FILE");
    SeededRandom rnd(kDefaultSeed);
    NullHost host;
    Game g(rnd, host);
    Edit(g);
    // The same load as in state, with the same status 2 on failure.
    if (auto err = loadAndRebuild(g, *o.load)) {
        std::cerr << "zelvoria-sim: " << *o.load << ": " << *err << '\n';
        return kExitUnreadable;
    }
    // The history is printed as one JSON object on a single line.
    std::cout << sim::historyJson(g.career.history) << '\n';
    return std::cout.good() ? kExitOk : kExitUnwritable;
}

} // namespace

int main(int argc, char** argv) {
    // argv[0], the program name, is left out, so args[0] is the command.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    // Running with no arguments prints the usage and gives status 1.
    if (args.empty()) return usageError("no command given");
    const std::string_view command = args.front();
    // Each command's parser sees only the arguments after the command word.
    const std::vector<std::string_view> rest(args.begin() + 1, args.end());
    // Help is recognised only as the first argument. It goes to standard output with status 0,
    // unlike the usage printed after an error.
    if (command == "--help" || command == "-h") {
        std::cout << kUsage;
        return kExitOk;
    }
    if (command == "--version") {
        std::cout << zelvoria::versionText("zelvoria-sim", ZELVORIA_VERSION);
        return kExitOk;
    }
    // The Options object is shared, but each command passes its own allowed list, so for example
    // new-game rejects --load as an unknown option.
    Options o;
    if (command == "new-game") {
        // Each allowed list ends with a space, because parseOptions looks up the option followed
        // by a space.
        if (auto err = parseOptions(rest, "--save --seed --name ", o)) return usageError(*err);
        return newGame(o);
    }
    if (command == "state") {
        if (auto err = parseOptions(rest, "--load --save ", o)) return usageError(*err);
        return state(o);
    }
    if (command == "history") {
        if (auto err = parseOptions(rest, "--load ", o)) return usageError(*err);
        return history(o);
    }
    if (command == "play") {
        // play and soak have their own parsers, which return either an error message or the parsed
        // options; an error message leads to the usage text and status 1.
        auto parsed = sim::parsePlayOptions(rest);
        if (const auto* err = std::get_if<std::string>(&parsed)) return usageError(*err);
        // play writes its JSON to standard output and its diagnostics to standard error; its
        // status becomes the program's status.
        return sim::play(std::get<sim::PlayOptions>(parsed), std::cout, std::cerr);
    }
    if (command == "soak") {
        auto parsed = sim::parseSoakOptions(rest);
        if (const auto* err = std::get_if<std::string>(&parsed)) return usageError(*err);
        // Status 5 for a broken rule reaches the caller through this return.
        return sim::soak(std::get<sim::SoakOptions>(parsed), std::cout, std::cerr);
    }
    // Anything else, including an option given in place of a command, is a usage error.
    return usageError("unknown command " + std::string(command));
}

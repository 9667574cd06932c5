// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/game.h"
#include "policy_host.h"

namespace zelvoria::sim {

// The soak command: whole careers played through the game's rules, the
// record checked after every step of them, and saved, reloaded and saved
// again after every week and season end.

struct SoakOptions {
    std::uint64_t seed = 1;
    int careers = 1;
    // One policy for every career; none: passive, random, builder and crook in turn.
    std::optional<PolicyKind> policy;
    // The folder for the slot files and the hall of fame; none: a scratch
    // folder removed at the end.
    std::optional<std::string> workdir;
    // A save each career starts from instead of a new game.
    std::optional<std::string> load;
    // The autosave on: written after every week, summer camp and European
    // match day, and reloaded after each of them.
    bool autosave = false;
};

std::variant<SoakOptions, std::string> parseSoakOptions(const std::vector<std::string_view>& args);

// The policy of career k (1-based).
PolicyKind soakPolicy(const SoakOptions& o, int career);

// What the checks remember from the step before: the season and its points,
// and what the strength rule reads.
struct SoakMemory {
    bool seen = false;
    int Year = 0;
    ClubNumbers TeamPoints{};
    int mypoints = 0;
    SquadAbilities Tplayer{};
    int trainer = 0;
    int condition = 0;
    int Morale = 0;
    int Prepare = 0;

    void remember(const GameState& s);
};

// A rule the record keeps after every step: its name and a check that gives
// what is wrong, or nothing when the rule holds.
struct Invariant {
    const char* name;
    std::optional<std::string> (*check)(const Game& g, const SoakMemory& before,
                                        std::string_view step);
};

// Every rule the soak checks, in the order it checks them.
std::span<const Invariant> soakInvariants();

// The first rule broken after a step of the career (CareerWatch's names):
// "name: what is wrong"; nothing when all hold.
std::optional<std::string> firstBrokenInvariant(const Game& g, const SoakMemory& before,
                                                std::string_view step);

// Saves the game into dir (the bytes a save writes now, leaving the game
// alone), loads the file into a new game, and saves that one: the loaded
// record must hold what the game held and the second file must be the first
// byte for byte. What differs, or nothing.
std::optional<std::string> saveReloadSave(const Game& g, const std::filesystem::path& dir);

// The autosave in dir, loaded into a new game: its record must hold what
// the game holds and its history the game's history; at a career's end there
// must be none. What differs, or nothing.
std::optional<std::string> checkAutosave(const Game& g, const std::filesystem::path& dir);

// Runs the command: a one-line JSON summary on `out` and status 0 when
// nothing was found; the first failure (career, seeds, policy, season,
// week, step and the rule broken) on `err` and status 5; 4 when a career
// met an internal fault, 3 when no scratch folder could be made.
int soak(const SoakOptions& o, std::ostream& out, std::ostream& err);

} // namespace zelvoria::sim

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/europe/european_table.h"

#include <array>
#include <utility>

namespace zelvoria {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 50> kStrengths = {{
    {"Salkeh", 126},
    {"Gladbach", 124},
    {"Stutgard", 130},
    {"Newcastle", 120},
    {"Blackburn", 115},
    {"Liverpool", 123},
    {"Ath.Madrid", 135},
    {"Ath.Bilbao", 110},
    {"Valencia", 114},
    {"Club.Brusse", 90},
    {"Menhelen", 82},
    {"Nantes", 110},
    {"Bordaux", 111},
    {"Monpelier", 109},
    {"Sion", 75},
    {"Grashoppers", 71},
    {"Besictas", 92},
    {"Fenerbahche", 93},
    {"Omonia", 65},
    {"Apoel", 69},
    {"Red.Star.Belgrade", 99},
    {"Slavia.Prague", 86},
    {"Dinamo.Bucarest", 91},
    {"Dinamo.Sofia", 79},
    {"Dinamo.Moscow", 99},
    {"A.I.K", 70},
    {"Austria.Vienna", 89},
    {"Milan", 134},
    {"Fiorentina", 135},
    {"Parma", 136},
    {"Roma", 135},
    {"Juventus", 140},
    {"Spartac.Prague", 106},
    {"Steaua", 105},
    {"Barcelona", 140},
    {"Arsenal", 125},
    {"Porto", 110},
    {"Inter", 140},
    {"Benfica", 115},
    {"Anderlecht", 105},
    {"Real.Madrid", 140},
    {"Galatasaray", 111},
    {"Spartac.Moscow", 110},
    {"Rosenburg", 115},
    {"Dordmund", 135},
    {"Monaco", 130},
    {"Manchester.United", 140},
    {"Dinamo.Kiev", 120},
    {"Paris.Saint.Sermen", 133},
    {"Bayern.Munich", 135},
}};

} // namespace

int europeanStrength(const GameState& s, std::string_view name) {
    // The own club is checked before the table, so a club named like a table entry counts with its
    // current totpower: an own club called "Parma" with totpower 100 gets 100, not 136.
    if (name == s.TeamNames[kOwnClub]) return s.totpower;
    // Names must match exactly, dots included, so "Real Madrid" with a space falls through to 0;
    // if a name appeared twice, the first entry would win.
    for (const auto& [club, strength] : kStrengths)
        if (club == name) return strength;
    return 0;
}

} // namespace zelvoria

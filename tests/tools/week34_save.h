// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/money.h"
#include "core/random.h"
#include "core/setup/default_world.h"
#include "core/setup/new_game.h"
#include "core/state/save_file.h"

namespace zelvoria::test {

// Where the club stands in week 34 of a save built for a test.
enum class Standing { First, Second, Middle, Last };

// A new game moved to week 34 of a season, the other clubs on 22..54 points
// and the club first, second, eighth or last by some margin.
inline void writeWeek34Save(const std::filesystem::path& file, int year, Standing standing,
                            const std::string& president = "", Money score = 0) {
    SeededRandom rnd(9);
    NullHost host;
    Game g(rnd, host);
    Edit(g);
    acceptWelcome(g, WelcomeChoice{}, president);
    g.s.Year = year;
    g.s.week = 34;
    g.s.Turn = 2; // the second half of the season
    g.s.Gamescore = score;
    for (int club = 1; club <= 17; ++club)
        g.s.TeamPoints[static_cast<std::size_t>(club)] = 20 + 2 * club;
    g.s.mypoints = standing == Standing::First    ? 90
                   : standing == Standing::Second ? 53
                   : standing == Standing::Middle ? 41
                                                  : 10;
    ASSERT_FALSE(saveToFile(g, file));
}

} // namespace zelvoria::test

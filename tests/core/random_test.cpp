// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>

#include "core/random.h"

using namespace zelvoria;

TEST(Random, SameSeedSameStreamAndDiceCoverTheirRange) {
    SeededRandom a(42);
    SeededRandom b(42);
    int seen[60] = {};
    for (int i = 0; i < 20000; ++i) {
        const int x = a.d(59);
        ASSERT_EQ(x, b.d(59));
        ASSERT_GE(x, 1);
        ASSERT_LE(x, 59);
        ++seen[x];
    }
    for (int k = 1; k <= 59; ++k) {
        EXPECT_GT(seen[k], 200) << k; // about 339 expected for a uniform die
    }
}

TEST(Random, ScriptedDrawsReplayInOrderAndRunningOutIsAFault) {
    ScriptedRandom r;
    r.pushDie(1, 59).pushDie(59, 59).pushDie(7, 12).push(0.0);
    EXPECT_EQ(r.d(59), 1);
    EXPECT_EQ(r.d(59), 59);
    EXPECT_EQ(r.d(12), 7);
    EXPECT_EQ(r.d(10), 1);
    EXPECT_THROW(r.rnd(), std::logic_error);
    EXPECT_THROW(r.pushDie(0, 6), std::invalid_argument);
    EXPECT_THROW(r.push(1.0), std::invalid_argument);
}

TEST(Random, TheTwisterGivesTheStandardEnginesNumbers) {
    // Saved seeds and every recorded run depend on the same stream: seeds of
    // every size, over many renewals of the state.
    for (std::uint64_t seed :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{42}, std::uint64_t{3251949076933735},
          std::uint64_t{0x9E3779B97F4A7C15}, ~std::uint64_t{0}}) {
        SCOPED_TRACE(seed);
        std::mt19937_64 standard(seed);
        MersenneTwister64 ours(seed);
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ(ours(), standard()) << "draw " << i;
    }
    // The game's draws: 53 bits of each number.
    std::mt19937_64 standard(7);
    SeededRandom game(7);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(game.rnd(), static_cast<double>(standard() >> 11) * 0x1p-53) << "draw " << i;
}

#include <gtest/gtest.h>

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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random.h"

#include <stdexcept>

namespace zelvoria {

// Truncation maps [0, 1) onto 1..n in equal slots: with n = 10, a draw of 0.37 gives 4.7, so 4.
int Random::d(int n) {
    return static_cast<int>(rnd() * n + 1);
}

// Each word follows from the one before it and its index. next_ starts at kWords, so the first
// draw renews the state before reading it.
MersenneTwister64::MersenneTwister64(std::uint64_t seed) {
    state_[0] = seed;
    for (std::size_t i = 1; i < kWords; ++i) {
        const std::uint64_t previous = state_[i - 1];
        state_[i] = 6364136223846793005ull * (previous ^ (previous >> 62)) + i;
    }
}

void MersenneTwister64::renew() {
    constexpr std::size_t kShift = 156;
    constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ull;
    constexpr std::uint64_t kUpper = 0xFFFFFFFF80000000ull;
    constexpr std::uint64_t kLower = 0x7FFFFFFFull;
    auto twist = [](std::uint64_t upper, std::uint64_t lower, std::uint64_t far) {
        const std::uint64_t y = (upper & kUpper) | (lower & kLower);
        // The matrix goes in where the lowest bit is set: all ones or all zeros.
        return far ^ (y >> 1) ^ ((std::uint64_t{0} - (y & 1)) & kMatrix);
    };
    // Word k mixes with word k + 156 modulo 312. The loops split where that index wraps, and later
    // steps read words already renewed in this pass, so the order of the loops matters.
    std::size_t k = 0;
    for (; k < kWords - kShift; ++k)
        state_[k] = twist(state_[k], state_[k + 1], state_[k + kShift]);
    for (; k < kWords - 1; ++k)
        state_[k] = twist(state_[k], state_[k + 1], state_[k + kShift - kWords]);
    state_[kWords - 1] = twist(state_[kWords - 1], state_[0], state_[kShift - 1]);
    next_ = 0;
}

double SeededRandom::rnd() {
    // 53 random bits give every double in [0, 1) on a uniform grid.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

double ScriptedRandom::rnd() {
    if (script_.empty()) {
        throw std::logic_error("ScriptedRandom: no scripted draw left");
    }
    const double v = script_.front();
    script_.pop_front();
    return v;
}

ScriptedRandom& ScriptedRandom::push(double value) {
    // The negated test also turns away NaN, which fails both comparisons.
    if (!(value >= 0.0 && value < 1.0)) {
        throw std::invalid_argument("ScriptedRandom: a draw lies in [0, 1)");
    }
    script_.push_back(value);
    return *this;
}

ScriptedRandom& ScriptedRandom::pushDie(int k, int n) {
    if (k < 1 || k > n) {
        throw std::invalid_argument("ScriptedRandom: die result out of range");
    }
    // This is the middle of slot k: k = 3 and n = 6 push 2.5 / 6 ≈ 0.417, and d(6) then gives
    // int(3.5) = 3.
    return push((k - 0.5) / n);
}

} // namespace zelvoria

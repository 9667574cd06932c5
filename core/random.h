// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace zelvoria {

// The game's source of chance. One object per game, seeded once; the rules
// that "re-seed from the clock" before their draws simply keep drawing from
// this stream, which keeps the draws uniform and a seeded game reproducible.
class Random {
  public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double rnd() = 0;
    // Int(Rnd * n + 1): a whole number 1..n.
    int d(int n);
};

// The 64-bit Mersenne Twister, the numbers std::mt19937_64 gives for the
// same seed, one after the other. Its state is renewed without a branch on
// the random bits, which the processor cannot predict.
class MersenneTwister64 {
  public:
    explicit MersenneTwister64(std::uint64_t seed);
    std::uint64_t operator()() {
        if (next_ >= kWords) renew();
        std::uint64_t z = state_[next_++];
        z ^= (z >> 29) & 0x5555555555555555ull;
        z ^= (z << 17) & 0x71D67FFFEDA60000ull;
        z ^= (z << 37) & 0xFFF7EEE000000000ull;
        z ^= z >> 43;
        return z;
    }

  private:
    static constexpr std::size_t kWords = 312;
    void renew();

    std::uint64_t state_[kWords];
    std::size_t next_ = kWords;
};

class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double rnd() override;

  private:
    MersenneTwister64 engine_;
};

// Test double: replays scripted draws in order. Running out of script is a
// test fault and throws.
class ScriptedRandom final : public Random {
  public:
    double rnd() override;
    // Queue a raw value in [0, 1).
    ScriptedRandom& push(double value);
    // Queue the draw that makes d(n) come out as k.
    ScriptedRandom& pushDie(int k, int n);
    std::size_t remaining() const { return script_.size(); }

  private:
    std::deque<double> script_;
};

} // namespace zelvoria

#pragma once

#include <cstdint>
#include <deque>
#include <random>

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

class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double rnd() override;

  private:
    std::mt19937_64 engine_;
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

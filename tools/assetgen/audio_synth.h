// SPDX-License-Identifier: GPL-3.0-or-later
// Small deterministic synthesis toolkit for the game's sound effects.
//
// Everything here is plain arithmetic on float buffers: no library random
// generators or distributions (their output differs between standard
// libraries), so the same seed always gives the same file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <numbers>
#include <vector>

namespace assetgen::synth {

inline constexpr int kRate = 22050;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// xorshift64*: small, fast and identical everywhere.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ULL) {}
    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1DULL;
    }
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    double bipolar() { return uniform() * 2.0 - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

  private:
    std::uint64_t state_;
};

// A mono buffer at kRate.
using Buffer = std::vector<float>;

inline std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(seconds * kRate + 0.5);
}

// One-pole low-pass filter; cutoff in Hz.
class OnePole {
  public:
    explicit OnePole(double cutoff = 1000.0) { setCutoff(cutoff); }
    void setCutoff(double cutoff);
    float process(float x) {
        y_ += a_ * (x - y_);
        return static_cast<float>(y_);
    }

  private:
    double a_ = 0.0;
    double y_ = 0.0;
};

// State-variable filter (trapezoidal, stable at every cutoff below Nyquist)
// giving band-pass, low-pass and high-pass outputs.
class Svf {
  public:
    Svf(double cutoff, double q) { set(cutoff, q); }
    void set(double cutoff, double q);
    float bandPass(float x) {
        step(x);
        return static_cast<float>(band_);
    }
    float lowPass(float x) {
        step(x);
        return static_cast<float>(low_);
    }
    float highPass(float x) {
        step(x);
        return static_cast<float>(x - damp_ * band_ - low_);
    }

  private:
    void step(double x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        band_ = v1;
        low_ = v2;
    }
    double damp_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0, band_ = 0.0, low_ = 0.0;
};

// Adds src into dst starting at sample offset, scaled by gain; grows dst.
void mixInto(Buffer& dst, const Buffer& src, std::size_t offset, double gain = 1.0);

// Adds an exponentially decaying sum of sine partials (a struck metal or
// wood body). ratios are relative to base; decays are time constants in s.
void addStrike(Buffer& dst, double at, double base, const std::vector<double>& ratios,
               const std::vector<double>& amps, const std::vector<double>& decays, double length);

// Adds a short burst of filtered noise (clicks, knocks, claps).
void addNoiseBurst(Buffer& dst, Rng& rng, double at, double length, double cutoff, double q,
                   double gain, double decay);

// Formant centres of a sung or shouted vowel.
struct Vowel {
    double f1, f2, f3;
};
inline constexpr Vowel kVowelA{800, 1200, 2500};
inline constexpr Vowel kVowelO{480, 850, 2400};
inline constexpr Vowel kVowelE{500, 1750, 2500};
inline constexpr Vowel kVowelU{330, 750, 2300};

// Adds one shouting or singing voice: a buzzing source through three vowel
// formants, its pitch gliding from f0Start to f0End and its vowel from
// `from` to `to`, with a little vibrato and jitter.
void addVoice(Buffer& dst, Rng& rng, double at, double duration, double f0Start, double f0End,
              Vowel from, Vowel to, double gain);

// Adds crowd babble between `at` and `at + duration`: `perSecond` voices a
// second at random pitches in [lowF0, highF0], with a bed of filtered noise.
void addBabble(Buffer& dst, Rng& rng, double at, double duration, double perSecond, double lowF0,
               double highF0, double gain);

// Raised-cosine fades at both ends, so a one-shot sound starts and ends in silence.
void fadeEnds(Buffer& b, double fadeInSeconds, double fadeOutSeconds);

// Scales so that the peak is `peak` (of full scale).
void normalize(Buffer& b, double peak);

// Makes a buffer loop seamlessly: the extra `overlap` seconds generated past
// the loop length are cross-faded (equal power) into the head, so the last
// sample of the result joins the first as two neighbouring samples would.
Buffer makeLoop(const Buffer& generated, double overlapSeconds);

// Writes 16-bit PCM mono WAV at kRate. Samples are clamped to [-1, 1].
void writeWav(const std::filesystem::path& file, const Buffer& b);

} // namespace assetgen::synth

// SPDX-License-Identifier: GPL-3.0-or-later
// Deterministic synthesis toolkit and the WAV writer.
#include "audio_synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace assetgen::synth {

// Maps a cutoff in hertz to the smoothing weight a = 1 - exp(-2π·cutoff/kRate), which lies between
// 0 and 1 and nears 1 as the cutoff approaches the sample rate.
void OnePole::setCutoff(double cutoff) {
    a_ = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
}

void Svf::set(double cutoff, double q) {
    // The cutoff is clamped between 10 Hz and 0.45·kRate, below Nyquist where tan grows without
    // bound, and a1..a3 are all recomputed from g and damp_, with q floored at 0.5 so damping
    // never exceeds 2.
    const double g = std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, 0.45 * kRate) / kRate);
    damp_ = 1.0 / std::max(q, 0.5);
    a1_ = 1.0 / (1.0 + g * (g + damp_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void mixInto(Buffer& dst, const Buffer& src, std::size_t offset, double gain) {
    // dst grows with zeros when src would run past its end, so 100 samples plus 50 at offset 80
    // become 130; existing samples are summed, never replaced.
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[offset + i] += static_cast<float>(src[i] * gain);
}

// Partial p rings at base·ratios[p] with amplitude amps[p] and decay time constant decays[p]
// seconds, so amps and decays need at least as many entries as ratios.
void addStrike(Buffer& dst, double at, double base, const std::vector<double>& ratios,
               const std::vector<double>& amps, const std::vector<double>& decays, double length) {
    const std::size_t start = samplesFor(at);
    const std::size_t n = samplesFor(length);
    if (dst.size() < start + n) dst.resize(start + n, 0.0f);
    const std::size_t attack = samplesFor(0.002);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0.0;
        for (std::size_t p = 0; p < ratios.size(); ++p)
            v += amps[p] * std::exp(-t / decays[p]) * std::sin(kTwoPi * base * ratios[p] * t);
        if (i < attack) v *= static_cast<double>(i) / static_cast<double>(attack);
        dst[start + i] += static_cast<float>(v);
    }
}

void addNoiseBurst(Buffer& dst, Rng& rng, double at, double length, double cutoff, double q,
                   double gain, double decay) {
    const std::size_t start = samplesFor(at);
    const std::size_t n = samplesFor(length);
    if (dst.size() < start + n) dst.resize(start + n, 0.0f);
    Svf filter(cutoff, q);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Exponential decay with time constant decay, times a 0.8 ms linear rise so the burst does
        // not start with a step.
        const double env = std::exp(-t / decay) * std::min(1.0, t / 0.0008);
        dst[start + i] +=
            static_cast<float>(gain * env * filter.bandPass(static_cast<float>(rng.bipolar())));
    }
}

void fadeEnds(Buffer& b, double fadeInSeconds, double fadeOutSeconds) {
    // Both lengths are clamped to the buffer, so over-long fades stay in range, and where the two
    // fades overlap a sample is scaled by both.
    const std::size_t in = std::min(samplesFor(fadeInSeconds), b.size());
    const std::size_t out = std::min(samplesFor(fadeOutSeconds), b.size());
    // Raised-cosine gain rising from 0: with in = 4 the first samples are scaled by 0, 0.146, 0.5
    // and 0.854, and the fade-out mirrors this from the last sample.
    for (std::size_t i = 0; i < in; ++i)
        b[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) /
                                                        static_cast<double>(in)));
    for (std::size_t i = 0; i < out; ++i) {
        const double w = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) /
                                              static_cast<double>(out));
        b[b.size() - 1 - i] *= static_cast<float>(w);
    }
}

void normalize(Buffer& b, double peak) {
    float maxAbs = 0.0f;
    for (float s : b)
        maxAbs = std::max(maxAbs, std::fabs(s));
    // A silent or empty buffer is left as is rather than dividing by zero; otherwise a largest
    // magnitude of 0.5 with peak 0.9 gives gain 1.8.
    if (maxAbs <= 0.0f) return;
    const double g = peak / maxAbs;
    for (float& s : b)
        s = static_cast<float>(s * g);
}

Buffer makeLoop(const Buffer& generated, double overlapSeconds) {
    const std::size_t overlap = samplesFor(overlapSeconds);
    // The buffer must exceed twice the overlap so that both the blended head and the tail it
    // borrows, generated[length + i], stay in range.
    if (generated.size() <= 2 * overlap)
        throw std::invalid_argument("loop shorter than its overlap");
    const std::size_t length = generated.size() - overlap;
    Buffer loop(generated.begin(), generated.begin() + static_cast<std::ptrdiff_t>(length));
    // Sample i of the head becomes a blend of the original head and the tail
    // that follows sample length-1; at i = 0 it is exactly generated[length],
    // the natural successor of the loop's last sample.
    for (std::size_t i = 0; i < overlap; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(overlap);
        // Sine and cosine weights have squares summing to 1, and near i = overlap the head weight
        // reaches 1, joining the unchanged samples that follow.
        const double head = std::sin(0.5 * std::numbers::pi * x);
        const double tail = std::cos(0.5 * std::numbers::pi * x);
        loop[i] = static_cast<float>(generated[i] * head + generated[length + i] * tail);
    }
    return loop;
}

namespace {

void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}

} // namespace

void writeWav(const std::filesystem::path& file, const Buffer& b) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    const auto dataBytes = static_cast<std::uint32_t>(b.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts everything after the first 8 bytes: the remaining 36 header bytes plus
    // the sample data.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : b)
        if (!std::isfinite(s)) throw std::runtime_error("non-finite sample in " + file.string());
    std::vector<char> pcm(b.size() * 2);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double v = std::clamp(static_cast<double>(b[i]), -1.0, 1.0);
        // Samples are clamped to [-1, 1] and rounded, so 0.5 becomes 16384 and -1.0 becomes
        // -32767; the unsigned cast gives the two's-complement bits, stored low byte first.
        const auto s = static_cast<std::int16_t>(std::lround(v * 32767.0));
        const auto u = static_cast<std::uint16_t>(s);
        pcm[2 * i] = static_cast<char>(u & 0xFF);
        pcm[2 * i + 1] = static_cast<char>(u >> 8);
    }
    out.write(pcm.data(), static_cast<std::streamsize>(pcm.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace assetgen::synth

namespace assetgen::synth {

// A sawtooth with a little noise feeds three band-passes on formant frequencies gliding from one
// vowel to the other, with pitch glide, vibrato and jitter, then a one-pole stage at 3500 Hz and
// an envelope.
void addVoice(Buffer& dst, Rng& rng, double at, double duration, double f0Start, double f0End,
              Vowel from, Vowel to, double gain) {
    const std::size_t start = samplesFor(at);
    const std::size_t n = samplesFor(duration);
    if (n == 0) return;
    if (dst.size() < start + n) dst.resize(start + n, 0.0f);
    Svf f1(from.f1, 5.0), f2(from.f2, 7.0), f3(from.f3, 9.0);
    OnePole tone(3500.0);
    // Vibrato rate, depth, phase and start phase are drawn per voice, so voices in a crowd do not
    // move in step.
    const double vibRate = rng.range(4.5, 6.5);
    const double vibDepth = rng.range(0.008, 0.025);
    const double vibPhase = rng.range(0.0, kTwoPi);
    double phase = rng.uniform();
    double jitter = 0.0;
    const double nd = static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / nd;
        const double t = static_cast<double>(i) / kRate;
        // Filters and jitter change only every 32 samples, with formants interpolated linearly at
        // that point's fraction x of the syllable.
        if (i % 32 == 0) {
            const Vowel v{from.f1 + (to.f1 - from.f1) * x, from.f2 + (to.f2 - from.f2) * x,
                          from.f3 + (to.f3 - from.f3) * x};
            f1.set(v.f1, 5.0);
            f2.set(v.f2, 7.0);
            f3.set(v.f3, 9.0);
            jitter = 0.9 * jitter + 0.1 * rng.bipolar() * 0.02;
        }
        const double f0 = (f0Start + (f0End - f0Start) * x) *
                          (1.0 + vibDepth * std::sin(kTwoPi * vibRate * t + vibPhase) + jitter);
        phase += f0 / kRate;
        phase -= std::floor(phase);
        const auto src = static_cast<float>((2.0 * phase - 1.0) + 0.25 * rng.bipolar());
        const float voiced = f1.bandPass(src) + 0.6f * f2.bandPass(src) + 0.25f * f3.bandPass(src);
        double env = 1.0;
        // The envelope rises over the first 12% and falls over the last 35%: x = 0.06 and x =
        // 0.825 both give 0.5, and between 0.12 and 0.65 it is 1.
        if (x < 0.12) env = 0.5 - 0.5 * std::cos(std::numbers::pi * x / 0.12);
        if (x > 0.65) env = 0.5 + 0.5 * std::cos(std::numbers::pi * (x - 0.65) / 0.35);
        dst[start + i] += static_cast<float>(gain * env * tone.process(voiced));
    }
}

void addBabble(Buffer& dst, Rng& rng, double at, double duration, double perSecond, double lowF0,
               double highF0, double gain) {
    static constexpr Vowel kVowels[] = {kVowelA, kVowelO, kVowelE, kVowelU};
    // count truncates: duration 4 s at 2.5 per second gives 10 voices.
    const int count = static_cast<int>(duration * perSecond);
    for (int k = 0; k < count; ++k) {
        const double len = rng.range(0.25, 0.9);
        // Start times keep a voice inside the window when it fits; a voice longer than the window
        // starts at at and runs past its end.
        const double when = at + rng.uniform() * std::max(0.0, duration - len);
        const double f0 = rng.range(lowF0, highF0);
        const Vowel& a = kVowels[rng.next() % 4];
        const Vowel& b = kVowels[rng.next() % 4];
        addVoice(dst, rng, when, len, f0, f0 * rng.range(0.85, 1.1), a, b,
                 gain * rng.range(0.4, 1.0));
    }
    // A soft bed of band-limited noise under the voices: the room itself.
    const std::size_t start = samplesFor(at);
    const std::size_t n = samplesFor(duration);
    if (dst.size() < start + n) dst.resize(start + n, 0.0f);
    // Noise band-passed around 700 Hz is scaled by a swell drawn from noise through a 0.7 Hz
    // one-pole stage, so the level drifts slowly around 0.75.
    Svf bed(700.0, 0.7);
    OnePole slow(0.7);
    for (std::size_t i = 0; i < n; ++i) {
        const double swell = 0.75 + 0.5 * slow.process(static_cast<float>(rng.bipolar() * 8.0));
        dst[start + i] += static_cast<float>(gain * 0.35 * swell *
                                             bed.bandPass(static_cast<float>(rng.bipolar())));
    }
}

} // namespace assetgen::synth

// SPDX-License-Identifier: GPL-3.0-or-later
// The four crowd tracks of the live match. Each is generated a little longer
// than it plays and its tail is cross-faded into its head, so that it loops
// for a whole half without a click or a gap.
#include <cmath>

#include "audio_parts.h"

namespace assetgen {

using namespace synth;

namespace {

constexpr double kLoopSeconds = 20.0;
constexpr double kOverlapSeconds = 1.5;
// Voices are placed from before the start to after the end, so that the
// density of the crowd is the same at every point of the loop.
constexpr double kPad = 1.5;
constexpr double kSpan = kLoopSeconds + kOverlapSeconds + 2.0 * kPad;

Buffer closeLoop(const Buffer& raw) {
    const std::size_t from = samplesFor(kPad);
    const std::size_t n = samplesFor(kLoopSeconds + kOverlapSeconds);
    Buffer body(raw.begin() + static_cast<std::ptrdiff_t>(from),
                raw.begin() + static_cast<std::ptrdiff_t>(from + n));
    Buffer loop = makeLoop(body, kOverlapSeconds);
    normalize(loop, 0.6);
    return loop;
}

// A big bass drum of the supporters' band.
void addDrum(Buffer& b, Rng& rng, double at, double gain) {
    addStrike(b, at, 62.0, {1.0, 1.5, 2.3}, {gain, gain * 0.4, gain * 0.15}, {0.25, 0.12, 0.06},
              0.7);
    addNoiseBurst(b, rng, at, 0.05, 500.0, 1.0, gain * 0.5, 0.01);
}

// Someone in the stands whistling with fingers.
void addFingerWhistle(Buffer& b, Rng& rng, double at, double gain, bool falling) {
    const double len = rng.range(0.4, 1.1);
    const std::size_t s = samplesFor(at);
    const std::size_t n = samplesFor(len);
    if (b.size() < s + n) b.resize(s + n, 0.0f);
    const double f0 = rng.range(2200.0, 3300.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(n);
        const double glide = falling ? 1.0 - 0.35 * x : 1.0 + 0.25 * std::sin(std::numbers::pi * x);
        phase += f0 * glide / kRate;
        phase -= std::floor(phase);
        const double env = std::sin(std::numbers::pi * x);
        b[s + i] +=
            static_cast<float>(gain * env * (std::sin(kTwoPi * phase) + 0.05 * rng.bipolar()));
    }
}

void addClapRound(Buffer& b, Rng& rng, double at, double gain) {
    for (int hands = 0; hands < 25; ++hands)
        addNoiseBurst(b, rng, at + rng.range(0.0, 0.04), 0.07, rng.range(900.0, 1900.0), 1.2,
                      gain * rng.range(0.4, 1.0), 0.014);
}

// A large crowd chattering, with the odd "ooh" of a near miss.
Buffer murmur() {
    Rng rng(0x53433031);
    Buffer b(samplesFor(kSpan), 0.0f);
    addBabble(b, rng, 0.0, kSpan, 45.0, 100.0, 230.0, 0.12);
    for (int k = 0; k < 4; ++k) {
        const double at = kPad + 2.0 + k * 5.0 + rng.range(0.0, 2.0);
        for (int v = 0; v < 45; ++v) {
            const double f0 = rng.range(160.0, 300.0);
            addVoice(b, rng, at + rng.range(0.0, 0.2), rng.range(1.0, 1.6), f0, f0 * 0.75, kVowelO,
                     kVowelU, 0.03);
        }
    }
    for (int k = 0; k < 6; ++k)
        addFingerWhistle(b, rng, rng.range(0.0, kSpan - 1.2), 0.05, false);
    return closeLoop(b);
}

// The home end chanting a four-note song on the beat, clapping.
Buffer chant() {
    Rng rng(0x53433032);
    Buffer b(samplesFor(kSpan), 0.0f);
    addBabble(b, rng, 0.0, kSpan, 25.0, 100.0, 220.0, 0.08);
    const double beat = 0.5; // 20 s hold exactly ten bars of four beats
    const double pitches[] = {196.0, 220.0, 246.94, 220.0, 196.0, 164.81};
    const Vowel vowels[] = {kVowelO, kVowelE, kVowelO, kVowelE, kVowelO, kVowelA};
    const double lengths[] = {1.0, 1.0, 1.5, 0.5, 2.0, 2.0}; // beats, two bars in all
    for (int bar = -1; bar * 4 * beat < kSpan; bar += 2) {
        const double barStart = kPad + bar * 4 * beat;
        double at = barStart;
        for (int note = 0; note < 6; ++note) {
            for (int v = 0; v < 30; ++v) {
                const double f = pitches[note] * rng.range(0.985, 1.015) * (v % 4 == 0 ? 0.5 : 1.0);
                const double start = at + rng.range(0.0, 0.04);
                if (start >= 0.0)
                    addVoice(b, rng, start, lengths[note] * beat * 0.95, f, f, vowels[note],
                             vowels[note], 0.04);
            }
            at += lengths[note] * beat;
        }
        for (int clap = 0; clap < 8; ++clap) {
            const double when = barStart + clap * beat;
            if (when >= 0.0) addClapRound(b, rng, when, 0.35);
        }
    }
    return closeLoop(b);
}

// The supporters' band: drums in a steady rhythm, horns and whistles.
Buffer drums() {
    Rng rng(0x53433033);
    Buffer b(samplesFor(kSpan), 0.0f);
    addBabble(b, rng, 0.0, kSpan, 35.0, 110.0, 260.0, 0.1);
    const double beat = 0.5; // 20 s hold exactly ten bars of four beats
    // Boom, boom, ba-ba, boom: the rhythm repeats every bar.
    const double pattern[] = {0.0, 1.0, 2.0, 2.5, 3.0};
    for (int bar = -1; bar * 4 * beat < kSpan; ++bar) {
        for (double p : pattern) {
            const double when = kPad + (bar * 4 + p) * beat;
            if (when >= 0.0 && when < kSpan) addDrum(b, rng, when, 0.5);
        }
    }
    for (int k = 0; k < 10; ++k)
        addFingerWhistle(b, rng, rng.range(0.0, kSpan - 1.2), 0.06, false);
    return closeLoop(b);
}

// A tense, restless crowd: booing and whistles of disapproval.
Buffer booing() {
    Rng rng(0x53433034);
    Buffer b(samplesFor(kSpan), 0.0f);
    addBabble(b, rng, 0.0, kSpan, 30.0, 90.0, 200.0, 0.1);
    for (int wave = 0; wave < 5; ++wave) {
        const double at = rng.range(0.0, kSpan - 3.0);
        for (int v = 0; v < 40; ++v) {
            const double f0 = rng.range(95.0, 170.0);
            addVoice(b, rng, at + rng.range(0.0, 0.4), rng.range(1.8, 2.8), f0, f0 * 0.92, kVowelU,
                     kVowelU, 0.035);
        }
        for (int w = 0; w < 8; ++w)
            addFingerWhistle(b, rng, at + rng.range(0.0, 1.5), 0.04, true);
    }
    return closeLoop(b);
}

} // namespace

std::vector<WaveAsset> makeCrowdTracks() {
    std::vector<WaveAsset> out;
    out.push_back({"SC1.wav", murmur()});
    out.push_back({"SC2.wav", chant()});
    out.push_back({"SC3.wav", drums()});
    out.push_back({"SC4.wav", booing()});
    return out;
}

} // namespace assetgen

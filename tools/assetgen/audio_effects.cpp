// SPDX-License-Identifier: GPL-3.0-or-later
// The one-shot sound effects, each synthesised from a fixed seed.
#include <cmath>

#include "audio_parts.h"

namespace assetgen {

using namespace synth;

namespace {

// Finishes a one-shot: silence at both ends, a common loudness.
Buffer finish(Buffer b, double peak, double fadeIn = 0.002, double fadeOut = 0.03) {
    fadeEnds(b, fadeIn, fadeOut);
    normalize(b, peak);
    return b;
}

// The generic button click: a short wooden tick.
Buffer click() {
    Rng rng(0x4B554249); // "KUBI"
    Buffer b(samplesFor(0.06), 0.0f);
    addNoiseBurst(b, rng, 0.001, 0.04, 3200.0, 2.5, 1.0, 0.004);
    addStrike(b, 0.001, 1750.0, {1.0, 2.71, 4.1}, {0.6, 0.25, 0.1}, {0.008, 0.004, 0.003}, 0.05);
    return finish(b, 0.6, 0.0005, 0.01);
}

// Coins dropped on a counter: money handed over.
Buffer coinsGiven() {
    Rng rng(0x4C454654); // "LEFT"
    Buffer b(samplesFor(1.2), 0.0f);
    for (int coin = 0; coin < 3; ++coin) {
        const double base = rng.range(2700.0, 3700.0);
        double t = 0.02 + coin * rng.range(0.05, 0.12);
        double gap = rng.range(0.14, 0.2);
        double gain = 1.0;
        for (int bounce = 0; bounce < 7 && t < 1.0; ++bounce) {
            addStrike(b, t, base, {1.0, 1.51, 2.33, 2.93},
                      {gain, gain * 0.6, gain * 0.4, gain * 0.2}, {0.18, 0.12, 0.07, 0.05}, 0.35);
            addNoiseBurst(b, rng, t, 0.01, 5000.0, 1.5, gain * 0.4, 0.002);
            t += gap;
            gap *= 0.72;
            gain *= 0.75;
        }
    }
    return finish(b, 0.75, 0.001, 0.08);
}

// A cash register: the drawer's clatter and a bright bell, money received.
Buffer cashRegister() {
    Rng rng(0x544D4F4E); // "TMON"
    Buffer b(samplesFor(1.4), 0.0f);
    addNoiseBurst(b, rng, 0.0, 0.06, 1400.0, 1.2, 0.8, 0.015);
    addNoiseBurst(b, rng, 0.05, 0.05, 2600.0, 2.0, 0.6, 0.01);
    addStrike(b, 0.12, 2093.0, {1.0, 2.0, 2.76, 5.4}, {0.9, 0.35, 0.3, 0.1}, {0.6, 0.3, 0.2, 0.08},
              1.2);
    addStrike(b, 0.135, 2637.0, {1.0, 2.0, 2.76}, {0.5, 0.2, 0.15}, {0.5, 0.25, 0.15}, 1.1);
    // The drawer sliding out, then stopping with a thump.
    const std::size_t start = samplesFor(0.16);
    const std::size_t n = samplesFor(0.3);
    Svf slide(900.0, 1.5);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(n);
        slide.set(600.0 + 1400.0 * x, 1.5);
        const double env = std::sin(std::numbers::pi * x) * 0.25;
        b[start + i] += static_cast<float>(env * slide.bandPass(static_cast<float>(rng.bipolar())));
    }
    addNoiseBurst(b, rng, 0.46, 0.12, 220.0, 1.0, 1.4, 0.03);
    return finish(b, 0.8, 0.001, 0.1);
}

// A brass "wah wah wah waaah": bad news and refusals.
Buffer sadTrombone() {
    Rng rng(0x4D415041); // "MAPA"
    const double notes[] = {233.08, 220.0, 207.65, 196.0};
    const double lengths[] = {0.24, 0.24, 0.24, 0.75};
    Buffer b;
    double at = 0.0;
    for (int k = 0; k < 4; ++k) {
        const std::size_t start = samplesFor(at);
        const std::size_t n = samplesFor(lengths[k]);
        if (b.size() < start + n) b.resize(start + n, 0.0f);
        Svf wah(400.0, 2.0);
        double phase = 0.0;
        const double nd = static_cast<double>(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double x = static_cast<double>(i) / nd;
            const double t = static_cast<double>(i) / kRate;
            const double vib =
                k == 3 ? 0.02 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.2) : 0.0;
            phase += notes[k] * (1.0 + vib) / kRate;
            phase -= std::floor(phase);
            // The mute opens and closes on every note.
            if (i % 16 == 0)
                wah.set(350.0 + 1100.0 * std::sin(std::numbers::pi * std::min(1.0, x * 1.3)), 2.0);
            const auto saw = static_cast<float>(2.0 * phase - 1.0 + 0.02 * rng.bipolar());
            double env = std::min(1.0, x * nd / (0.03 * kRate));
            env *= 0.5 + 0.5 * std::cos(std::numbers::pi * std::max(0.0, (x - 0.8) / 0.2));
            b[start + i] += static_cast<float>(env * wah.lowPass(saw));
        }
        at += lengths[k] + 0.02;
    }
    return finish(b, 0.75, 0.002, 0.05);
}

// A crow's caws: the men in black, as the terraces call referees.
Buffer crowCaws() {
    Rng rng(0x4B4F5241); // "KORA"
    Buffer b(samplesFor(1.5), 0.0f);
    const double starts[] = {0.02, 0.45, 0.95};
    for (double at : starts) {
        const double len = rng.range(0.28, 0.36);
        const std::size_t start = samplesFor(at);
        const std::size_t n = samplesFor(len);
        Svf body(1500.0, 3.0);
        Svf beak(2600.0, 4.0);
        double phase = 0.0;
        const double f0 = rng.range(560.0, 640.0);
        const double nd = static_cast<double>(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double x = static_cast<double>(i) / nd;
            phase += f0 * (1.05 - 0.25 * x) * (1.0 + 0.04 * rng.bipolar()) / kRate;
            phase -= std::floor(phase);
            // A harsh, pulse-like source with plenty of noise: the rasp.
            const auto src = static_cast<float>((phase < 0.3 ? 1.0 : -0.43) + 0.6 * rng.bipolar());
            const double env = std::sin(std::numbers::pi * std::pow(x, 0.6)) *
                               (0.8 + 0.2 * std::sin(kTwoPi * 28.0 * x * len));
            b[start + i] +=
                static_cast<float>(env * (body.bandPass(src) + 0.5f * beak.bandPass(src)));
        }
    }
    return finish(b, 0.7);
}

// A rotary dial: the finger winds it up and it clicks back, digit by digit.
Buffer rotaryDial() {
    Rng rng(0x43414452); // "CADR"
    const int digits[] = {6, 9, 4, 2, 7};
    Buffer b(samplesFor(0.05), 0.0f);
    double at = 0.05;
    for (int d : digits) {
        // Winding: a soft ratchet purr.
        const double wind = 0.12 + 0.025 * d;
        for (double t = 0.0; t < wind; t += 0.018)
            addNoiseBurst(b, rng, at + t, 0.008, 2200.0, 3.0, 0.12, 0.002);
        at += wind + 0.08;
        // Returning: one pulse per unit, ten a second, with the governor's whirr.
        const double ret = d * 0.1;
        const std::size_t start = samplesFor(at);
        const std::size_t n = samplesFor(ret);
        if (b.size() < start + n) b.resize(start + n, 0.0f);
        Svf whirr(900.0, 4.0);
        for (std::size_t i = 0; i < n; ++i)
            b[start + i] +=
                static_cast<float>(0.06 * whirr.bandPass(static_cast<float>(rng.bipolar())));
        for (int k = 0; k < d; ++k) {
            addNoiseBurst(b, rng, at + k * 0.1 + 0.02, 0.02, 3000.0, 2.0, 0.7, 0.003);
            addStrike(b, at + k * 0.1 + 0.02, 1250.0, {1.0, 2.3}, {0.25, 0.1}, {0.01, 0.006}, 0.03);
        }
        at += ret + 0.25;
    }
    b.resize(samplesFor(at), 0.0f);
    return finish(b, 0.7);
}

// A church bell tolling twice: the trainer is shown the door.
Buffer bellToll() {
    Buffer b(samplesFor(4.0), 0.0f);
    const std::vector<double> ratios = {0.5, 1.0, 1.19, 1.5, 2.0, 2.51, 2.66, 3.01, 4.16};
    const std::vector<double> amps = {0.5, 0.8, 0.6, 0.35, 0.55, 0.25, 0.2, 0.2, 0.12};
    const std::vector<double> decays = {2.4, 1.6, 1.2, 1.0, 0.9, 0.6, 0.5, 0.4, 0.3};
    addStrike(b, 0.0, 196.0, ratios, amps, decays, 2.2);
    addStrike(b, 1.6, 196.0, ratios, amps, decays, 2.4);
    Rng rng(0x4B414241); // "KABA": the clapper's knock
    addNoiseBurst(b, rng, 0.0, 0.03, 1800.0, 1.0, 0.6, 0.005);
    addNoiseBurst(b, rng, 1.6, 0.03, 1800.0, 1.0, 0.6, 0.005);
    return finish(b, 0.8, 0.001, 0.4);
}

// Hand claps in a chant's rhythm.
void addClaps(Buffer& b, Rng& rng, double at, double gain) {
    for (int hands = 0; hands < 12; ++hands)
        addNoiseBurst(b, rng, at + rng.range(0.0, 0.03), 0.06, rng.range(1000.0, 1800.0), 1.2,
                      gain * rng.range(0.5, 1.0), 0.012);
}

// The fans' chant "o-e-o" with clapping: the fan club's door opens.
Buffer fanChant() {
    Rng rng(0x46534E44); // "FSND"
    Buffer b(samplesFor(2.6), 0.0f);
    addBabble(b, rng, 0.0, 2.6, 10.0, 130.0, 220.0, 0.25);
    const double beat = 0.3;
    const double claps[] = {0.0, 1.0, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 6.5, 7.0};
    for (double c : claps)
        addClaps(b, rng, 0.05 + c * beat, 0.5);
    // Forty voices in unison, each a little off pitch and time.
    const double melody[][3] = {{0.0, 2.0, 0}, {2.0, 1.0, 1}, {3.0, 3.0, 0}, {6.0, 2.0, 2}};
    const double pitches[] = {220.0, 246.9, 196.0};
    const Vowel vowels[] = {kVowelO, kVowelE, kVowelO};
    for (const auto& note : melody) {
        const auto which = static_cast<std::size_t>(note[2]);
        for (int v = 0; v < 40; ++v) {
            const double f = pitches[which] * (v % 3 == 0 ? 0.5 : 1.0) * rng.range(0.98, 1.02);
            addVoice(b, rng, 0.05 + note[0] * beat + rng.range(0.0, 0.05), note[1] * beat + 0.1, f,
                     f, vowels[which], vowels[which], 0.06);
        }
    }
    return finish(b, 0.8, 0.01, 0.3);
}

// A metal locker door creaks open and bangs against the wall.
Buffer lockerDoor() {
    Rng rng(0x4C4F434B); // "LOCK"
    Buffer b(samplesFor(1.4), 0.0f);
    const std::size_t n = samplesFor(0.55);
    Svf res(1150.0, 6.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(n);
        // Stick-slip friction: an irregular pulse train speeding up.
        phase += (70.0 + 90.0 * x) * (1.0 + 0.3 * rng.bipolar()) / kRate;
        double pulse = 0.0;
        if (phase >= 1.0) {
            phase -= 1.0;
            pulse = 1.0;
        }
        const double env = std::sin(std::numbers::pi * x) * 0.9;
        b[i] += static_cast<float>(
            env * res.bandPass(static_cast<float>(pulse * 4.0 + 0.1 * rng.bipolar())));
    }
    addNoiseBurst(b, rng, 0.6, 0.2, 160.0, 1.0, 3.0, 0.05);
    addStrike(b, 0.6, 340.0, {1.0, 1.73, 2.41, 3.87, 5.2}, {0.5, 0.4, 0.3, 0.2, 0.1},
              {0.35, 0.25, 0.2, 0.12, 0.08}, 0.8);
    addStrike(b, 0.66, 512.0, {1.0, 2.2, 3.1}, {0.15, 0.1, 0.05}, {0.12, 0.08, 0.05}, 0.3);
    return finish(b, 0.8, 0.005, 0.15);
}

// A crowd's long groan over a falling low tone: defeat, a guilty verdict.
Buffer groan() {
    Rng rng(0x49545441); // "ITTA"
    Buffer b(samplesFor(2.6), 0.0f);
    for (int v = 0; v < 60; ++v) {
        const double f0 = rng.range(150.0, 280.0);
        addVoice(b, rng, rng.range(0.0, 0.15), rng.range(1.8, 2.3), f0, f0 * 0.62, kVowelO, kVowelU,
                 0.05);
    }
    addStrike(b, 0.0, 98.0, {1.0, 2.0, 3.0}, {0.3, 0.12, 0.05}, {1.2, 0.7, 0.4}, 2.5);
    return finish(b, 0.8, 0.04, 0.5);
}

// A single gunshot in a courtyard, with its echo.
Buffer gunshot() {
    Rng rng(0x53484F54); // "SHOT"
    Buffer b(samplesFor(2.0), 0.0f);
    addNoiseBurst(b, rng, 0.0, 0.08, 3500.0, 0.6, 2.5, 0.012);
    addNoiseBurst(b, rng, 0.0, 0.3, 90.0, 0.8, 6.0, 0.07);
    addNoiseBurst(b, rng, 0.005, 1.5, 900.0, 0.6, 0.5, 0.35);
    addNoiseBurst(b, rng, 0.28, 0.6, 700.0, 0.7, 0.45, 0.12);
    addNoiseBurst(b, rng, 0.55, 0.6, 500.0, 0.7, 0.2, 0.15);
    return finish(b, 0.9, 0.0005, 0.3);
}

// The stadium erupts: a goal.
Buffer goalCheer() {
    Rng rng(0x474F414C); // "GOAL"
    Buffer b(samplesFor(4.5), 0.0f);
    addBabble(b, rng, 0.0, 0.6, 25.0, 110.0, 200.0, 0.3);
    // The roar: hundreds of voices leaping up in pitch and holding an "a".
    for (int v = 0; v < 220; ++v) {
        const double start = 0.25 + rng.range(0.0, 0.5);
        const double f0 = rng.range(180.0, 420.0);
        addVoice(b, rng, start, rng.range(1.8, 3.8), f0 * 0.8, f0 * rng.range(0.9, 1.1), kVowelO,
                 kVowelA, 0.035);
    }
    // Air horns blasting twice.
    for (double at : {0.9, 2.0}) {
        const std::size_t s = samplesFor(at);
        const std::size_t n = samplesFor(0.7);
        OnePole brass(2500.0);
        double p1 = 0.0, p2 = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double x = static_cast<double>(i) / static_cast<double>(n);
            p1 += 466.0 / kRate;
            p2 += 554.0 / kRate;
            p1 -= std::floor(p1);
            p2 -= std::floor(p2);
            const double env = std::min(1.0, x / 0.05) * std::min(1.0, (1.0 - x) / 0.1);
            b[s + i] +=
                static_cast<float>(0.18 * env * brass.process(static_cast<float>(p1 + p2 - 1.0)));
        }
    }
    return finish(b, 0.9, 0.01, 1.2);
}

// The referee's pea whistle: two short blasts and a long one.
Buffer whistle() {
    Rng rng(0x53464952); // "SFIR"
    Buffer b(samplesFor(1.75), 0.0f);
    const double blasts[][2] = {{0.02, 0.17}, {0.3, 0.17}, {0.58, 1.0}};
    for (const auto& blast : blasts) {
        const std::size_t s = samplesFor(blast[0]);
        const std::size_t n = samplesFor(blast[1]);
        Svf breath(2800.0, 6.0);
        double phase = 0.0;
        double peaPhase = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The pea rattles the air column: a fast, slightly irregular trill.
            peaPhase += rng.range(30.0, 42.0) / kRate;
            const double pea = std::sin(kTwoPi * peaPhase);
            phase += (2750.0 + 180.0 * pea) / kRate;
            phase -= std::floor(phase);
            const double tone = std::sin(kTwoPi * phase) + 0.15 * std::sin(2.0 * kTwoPi * phase);
            const double env = std::min(1.0, t / 0.015) * std::min(1.0, (blast[1] - t) / 0.04);
            const double am = 0.75 + 0.25 * pea;
            b[s + i] += static_cast<float>(
                env * (am * tone + 0.3 * breath.bandPass(static_cast<float>(rng.bipolar()))));
        }
    }
    return finish(b, 0.7, 0.002, 0.05);
}

// An old desk telephone: a hammer beating two bells, rung twice.
Buffer telephone() {
    Buffer b(samplesFor(2.9), 0.0f);
    for (double ring : {0.0, 1.5}) {
        for (int k = 0; k < 40; ++k) {
            const double base = k % 2 == 0 ? 1150.0 : 1390.0;
            addStrike(b, ring + k * 0.025, base, {1.0, 2.43, 4.08}, {0.3, 0.12, 0.06},
                      {0.12, 0.06, 0.03}, 0.4);
        }
    }
    return finish(b, 0.75, 0.001, 0.25);
}

// Builders at work: hammer, saw and drill.
Buffer repairs() {
    Rng rng(0x52455041); // "REPA"
    Buffer b(samplesFor(3.6), 0.0f);
    for (double at : {0.05, 0.42, 0.78, 1.12, 2.75, 3.05}) {
        addStrike(b, at, 1850.0, {1.0, 1.78, 2.9}, {0.5, 0.3, 0.2}, {0.05, 0.03, 0.02}, 0.2);
        addNoiseBurst(b, rng, at, 0.1, 300.0, 1.0, 1.2, 0.025);
    }
    // Sawing: strokes of band-passed noise.
    {
        const std::size_t s = samplesFor(1.35);
        const std::size_t n = samplesFor(1.2);
        Svf teeth(2600.0, 2.0);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double stroke = std::fabs(std::sin(std::numbers::pi * 2.5 * t));
            b[s + i] += static_cast<float>(0.5 * stroke *
                                           teeth.bandPass(static_cast<float>(rng.bipolar())));
        }
    }
    // A drill spinning up and biting.
    {
        const std::size_t s = samplesFor(2.0);
        const std::size_t n = samplesFor(0.7);
        double phase = 0.0;
        OnePole body(3000.0);
        for (std::size_t i = 0; i < n; ++i) {
            const double x = static_cast<double>(i) / static_cast<double>(n);
            phase +=
                (260.0 + 200.0 * std::min(1.0, x * 3.0) - 40.0 * std::max(0.0, x - 0.5)) / kRate;
            phase -= std::floor(phase);
            const double whine = (phase < 0.5 ? 1.0 : -1.0) * 0.3 + 0.3 * rng.bipolar();
            const double env = std::min(1.0, x / 0.1) * std::min(1.0, (1.0 - x) / 0.08);
            b[s + i] += static_cast<float>(0.35 * env * body.process(static_cast<float>(whine)));
        }
    }
    return finish(b, 0.8, 0.002, 0.2);
}

// A soft falling marimba phrase: goodbye.
Buffer farewell() {
    Buffer b(samplesFor(2.4), 0.0f);
    const double notes[][2] = {
        {0.0, 783.99}, {0.18, 659.26}, {0.36, 523.25}, {0.54, 392.0}, {0.9, 261.63}};
    for (const auto& n : notes)
        addStrike(b, n[0], n[1], {1.0, 3.93, 9.2}, {0.6, 0.12, 0.04}, {0.45, 0.08, 0.03}, 1.4);
    addStrike(b, 0.9, 392.0, {1.0, 3.93}, {0.3, 0.05}, {0.6, 0.08}, 1.4);
    addStrike(b, 0.9, 523.25, {1.0, 3.93}, {0.25, 0.05}, {0.6, 0.08}, 1.4);
    return finish(b, 0.7, 0.001, 0.3);
}

} // namespace

std::vector<WaveAsset> makeEffects() {
    std::vector<WaveAsset> out;
    out.push_back({"Kubi.wav", click()});
    out.push_back({"lefta.wav", coinsGiven()});
    out.push_back({"TMoney.wav", cashRegister()});
    out.push_back({"mapa.wav", sadTrombone()});
    out.push_back({"Koraki.wav", crowCaws()});
    out.push_back({"cadran.wav", rotaryDial()});
    out.push_back({"kabana.wav", bellToll()});
    out.push_back({"FSound.wav", fanChant()});
    out.push_back({"locker.wav", lockerDoor()});
    out.push_back({"itta.wav", groan()});
    out.push_back({"Shoot.Wav", gunshot()});
    out.push_back({"goal.wav", goalCheer()});
    out.push_back({"sfirizo.wav", whistle()});
    out.push_back({"phone.wav", telephone()});
    out.push_back({"repairs.wav", repairs()});
    out.push_back({"Tornavel.wav", farewell()});
    return out;
}

} // namespace assetgen

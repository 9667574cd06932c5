// SPDX-License-Identifier: GPL-3.0-or-later
// The game's music, composed in code as General MIDI: five background
// pieces for the rotation (a light salsa, a syrtaki that speeds up, a brass
// march, a calm office tune and a kalamatiano in 7/8) and three jingles.
#include <functional>
#include <sstream>
#include <stdexcept>

#include "audio_midi.h"
#include "audio_parts.h"

namespace assetgen {

using namespace midi;

namespace {

// General MIDI programs.
namespace gm {
// General MIDI program numbers counted from 0, which is what Track's program argument takes.
constexpr int kPiano = 0, kElectricPiano = 4, kGlockenspiel = 9, kVibraphone = 11,
              kTubularBells = 14, kAccordion = 21, kNylonGuitar = 24, kSteelGuitar = 25,
              kAcousticBass = 32, kFingerBass = 33, kFretlessBass = 35, kViolin = 40,
              kTremoloStrings = 44, kPizzicato = 45, kTimpani = 47, kStrings = 48,
              kSlowStrings = 49, kTrumpet = 56, kTrombone = 57, kTuba = 58, kFrenchHorn = 60,
              kBrassSection = 61, kAltoSax = 65, kOboe = 68, kClarinet = 71, kFlute = 73;
}

// Scales are stored as pitch classes sorted from C, not from the tonic, because diatonicShift
// looks up the degree in an ascending list starting at 0. That is why D minor and F major hold the
// same set, as do A minor and C major.
constexpr Scale kMajorC{0, 2, 4, 5, 7, 9, 11};
constexpr Scale kDMinor{0, 2, 4, 5, 7, 9, 10}; // D natural minor
constexpr Scale kBbMajor{0, 2, 3, 5, 7, 9, 10};
constexpr Scale kEbMajor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale kFMajor{0, 2, 4, 5, 7, 9, 10};
constexpr Scale kAMinor{0, 2, 4, 5, 7, 9, 11};

// Splits on any whitespace, which separates the chord symbols within one bar of a chart.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Walks a chord chart: one entry per bar, several chords in an entry share
// the bar evenly. Calls f(chord, start, length, next chord symbol).
using ChordFn = std::function<void(const Chord&, std::uint32_t, std::uint32_t, const Chord&)>;
// The chart is flattened into (symbol, start, length) entries first, so the chord after each one
// is known when f runs. The last chord's next wraps to the first. The returned tick is start plus
// barTicks per bar, which callers take as the new position.
std::uint32_t eachChord(const std::vector<std::string>& bars, std::uint32_t start,
                        std::uint32_t barTicks, const ChordFn& f) {
    std::vector<std::pair<std::string, std::pair<std::uint32_t, std::uint32_t>>> flat;
    std::uint32_t at = start;
    for (const auto& bar : bars) {
        const auto symbols = split(bar);
        // Chords in one bar split it by integer division, for example "Bbmaj7 C7" in a 1920-tick
        // bar gives 960 each.
        const auto each = barTicks / static_cast<std::uint32_t>(symbols.size());
        for (std::size_t i = 0; i < symbols.size(); ++i)
            flat.push_back({symbols[i], {at + static_cast<std::uint32_t>(i) * each, each}});
        at += barTicks;
    }
    for (std::size_t i = 0; i < flat.size(); ++i) {
        // Each symbol is parsed here, and chordOf throws on an unknown one before any later chord
        // is passed to f.
        const Chord next = chordOf(flat[(i + 1) % flat.size()].first);
        f(chordOf(flat[i].first), flat[i].second.first, flat[i].second.second, next);
    }
    return at;
}

// Checks that a melody fills its bars exactly: a composing error otherwise.
void expectBars(const std::string& melody, std::size_t bars, std::uint32_t stepsPerBar) {
    // lengthOf counts sixteenths, so eight bars of 4/4 must total 128 steps.
    if (lengthOf(melody) != bars * stepsPerBar)
        throw std::logic_error("melody does not fill its bars: " + melody.substr(0, 40));
}

// Each bar is followed by a space. Both tokens and split skip the trailing one.
std::string join(std::initializer_list<const char*> bars) {
    std::string s;
    for (const char* b : bars) {
        s += b;
        s += ' ';
    }
    return s;
}

// ---------------------------------------------------------------------------
// music0, "salsa": a light salsa in D minor at 190, son clave 2-3.

std::vector<std::uint8_t> salsa() {
    // 16 sixteenths of 120 ticks make a 1920-tick bar of 4/4.
    constexpr std::uint32_t bar = 16 * kStep;
    Song song("Salsa del Presidente");
    Track& c = song.conductor();
    c.tempo(0, 190);
    c.timeSignature(0, 4, 4);
    // One flat, minor: D minor.
    c.keySignature(0, -1, true);
    Track& piano = song.add("Piano montuno", 0, gm::kPiano, 92, 50);
    Track& bass = song.add("Bajo", 1, gm::kAcousticBass, 110, 64);
    Track& trumpet = song.add("Trompeta", 2, gm::kTrumpet, 100, 72);
    Track& sax = song.add("Saxo", 3, gm::kAltoSax, 80, 84);
    Track& flute = song.add("Flauta", 4, gm::kFlute, 90, 40);
    Track& perc = song.add("Percusion", kDrumChannel, 0, 100, 64);

    const std::vector<std::string> vamp = {"Dm", "G7", "C", "A7", "Dm", "G7", "C", "A7"};
    const std::vector<std::string> bridge = {"Bb", "A7", "Dm", "Dm", "Gm", "C7", "F", "A7"};
    const std::string melodyA =
        join({"-:2 A4:2 D5:2 E5:2 F5:4 E5:2 D5:2", "F5:2 E5:2 D5:2 B4:4 G4:2 B4:2 D5:2",
              "E5:6 C5:2 -:2 G4:2 C5:2 E5:2", "C#5:4 E5:2 G5:4 F5:2 E5:2 C#5:2",
              "D5:4 -:2 F5:2 A5:4 G5:2 F5:2", "G5:2 F5:2 E5:2 D5:4 B4:2 D5:2 F5:2",
              "E5:4 G5:2 E5:2 C5:4 B4:2 A4:2", "A4:6 C#5:2 E5:4 -:4"});
    const std::string melodyB =
        join({"D5:4 F5:4 Bb5:6 A5:2", "G5:4 E5:4 C#5:8", "D5:2 E5:2 F5:2 A5:2 -:2 F5:2 E5:2 D5:2",
              "A4:12 -:4", "Bb4:2 D5:2 G5:4 -:2 F5:2 E5:2 D5:2", "E5:4 G5:4 Bb5:4 A5:2 G5:2",
              "A5:6 F5:2 C5:4 A4:4", "C#5:4 E5:4 A5:4 -:4"});
    // The melodies are checked before any note is written, so a miscounted bar throws before any
    // bytes are produced.
    expectBars(melodyA, 8, 16);
    expectBars(melodyB, 8, 16);

    // Montuno: two-bar syncopated figure alternating low and high voicings.
    const char* montuno = "x.xx.x.xx.xx.x.x";
    // Writes the piano montuno and the bass tumbao for each chord and returns the tick after the
    // chart.
    auto accompany = [&](const std::vector<std::string>& chart, std::uint32_t start) {
        return eachChord(
            chart, start, bar,
            [&](const Chord& ch, std::uint32_t at, std::uint32_t len, const Chord& next) {
                const auto low = voicing(ch, 60);
                // The s * kStep < len test stops a half-bar chord halfway through the 16-step
                // pattern.
                for (std::uint32_t s = 0; s < 16 && s * kStep < len; ++s) {
                    if (montuno[s] != 'x') continue;
                    // Steps 2, 3, 6, 7, 10, 11, 14 and 15 play the chord an octave up with its
                    // lowest tone added two octaves up; the other hits stay low.
                    const bool high = (s / 2) % 2 == 1;
                    for (int p : low)
                        piano.note(at + s * kStep, kStep * 2 - 20, p + (high ? 12 : 0),
                                   s % 4 == 0 ? 82 : 70);
                    if (high) piano.note(at + s * kStep, kStep * 2 - 20, low.front() + 24, 66);
                }
                // Tumbao: the fifth on the "and" of two, the next root anticipated on four.
                const int root = 36 + ch.root;
                // The fifth above is used unless it would pass 47. Then the fourth below, which
                // has the same pitch class, is used instead.
                bass.note(at + 6 * kStep, 6 * kStep - 20, root + 7 > 47 ? root - 5 : root + 7, 96);
                // The anticipated root lasts eight steps from beat four, so it runs into the next
                // chord's bar.
                bass.note(at + 12 * kStep, 4 * kStep + 4 * kStep - 20, 36 + next.root, 104);
            });
    };
    // Each pattern spans 32 sixteenths, two bars, so the loop steps two bars at a time.
    auto percussion = [&](std::uint32_t start, std::size_t bars, bool full) {
        for (std::size_t b = 0; b < bars; b += 2) {
            const std::uint32_t at = start + static_cast<std::uint32_t>(b) * bar;
            drums(perc, at, drum::kClaves, "....x...x.......x.....x.....x...", 90);
            drums(perc, at, drum::kMaracas, "xoxoxoxoxoxoxoxoxoxoxoxoxoxoxoxo", 70);
            drums(perc, at, drum::kMuteConga, "....x.......x.......x.......x...", 80);
            drums(perc, at, drum::kOpenConga, "............x.x.............x.x.", 85);
            drums(perc, at, drum::kLowConga, "..............x...............x.", 80);
            if (full) drums(perc, at, drum::kCowbell, "X...x...X...x...X...x...X...x...", 70);
            drums(perc, at, drum::kLongGuiro, "x...x.x.x...x.x.x...x.x.x...x.x.", 55);
        }
    };

    // The lambdas capture t by reference. section reads it before accompany moves it on.
    std::uint32_t t = 0;
    // Intro: rhythm section alone.
    percussion(t, 4, false);
    t = accompany({"Dm", "G7", "C", "A7"}, t);
    // The timbale pickup falls on the last two sixteenths of the intro.
    perc.note(t - 2 * kStep, kStep, drum::kHighTimbale, 100);
    perc.note(t - kStep, kStep, drum::kLowTimbale, 110);

    const PlayStyle horns{.velocity = 96, .gate = 0.8};
    // Everything in a section is written at the current t before accompany advances t. The order
    // matters because play and percussion read t first.
    auto section = [&](const std::vector<std::string>& chart, const std::string& melody,
                       Track& lead, bool withSax) {
        perc.note(t, kStep * 4, drum::kCrash, 90);
        percussion(t, chart.size(), true);
        play(lead, t, melody, horns);
        // The sax answers the lead a third below.
        if (withSax)
            play(sax, t, melody,
                 {.velocity = 80,
                  .gate = 0.8,
                  .harmonySteps = -2,
                  .scale = &kDMinor,
                  .harmonyVelocity = 78,
                  .harmonyOnly = true});
        t = accompany(chart, t);
    };
    // The form is A A B A B A. The trumpet leads the A sections and the flute the B sections.
    section(vamp, melodyA, trumpet, false);
    section(vamp, melodyA, trumpet, true);
    section(bridge, melodyB, flute, false);
    section(vamp, melodyA, trumpet, true);
    section(bridge, melodyB, flute, true);
    section(vamp, melodyA, trumpet, true);
    // Ending: Bb, A7 and a final hit on D minor.
    percussion(t, 2, true);
    t = accompany({"Bb", "A7"}, t);
    perc.note(t, kStep * 8, drum::kCrash, 110);
    // A D minor chord on 50, 57, 62, 65 and 69, which by pitchOf's numbering are D3, A3, D4, F4
    // and A4.
    for (int p : {50, 57, 62, 65, 69})
        piano.note(t, kStep * 8, p, 100);
    for (int p : {74, 77, 81})
        trumpet.note(t, kStep * 6, p, 110);
    bass.note(t, kStep * 8, 38, 110);
    perc.note(t, kStep, drum::kHighTimbale, 120);
    // The extra bar after t covers the eight-step final notes.
    return song.bytes(t + bar);
}

// ---------------------------------------------------------------------------
// music1: a syrtaki in D minor that starts slowly and keeps speeding up.

std::vector<std::uint8_t> syrtaki() {
    // Eight sixteenths make a 960-tick bar of 2/4.
    constexpr std::uint32_t bar = 8 * kStep; // 2/4
    Song song("Syrtaki tou gipedou");
    Track& c = song.conductor();
    // No tempo is set here: the loop below writes one tempo event per bar.
    c.timeSignature(0, 2, 4);
    c.keySignature(0, -1, true);
    Track& bouzouki = song.add("Bouzouki", 0, gm::kSteelGuitar, 110, 70);
    Track& bouzouki2 = song.add("Bouzouki 2", 1, gm::kSteelGuitar, 85, 90);
    Track& guitar = song.add("Kithara", 2, gm::kNylonGuitar, 90, 40);
    Track& bass = song.add("Basso", 3, gm::kAcousticBass, 105, 64);
    Track& accordion = song.add("Akordeon", 4, gm::kAccordion, 70, 30);
    Track& perc = song.add("Krousta", kDrumChannel, 0, 90, 64);

    const std::vector<std::string> chartA = {"Dm", "Dm", "A7", "A7", "Gm", "Dm", "A7", "Dm"};
    const std::vector<std::string> chartB = {"Gm", "Gm", "Dm", "Dm", "C", "F", "A7", "Dm"};
    const std::string melodyA =
        join({"A4:2 D5:2 E5:2 F5:2", "E5:2 D5:2 E5:2 F5:2", "G5:2 F5:2 E5:2 D5:2", "C#5:4 A4:4",
              "Bb4:2 D5:2 G5:2 F5:2", "E5:2 F5:2 A5:4", "G5:2 F5:2 E5:2 C#5:2", "D5:6 -:2"});
    const std::string melodyB =
        join({"D5:2 G5:2 Bb5:2 A5:2", "G5:2 F5:2 G5:2 A5:2", "F5:2 E5:2 F5:2 D5:2", "A4:4 D5:4",
              "E5:2 G5:2 C6:2 Bb5:2", "A5:2 G5:2 F5:2 C5:2", "Bb5:2 A5:2 G5:2 E5:2", "D5:4 -:4"});
    expectBars(melodyA, 8, 8);
    expectBars(melodyB, 8, 8);

    auto accompany = [&](const std::vector<std::string>& chart, std::uint32_t start, bool fast) {
        return eachChord(
            chart, start, bar, [&](const Chord& ch, std::uint32_t at, std::uint32_t, const Chord&) {
                // Maps the root to 38..49 from D upward: D gives 38, A gives 45 and C gives 48.
                const int root = 38 + ((ch.root - 2 + 12) % 12);
                bass.note(at, 2 * kStep, root, 100);
                // The fifth above is used unless it would pass 52. Then the fourth below is used.
                bass.note(at + 4 * kStep, 2 * kStep, root + 7 > 52 ? root - 5 : root + 7, 92);
                for (int p : voicing(ch, 57)) {
                    // Guitar chords fall on the offbeats, steps 2 and 6 of each bar.
                    guitar.note(at + 2 * kStep, kStep + 40, p, 76);
                    guitar.note(at + 6 * kStep, kStep + 40, p, 72);
                }
                // In the faster rounds, a held accordion chord, tambourine and kick are added.
                if (fast) {
                    for (int p : voicing(ch, 62))
                        accordion.note(at, bar - 30, p, 60);
                    drums(perc, at, drum::kTambourine, "..x...x.", 70);
                    drums(perc, at, drum::kKick, "x...x...", 80);
                }
            });
    };

    // Tempo: sixteen slow bars, forty bars of steady acceleration, then flat out.
    const double slow = 80.0, fastest = 176.0;
    // 72 tempo events, one per bar, cover the 64 bars of the four rounds plus the 8-bar coda. Bars
    // 16..55 ramp linearly: bar 36 gives 80 + 96 * 20 / 40 = 128.
    for (int b = 0; b < 16 + 40 + 16; ++b) {
        double bpm = slow;
        if (b >= 16) bpm = b >= 56 ? fastest : slow + (fastest - slow) * (b - 16) / 40.0;
        c.tempo(static_cast<std::uint32_t>(b) * bar, bpm);
    }

    std::uint32_t t = 0;
    // With tremolo, melody notes of four or six steps are picked in 32nds, while two-step notes
    // sound plainly.
    const PlayStyle lead{.velocity = 96, .gate = 0.85, .tremolo = true};
    // The second bouzouki plays only a third below the melody in D minor.
    const PlayStyle second{.velocity = 80,
                           .gate = 0.85,
                           .harmonySteps = -2,
                           .scale = &kDMinor,
                           .tremolo = true,
                           .harmonyVelocity = 80,
                           .harmonyOnly = true};
    // Round 0 is bare. From round 1 the accompaniment is fuller and the second bouzouki joins on
    // B; from round 2 it plays on both A and B.
    for (int round = 0; round < 4; ++round) {
        const bool fast = round >= 1;
        play(bouzouki, t, melodyA, lead);
        if (round >= 2) play(bouzouki2, t, melodyA, second);
        t = accompany(chartA, t, fast);
        play(bouzouki, t, melodyB, lead);
        if (round >= 1) play(bouzouki2, t, melodyB, second);
        t = accompany(chartB, t, fast);
    }
    // Coda at full speed: the last phrase twice, then a stamp on D.
    play(bouzouki, t,
         join({"G5:2 F5:2 E5:2 C#5:2", "D5:2 A4:2 D5:2 F5:2", "G5:2 F5:2 E5:2 C#5:2",
               "D5:2 A4:2 D5:2 F5:2", "G5:2 F5:2 E5:2 C#5:2", "D5:2 F5:2 E5:2 C#5:2", "D5:4 A4:4",
               "D5:4 -:4"}),
         lead);
    // An eight-bar chart to match the eight-bar coda phrase.
    t = accompany({"A7", "Dm", "A7", "Dm", "A7", "A7", "Dm", "Dm"}, t, true);
    // The crash lands on the second beat of the final bar.
    perc.note(t - bar + 4 * kStep, kStep * 2, drum::kCrash, 100);
    return song.bytes(t + bar);
}

// ---------------------------------------------------------------------------
// music2: a brass-band march in B flat, with a trio in E flat.

std::vector<std::uint8_t> march() {
    // 960 ticks make a bar of 2/4.
    constexpr std::uint32_t bar = 8 * kStep; // 2/4
    Song song("Embatirio");
    Track& c = song.conductor();
    c.tempo(0, 118);
    c.timeSignature(0, 2, 4);
    // Two flats, major: B flat.
    c.keySignature(0, -2, false);
    Track& trumpets = song.add("Trumpets", 0, gm::kTrumpet, 105, 70);
    Track& trombones = song.add("Trombones", 1, gm::kTrombone, 100, 50);
    Track& horns = song.add("Horns", 2, gm::kFrenchHorn, 80, 40);
    Track& tuba = song.add("Tuba", 3, gm::kTuba, 110, 64);
    Track& clarinets = song.add("Clarinets", 4, gm::kClarinet, 90, 85);
    Track& glock = song.add("Glockenspiel", 5, gm::kGlockenspiel, 70, 90);
    Track& perc = song.add("Band drums", kDrumChannel, 0, 100, 64);

    const std::vector<std::string> chartA = {"Bb", "Bb",  "F7", "F7", "F7", "F7", "Bb", "Bb",
                                             "Bb", "Bb7", "Eb", "Cm", "Bb", "F7", "Bb", "Bb"};
    const std::string melodyA = join(
        {"F4:2 Bb4:2 D5:2 F5:2", "F5:4 D5:2 Bb4:2", "C5:2 Eb5:2 A4:2 C5:2", "F5:6 -:2",
         "Eb5:2 D5:2 C5:2 Bb4:2", "A4:2 C5:2 Eb5:2 A4:2", "Bb4:2 D5:2 F5:2 D5:2", "Bb4:6 -:2",
         "D5:2 D5:2 D5:2 Eb5:2", "F5:4 Ab5:4", "G5:2 F5:2 Eb5:2 G5:2", "Eb5:4 C5:4",
         "D5:3 Eb5:1 F5:2 Bb5:2", "A5:2 G5:2 F5:2 Eb5:2", "Bb4:2 F4:2 Bb4:2 D5:2", "Bb4:4 -:4"});
    const std::vector<std::string> chartB = {"Gm", "Gm", "D7", "D7", "Gm", "Gm", "D7", "Gm",
                                             "Cm", "Cm", "Gm", "Gm", "Eb", "D7", "Gm", "F7"};
    const std::string melodyB = join(
        {"D4:2 G4:2 Bb4:2 G4:2", "D5:4 Bb4:4", "A4:2 C5:2 F#4:2 A4:2", "D4:6 -:2",
         "G4:2 A4:2 Bb4:2 C5:2", "D5:2 Eb5:2 D5:2 Bb4:2", "A4:2 F#4:2 A4:2 C5:2", "Bb4:4 G4:4",
         "C5:2 Eb5:2 G5:2 Eb5:2", "C5:4 G4:4", "D5:2 Bb4:2 G4:2 Bb4:2", "D5:6 -:2",
         "Eb5:2 D5:2 C5:2 Bb4:2", "A4:2 C5:2 D5:2 F#4:2", "G4:4 D4:4", "F4:2 A4:2 C5:2 Eb5:2"});
    const std::vector<std::string> chartTrio = {"Eb", "Eb",  "Bb7", "Bb7", "Bb7", "Bb7",
                                                "Eb", "Eb",  "Eb",  "Eb7", "Ab",  "Ab",
                                                "Eb", "Bb7", "Eb",  "F7"};
    const std::string melodyTrio =
        join({"G4:4 Bb4:4", "Eb5:6 D5:2", "C5:4 Bb4:2 Ab4:2", "F4:8", "Ab4:4 C5:4", "F5:6 Eb5:2",
              "D5:4 C5:2 Bb4:2", "G4:8", "G4:4 Bb4:4", "Db5:6 C5:2", "C5:4 Ab4:4", "Eb5:8",
              "Bb4:4 G4:2 Bb4:2", "Ab4:4 D5:4", "Eb5:8", "Eb5:4 -:4"});
    expectBars(melodyA, 16, 8);
    expectBars(melodyB, 16, 8);
    expectBars(melodyTrio, 16, 8);

    // soft lowers every velocity by 20 and thins the kick and snare patterns.
    auto band = [&](const std::vector<std::string>& chart, std::uint32_t start, bool soft) {
        const int vel = soft ? 70 : 90;
        return eachChord(
            chart, start, bar, [&](const Chord& ch, std::uint32_t at, std::uint32_t, const Chord&) {
                // Maps the root to 34..45 from B flat upward: Bb gives 34, Eb gives 39 and F gives
                // 41.
                const int root = 34 + ((ch.root - 10 + 12) % 12); // around B flat 1
                tuba.note(at, 3 * kStep, root, vel + 15);
                // The fifth above is used unless it would pass 45. Then the fourth below is used.
                tuba.note(at + 4 * kStep, 3 * kStep, root + 7 > 45 ? root - 5 : root + 7, vel + 10);
                for (int p : voicing(ch, 58)) {
                    horns.note(at + 2 * kStep, kStep + 30, p, vel);
                    horns.note(at + 6 * kStep, kStep + 30, p, vel);
                }
                // Each pattern is eight sixteenths, one bar of 2/4.
                drums(perc, at, drum::kKick, soft ? "x......." : "x...x...", vel + 10);
                drums(perc, at, drum::kSnare, soft ? "..o...o." : "x.xox.xx", vel - 5);
                if (!soft) drums(perc, at, drum::kCrash, "..x...x.", 50);
            });
    };

    std::uint32_t t = 0;
    // Intro: four bars of drums and a brass call.
    drums(perc, t, drum::kSnare, "x.x.x.x.x.x.x.xxXoxoxoxoxoxoxoxo", 85);
    drums(perc, t, drum::kKick, "x...x...x...x...x...x...x...x...", 95);
    play(trumpets, t, "F4:2 F4:2 F4:2 F4:2 Bb4:4 D5:4 F5:2 F5:2 F5:2 F5:2 F5:8",
         {.velocity = 100, .gate = 0.7});
    play(trombones, t, "Bb2:2 Bb2:2 Bb2:2 Bb2:2 D3:4 F3:4 C3:2 C3:2 C3:2 C3:2 F3:8",
         {.velocity = 96, .gate = 0.7});
    t += 4 * bar;

    // The trumpets carry the melody with a third below in B flat.
    const PlayStyle brass{.velocity = 98, .gate = 0.75, .harmonySteps = -2, .scale = &kBbMajor};
    // Each call writes the strain at t and then lets band advance t by sixteen bars.
    auto strainA = [&](bool glockToo) {
        perc.note(t, 2 * kStep, drum::kCrash, 100);
        play(trumpets, t, melodyA, brass);
        // The clarinets double the melody an octave up.
        play(clarinets, t, melodyA, {.velocity = 80, .gate = 0.75, .transpose = 12});
        if (glockToo) play(glock, t, melodyA, {.velocity = 80, .gate = 0.5, .transpose = 12});
        t = band(chartA, t, false);
    };
    strainA(false);
    // Second strain: the low brass sing, clarinets answer.
    perc.note(t, 2 * kStep, drum::kCrash, 90);
    // The trombones play the second strain an octave below the written notes.
    play(trombones, t, melodyB, {.velocity = 100, .gate = 0.8, .transpose = -12});
    play(clarinets, t, melodyB, {.velocity = 70, .gate = 0.6, .transpose = 12});
    t = band(chartB, t, false);
    // Trio: softer and singing.
    c.keySignature(t, -3, false);
    play(clarinets, t, melodyTrio,
         {.velocity = 88, .gate = 0.95, .harmonySteps = -2, .scale = &kEbMajor});
    play(horns, t, melodyTrio, {.velocity = 60, .gate = 0.95, .transpose = -12});
    t = band(chartTrio, t, true);
    c.keySignature(t, -2, false);
    strainA(true);
    // Stinger: the tonic, the dominant, the tonic with a crash.
    for (int p : {58, 62, 65, 70})
        trumpets.note(t, 2 * kStep, p, 110);
    for (int p : {57, 60, 63, 65})
        trumpets.note(t + 4 * kStep, kStep, p, 100);
    for (int p : {58, 62, 65, 70})
        trumpets.note(t + 6 * kStep, 2 * kStep, p, 118);
    tuba.note(t, 2 * kStep, 34, 110);
    tuba.note(t + 4 * kStep, kStep, 29, 100);
    tuba.note(t + 6 * kStep, 2 * kStep, 34, 115);
    perc.note(t + 6 * kStep, 4 * kStep, drum::kCrash, 120);
    perc.note(t + 6 * kStep, kStep, drum::kKick, 120);
    // t moves past the stinger bar, and bytes adds one more bar after it.
    t += bar;
    return song.bytes(t + bar);
}

// ---------------------------------------------------------------------------
// music3: a calm tune for the office, in F at 92.

std::vector<std::uint8_t> office() {
    // 1920 ticks make a bar of 4/4.
    constexpr std::uint32_t bar = 16 * kStep;
    Song song("To grafeio");
    Track& c = song.conductor();
    c.tempo(0, 92);
    c.timeSignature(0, 4, 4);
    c.keySignature(0, -1, false);
    Track& vibes = song.add("Vibraphone", 0, gm::kVibraphone, 100, 70);
    Track& keys = song.add("Electric piano", 1, gm::kElectricPiano, 85, 45);
    Track& strings = song.add("Strings", 2, gm::kSlowStrings, 70, 80);
    Track& bass = song.add("Bass", 3, gm::kFretlessBass, 100, 64);
    Track& flute = song.add("Flute", 4, gm::kFlute, 80, 30);
    Track& kit = song.add("Drums", kDrumChannel, 0, 80, 64);

    // "Bbmaj7 C7" and "C7sus4 C7" each share one bar between two chords.
    const std::vector<std::string> chartA = {"Fmaj7", "Am7", "Dm7", "Bbmaj7 C7",
                                             "Fmaj7", "Am7", "Gm7", "C7"};
    const std::vector<std::string> chartB = {"Bbmaj7", "C", "Am7",   "Dm7",
                                             "Gm7",    "C", "Fmaj7", "C7sus4 C7"};
    const std::string melodyA =
        join({"-:4 A4:2 C5:2 E5:6 C5:2", "G5:4 E5:4 C5:4 A4:4", "D5:6 F5:2 A5:4 G5:2 F5:2",
              "D5:4 C5:4 Bb4:4 G4:4", "A4:2 C5:2 F5:4 E5:2 F5:2 G5:4", "E5:8 C5:4 E5:4",
              "D5:4 Bb4:4 F5:4 D5:4", "C5:8 -:8"});
    const std::string melodyB =
        join({"F5:4 D5:4 A5:8", "G5:4 E5:4 C5:8", "E5:4 G5:4 C6:4 B5:2 A5:2", "A5:12 -:4",
              "Bb5:4 A5:4 G5:4 F5:4", "E5:4 D5:4 C5:4 E5:4", "F5:8 A5:4 C6:4", "Bb5:8 -:8"});
    expectBars(melodyA, 8, 16);
    expectBars(melodyB, 8, 16);

    auto rhythm = [&](const std::vector<std::string>& chart, std::uint32_t start, bool drumsOn) {
        return eachChord(
            chart, start, bar,
            [&](const Chord& ch, std::uint32_t at, std::uint32_t len, const Chord& next) {
                const auto v = voicing(ch, 57);
                // The keys chord is held for at most six steps, or less for half-bar chords. The
                // lowest tone is softer.
                keys.note(at, std::min(len, 6 * kStep) - 20, v[0], 64);
                for (std::size_t i = 1; i < v.size(); ++i)
                    keys.note(at, std::min(len, 6 * kStep) - 20, v[i], 70);
                // Only full-bar chords get a second keyboard stab, on step 6.
                if (len > 8 * kStep)
                    for (int p : v)
                        keys.note(at + 6 * kStep, 8 * kStep, p, 60);
                for (int p : voicing(ch, 65))
                    strings.note(at, len - 10, p, 55);
                // Maps the root to 41..52 from F upward.
                const int root = 41 + ((ch.root - 5 + 12) % 12);
                bass.note(at, len > 8 * kStep ? 6 * kStep : len - 20, root, 90);
                if (len > 8 * kStep) {
                    bass.note(at + 8 * kStep, 5 * kStep, root + 7 > 52 ? root - 5 : root + 7, 80);
                    // A chromatic approach on the last eighth: one semitone below the next root,
                    // or above it if that would fall under 36. For example, a next chord of F
                    // gives 40.
                    const int target = 41 + ((next.root - 5 + 12) % 12);
                    bass.note(at + 14 * kStep, 2 * kStep - 20,
                              target - 1 < 36 ? target + 1 : target - 1, 70);
                }
                if (drumsOn) {
                    // at minus its offset into the bar equals at only for the first chord of a
                    // bar, so a split bar gets its drums once.
                    const std::uint32_t barStart = at - ((at - start) % bar);
                    if (at == barStart) {
                        drums(kit, at, drum::kKick, "x.....x.x.......", 75);
                        drums(kit, at, drum::kSideStick, "....x.......x...", 70);
                        drums(kit, at, drum::kClosedHat, "x.o.x.o.x.o.x.oo", 60);
                    }
                }
            });
    };

    std::uint32_t t = 0;
    // Four bars of intro without drums and without melody.
    t = rhythm({"Fmaj7", "Am7", "Bbmaj7", "C7sus4 C7"}, t, false);
    const PlayStyle sing{.velocity = 88, .gate = 0.95};
    play(vibes, t, melodyA, sing);
    t = rhythm(chartA, t, true);
    play(vibes, t, melodyB, sing);
    // The flute doubles the B melody an octave below.
    play(flute, t, melodyB, {.velocity = 62, .gate = 0.98, .transpose = -12});
    t = rhythm(chartB, t, true);
    play(vibes, t, melodyA, sing);
    // The flute plays only a third above in F major. For example, A4 (69) becomes C5 (72).
    play(flute, t, melodyA,
         {.velocity = 70, .gate = 0.98, .harmonySteps = 2, .scale = &kFMajor, .harmonyOnly = true});
    t = rhythm(chartA, t, true);
    // Ending: the opening line once more, slowing, onto a held F major seventh.
    c.tempo(t + 2 * bar, 84);
    c.tempo(t + 3 * bar, 74);
    play(vibes, t,
         join({"-:4 A4:2 C5:2 E5:6 C5:2", "G5:4 E5:4 C5:4 A4:4", "D5:4 C5:4 Bb4:4 G4:4", "A4:16"}),
         sing);
    t = rhythm({"Fmaj7", "Am7", "Bbmaj7 C7", "Fmaj7"}, t, false);
    // Half a bar of tail after the final chart.
    return song.bytes(t + bar / 2);
}

// ---------------------------------------------------------------------------
// music4: a kalamatiano in 7/8 (3+2+2) in A minor, clarinet and violin.

std::vector<std::uint8_t> kalamatiano() {
    // Fourteen sixteenths make seven eighths, 1680 ticks per bar.
    constexpr std::uint32_t bar = 14 * kStep; // seven eighths
    Song song("Kalamatiano ton kerkidon");
    Track& c = song.conductor();
    c.tempo(0, 132);
    c.timeSignature(0, 7, 8);
    // No sharps or flats, minor: A minor.
    c.keySignature(0, 0, true);
    Track& clarinet = song.add("Klarino", 0, gm::kClarinet, 105, 60);
    Track& violin = song.add("Violi", 1, gm::kViolin, 85, 85);
    Track& lute = song.add("Laouto", 2, gm::kNylonGuitar, 95, 40);
    Track& bass = song.add("Basso", 3, gm::kAcousticBass, 100, 64);
    Track& santouri = song.add("Santouri", 4, gm::kPizzicato, 70, 100);
    Track& perc = song.add("Toubeleki", kDrumChannel, 0, 95, 64);

    const std::vector<std::string> chartA = {"Am", "Am", "G", "C", "F", "Dm", "E7", "Am"};
    const std::vector<std::string> chartB = {"C", "G", "Am", "E7", "F", "C", "E7", "Am"};
    const std::string melodyA =
        join({"A4:2 C5:2 E5:2 A5:4 G5:4", "F5:2 E5:2 D5:2 E5:4 C5:4", "D5:6 B4:4 D5:4",
              "E5:2 D5:2 C5:2 G5:4 E5:4", "F5:2 G5:2 A5:2 G5:4 F5:4", "E5:2 F5:2 D5:2 F5:4 A4:4",
              "G#4:2 B4:2 D5:2 C5:4 B4:4", "A4:10 -:4"});
    const std::string melodyB =
        join({"G5:6 E5:4 G5:4", "B5:2 A5:2 G5:2 D5:4 G5:4", "A5:6 E5:4 C6:4",
              "B5:2 A5:2 G#5:2 E5:4 B4:4", "A5:2 G5:2 F5:2 C5:4 F5:4", "E5:6 G5:4 C5:4",
              "E5:2 F5:2 E5:2 D5:4 B4:4", "A4:6 E5:4 A5:4"});
    expectBars(melodyA, 8, 14);
    expectBars(melodyB, 8, 14);

    auto accompany = [&](const std::vector<std::string>& chart, std::uint32_t start, bool full) {
        return eachChord(
            chart, start, bar, [&](const Chord& ch, std::uint32_t at, std::uint32_t, const Chord&) {
                // Maps the root to 45..56 from A upward.
                const int root = 45 + ((ch.root - 9 + 12) % 12);
                // Slow-quick-quick: the long beat and the two short ones.
                bass.note(at, 5 * kStep, root - 12 < 28 ? root : root - 12, 100);
                // The fifth above is used unless it would pass 57. Then the fourth below is used.
                bass.note(at + 6 * kStep, 3 * kStep, root + 7 > 57 ? root - 5 : root + 7, 88);
                bass.note(at + 10 * kStep, 3 * kStep, root, 90);
                // Lute chords fall on steps 2, 6 and 10.
                for (int p : voicing(ch, 55)) {
                    lute.note(at + 2 * kStep, 3 * kStep, p, 70);
                    lute.note(at + 6 * kStep, 2 * kStep, p, 78);
                    lute.note(at + 10 * kStep, 2 * kStep, p, 78);
                }
                // Each drum pattern is fourteen steps, one bar of 7/8, with the low conga accented
                // on the long beat.
                drums(perc, at, drum::kLowConga, "X.....x...x...", 90);
                drums(perc, at, drum::kOpenConga, "....x...x.o.x.", 75);
                if (full) drums(perc, at, drum::kTambourine, "x.x.x.x.x.x.x.", 55);
            });
    };

    std::uint32_t t = 0;
    // Intro: the lute and drum set the 7/8, the violin calls.
    play(violin, t, join({"E5:14", "E5:6 D5:4 C5:4", "B4:6 C5:4 D5:4", "E5:10 -:4"}),
         {.velocity = 80, .gate = 0.95});
    t = accompany({"Am", "Am", "E7", "E7"}, t, false);
    const PlayStyle lead{.velocity = 96, .gate = 0.9};
    play(clarinet, t, melodyA, lead);
    t = accompany(chartA, t, true);
    play(clarinet, t, melodyA, lead);
    // The violin plays only a third below the clarinet, in A minor.
    play(violin, t, melodyA,
         {.velocity = 76, .gate = 0.9, .harmonySteps = -2, .scale = &kAMinor, .harmonyOnly = true});
    t = accompany(chartA, t, true);
    play(violin, t, melodyB, {.velocity = 92, .gate = 0.9});
    // The santouri doubles an octave up with a short gate, plucked-sounding.
    play(santouri, t, melodyB, {.velocity = 70, .gate = 0.4, .transpose = 12});
    t = accompany(chartB, t, true);
    play(clarinet, t, melodyB, lead);
    play(violin, t, melodyB,
         {.velocity = 76, .gate = 0.9, .harmonySteps = -2, .scale = &kAMinor, .harmonyOnly = true});
    t = accompany(chartB, t, true);
    play(clarinet, t, melodyA, lead);
    play(violin, t, melodyA, {.velocity = 78, .gate = 0.9, .transpose = 12});
    t = accompany(chartA, t, true);
    play(clarinet, t, melodyB, lead);
    play(santouri, t, melodyB, {.velocity = 70, .gate = 0.4, .transpose = 12});
    t = accompany(chartB, t, true);
    // Final cadence: E7 to A minor, held.
    play(clarinet, t, "G#4:2 B4:2 D5:2 E5:4 B4:4 A4:14", lead);
    play(violin, t, "E5:6 D5:4 B4:4 C5:14", {.velocity = 80, .gate = 0.95});
    t = accompany({"E7", "Am"}, t, false);
    return song.bytes(t + bar / 2);
}

// ---------------------------------------------------------------------------
// Jingles.

// Urgent news: a staccato bulletin over a timpani roll, C minor.
std::vector<std::uint8_t> urgent() {
    constexpr std::uint32_t bar = 16 * kStep;
    Song song("Ektakto");
    Track& c = song.conductor();
    c.tempo(0, 150);
    c.timeSignature(0, 4, 4);
    // Three flats, minor: C minor.
    c.keySignature(0, -3, true);
    Track& brass = song.add("Brass", 0, gm::kBrassSection, 110, 64);
    Track& strings = song.add("Strings", 1, gm::kTremoloStrings, 90, 40);
    Track& timpani = song.add("Timpani", 2, gm::kTimpani, 110, 80);
    Track& perc = song.add("Drums", kDrumChannel, 0, 100, 64);

    // Three bars of bulletin, then an accented four-note chord on the fourth bar's downbeat and a
    // rest.
    play(brass, 0,
         join({"C5:2 C5:2 C5:2 G5:4 F#5:2 G5:4", "C5:2 C5:2 C5:2 Ab5:4 G5:2 Ab5:4",
               "B4:2 D5:2 F5:2 Ab5:4 G5:2 F5:2 D5:2", "C4+G4+C5+Eb5:4! -:12"}),
         {.velocity = 100, .gate = 0.6});
    const char* chords[] = {"Cm", "Ab", "G7", "Cm"};
    // Strings play the first three chords only, one per bar, with velocity rising 70, 80, 90.
    for (std::uint32_t b = 0; b < 3; ++b)
        for (int p : voicing(chordOf(chords[b]), 55))
            strings.note(b * bar, bar - 20, p, 70 + static_cast<int>(b) * 10);
    // 96 thirty-seconds fill three bars: the first 64 (two bars) on 36, the rest on 43. Velocity
    // rises from 50 to 97.
    for (std::uint32_t i = 0; i < 3 * 16 * 2; ++i) // a rolling crescendo in 32nds
        timpani.note(i * kStep / 2, kStep / 2, i < 64 ? 36 : 43, 50 + static_cast<int>(i) / 2);
    // The roll resolves on a full-strength hit on bar four's downbeat.
    timpani.note(3 * bar, 4 * kStep, 36, 127);
    // The 48-step snare pattern covers the same three bars.
    drums(perc, 0, drum::kSnare, "x.x.x...x.x.x...x.x.x...x.x.x...x.x.x.x.xxxxxxxx", 85);
    perc.note(3 * bar, 8 * kStep, drum::kCrash, 120);
    perc.note(3 * bar, kStep, drum::kKick, 120);
    // The jingle ends twelve steps into the fourth bar.
    return song.bytes(3 * bar + 12 * kStep);
}

// The championship: a brass fanfare in C with timpani and cymbals.
std::vector<std::uint8_t> champions() {
    constexpr std::uint32_t bar = 16 * kStep;
    Song song("Protathlites");
    Track& c = song.conductor();
    c.tempo(0, 112);
    c.timeSignature(0, 4, 4);
    c.keySignature(0, 0, false);
    Track& trumpets = song.add("Trumpets", 0, gm::kTrumpet, 110, 70);
    Track& horns = song.add("Horns", 1, gm::kFrenchHorn, 90, 45);
    Track& trombones = song.add("Trombones", 2, gm::kTrombone, 100, 55);
    Track& strings = song.add("Strings", 3, gm::kStrings, 85, 90);
    Track& timpani = song.add("Timpani", 4, gm::kTimpani, 110, 64);
    Track& bells = song.add("Bells", 5, gm::kTubularBells, 80, 100);
    Track& perc = song.add("Cymbals", kDrumChannel, 0, 100, 64);

    const std::string melody =
        join({"G4:2 C5:2 E5:2 G5:6 E5:2 G5:2", "A5:4 F5:2 A5:2 C6:8",
              "G5:3 E5:1 G5:3 E5:1 C5:4 E5:4", "D5:3 B4:1 D5:3 F5:1 G5:8",
              "C6:4 B5:2 A5:2 G5:4 F5:2 E5:2", "F5:4 A5:4 D5:4 B4:4", "C5:16"});
    // Seven bars of 4/4.
    expectBars(melody, 7, 16);
    // The trumpets play with a third below in C major.
    play(trumpets, 0, melody,
         {.velocity = 104, .gate = 0.85, .harmonySteps = -2, .scale = &kMajorC});
    const std::vector<std::string> chart = {"C", "F", "C", "G7", "C", "F G7", "C"};
    // t ends up at seven bars, the end of the chart.
    std::uint32_t t = eachChord(
        chart, 0, bar, [&](const Chord& ch, std::uint32_t at, std::uint32_t len, const Chord&) {
            for (int p : voicing(ch, 55))
                horns.note(at, len - 20, p, 80);
            for (int p : voicing(ch, 60))
                strings.note(at, len - 10, p, 75);
            const int root = 36 + ch.root;
            // The root is raised an octave unless that would pass 55.
            trombones.note(at, len / 2 - 20, root + 12 > 55 ? root : root + 12, 95);
            // The fifth goes an octave up unless that passes 55. For example, G (root 43) gives 55
            // on the first half and 50 on the second.
            trombones.note(at + len / 2, len / 2 - 20, root + 7 + (root + 19 > 55 ? 0 : 12), 90);
            // The timpani root is raised an octave if below 41. Only full-bar chords get a second
            // hit, on beat three, on the fifth or on the fourth below.
            timpani.note(at, kStep * 2, root < 41 ? root + 12 : root, 100);
            if (len > 8 * kStep)
                timpani.note(at + 8 * kStep, kStep * 2, root + 7 < 55 ? root + 7 : root - 5, 90);
        });
    perc.note(0, 8 * kStep, drum::kCrash, 110);
    perc.note(4 * bar, 8 * kStep, drum::kCrash, 110);
    // A snare roll in the second half of bar one, accented on step 12.
    drums(perc, 0, drum::kSnare, "........xxxxXxxx", 80);
    // The last chord: a timpani roll, bells and a crash.
    const std::uint32_t last = 6 * bar;
    // 24 thirty-seconds span twelve sixteenths, with velocity rising from 70 to 93.
    for (std::uint32_t i = 0; i < 24; ++i)
        timpani.note(last + i * kStep / 2, kStep / 2, 48, 70 + static_cast<int>(i));
    for (int p : {72, 76, 79, 84})
        bells.note(last, 12 * kStep, p, 100);
    perc.note(last, 12 * kStep, drum::kCrash, 127);
    bells.note(0, 8 * kStep, 72, 90);
    // Ends four steps after the chart, inside the ringing bells and crash.
    return song.bytes(t + 4 * kStep);
}

// Game over: a slow, sad phrase in D minor, a bell, and the end.
std::vector<std::uint8_t> theEnd() {
    constexpr std::uint32_t bar = 16 * kStep;
    Song song("Telos");
    Track& c = song.conductor();
    c.tempo(0, 60);
    c.timeSignature(0, 4, 4);
    // One flat, minor: D minor.
    c.keySignature(0, -1, true);
    Track& oboe = song.add("Oboe", 0, gm::kOboe, 100, 60);
    Track& strings = song.add("Strings", 1, gm::kSlowStrings, 95, 70);
    Track& tuba = song.add("Tuba", 2, gm::kTuba, 90, 50);
    Track& bell = song.add("Bell", 3, gm::kTubularBells, 85, 90);
    Track& timpani = song.add("Timpani", 4, gm::kTimpani, 100, 64);

    const std::string melody = join({"A4:8 F4:4 D4:4", "Bb4:6 A4:2 G4:8", "A4:4 G4:4 F4:4 E4:4",
                                     "F4:6 E4:2 D4:8", "D5:8 C#5:8", "D5:16"});
    expectBars(melody, 6, 16);
    play(oboe, 0, melody, {.velocity = 90, .gate = 0.98});
    // "Dm Bb" and "Gm A7" each share one bar.
    const std::vector<std::string> chart = {"Dm", "Gm", "A7", "Dm Bb", "Gm A7", "Dm"};
    const std::uint32_t t = eachChord(
        chart, 0, bar, [&](const Chord& ch, std::uint32_t at, std::uint32_t len, const Chord&) {
            for (int p : voicing(ch, 50))
                strings.note(at, len - 10, p, 72);
            // Maps the root to 38..49 from D upward.
            const int root = 38 + ((ch.root - 2 + 12) % 12);
            // The funeral tread: a dotted figure in the tuba and timpani.
            tuba.note(at, 3 * kStep, root - 12 < 28 ? root : root - 12, 85);
            // Full bars add a second tread note on step 4 and a long note on step 8, the fourth
            // below or, if that falls below 28, the fifth above.
            if (len > 8 * kStep) {
                tuba.note(at + 4 * kStep, kStep * 3, root - 12 < 28 ? root : root - 12, 70);
                tuba.note(at + 8 * kStep, kStep * 7, root - 5 < 28 ? root + 7 : root - 5, 75);
            }
            // The timpani root is raised an octave if below 41.
            timpani.note(at, kStep * 2, root < 41 ? root + 12 : root, 80);
        });
    // A bell on 62 at the start and on 50 at the last bar.
    bell.note(0, 16 * kStep, 62, 90);
    bell.note(5 * bar, 16 * kStep, 50, 100);
    // The tempo drops to 52 at the last bar and to 44 halfway through it.
    c.tempo(5 * bar, 52);
    c.tempo(5 * bar + 8 * kStep, 44);
    return song.bytes(t + 4 * kStep);
}

} // namespace

// Builds each piece in turn. Any composing error from expectBars, notation parsing or chord
// symbols throws out of makeMusic before it returns.
std::vector<MidiAsset> makeMusic() {
    std::vector<MidiAsset> out;
    out.push_back({"music0.mid", salsa()});
    out.push_back({"music1.mid", syrtaki()});
    out.push_back({"music2.mid", march()});
    out.push_back({"music3.mid", office()});
    out.push_back({"music4.mid", kalamatiano()});
    out.push_back({"Ektakto.mid", urgent()});
    out.push_back({"Champ.mid", champions()});
    out.push_back({"TheEnd.mid", theEnd()});
    return out;
}

} // namespace assetgen

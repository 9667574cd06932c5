// SPDX-License-Identifier: GPL-3.0-or-later
// A small Standard MIDI File writer and a compact note notation for
// composing the game's music in code.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen::midi {

inline constexpr std::uint32_t kPpq = 480;       // ticks per quarter note
inline constexpr std::uint32_t kStep = kPpq / 4; // one sixteenth
inline constexpr int kDrumChannel = 9;           // channel 10 to a musician

// General MIDI percussion keys used by the pieces.
namespace drum {
inline constexpr int kKick = 36, kSideStick = 37, kSnare = 38, kClap = 39, kClosedHat = 42,
                     kPedalHat = 44, kOpenHat = 46, kCrash = 49, kRide = 51, kTambourine = 54,
                     kCowbell = 56, kHighBongo = 60, kMuteConga = 62, kOpenConga = 63,
                     kLowConga = 64, kHighTimbale = 65, kLowTimbale = 66, kMaracas = 70,
                     kLongGuiro = 74, kClaves = 75;
}

class Track {
  public:
    // channel is 0-based; program is the General MIDI program number 0..127
    // (ignored on the drum channel).
    Track(std::string name, int channel, int program, int volume, int pan);

    void note(std::uint32_t tick, std::uint32_t length, int pitch, int velocity);
    void controller(std::uint32_t tick, int number, int value);
    void programChange(std::uint32_t tick, int program);

    // Meta events; the conductor track carries these.
    void tempo(std::uint32_t tick, double quarterNotesPerMinute);
    void timeSignature(std::uint32_t tick, int numerator, int denominator);
    void keySignature(std::uint32_t tick, int sharps, bool minor);

    int channel() const { return channel_; }
    std::uint32_t lastTick() const { return last_; }

    // The encoded MTrk chunk, ending at endTick.
    std::vector<std::uint8_t> encode(std::uint32_t endTick) const;

  private:
    struct Event {
        std::uint32_t tick;
        int order; // at one tick: note-offs first, then settings, then note-ons
        std::uint32_t seq;
        std::vector<std::uint8_t> bytes;
    };
    void add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes);

    struct Note {
        std::uint32_t tick, length;
        int pitch, velocity;
    };

    std::string name_;
    int channel_;
    std::vector<Event> events_; // everything but notes
    std::vector<Note> notes_;   // paired into on/off events when encoding
    std::uint32_t last_ = 0;
};

class Song {
  public:
    explicit Song(std::string title);
    Track& conductor() { return tracks_.front(); }
    Track& add(std::string name, int channel, int program, int volume, int pan);
    // Format 1 file: the conductor track, then one track per instrument.
    std::vector<std::uint8_t> bytes(std::uint32_t endTick) const;

  private:
    std::deque<Track> tracks_; // a deque: references handed out stay valid
};

// MIDI key of a note name such as "C4" (middle C, 60), "F#5", "Bb3".
int pitchOf(std::string_view name);

// A diatonic scale as seven pitch classes, e.g. {0,2,4,5,7,9,11} for C major.
using Scale = std::array<int, 7>;
// Moves a pitch by `steps` degrees of the scale (negative: down); a pitch
// outside the scale moves from the scale note just below it.
int diatonicShift(int pitch, int steps, const Scale& scale);

struct PlayStyle {
    int velocity = 90;
    double gate = 0.9;    // fraction of the written length that sounds
    int transpose = 0;    // semitones
    int harmonySteps = 0; // if not 0, adds a parallel diatonic voice
    const Scale* scale = nullptr;
    bool tremolo = false;     // long notes become a plucked tremolo (bouzouki)
    int harmonyVelocity = 0;  // 0: same as velocity - 12
    bool harmonyOnly = false; // play only the added voice (a second player)
};

// Plays a melody written as space-separated tokens "NOTE:steps" where steps
// are sixteenths, e.g. "A4:2 D5:2 F5:4"; "-:4" is a rest and "C4+E4+G4:8" a
// chord. A trailing "!" on a note accents it. Returns the tick after the
// last token.
std::uint32_t play(Track& track, std::uint32_t start, std::string_view notation,
                   const PlayStyle& style = {});

// The steps a notation string lasts (to check that bars add up).
std::uint32_t lengthOf(std::string_view notation);

// Chord tones (pitch classes relative to C) of a chord symbol such as "Dm",
// "G7", "Bbmaj7", "C7sus4", "Bdim", "Am7".
struct Chord {
    int root = 0;               // pitch class of the root
    std::vector<int> intervals; // semitones above the root
};
Chord chordOf(std::string_view symbol);
// The chord's tones placed in [low, low + 12), lowest first.
std::vector<int> voicing(const Chord& chord, int low);

// A drum line over `steps` sixteenths starting at `start`: 'x' hit, 'X'
// accent, 'o' ghost, any other character silence.
void drums(Track& track, std::uint32_t start, int key, std::string_view pattern, int velocity);

} // namespace assetgen::midi

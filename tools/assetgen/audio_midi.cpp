// SPDX-License-Identifier: GPL-3.0-or-later
// Standard MIDI File writing and the note notation of the composer.
#include "audio_midi.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen::midi {

namespace {

// Keeps only the low eight bits, so negative values wrap as two's complement: -1 becomes 0xFF and
// -2 becomes 0xFE. keySignature relies on this to store flats as negative sharp counts.
std::uint8_t u8(int v) {
    return static_cast<std::uint8_t>(v & 0xFF);
}

// Writes a MIDI variable-length quantity. The value is split into 7-bit groups, most significant
// group first, and every byte except the last has the high bit set. For example, 200 is 1*128 +
// 72, which is written as 0x81 0x48. A 32-bit value needs at most five bytes.
void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::uint8_t buf[5];
    int n = 0;
    // The lowest group goes into the buffer first, without the continuation bit, because it is the
    // byte emitted last.
    buf[n++] = static_cast<std::uint8_t>(v & 0x7F);
    while ((v >>= 7) != 0)
        buf[n++] = static_cast<std::uint8_t>((v & 0x7F) | 0x80);
    // The buffer is emitted in reverse, so the most significant group comes out first.
    while (n > 0)
        out.push_back(buf[--n]);
}

// Big-endian 32-bit write, the byte order that chunk lengths in a Standard MIDI File use.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

// Builds a meta event body: 0xFF, the type, a variable-length data size, then the data. The delta
// time in front of it is written by the caller.
std::vector<std::uint8_t> meta(int type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> e{0xFF, u8(type)};
    putVarLen(e, static_cast<std::uint32_t>(data.size()));
    e.insert(e.end(), data.begin(), data.end());
    return e;
}

// Velocities are kept in 1..127. The floor is 1 because a MIDI note-on with velocity 0 is read as
// a note-off.
int clamp7(int v) {
    return std::clamp(v, 1, 127);
}

} // namespace

// Setup messages are queued at tick 0 with order 1, so they sort after any note-off and before any
// note-on at that tick.
Track::Track(std::string name, int channel, int program, int volume, int pan)
    : name_(std::move(name)), channel_(channel) {
    // A negative channel marks the conductor track, which gets no program or controller setup.
    if (channel < 0) return; // the conductor
    // The drum channel gets no program change.
    if (channel != kDrumChannel) programChange(0, program);
    // Controllers 7, 10 and 91 are the General MIDI channel volume, pan and reverb send.
    controller(0, 7, volume);
    controller(0, 10, pan);
    controller(0, 91, 40); // a little reverb
}

// seq is the event's insertion index. encode uses it as the last sort key, so events with the same
// tick and order keep the order they were added in. last_ grows so that Song::bytes can extend the
// song to cover this event.
void Track::add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes) {
    events_.push_back({tick, order, static_cast<std::uint32_t>(events_.size()), std::move(bytes)});
    last_ = std::max(last_, tick);
}

// Notes are stored as a start and a length. They become note-on/note-off pairs only in encode,
// where overlapping strikes of one key can be resolved. Throws invalid_argument for a pitch
// outside 0..127 or a zero length. The velocity is clamped, and last_ counts the note's end.
void Track::note(std::uint32_t tick, std::uint32_t length, int pitch, int velocity) {
    if (pitch < 0 || pitch > 127 || length == 0) throw std::invalid_argument("bad note");
    notes_.push_back({tick, length, pitch, clamp7(velocity)});
    last_ = std::max(last_, tick + length);
}

// Only the value is clamped to 0..127; the controller number and channel are masked by u8.
void Track::controller(std::uint32_t tick, int number, int value) {
    add(tick, 1, {u8(0xB0 | channel_), u8(number), u8(std::clamp(value, 0, 127))});
}

void Track::programChange(std::uint32_t tick, int program) {
    add(tick, 1, {u8(0xC0 | channel_), u8(program)});
}

// MIDI stores tempo as microseconds per quarter note in three bytes. For example, 120 gives
// 500000, which is 0x07 0xA1 0x20.
void Track::tempo(std::uint32_t tick, double quarterNotesPerMinute) {
    const auto us = static_cast<std::uint32_t>(std::lround(60000000.0 / quarterNotesPerMinute));
    add(tick, 1,
        meta(0x51, {u8(static_cast<int>(us >> 16)), u8(static_cast<int>(us >> 8)),
                    u8(static_cast<int>(us))}));
}

// The denominator is stored as a power of two, so 4 gives 2 and 8 gives 3. A denominator that is
// not a power of two rounds up, for example 6 gives 3. The fixed 24 and 8 are MIDI clocks per
// metronome click and thirty-seconds per quarter note.
void Track::timeSignature(std::uint32_t tick, int numerator, int denominator) {
    int power = 0;
    while ((1 << power) < denominator)
        ++power;
    add(tick, 1, meta(0x58, {u8(numerator), u8(power), 24, 8}));
}

// Negative sharps mean flats, for example -2 is stored as 0xFE. The second byte is 1 for minor and
// 0 for major.
void Track::keySignature(std::uint32_t tick, int sharps, bool minor) {
    add(tick, 1, meta(0x59, {u8(sharps), u8(minor ? 1 : 0)}));
}

// Works on copies, so encode stays const and gives the same bytes on every call.
std::vector<std::uint8_t> Track::encode(std::uint32_t endTick) const {
    std::vector<Event> sorted = events_;
    // A key struck again while it still sounds is released first, so that no
    // player has to guess which of two overlapping notes an off belongs to.
    std::vector<Note> notes = notes_;
    // Groups the notes of each pitch in time order, so each strike can see the next strike of the
    // same key. The sort is stable, so strikes with equal pitch and tick keep their insertion
    // order.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        return a.pitch != b.pitch ? a.pitch < b.pitch : a.tick < b.tick;
    });
    // Numbering continues after the stored events, so every event gets a distinct seq.
    std::uint32_t seq = static_cast<std::uint32_t>(sorted.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& n = notes[i];
        std::uint32_t end = n.tick + n.length;
        // A note is cut off where the next strike of its key begins. For example, C4 at 0 with
        // length 480 followed by C4 at 240 makes the first note end at 240.
        if (i + 1 < notes.size() && notes[i + 1].pitch == n.pitch)
            end = std::min(end, notes[i + 1].tick);
        // Of two strikes at one tick, the one added first gets end == tick and is dropped.
        if (end <= n.tick) continue; // two strikes at one tick: keep the later one
        // Note-ons use order 2 and note-offs use order 0. At a shared tick, a truncated note's off
        // therefore precedes the re-strike that cut it.
        sorted.push_back({n.tick, 2, seq++, {u8(0x90 | channel_), u8(n.pitch), u8(n.velocity)}});
        sorted.push_back({end, 0, seq++, {u8(0x80 | channel_), u8(n.pitch), 0}});
    }
    // Sorts by tick, then by order, then by insertion sequence.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    std::vector<std::uint8_t> body;
    std::vector<std::uint8_t> nameBytes(name_.begin(), name_.end());
    // The track name is a meta event at delta 0, so it is always the first event of the chunk.
    putVarLen(body, 0);
    const auto nameEvent = meta(0x03, nameBytes);
    body.insert(body.end(), nameEvent.begin(), nameEvent.end());
    std::uint32_t now = 0;
    for (const Event& e : sorted) {
        // Delta times are relative to the previous event. The events are sorted by tick, so the
        // subtraction never goes negative.
        putVarLen(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // End of track comes at endTick or at the last event, whichever is later. Song passes one
    // shared end to every track.
    putVarLen(body, std::max(endTick, now) - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    // The chunk is "MTrk", the 32-bit body length, then the body.
    std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
    put32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

// Track 0 is the conductor, on channel -1. Its program, volume and pan arguments are not used.
Song::Song(std::string title) {
    tracks_.emplace_back(std::move(title), -1, 0, 0, 0);
}

// Returns a reference that stays valid as more tracks are added, because emplace_back on a deque
// does not move existing elements.
Track& Song::add(std::string name, int channel, int program, int volume, int pan) {
    tracks_.emplace_back(std::move(name), channel, program, volume, pan);
    return tracks_.back();
}

// The end is raised to the latest lastTick of any track, so a short endTick never cuts off notes
// or events.
std::vector<std::uint8_t> Song::bytes(std::uint32_t endTick) const {
    std::uint32_t end = endTick;
    for (const Track& t : tracks_)
        end = std::max(end, t.lastTick());
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd'};
    // Header: a body length of 6, format 1, a 16-bit track count, and the division as ticks per
    // quarter note.
    put32(out, 6);
    out.insert(out.end(), {0, 1}); // format 1
    out.push_back(u8(static_cast<int>(tracks_.size() >> 8)));
    out.push_back(u8(static_cast<int>(tracks_.size())));
    out.push_back(u8(static_cast<int>(kPpq >> 8)));
    out.push_back(u8(static_cast<int>(kPpq)));
    for (const Track& t : tracks_) {
        const auto chunk = t.encode(end);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// The pitch is (octave + 1) * 12 plus the pitch class, so C4 gives 60 and Bb3 gives 48 + 10 = 58.
// Accidentals stack and may cross octaves: Cb4 gives 59 and B#4 gives 72. Throws invalid_argument
// if the first letter is outside A..G, the octave is missing, or a non-digit follows.
int pitchOf(std::string_view name) {
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument(std::string(name));
    // The table is indexed by the letter's distance from 'A'.
    int pc = kLetters[name[0] - 'A'];
    std::size_t i = 1;
    while (i < name.size() && (name[i] == '#' || name[i] == 'b'))
        pc += name[i++] == '#' ? 1 : -1;
    // At least the octave part must follow the letter and any accidentals.
    if (i >= name.size()) throw std::invalid_argument(std::string(name));
    int octave = 0;
    bool negative = false;
    // A leading '-' allows octave -1, for example C-1 gives 0.
    if (name[i] == '-') {
        negative = true;
        ++i;
    }
    for (; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') throw std::invalid_argument(std::string(name));
        octave = octave * 10 + (name[i] - '0');
    }
    if (negative) octave = -octave;
    return (octave + 1) * 12 + pc;
}

// Finds the scale degree at or below the pitch, moves by steps degrees with wrap-around, and adds
// whole octaves. The scale must be ascending pitch classes starting at 0 for the degree search to
// work.
int diatonicShift(int pitch, int steps, const Scale& scale) {
    const int octave = pitch / 12;
    const int pc = pitch % 12;
    int degree = 0;
    // The degree is the last scale entry not above the pitch class.
    for (int d = 0; d < 7; ++d)
        if (scale[static_cast<std::size_t>(d)] <= pc) degree = d;
    const int base = octave * 12 + scale[static_cast<std::size_t>(degree)];
    const int target = degree + steps;
    // This is floor division, so negative targets move down an octave: a target of -1 gives
    // octaves -1 and degree 6.
    const int octaves = target >= 0 ? target / 7 : -((-target + 6) / 7);
    const int deg = target - octaves * 7;
    // Example: D5 (74) with scale {0,2,4,5,7,9,10} and steps -2. The pitch class 2 is degree 1, so
    // the target is -1. That gives 74 - 2 - 12 + 10 = 70, which is Bb4.
    return base - scale[static_cast<std::size_t>(degree)] + octaves * 12 +
           scale[static_cast<std::size_t>(deg)];
}

namespace {

// Splits only on the space character and skips runs of spaces, so a trailing space from join
// yields no empty token.
std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ')
            ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// One parsed notation token. The steps are sixteenths.
struct Token {
    std::vector<int> pitches; // empty: rest
    std::uint32_t steps = 0;
    bool accent = false;
};

// Throws on a missing colon or a non-digit in the length. An empty length gives 0 steps.
Token parseToken(std::string_view tok) {
    Token t;
    // The '!' is removed before the colon search, so "C5:4!" parses as an accented C5 of four
    // steps.
    if (!tok.empty() && tok.back() == '!') {
        t.accent = true;
        tok.remove_suffix(1);
    }
    const auto colon = tok.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument("no length: " + std::string(tok));
    for (char c : tok.substr(colon + 1)) {
        if (c < '0' || c > '9') throw std::invalid_argument("bad length: " + std::string(tok));
        t.steps = t.steps * 10 + static_cast<std::uint32_t>(c - '0');
    }
    std::string_view notes = tok.substr(0, colon);
    // A rest returns with no pitches but keeps its steps.
    if (notes == "-") return t;
    // Pitches joined by '+' form a chord. Each name goes through pitchOf, which throws on a bad
    // name.
    while (!notes.empty()) {
        const auto plus = notes.find('+');
        t.pitches.push_back(pitchOf(notes.substr(0, plus)));
        if (plus == std::string_view::npos) break;
        notes.remove_prefix(plus + 1);
    }
    return t;
}

} // namespace

// Because parseToken also parses pitches, this both sums the steps and rejects malformed notes.
std::uint32_t lengthOf(std::string_view notation) {
    std::uint32_t steps = 0;
    for (auto tok : tokens(notation))
        steps += parseToken(tok).steps;
    return steps;
}

std::uint32_t play(Track& track, std::uint32_t start, std::string_view notation,
                   const PlayStyle& style) {
    std::uint32_t now = start;
    std::uint32_t index = 0;
    for (auto tok : tokens(notation)) {
        const Token t = parseToken(tok);
        // Steps are sixteenths, so two steps are 240 ticks.
        const std::uint32_t ticks = t.steps * kStep;
        if (!t.pitches.empty()) {
            // A gentle swell and fall across the phrase keeps it from sounding
            // mechanical; accents stand out.
            const int shape = (index % 4 == 0) ? 6 : (index % 2 == 0 ? 2 : 0);
            // The result may leave 1..127. Track::note clamps it.
            const int velocity = style.velocity + shape + (t.accent ? 15 : 0);
            // For example, two steps at gate 0.9 sound for 216 ticks. The floor of 30 ticks keeps
            // very short notes audible.
            const auto sounding = std::max<std::uint32_t>(
                kStep / 4, static_cast<std::uint32_t>(std::lround(ticks * style.gate)));
            for (int p : t.pitches) {
                const int pitch = p + style.transpose;
                std::vector<int> voices{pitch};
                // The harmony voice needs both a nonzero step count and a scale.
                if (style.harmonySteps != 0 && style.scale != nullptr)
                    voices.push_back(diatonicShift(pitch, style.harmonySteps, *style.scale));
                // harmonyOnly skips the written voice only when a harmony voice exists, so without
                // a scale the melody still sounds.
                for (std::size_t v = style.harmonyOnly && voices.size() > 1 ? 1 : 0;
                     v < voices.size(); ++v) {
                    // A harmonyVelocity of 0 falls back to 12 below the lead velocity.
                    const int vel =
                        v == 0 ? velocity
                               : (style.harmonyVelocity ? style.harmonyVelocity : velocity - 12);
                    // Only notes of three or more sixteenths are picked. Shorter ones sound
                    // plainly for the gated length.
                    if (style.tremolo && ticks >= 3 * kStep) {
                        // Bouzouki tremolo: the plectrum repeats the note in 32nds.
                        const std::uint32_t pick = kStep / 2;
                        // For example, four steps (480 ticks) give eight picks of 50 ticks at 0,
                        // 60, ... 420, with every second pick 14 softer. The gate is ignored here.
                        for (std::uint32_t at = 0; at + pick <= ticks; at += pick)
                            track.note(now + at, pick - 10, voices[v],
                                       vel - ((at / pick) % 2 == 0 ? 0 : 14));
                    } else {
                        track.note(now, sounding, voices[v], vel);
                    }
                }
            }
            ++index;
        }
        now += ticks;
    }
    // The returned tick is start plus all steps, rests included.
    return now;
}

// The root comes from pitchOf with octave 4 appended, reduced mod 12, so Cb gives 11. The rest of
// the symbol must match one quality exactly, or chordOf throws.
Chord chordOf(std::string_view symbol) {
    // Skips the accidentals after the root letter.
    std::size_t i = 1;
    while (i < symbol.size() && (symbol[i] == '#' || symbol[i] == 'b'))
        ++i;
    Chord c;
    c.root = ((pitchOf(std::string(symbol.substr(0, i)) + "4") % 12) + 12) % 12;
    const std::string_view q = symbol.substr(i);
    if (q.empty())
        c.intervals = {0, 4, 7};
    else if (q == "m")
        c.intervals = {0, 3, 7};
    else if (q == "7")
        c.intervals = {0, 4, 7, 10};
    else if (q == "m7")
        c.intervals = {0, 3, 7, 10};
    else if (q == "maj7")
        c.intervals = {0, 4, 7, 11};
    else if (q == "dim")
        c.intervals = {0, 3, 6};
    else if (q == "sus4")
        c.intervals = {0, 5, 7};
    else if (q == "7sus4")
        c.intervals = {0, 5, 7, 10};
    else if (q == "6")
        c.intervals = {0, 4, 7, 9};
    else
        throw std::invalid_argument("unknown chord: " + std::string(symbol));
    return c;
}

// For example, G7 (root 7, {0,4,7,10}) with low 60 gives 67, 71, 62 and 65, sorted to 62, 65, 67,
// 71.
std::vector<int> voicing(const Chord& chord, int low) {
    std::vector<int> out;
    for (int iv : chord.intervals) {
        // The double modulo keeps the offset in 0..11 even when root + interval - low is negative.
        int p = low + (((chord.root + iv - low) % 12) + 12) % 12;
        out.push_back(p);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Each character of the pattern is one sixteenth, and the pattern's length sets the span. 'X' adds
// 20 and 'o' subtracts 30 from the velocity; Track::note clamps the result.
void drums(Track& track, std::uint32_t start, int key, std::string_view pattern, int velocity) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != 'x' && c != 'X' && c != 'o') continue;
        const int vel = c == 'X' ? velocity + 20 : (c == 'o' ? velocity - 30 : velocity);
        track.note(start + static_cast<std::uint32_t>(i) * kStep, kStep, key, vel);
    }
}

} // namespace assetgen::midi

// SPDX-License-Identifier: GPL-3.0-or-later
// Independent readers for the generated WAV and MIDI files: the asset tests
// decode what the generator wrote without sharing any of its code.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace audiotest {

// The generated data folder: from the build (a compile definition) or the
// environment, so the tests also run against an installed data folder.
inline std::filesystem::path dataDir() {
    // The environment wins over the build's definition, and an empty value is ignored.
    if (const char* env = std::getenv("ZELVORIA_DATA_DIR"); env && *env) return env;
#ifdef ZELVORIA_DATA_DIR
    return ZELVORIA_DATA_DIR;
#else
    // With neither source, every test that reads a file fails with this message instead of reading
    // a wrong folder.
    throw std::runtime_error("ZELVORIA_DATA_DIR is not set");
#endif
}

// Reads the whole file; an empty file gives an empty vector.
inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// b.at throws std::out_of_range when fewer than four bytes remain, so a truncated file surfaces as
// an exception. Bytes 0x24 0x08 0x00 0x00 give 2084.
inline std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16) |
           (static_cast<std::uint32_t>(b.at(at + 3)) << 24);
}
inline std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}
// The top byte is widened before the shift, so a value of 0x80 or more does not land in an int's
// sign bit.
inline std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (static_cast<std::uint32_t>(b.at(at)) << 24) | (b.at(at + 1) << 16) |
           (b.at(at + 2) << 8) | b.at(at + 3);
}
inline std::uint16_t be16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>((b.at(at) << 8) | b.at(at + 1));
}

// The first three fields come from the fmt chunk, and samples come from the data chunk that
// follows it.
struct Wave {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples; // first channel only
};

// Walks the RIFF chunks; throws on anything a PCM player would refuse.
inline Wave decodeWav(const std::vector<std::uint8_t>& b) {
    // Callers check the length first, so four bytes remain for the chunk id.
    auto tag = [&](std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); };
    if (b.size() < 44 || tag(0) != "RIFF" || tag(8) != "WAVE")
        throw std::runtime_error("no RIFF/WAVE");
    // The RIFF size counts everything after the first eight bytes, so a 1000-byte file must
    // declare 992.
    if (le32(b, 4) + 8 != b.size()) throw std::runtime_error("RIFF size disagrees with the file");
    Wave w;
    bool haveFormat = false, haveData = false;
    // Chunks begin after "RIFF", its size and "WAVE". The loop stops once fewer than eight bytes
    // remain.
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id = tag(at);
        const std::uint32_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) throw std::runtime_error("chunk " + id + " runs past the end");
        if (id == "fmt ") {
            // Format 1 is uncompressed PCM. The fmt fields follow at body+2 for channels, +4 for
            // rate, +8 for byte rate, +12 for block align and +14 for bits.
            if (le16(b, body) != 1) throw std::runtime_error("not PCM");
            w.channels = le16(b, body + 2);
            w.rate = static_cast<int>(le32(b, body + 4));
            w.bits = le16(b, body + 14);
            const std::uint16_t align = le16(b, body + 12);
            // For stereo 16-bit audio the block align is 4, and at 44100 Hz the byte rate must be
            // 176400.
            if (align != w.channels * w.bits / 8) throw std::runtime_error("block align");
            if (le32(b, body + 8) != static_cast<std::uint32_t>(w.rate) * align)
                throw std::runtime_error("byte rate");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) throw std::runtime_error("data before fmt");
            // Frame width assumes 16-bit samples, and the check below refuses any other width or a
            // partial frame.
            const std::size_t frame = static_cast<std::size_t>(w.channels) * 2;
            if (w.bits != 16 || frame == 0 || size % frame != 0)
                throw std::runtime_error("data size");
            // Only the first two bytes of each frame are kept. For stereo with a size of 8, these
            // are the samples at body and body+4.
            for (std::size_t i = body; i + frame <= body + size; i += frame)
                w.samples.push_back(static_cast<std::int16_t>(le16(b, i)));
            haveData = true;
        }
        // Chunks are padded to an even length, and the pad byte is not counted in size. Other
        // chunks, such as LIST, are stepped over unread.
        at = body + size + (size & 1);
    }
    if (!haveData) throw std::runtime_error("no data chunk");
    return w;
}

// The on and off values are absolute ticks counted from the start of the note's own track.
struct MidiNote {
    int channel, pitch;
    std::uint32_t on, off;
};

struct Midi {
    int format = -1;
    int division = 0;
    std::vector<std::string> trackNames;
    // Entries from all tracks are merged by tick; a later event at the same tick replaces an
    // earlier one.
    std::map<std::uint32_t, std::uint32_t> tempos; // tick -> microseconds per quarter
    std::vector<MidiNote> notes;
    std::map<int, std::uint32_t> firstProgramTick; // channel -> tick of its first program change
    // The largest final tick of any track.
    std::uint32_t endTick = 0;

    // Sums each stretch between tempo changes at the tempo then in force, starting from 500000 µs
    // per quarter. With division 480, a tempo of 600000 at tick 0 and endTick 960, the result is
    // 960*600000/480/1e6 = 1.2 s.
    double seconds() const {
        double s = 0.0;
        std::uint32_t tick = 0, us = 500000;
        for (const auto& [t, v] : tempos) {
            // Tempo changes after the last event add nothing.
            if (t > endTick) break;
            s += (t - tick) * static_cast<double>(us) / division / 1e6;
            tick = t;
            us = v;
        }
        return s + (endTick - tick) * static_cast<double>(us) / division / 1e6;
    }
};

// Parses a Standard MIDI File fully: header, every track chunk, every event
// (with running status), and pairs every note-on with its note-off; a key
// struck again while it still sounds is refused.
inline Midi decodeMidi(const std::vector<std::uint8_t>& b) {
    auto tag = [&](std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); };
    // The header chunk must declare exactly six bytes.
    if (b.size() < 14 || tag(0) != "MThd" || be32(b, 4) != 6) throw std::runtime_error("no MThd");
    Midi m;
    m.format = be16(b, 8);
    const int tracks = be16(b, 10);
    m.division = be16(b, 12);
    // A set top bit means SMPTE timing, which is refused. A zero division would divide by zero in
    // seconds().
    if (m.division == 0 || (m.division & 0x8000)) throw std::runtime_error("division");
    std::size_t at = 14;
    for (int t = 0; t < tracks; ++t) {
        if (at + 8 > b.size() || tag(at) != "MTrk") throw std::runtime_error("missing MTrk");
        const std::size_t end = at + 8 + be32(b, at + 4);
        if (end > b.size()) throw std::runtime_error("track runs past the end");
        std::size_t p = at + 8;
        std::uint32_t tick = 0;
        int status = 0;
        bool ended = false;
        // Start ticks of sounding notes, keyed by channel and pitch. The map is per track, so a
        // note cannot be closed from another track.
        std::map<std::pair<int, int>, std::vector<std::uint32_t>> open;
        // Seven bits per byte, with the high bit meaning more bytes follow, up to four bytes. For
        // example, 0x81 0x00 gives 128.
        auto varLen = [&]() {
            std::uint32_t v = 0;
            for (int i = 0; i < 4; ++i) {
                const std::uint8_t c = b.at(p++);
                v = (v << 7) | (c & 0x7F);
                if (!(c & 0x80)) return v;
            }
            throw std::runtime_error("variable length too long");
        };
        while (p < end) {
            if (ended) throw std::runtime_error("events after End of Track");
            tick += varLen();
            int s = b.at(p);
            // A status byte is consumed here; a data byte is left in place and reuses the running
            // status.
            if (s & 0x80)
                ++p;
            else if (status == 0)
                throw std::runtime_error("running status without status");
            else
                s = status;
            if (s == 0xFF) {
                const int type = b.at(p++);
                const std::uint32_t len = varLen();
                if (p + len > end) throw std::runtime_error("meta past the end");
                if (type == 0x2F) ended = true;
                if (type == 0x51 && len == 3)
                    m.tempos[tick] = (b[p] << 16) | (b[p + 1] << 8) | b[p + 2];
                if (type == 0x03) m.trackNames.emplace_back(b.begin() + p, b.begin() + p + len);
                p += len;
                // Meta and sysex events cancel running status, so a bare data byte after them
                // throws.
                status = 0;
            } else if (s == 0xF0 || s == 0xF7) {
                p += varLen();
                status = 0;
            } else {
                status = s;
                const int kind = s & 0xF0, ch = s & 0x0F;
                const int d1 = b.at(p++);
                // Program change and channel pressure carry one data byte; the other channel
                // messages carry two.
                const int d2 = (kind == 0xC0 || kind == 0xD0) ? 0 : b.at(p++);
                // A value above 127 is a status byte where data was expected.
                if (d1 > 127 || d2 > 127) throw std::runtime_error("data byte above 127");
                if (kind == 0xC0 && !m.firstProgramTick.count(ch)) m.firstProgramTick[ch] = tick;
                if (kind == 0x90 && d2 > 0) {
                    // A second strike of a key still sounding: players cut
                    // one of the two short, so the files never do it.
                    if (!open[{ch, d1}].empty()) throw std::runtime_error("overlapping notes");
                    open[{ch, d1}].push_back(tick);
                }
                // A note-on with velocity 0 ends a note, the same as a note-off.
                if (kind == 0x80 || (kind == 0x90 && d2 == 0)) {
                    auto& list = open[{ch, d1}];
                    if (list.empty()) throw std::runtime_error("note-off without note-on");
                    // The overlap check keeps at most one start per key, so front() is that start.
                    m.notes.push_back({ch, d1, list.front(), tick});
                    list.erase(list.begin());
                }
            }
        }
        if (!ended) throw std::runtime_error("track without End of Track");
        for (const auto& [key, list] : open)
            if (!list.empty()) throw std::runtime_error("note left sounding");
        // Events after End of Track are refused, so the final tick is that event's tick.
        m.endTick = std::max(m.endTick, tick);
        at = end;
    }
    // The declared track count must use up the file exactly.
    if (at != b.size()) throw std::runtime_error("bytes after the last track");
    return m;
}

} // namespace audiotest

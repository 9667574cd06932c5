// SPDX-License-Identifier: GPL-3.0-or-later
// The Sound folder after the build: every wave and MIDI file the game plays
// exists under its exact name and decodes, the crowd loops join without a
// click, and the music has the length its use needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio_decode.h"
#include "manifest.h"

namespace {

using audiotest::dataDir;
using audiotest::readBytes;

std::vector<std::string> soundFiles(assetgen::FileKind kind) {
    std::vector<std::string> out;
    for (const auto& f : assetgen::requiredFiles())
        if (f.kind == kind && f.path.rfind("Sound/", 0) == 0) out.push_back(f.path);
    return out;
}

bool isCrowdTrack(const std::string& path) {
    return path.rfind("Sound/SC", 0) == 0;
}

double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t n) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + n; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(n));
}

TEST(SoundFolder, ListsEveryCueOfTheGame) {
    // The manifest is what the build checks; make sure it names every file
    // the sound cues play, spelled as the game spells them.
    const auto waves = soundFiles(assetgen::FileKind::Wav);
    const auto midis = soundFiles(assetgen::FileKind::Midi);
    for (const char* name :
         {"Sound/Kubi.wav",    "Sound/lefta.wav",  "Sound/TMoney.wav",  "Sound/mapa.wav",
          "Sound/Koraki.wav",  "Sound/cadran.wav", "Sound/kabana.wav",  "Sound/FSound.wav",
          "Sound/locker.wav",  "Sound/itta.wav",   "Sound/Shoot.Wav",   "Sound/goal.wav",
          "Sound/sfirizo.wav", "Sound/phone.wav",  "Sound/repairs.wav", "Sound/Tornavel.wav",
          "Sound/SC1.wav",     "Sound/SC2.wav",    "Sound/SC3.wav",     "Sound/SC4.wav"})
        EXPECT_NE(std::find(waves.begin(), waves.end(), name), waves.end()) << name;
    for (const char* name :
         {"Sound/music0.mid", "Sound/music1.mid", "Sound/music2.mid", "Sound/music3.mid",
          "Sound/music4.mid", "Sound/Ektakto.mid", "Sound/Champ.mid", "Sound/TheEnd.mid"})
        EXPECT_NE(std::find(midis.begin(), midis.end(), name), midis.end()) << name;
}

TEST(SoundFolder, EveryWaveIsPlayablePcmNeitherSilentNorClipped) {
    for (const auto& path : soundFiles(assetgen::FileKind::Wav)) {
        SCOPED_TRACE(path);
        audiotest::Wave w;
        ASSERT_NO_THROW(w = audiotest::decodeWav(readBytes(dataDir() / path)));
        EXPECT_EQ(w.bits, 16);
        EXPECT_TRUE(w.channels == 1 || w.channels == 2);
        EXPECT_TRUE(w.rate == 22050 || w.rate == 44100);
        ASSERT_GT(w.samples.size(), static_cast<std::size_t>(w.rate) / 50);
        int peak = 0;
        int fullScaleRun = 0, longestRun = 0;
        for (std::int16_t s : w.samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            fullScaleRun = std::abs(static_cast<int>(s)) >= 32767 ? fullScaleRun + 1 : 0;
            longestRun = std::max(longestRun, fullScaleRun);
        }
        EXPECT_GT(peak, 32767 / 10) << "too quiet to hear";
        EXPECT_LT(longestRun, 2) << "clipped";
    }
}

TEST(SoundFolder, OneShotEffectsStartAndEndInSilence) {
    // A sound cut off by the next one is normal; one that starts or ends on
    // a non-zero sample clicks every time it plays.
    for (const auto& path : soundFiles(assetgen::FileKind::Wav)) {
        if (isCrowdTrack(path)) continue;
        SCOPED_TRACE(path);
        const auto w = audiotest::decodeWav(readBytes(dataDir() / path));
        ASSERT_FALSE(w.samples.empty());
        EXPECT_LE(std::abs(static_cast<int>(w.samples.front())), 328);
        EXPECT_LE(std::abs(static_cast<int>(w.samples.back())), 328);
    }
}

TEST(SoundFolder, CrowdTracksLoopWithoutAClickOrADip) {
    for (const auto& path : soundFiles(assetgen::FileKind::Wav)) {
        if (!isCrowdTrack(path)) continue;
        SCOPED_TRACE(path);
        const auto w = audiotest::decodeWav(readBytes(dataDir() / path));
        const auto& s = w.samples;
        // Long enough that a half of the match does not hear it repeat at once.
        ASSERT_GE(s.size(), static_cast<std::size_t>(w.rate) * 10);

        // The step from the last sample to the first is no larger than the
        // steps the track takes between its own neighbouring samples.
        std::vector<int> steps;
        for (std::size_t i = 1; i < s.size(); ++i)
            steps.push_back(std::abs(s[i] - s[i - 1]));
        std::nth_element(steps.begin(),
                         steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2),
                         steps.end());
        const int medianStep = steps[steps.size() / 2];
        EXPECT_LE(std::abs(s.front() - s.back()), 4 * medianStep);

        // No fade to silence or swell at the seam: the 100 ms around it are
        // about as loud as the whole track.
        const std::size_t half = static_cast<std::size_t>(w.rate) / 20;
        std::vector<std::int16_t> seam(s.end() - static_cast<std::ptrdiff_t>(half), s.end());
        seam.insert(seam.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(half));
        const double whole = rms(s, 0, s.size());
        const double atSeam = rms(seam, 0, seam.size());
        EXPECT_GT(atSeam, whole / 3.0);
        EXPECT_LT(atSeam, whole * 3.0);
    }
}

TEST(SoundFolder, EveryMidiFileParsesAsGeneralMidiFormatOne) {
    for (const auto& path : soundFiles(assetgen::FileKind::Midi)) {
        SCOPED_TRACE(path);
        audiotest::Midi m;
        ASSERT_NO_THROW(m = audiotest::decodeMidi(readBytes(dataDir() / path)));
        EXPECT_EQ(m.format, 1);
        EXPECT_FALSE(m.tempos.empty()) << "no tempo";
        ASSERT_FALSE(m.notes.empty());
        // Every melodic channel chooses its instrument before its first note.
        std::map<int, std::uint32_t> firstNote;
        for (const auto& n : m.notes) {
            auto [it, inserted] = firstNote.emplace(n.channel, n.on);
            if (!inserted) it->second = std::min(it->second, n.on);
        }
        for (const auto& [channel, tick] : firstNote) {
            if (channel == 9) continue;
            ASSERT_TRUE(m.firstProgramTick.count(channel)) << "channel " << channel;
            EXPECT_LE(m.firstProgramTick.at(channel), tick) << "channel " << channel;
        }
    }
}

TEST(SoundFolder, BackgroundPiecesLastAMinuteAndJinglesAreShort) {
    struct Case {
        const char* path;
        double minSeconds, maxSeconds;
        bool drums;
    };
    const Case cases[] = {
        {"Sound/music0.mid", 60, 240, true}, {"Sound/music1.mid", 60, 240, true},
        {"Sound/music2.mid", 60, 240, true}, {"Sound/music3.mid", 60, 240, true},
        {"Sound/music4.mid", 60, 240, true}, {"Sound/Ektakto.mid", 3, 20, true},
        {"Sound/Champ.mid", 5, 30, true},    {"Sound/TheEnd.mid", 5, 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto m = audiotest::decodeMidi(readBytes(dataDir() / c.path));
        EXPECT_GE(m.seconds(), c.minSeconds);
        EXPECT_LE(m.seconds(), c.maxSeconds);
        const bool hasDrums = std::any_of(m.notes.begin(), m.notes.end(),
                                          [](const auto& n) { return n.channel == 9; });
        EXPECT_EQ(hasDrums, c.drums) << "percussion belongs on channel 10";
    }
}

TEST(SoundFolder, TheFiveBackgroundPiecesDiffer) {
    // The rotation picks one of five at random; they must not be one piece
    // five times, nor share a tempo.
    std::vector<std::uint32_t> firstTempo;
    std::vector<std::vector<std::uint8_t>> bytes;
    for (int k = 0; k < 5; ++k) {
        const auto path = dataDir() / ("Sound/music" + std::to_string(k) + ".mid");
        bytes.push_back(readBytes(path));
        firstTempo.push_back(audiotest::decodeMidi(bytes.back()).tempos.begin()->second);
    }
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) {
            EXPECT_NE(bytes[a], bytes[b]) << a << " " << b;
            EXPECT_NE(firstTempo[a], firstTempo[b]) << a << " " << b;
        }
}

} // namespace

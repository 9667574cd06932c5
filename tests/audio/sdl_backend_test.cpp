// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sdl_backend.h"
#include "audio/sdl_module.h"
#include "audio/sound_system.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

using zelvoria::audio::Channel;
using zelvoria::audio::ChannelMode;
using zelvoria::audio::loadSdlAudio;
using zelvoria::audio::SdlBackend;

namespace {

void putLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit PCM wave file with a quiet tone.
std::string waveFile(double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double v = 3000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
        putLE(data, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xffffu, 2);
    }
    std::string out = "RIFF";
    putLE(out, static_cast<std::uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    putLE(out, 16, 4);
    putLE(out, 1, 2);        // PCM
    putLE(out, 1, 2);        // mono
    putLE(out, rate, 4);     // sample rate
    putLE(out, rate * 2, 4); // byte rate
    putLE(out, 2, 2);        // block align
    putLE(out, 16, 2);       // bits per sample
    out += "data";
    putLE(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + data;
}

// A one-track MIDI file: one note held for `beats` beats at 120 beats a
// minute (half a second each).
std::string midiFile(int beats) {
    std::string track;
    track += std::string("\x00\xc0\x00", 3);     // piano
    track += std::string("\x00\x90\x3c\x64", 4); // note on, middle C
    const int ticks = 96 * beats;                // 96 ticks a beat
    track.push_back(static_cast<char>(0x80 | ((ticks >> 7) & 0x7f)));
    track.push_back(static_cast<char>(ticks & 0x7f));
    track += std::string("\x80\x3c\x40", 3);     // note off
    track += std::string("\x00\xff\x2f\x00", 4); // end of track
    std::string out("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
    out += "MTrk";
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((track.size() >> shift) & 0xff));
    }
    return out + track;
}

// Polls until the channel has come to a stop on its own. A missing end is a
// fault, so the deadline is generous and never a measure of speed.
bool runsToItsEnd(zelvoria::audio::ChannelBackend& backend, Channel channel) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (backend.mode(channel) == ChannelMode::Stopped) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

class SdlBackendTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    TempDir dir;
};

TEST_F(SdlBackendTest, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
    // Stands for a machine whose sound system cannot be opened.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlBackend backend;
    EXPECT_FALSE(backend.silent());
    EXPECT_EQ(backend.driver(), "dummy");
}

TEST_F(SdlBackendTest, WaveChannelStopsCarriesOnPausesAndEnds) {
    const auto file = dir.write("crowd.wav", waveFile(1.5));
    SdlBackend backend;
    ASSERT_FALSE(backend.silent());
    EXPECT_EQ(backend.mode(Channel::Crowd), ChannelMode::NotOpen);

    ASSERT_TRUE(backend.open(Channel::Crowd, file));
    EXPECT_EQ(backend.mode(Channel::Crowd), ChannelMode::Stopped);
    backend.play(Channel::Crowd);
    EXPECT_EQ(backend.mode(Channel::Crowd), ChannelMode::Playing);
    backend.stop(Channel::Crowd);
    EXPECT_EQ(backend.mode(Channel::Crowd), ChannelMode::Stopped);
    backend.play(Channel::Crowd);
    EXPECT_EQ(backend.mode(Channel::Crowd), ChannelMode::Playing);
    backend.pause(Channel::Crowd);
    EXPECT_EQ(backend.mode(Channel::Crowd), ChannelMode::Paused);
    // The effects channel is a separate player.
    EXPECT_EQ(backend.mode(Channel::Effects), ChannelMode::NotOpen);

    backend.play(Channel::Crowd);
    ASSERT_TRUE(runsToItsEnd(backend, Channel::Crowd));
    // Played again after its end, the track starts over.
    backend.play(Channel::Crowd);
    EXPECT_EQ(backend.mode(Channel::Crowd), ChannelMode::Playing);
    backend.close(Channel::Crowd);
    EXPECT_EQ(backend.mode(Channel::Crowd), ChannelMode::NotOpen);

    // Half time: the whistle stops the crowd, the second half reopens the
    // channel with the next track, which must sound and not stay held.
    ASSERT_TRUE(backend.open(Channel::Crowd, file));
    backend.play(Channel::Crowd);
    backend.stop(Channel::Crowd);
    backend.close(Channel::Crowd);
    ASSERT_TRUE(backend.open(Channel::Crowd, file));
    backend.play(Channel::Crowd);
    EXPECT_EQ(backend.mode(Channel::Crowd), ChannelMode::Playing);
}

TEST_F(SdlBackendTest, AnUnreadableFileLeavesTheChannelClosed) {
    const auto file = dir.write("broken.wav", "not a wave file at all");
    SdlBackend backend;
    ASSERT_FALSE(backend.silent());
    EXPECT_FALSE(backend.open(Channel::Effects, file));
    EXPECT_FALSE(backend.open(Channel::Music, dir.path() / "absent.mid"));
    backend.play(Channel::Effects);
    backend.play(Channel::Music);
    EXPECT_EQ(backend.mode(Channel::Effects), ChannelMode::NotOpen);
    EXPECT_EQ(backend.mode(Channel::Music), ChannelMode::NotOpen);
}

TEST_F(SdlBackendTest, MidiMusicPlaysThroughTheSoundFontAndPausedIsNotStopped) {
    const auto tune = dir.write("tune.mid", midiFile(2));
    SdlBackend backend;
    ASSERT_FALSE(backend.silent());
    ASSERT_FALSE(backend.soundFont().empty()) << "no TimGM6mb soundfont installed";

    ASSERT_TRUE(backend.open(Channel::Music, tune));
    backend.play(Channel::Music);
    EXPECT_EQ(backend.mode(Channel::Music), ChannelMode::Playing);
    backend.pause(Channel::Music);
    EXPECT_EQ(backend.mode(Channel::Music), ChannelMode::Paused);

    // A new piece after a pause (a jingle with music off) plays and ends.
    backend.close(Channel::Music);
    ASSERT_TRUE(backend.open(Channel::Music, tune));
    backend.play(Channel::Music);
    EXPECT_EQ(backend.mode(Channel::Music), ChannelMode::Playing);
    EXPECT_TRUE(runsToItsEnd(backend, Channel::Music));
}

TEST_F(SdlBackendTest, SoundSystemPlaysCuesFromTheDataFolder) {
    dir.write("sound/kubi.WAV", waveFile(1.0));
    dir.write("sound/MUSIC0.MID", midiFile(2));
    SdlBackend backend;
    zelvoria::ScriptedRandom random;
    zelvoria::audio::SoundSystem sound(backend, random, dir.path());

    sound.play(zelvoria::Cue::kubi);
    EXPECT_EQ(backend.mode(Channel::Effects), ChannelMode::Playing);
    sound.play(zelvoria::Cue::salsa);
    EXPECT_EQ(backend.mode(Channel::Music), ChannelMode::Playing);
    sound.toggleMusic();
    EXPECT_EQ(backend.mode(Channel::Music), ChannelMode::Paused);
    sound.play(zelvoria::Cue::mapa); // no such file: silence, the click is cut off
    EXPECT_EQ(backend.mode(Channel::Effects), ChannelMode::NotOpen);
}

} // namespace

TEST_F(SdlBackendTest, TheBuiltModulePlaysThroughTheSameChannels) {
    const auto found = zelvoria::audio::findSdlAudioModule(
        {dir.path() / "elsewhere.so", ZELVORIA_SDL_AUDIO_MODULE});
    ASSERT_EQ(found, std::filesystem::path(ZELVORIA_SDL_AUDIO_MODULE));
    std::string error = "stale";
    auto channels = loadSdlAudio(found, error);
    EXPECT_EQ(error, "");
    ASSERT_NE(dynamic_cast<zelvoria::audio::SilentBackend*>(channels.get()), channels.get());

    const auto file = dir.write("kubi.wav", waveFile(0.3));
    ASSERT_TRUE(channels->open(Channel::Effects, file));
    channels->play(Channel::Effects);
    EXPECT_EQ(channels->mode(Channel::Effects), ChannelMode::Playing);
    EXPECT_TRUE(runsToItsEnd(*channels, Channel::Effects));
}

TEST_F(SdlBackendTest, WithoutAUsableModuleTheGamePlaysOnInSilence) {
    const struct {
        const char* what;
        std::filesystem::path module;
        const char* says;
    } cases[] = {
        {"none found", {}, "was not found"},
        {"a missing file", dir.path() / "gone.so", "gone.so"},
        {"not a library", dir.write("junk.so", "not a shared object"), "junk.so"},
    };
    const auto wave = dir.write("kubi.wav", waveFile(0.3));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto channels = loadSdlAudio(c.module, error);
        ASSERT_NE(channels, nullptr);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_FALSE(channels->open(Channel::Music, wave));
        channels->play(Channel::Music);
        EXPECT_EQ(channels->mode(Channel::Music), ChannelMode::NotOpen);
    }
}

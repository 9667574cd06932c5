// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/recording_backend.h"
#include "audio/sound_system.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zelvoria::Cue;
using zelvoria::ScriptedRandom;
using zelvoria::audio::Channel;
using zelvoria::audio::ChannelMode;
using zelvoria::audio::RecordingBackend;
using zelvoria::audio::SoundSystem;
using Log = std::vector<std::string>;

namespace {

struct CueCase {
    Cue cue;
    const char* channel;
    const char* file;
    bool silencesCrowd;
};

// Every cue that plays a file, with the channel and the file it must use.
const CueCase kFileCues[] = {
    {Cue::kubi, "effects", "Kubi.wav", false},
    {Cue::GiveSound, "effects", "lefta.wav", false},
    {Cue::TMoney, "effects", "TMoney.wav", false},
    {Cue::mapa, "effects", "mapa.wav", false},
    {Cue::Koraki, "effects", "Koraki.wav", false},
    {Cue::cadran, "effects", "cadran.wav", false},
    {Cue::kabana, "effects", "kabana.wav", false},
    {Cue::FanSound, "effects", "FSound.wav", false},
    {Cue::locker, "effects", "locker.wav", false},
    {Cue::itta, "effects", "itta.wav", false},
    {Cue::Execution, "effects", "Shoot.Wav", false},
    {Cue::goall, "effects", "goal.wav", true},
    {Cue::sfirizo, "effects", "sfirizo.wav", true},
    {Cue::Phone, "effects", "phone.wav", false},
    {Cue::Repairs, "effects", "repairs.wav", false},
    {Cue::Tornavel, "effects", "Tornavel.wav", false},
    {Cue::salsa, "music", "music0.mid", false},
    {Cue::music1, "music", "music1.mid", false},
    {Cue::music2, "music", "music2.mid", false},
    {Cue::music3, "music", "music3.mid", false},
    {Cue::music4, "music", "music4.mid", false},
    {Cue::Ektakto, "music", "Ektakto.mid", false},
    {Cue::Champ, "music", "Champ.mid", false},
    {Cue::TheEnd, "music", "TheEnd.mid", false},
    {Cue::Matchsound1, "crowd", "SC1.wav", false},
    {Cue::Matchsound2, "crowd", "SC2.wav", false},
    {Cue::Matchsound3, "crowd", "SC3.wav", false},
    {Cue::Matchsound4, "crowd", "SC4.wav", false},
};

// A data folder holding every sound file, a recording backend and a
// scripted random source.
class SoundSystemTest : public ::testing::Test {
  protected:
    SoundSystemTest() {
        for (const auto& c : kFileCues)
            data.write(std::filesystem::path("Sound") / c.file);
    }

    Log playing(const char* channel, const char* file) const {
        const std::string path = (data.path() / "Sound" / file).string();
        return {std::string("close ") + channel, std::string("open ") + channel + " " + path,
                std::string("play ") + channel};
    }

    TempDir data;
    RecordingBackend backend;
    ScriptedRandom random;
    SoundSystem sound{backend, random, data.path()};
};

TEST_F(SoundSystemTest, EveryFileCueClosesOpensAndPlaysItsOwnFile) {
    for (const auto& c : kFileCues) {
        SCOPED_TRACE(c.file);
        backend.clearLog();
        sound.play(c.cue);
        Log expected;
        if (c.silencesCrowd) expected.push_back("stop crowd");
        const Log file = playing(c.channel, c.file);
        expected.insert(expected.end(), file.begin(), file.end());
        EXPECT_EQ(backend.log(), expected);
    }
}

TEST_F(SoundSystemTest, GoalSilencesTheCrowdUntilItIsToldToPlayOn) {
    sound.play(Cue::Matchsound2);
    ASSERT_EQ(backend.mode(Channel::Crowd), ChannelMode::Playing);
    backend.clearLog();

    sound.play(Cue::goall);
    EXPECT_EQ(backend.log().front(), "stop crowd");
    EXPECT_EQ(backend.mode(Channel::Crowd), ChannelMode::Stopped);
    EXPECT_EQ(backend.mode(Channel::Effects), ChannelMode::Playing);

    // MSo carries on with the same track: no close, no open.
    backend.clearLog();
    sound.play(Cue::MSo);
    EXPECT_EQ(backend.log(), Log{"play crowd"});
    EXPECT_EQ(backend.mode(Channel::Crowd), ChannelMode::Playing);

    backend.clearLog();
    sound.play(Cue::CrowdStop);
    EXPECT_EQ(backend.log(), Log{"stop crowd"});
}

TEST_F(SoundSystemTest, AMissingFileCutsOffTheChannelAndStaysSilent) {
    sound.play(Cue::goall);
    std::filesystem::remove(data.path() / "Sound" / "Kubi.wav");
    backend.clearLog();

    sound.play(Cue::kubi); // the click right after the goal
    EXPECT_EQ(backend.log(), Log{"close effects"});
    EXPECT_EQ(backend.mode(Channel::Effects), ChannelMode::NotOpen);
}

TEST_F(SoundSystemTest, FileNamesAreMatchedWithoutRegardToCase) {
    std::filesystem::rename(data.path() / "Sound", data.path() / "sound");
    std::filesystem::rename(data.path() / "sound" / "Shoot.Wav",
                            data.path() / "sound" / "shoot.wav");
    sound.play(Cue::Execution);
    const Log expected = {"close effects",
                          "open effects " + (data.path() / "sound" / "shoot.wav").string(),
                          "play effects"};
    EXPECT_EQ(backend.log(), expected);
}

TEST_F(SoundSystemTest, RotationActsOnlyFromTheStoppedMode) {
    for (const ChannelMode mode :
         {ChannelMode::Playing, ChannelMode::Paused, ChannelMode::NotOpen}) {
        SCOPED_TRACE(zelvoria::audio::modeName(mode));
        backend.setMode(Channel::Music, mode);
        backend.clearLog();
        // Nothing is scripted: a draw would throw.
        EXPECT_NO_THROW(sound.musicRotationTick());
        EXPECT_EQ(backend.log(), Log{"mode music"});
    }
}

TEST_F(SoundSystemTest, RotationFromStoppedPlaysTheDrawnPiece) {
    const char* pieces[] = {"music0.mid", "music1.mid", "music2.mid", "music3.mid", "music4.mid"};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        backend.setMode(Channel::Music, ChannelMode::Stopped); // the last piece ended
        backend.clearLog();
        random.pushDie(k, 5);
        sound.musicRotationTick();
        Log expected{"mode music"};
        const Log file = playing("music", pieces[k - 1]);
        expected.insert(expected.end(), file.begin(), file.end());
        EXPECT_EQ(backend.log(), expected);
        EXPECT_EQ(random.remaining(), 0u);
    }
}

TEST_F(SoundSystemTest, MusicSwitchPausesAndRestartsWithTheTitlePiece) {
    EXPECT_EQ(sound.Nomu(), 0);
    EXPECT_EQ(sound.rotationIntervalMs(), 5000);
    sound.play(Cue::music3);
    backend.clearLog();

    // Off: the current piece is only paused, and the rotation stops.
    sound.toggleMusic();
    EXPECT_EQ(backend.log(), Log{"pause music"});
    EXPECT_EQ(backend.mode(Channel::Music), ChannelMode::Paused);
    EXPECT_EQ(sound.Nomu(), 1);
    EXPECT_EQ(sound.rotationIntervalMs(), 0);

    // A jingle still sounds with music off; once it ends nothing follows.
    sound.play(Cue::Champ);
    backend.setMode(Channel::Music, ChannelMode::Stopped);
    backend.clearLog();
    EXPECT_NO_THROW(sound.musicRotationTick()); // no draw scripted
    EXPECT_TRUE(backend.log().empty());

    // On: the rotation restarts and the title piece plays from the start.
    sound.toggleMusic();
    EXPECT_EQ(backend.log(), playing("music", "music0.mid"));
    EXPECT_EQ(sound.Nomu(), 0);
    EXPECT_EQ(sound.rotationIntervalMs(), 5000);

    // And the rotation picks up again once that piece ends.
    backend.setMode(Channel::Music, ChannelMode::Stopped);
    backend.clearLog();
    random.pushDie(2, 5);
    sound.musicRotationTick();
    EXPECT_EQ(backend.log().back(), "play music");
    EXPECT_EQ(backend.log().at(2), "open music " + (data.path() / "Sound/music1.mid").string());
}

} // namespace

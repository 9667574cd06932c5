// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/recording_backend.h"
#include "audio/sound_system.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// A piece the rotation draws that is missing or damaged gives way to the
// next of the five at once, wrapping from the last to the first.
TEST_F(SoundSystemTest, ARotationPieceThatCannotBeOpenedGivesWayToTheNext) {
    struct Case {
        int drawn;
        const char* broken;
        const char* next;
        bool missing; // removed from the folder; otherwise there but damaged
    };
    const Case cases[] = {
        {3, "music2.mid", "music3.mid", true},
        {3, "music2.mid", "music3.mid", false},
        {5, "music4.mid", "music0.mid", true},
        {5, "music4.mid", "music0.mid", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.broken) + (c.missing ? " missing" : " damaged"));
        RecordingBackend fresh;
        SoundSystem music{fresh, random, data.path()};
        const auto broken = data.path() / "Sound" / c.broken;
        if (c.missing)
            std::filesystem::remove(broken);
        else
            fresh.refuseOpen(c.broken);
        fresh.setMode(Channel::Music, ChannelMode::Stopped); // the last piece ended
        random.pushDie(c.drawn, 5);

        music.musicRotationTick();

        Log expected{"mode music", "close music"};
        if (!c.missing) expected.push_back("open music " + broken.string());
        const Log next = playing("music", c.next);
        expected.insert(expected.end(), next.begin(), next.end());
        EXPECT_EQ(fresh.log(), expected);
        EXPECT_EQ(fresh.mode(Channel::Music), ChannelMode::Playing);
        EXPECT_EQ(random.remaining(), 0u);
        data.write(std::filesystem::path("Sound") / c.broken);
    }
}

// A piece of music that fails to open leaves the channel holding nothing;
// the rotation takes that as the end of a piece and goes on, tick after
// tick, even while every piece is gone, until one can be played again.
TEST_F(SoundSystemTest, AFailedOpenOnTheMusicChannelNeverStopsTheRotation) {
    // A jingle that is missing cuts off the music and leaves nothing behind.
    std::filesystem::remove(data.path() / "Sound" / "Champ.mid");
    sound.play(Cue::music3);
    sound.play(Cue::Champ);
    ASSERT_EQ(backend.mode(Channel::Music), ChannelMode::NotOpen);
    backend.clearLog();
    random.pushDie(2, 5);
    sound.musicRotationTick();
    Log expected{"mode music"};
    const Log piece = playing("music", "music1.mid");
    expected.insert(expected.end(), piece.begin(), piece.end());
    EXPECT_EQ(backend.log(), expected);

    // Every piece gone: each tick tries all five in turn and plays nothing.
    const char* pieces[] = {"music0.mid", "music1.mid", "music2.mid", "music3.mid", "music4.mid"};
    for (const char* file : pieces)
        std::filesystem::remove(data.path() / "Sound" / file);
    backend.setMode(Channel::Music, ChannelMode::Stopped);
    for (int tick = 0; tick < 2; ++tick) {
        SCOPED_TRACE(tick);
        backend.clearLog();
        random.pushDie(4, 5);
        sound.musicRotationTick();
        const Log fiveCloses = {"mode music",  "close music", "close music",
                                "close music", "close music", "close music"};
        EXPECT_EQ(backend.log(), fiveCloses);
        EXPECT_EQ(backend.mode(Channel::Music), ChannelMode::NotOpen);
    }

    // One piece back in its place: the next tick finds it.
    data.write(std::filesystem::path("Sound") / "music2.mid");
    backend.clearLog();
    random.pushDie(1, 5);
    sound.musicRotationTick();
    EXPECT_EQ(backend.log().back(), "play music");
    EXPECT_EQ(backend.mode(Channel::Music), ChannelMode::Playing);
    EXPECT_NE(std::find(backend.log().begin(), backend.log().end(),
                        "open music " + (data.path() / "Sound" / "music2.mid").string()),
              backend.log().end());

    // With the music switched off a failed piece starts nothing.
    sound.toggleMusic();
    std::filesystem::remove(data.path() / "Sound" / "TheEnd.mid");
    sound.play(Cue::TheEnd);
    ASSERT_EQ(backend.mode(Channel::Music), ChannelMode::NotOpen);
    backend.clearLog();
    EXPECT_NO_THROW(sound.musicRotationTick()); // no draw scripted
    EXPECT_TRUE(backend.log().empty());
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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/channel_backend.h"
#include "core/host.h"
#include "core/random.h"

#include <filesystem>
#include <optional>

namespace zelvoria::audio {

// Where a cue sounds: its channel and its file under the data folder
// ("Sound/Kubi.wav"). MSo and CrowdStop name no file.
struct CueSound {
    Channel channel;
    const char* file; // nullptr for MSo and CrowdStop
};
CueSound cueSound(Cue cue);

// The game's sound: plays the named cues on their channels, rotates the
// background music and switches it on and off. Files are looked up in
// "<dataDir>/Sound" each time they are played, never in advance; a file
// that is missing or cannot be played leaves its channel silent.
class SoundSystem {
  public:
    // The music rotation's timer interval while music is on.
    static constexpr int kRotationIntervalMs = 5000;

    SoundSystem(ChannelBackend& backend, Random& random, std::filesystem::path dataDir);

    // Plays a cue. Every file cue closes its channel first (cutting off what
    // it was playing), then opens and plays; goall and sfirizo silence the
    // crowd before their effect; MSo tells the crowd to play on without
    // reopening; CrowdStop stops the crowd.
    void play(Cue cue);

    // One tick of the music rotation timer: when the music channel has come
    // to a stop (not while it plays, is paused or holds nothing), start a
    // piece drawn at random from the five background pieces. Does nothing
    // while the timer's interval is 0 (music switched off).
    void musicRotationTick();

    // The options screen's music button: off pauses the current piece and
    // stops the rotation; on restarts the rotation and plays the title
    // piece (salsa) from the start.
    void toggleMusic();

    // The music switch: 0 = music on (the start), 1 = off.
    int Nomu() const { return nomu_; }
    // The rotation timer's interval in milliseconds: kRotationIntervalMs
    // while music is on, 0 while off. The screen owning the timer follows it.
    int rotationIntervalMs() const { return rotationIntervalMs_; }

  private:
    void playFile(Channel channel, const char* file);

    ChannelBackend& backend_;
    Random& random_;
    std::filesystem::path dataDir_;
    int nomu_ = 0;
    int rotationIntervalMs_ = kRotationIntervalMs;
};

} // namespace zelvoria::audio

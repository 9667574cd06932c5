// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/channel_backend.h"
#include "core/host.h"
#include "core/random.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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
    // to a stop (not while it plays or is paused), start a piece drawn at
    // random from the five background pieces. A channel that holds nothing
    // is left alone, unless a piece of music failed to open on it: then the
    // rotation goes on, so one missing or damaged piece never silences the
    // music for the rest of the run. A drawn piece that cannot be opened
    // gives way to the next of the five, in turn, within the same tick.
    // Does nothing while the timer's interval is 0 (music switched off).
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

    // Told of a file that is not in the data folder ("Sound/Kubi.wav"), or
    // that the backend could not open while it plays sound.
    void onFileFailed(std::function<void(const std::string& file)> tell) {
        fileFailed_ = std::move(tell);
    }

  private:
    // Closes the channel, then opens and plays the file; false when the file
    // is missing or cannot be opened (the channel is left holding nothing).
    bool playFile(Channel channel, const char* file);

    ChannelBackend& backend_;
    Random& random_;
    std::filesystem::path dataDir_;
    std::function<void(const std::string&)> fileFailed_;
    int nomu_ = 0;
    int rotationIntervalMs_ = kRotationIntervalMs;
    // The last piece played on the music channel could not be opened.
    bool musicOpenFailed_ = false;
};

} // namespace zelvoria::audio

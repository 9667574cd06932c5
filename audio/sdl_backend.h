// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/channel_backend.h"

#include <memory>
#include <string>

namespace zelvoria::audio {

// The three channels on SDL2_mixer: effects and crowd are two reserved
// mixer channels, music is the mixer's music stream, which plays MIDI
// through the TimGM6mb soundfont.
//
// Opening the audio device never fails the game: if the default driver
// cannot be opened (no sound card, a build machine), SDL's dummy driver is
// used, which plays in time but silently; if even that fails, every command
// does nothing and every channel reads NotOpen.
//
// SDL's audio is process-wide: create at most one SdlBackend at a time.
class SdlBackend final : public ChannelBackend {
  public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void close(Channel channel) override;
    bool open(Channel channel, const std::filesystem::path& file) override;
    void play(Channel channel) override;
    void stop(Channel channel) override;
    void pause(Channel channel) override;
    ChannelMode mode(Channel channel) override;

    // No device at all: every command is a no-op.
    bool silent() const override;
    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...), empty
    // when silent.
    std::string driver() const;
    // The soundfont handed to the MIDI synthesiser, empty if none was found.
    std::string soundFont() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The soundfont for MIDI music: $ZELVORIA_SOUNDFONT if it names an existing
// file, else TimGM6mb in the usual system folders; empty if none exists.
std::string findSoundFont();

} // namespace zelvoria::audio

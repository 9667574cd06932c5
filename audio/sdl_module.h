// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/channel_backend.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zelvoria::audio {

// The SDL2_mixer channels live in a module of their own, loaded when the
// sound starts rather than with the program: SDL, SDL_mixer and the forty
// libraries behind them (decoders, the synthesiser, the sound servers' clients)
// then load on the sound thread, after the title is on screen, instead of
// holding up the first frame.

// The module's file name.
inline constexpr const char* kSdlAudioModule = "zelvoria-sdl-audio.so";
// The one function the module exports: builds an SdlBackend the caller owns.
inline constexpr const char* kSdlAudioEntry = "zelvoria_sdl_audio_create_v1";

// The first of the candidates that exists, empty if none does.
std::filesystem::path findSdlAudioModule(const std::vector<std::filesystem::path>& candidates);

// Loads the module and builds its backend. When the module is missing or
// cannot be loaded, says why in `error` and returns a silent backend, whose
// channels read NotOpen and whose commands do nothing: the game plays on
// without sound. The module stays loaded for the rest of the program.
std::unique_ptr<ChannelBackend> loadSdlAudio(const std::filesystem::path& module,
                                             std::string& error);

// No device at all: every command does nothing and every channel reads
// NotOpen.
class SilentBackend final : public ChannelBackend {
  public:
    void close(Channel) override {}
    bool open(Channel, const std::filesystem::path&) override { return false; }
    void play(Channel) override {}
    void stop(Channel) override {}
    void pause(Channel) override {}
    ChannelMode mode(Channel) override { return ChannelMode::NotOpen; }
    bool silent() const override { return true; }
};

} // namespace zelvoria::audio

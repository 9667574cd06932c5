// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sdl_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdlib>
#include <system_error>

namespace zelvoria::audio {

namespace {

// The mixer channels reserved for the two wave players.
constexpr int kEffectsChannel = 0;
constexpr int kCrowdChannel = 1;

int mixerChannel(Channel channel) {
    return channel == Channel::Crowd ? kCrowdChannel : kEffectsChannel;
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

std::string findSoundFont() {
    if (const char* chosen = std::getenv("ZELVORIA_SOUNDFONT"); chosen && isFile(chosen)) {
        return chosen;
    }
    for (const char* candidate :
         {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/soundfonts/TimGM6mb.sf2",
          "/usr/local/share/sounds/sf2/TimGM6mb.sf2"}) {
        if (isFile(candidate)) return candidate;
    }
    return {};
}

// A wave player's state beyond what the mixer knows. The mixer only halts
// (losing the position) or pauses, so "stop" is a pause remembered as a stop.
struct WavePlayer {
    Mix_Chunk* chunk = nullptr;
    bool stopped = false; // paused by "stop": reads Stopped, play carries on
};

struct SdlBackend::Impl {
    bool silent = true;
    std::string soundFont;
    WavePlayer effects;
    WavePlayer crowd;
    // Pause and stop of the music stream are tracked here: the mixer reports
    // a paused stream as playing and keeps its pause flag for the stream, not
    // for the piece.
    Mix_Music* music = nullptr;
    bool musicHalted = false;  // paused or stopped
    bool musicStopped = false; // halted by "stop", not "pause"

    WavePlayer& wave(Channel channel) { return channel == Channel::Crowd ? crowd : effects; }
};

SdlBackend::SdlBackend() : impl_(std::make_unique<Impl>()) {
    // The program's signals are the program's: SDL must not take SIGINT and
    // SIGTERM for itself, or a game that is told to end would keep running.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    impl_->soundFont = findSoundFont();
    if (!impl_->soundFont.empty()) Mix_SetSoundFonts(impl_->soundFont.c_str());
    Mix_Init(MIX_INIT_MID);

    bool opened = openDevice();
    if (!opened) {
        // No usable sound device: the dummy driver keeps time without sound,
        // so the channels behave exactly as with a sound card.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = openDevice();
    }
    if (!opened) {
        Mix_Quit();
        return;
    }
    impl_->silent = false;
    if (Mix_AllocateChannels(-1) < 2) Mix_AllocateChannels(2);
    Mix_ReserveChannels(2);
}

SdlBackend::~SdlBackend() {
    if (impl_->silent) return;
    close(Channel::Effects);
    close(Channel::Crowd);
    close(Channel::Music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlBackend::silent() const {
    return impl_->silent;
}

std::string SdlBackend::driver() const {
    if (impl_->silent) return {};
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

std::string SdlBackend::soundFont() const {
    return impl_->soundFont;
}

void SdlBackend::close(Channel channel) {
    if (impl_->silent) return;
    if (channel == Channel::Music) {
        if (impl_->music) {
            Mix_HaltMusic();
            Mix_FreeMusic(impl_->music);
            impl_->music = nullptr;
        }
        impl_->musicHalted = false;
        impl_->musicStopped = false;
        return;
    }
    WavePlayer& w = impl_->wave(channel);
    if (w.chunk) {
        Mix_HaltChannel(mixerChannel(channel));
        Mix_FreeChunk(w.chunk);
        w.chunk = nullptr;
    }
    w.stopped = false;
}

bool SdlBackend::open(Channel channel, const std::filesystem::path& file) {
    if (impl_->silent) return false;
    close(channel);
    const std::string path = file.string();
    if (channel == Channel::Music) {
        impl_->music = Mix_LoadMUS(path.c_str());
        return impl_->music != nullptr;
    }
    WavePlayer& w = impl_->wave(channel);
    w.chunk = Mix_LoadWAV(path.c_str());
    return w.chunk != nullptr;
}

void SdlBackend::play(Channel channel) {
    if (impl_->silent) return;
    if (channel == Channel::Music) {
        if (!impl_->music) return;
        if (impl_->musicHalted) {
            Mix_ResumeMusic();
        } else if (!Mix_PlayingMusic()) {
            Mix_PlayMusic(impl_->music, 1); // once, from the start
        }
        impl_->musicHalted = false;
        impl_->musicStopped = false;
        return;
    }
    WavePlayer& w = impl_->wave(channel);
    if (!w.chunk) return;
    const int ch = mixerChannel(channel);
    w.stopped = false;
    if (Mix_Playing(ch) && Mix_Paused(ch)) {
        Mix_Resume(ch);
    } else if (!Mix_Playing(ch)) {
        Mix_PlayChannel(ch, w.chunk, 0); // once, from the start
    }
}

void SdlBackend::stop(Channel channel) {
    if (impl_->silent) return;
    if (channel == Channel::Music) {
        if (impl_->music && Mix_PlayingMusic()) {
            Mix_PauseMusic();
            impl_->musicHalted = true;
            impl_->musicStopped = true;
        }
        return;
    }
    WavePlayer& w = impl_->wave(channel);
    const int ch = mixerChannel(channel);
    if (w.chunk && Mix_Playing(ch)) {
        Mix_Pause(ch);
        w.stopped = true;
    }
}

void SdlBackend::pause(Channel channel) {
    if (impl_->silent) return;
    if (channel == Channel::Music) {
        if (impl_->music && Mix_PlayingMusic() && !impl_->musicHalted) {
            Mix_PauseMusic();
            impl_->musicHalted = true;
            impl_->musicStopped = false;
        }
        return;
    }
    WavePlayer& w = impl_->wave(channel);
    const int ch = mixerChannel(channel);
    if (w.chunk && Mix_Playing(ch)) {
        Mix_Pause(ch);
        w.stopped = false;
    }
}

ChannelMode SdlBackend::mode(Channel channel) {
    if (impl_->silent) return ChannelMode::NotOpen;
    // The mixer counts a paused stream as playing: ask about the pause first.
    if (channel == Channel::Music) {
        if (!impl_->music) return ChannelMode::NotOpen;
        if (impl_->musicHalted) {
            return impl_->musicStopped ? ChannelMode::Stopped : ChannelMode::Paused;
        }
        return Mix_PlayingMusic() ? ChannelMode::Playing : ChannelMode::Stopped;
    }
    const WavePlayer& w = impl_->wave(channel);
    if (!w.chunk) return ChannelMode::NotOpen;
    const int ch = mixerChannel(channel);
    if (!Mix_Playing(ch)) return ChannelMode::Stopped;
    if (Mix_Paused(ch)) return w.stopped ? ChannelMode::Stopped : ChannelMode::Paused;
    return ChannelMode::Playing;
}

} // namespace zelvoria::audio

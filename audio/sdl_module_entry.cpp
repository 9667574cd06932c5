// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module's one entry: the game loads this file on its sound thread
// and asks it for the SDL2_mixer channels.
#include "audio/sdl_backend.h"
#include "audio/sdl_module.h"

#include <string_view>

#define ZELVORIA_SDL_AUDIO_ENTRY zelvoria_sdl_audio_create_v1
#define ZELVORIA_STRINGIFY2(name) #name
#define ZELVORIA_STRINGIFY(name) ZELVORIA_STRINGIFY2(name)
static_assert(std::string_view(ZELVORIA_STRINGIFY(ZELVORIA_SDL_AUDIO_ENTRY)) ==
                  zelvoria::audio::kSdlAudioEntry,
              "the loader asks for the entry by this name");

// Nothing may leave a C entry by an exception: the loader reads a null as
// "no backend" and plays on in silence.
extern "C" __attribute__((visibility("default"))) zelvoria::audio::ChannelBackend*
ZELVORIA_SDL_AUDIO_ENTRY() {
    try {
        return new zelvoria::audio::SdlBackend();
    } catch (...) {
        return nullptr;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sdl_module.h"

#include <dlfcn.h>

#include <system_error>

namespace zelvoria::audio {

// Candidates are tried in the order given. The error_code overload does not throw, so a check that
// fails, such as on an unreadable folder, counts as absent. An empty list yields an empty path.
std::filesystem::path findSdlAudioModule(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

std::unique_ptr<ChannelBackend> loadSdlAudio(const std::filesystem::path& module,
                                             std::string& error) {
    error.clear();
    // An empty path, which is what findSdlAudioModule returns when nothing matched, is reported as
    // not found without calling dlopen.
    if (module.empty()) {
        error = std::string("the sound module ") + kSdlAudioModule + " was not found";
        return std::make_unique<SilentBackend>();
    }
    // Never closed: the backend's code and SDL's threads live in it.
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        // dlerror may return null; the message then falls back to naming the module path.
        error = why ? why : "cannot load " + module.string();
        return std::make_unique<SilentBackend>();
    }
    using Create = ChannelBackend* (*)();
    // A module that lacks the kSdlAudioEntry symbol yields null here, and the game goes on with a
    // silent backend.
    auto create = reinterpret_cast<Create>(::dlsym(handle, kSdlAudioEntry));
    if (!create) {
        error = module.string() + " has no " + kSdlAudioEntry;
        return std::make_unique<SilentBackend>();
    }
    // The unique_ptr takes ownership of what the entry returns; a null result also falls back to
    // silence.
    std::unique_ptr<ChannelBackend> backend(create());
    if (!backend) {
        error = module.string() + " built no backend";
        return std::make_unique<SilentBackend>();
    }
    return backend;
}

} // namespace zelvoria::audio

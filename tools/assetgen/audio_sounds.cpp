// SPDX-License-Identifier: GPL-3.0-or-later
// The Sound folder: synthesised effects, crowd loops and composed music.
#include <fstream>
#include <stdexcept>

#include "audio_assets.h"
#include "audio_parts.h"

namespace assetgen {

// Writes each effect, then each crowd loop, as WAV, then each music piece byte for byte, and
// returns their paths under Sound in that order. Existing files are overwritten, and a failed
// write throws.
std::vector<std::string> writeSoundFolder(const std::filesystem::path& dataDir) {
    const auto folder = dataDir / "Sound";
    std::filesystem::create_directories(folder);
    std::vector<std::string> written;
    auto wave = [&](const WaveAsset& a) {
        synth::writeWav(folder / a.name, a.samples);
        written.push_back("Sound/" + a.name);
    };
    for (const auto& a : makeEffects())
        wave(a);
    for (const auto& a : makeCrowdTracks())
        wave(a);
    for (const auto& m : makeMusic()) {
        std::ofstream out(folder / m.name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(m.bytes.data()),
                  static_cast<std::streamsize>(m.bytes.size()));
        // The stream state covers both opening and writing, so this one check catches either
        // failure.
        if (!out) throw std::runtime_error("cannot write " + (folder / m.name).string());
        written.push_back("Sound/" + m.name);
    }
    return written;
}

} // namespace assetgen

// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces the Sound folder is assembled from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio_synth.h"

namespace assetgen {

struct WaveAsset {
    std::string name; // file name inside Sound, e.g. "Kubi.wav"
    synth::Buffer samples;
};

struct MidiAsset {
    std::string name; // file name inside Sound, e.g. "music0.mid"
    std::vector<std::uint8_t> bytes;
};

// One-shot effects: clicks, money, whistle, goal, phone, repairs, ...
std::vector<WaveAsset> makeEffects();

// The four crowd tracks of the live match; each loops seamlessly.
std::vector<WaveAsset> makeCrowdTracks();

// The five background pieces and the three jingles.
std::vector<MidiAsset> makeMusic();

} // namespace assetgen

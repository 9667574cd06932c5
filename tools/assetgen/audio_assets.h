// SPDX-License-Identifier: GPL-3.0-or-later
// Sound, music and help-document generation for the game's data folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Writes every sound cue, crowd track, background piece and jingle into
// dataDir/Sound (creating the folder). Returns the paths written, relative
// to dataDir and with forward slashes, e.g. "Sound/Kubi.wav".
std::vector<std::string> writeSoundFolder(const std::filesystem::path& dataDir);

// Writes dataDir/MRVHelp: the Greek HTML help document the game shows on F1.
void writeHelpFile(const std::filesystem::path& dataDir);

} // namespace assetgen

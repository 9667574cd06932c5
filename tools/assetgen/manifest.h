// SPDX-License-Identifier: GPL-3.0-or-later
// The one list of every file the game reads from its data folder.
//
// The generator writes exactly these files and refuses to finish when one is
// missing; the asset tests check the same list against a built data folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

enum class FileKind { Bmp, Jpeg, Wav, Midi, Help };

struct RequiredFile {
    std::string path; // relative to the data folder, forward slashes, spelled as the game names it
    FileKind kind;
};

// Six skin folders, one per stadium condition 40, 50, .. 90.
inline constexpr int kSkinCount = 6;

// Folder of skin `skin` (1..6): "Button1" .. "Button6".
std::string skinFolder(int skin);

// The file names every skin folder holds (the same in all six).
const std::vector<std::string>& skinFileNames();

// Every required file: the six skin folders, Pic, Clubs, shirts, Kascol, Sound and MRVHelp.
const std::vector<RequiredFile>& requiredFiles();

// The kind a file name implies. Files without an extension in the picture
// folders are BMP pictures.
FileKind kindOfName(std::string_view name);

} // namespace assetgen

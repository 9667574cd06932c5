// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon for the desktop's menus and task bars.
#pragma once

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// The square sizes, in pixels, the icon is drawn at.
const std::vector<int>& iconSizes();

// The icon at `pixels` × `pixels`, on a transparent ground.
QImage renderIcon(int pixels);

// Writes dir/hicolor/NxN/apps/zelvoria.png for every size (the layout of an
// icon theme); returns the paths written, relative to dir. Throws
// std::runtime_error when a file cannot be written.
std::vector<std::string> writeIcons(const std::filesystem::path& dir);

} // namespace assetgen

// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the data folder, described by its file, its logical size
// and the code that draws it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Picture {
    std::string path; // relative to the data folder, as in the manifest
    QSizeF size;      // logical pixels (15 twips each)
    // Draws into a painter already scaled so that one unit is one logical
    // pixel; the area is (0, 0, size).
    std::function<void(QPainter&, const QSizeF&)> draw;
};

// The pictures of each group. Skin pictures carry their folder ("Button3/5.bmp").
std::vector<Picture> skinPictures(int skin);
std::vector<Picture> picFolderPictures();
std::vector<Picture> clubDesignPictures(); // Clubs, shirts, Kascol

std::vector<Picture> allPictures();

// Renders a picture at kRenderScale times its logical size.
QImage renderPicture(const Picture& picture);

// Writes every picture below dataDir; returns the relative paths written.
// Throws std::runtime_error when a file cannot be written.
std::vector<std::string> writePictures(const std::filesystem::path& dataDir);

// One sheet with every picture of one skin and of Pic, Clubs, shirts and
// Kascol, each at its on-screen size and labelled with its file name.
QImage renderContactSheet(int skin);

} // namespace assetgen

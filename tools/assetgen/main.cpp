// SPDX-License-Identifier: GPL-3.0-or-later
// assetgen: writes the game's data folder (pictures, sounds, music and the
// help file) from code, or renders a contact sheet of the pictures.
//
//   assetgen DATA_DIR
//   assetgen --contact-sheet FILE.png [--skin 1..6]
//   assetgen --icons DIR        (the program's icon: DIR/hicolor/NxN/apps)
#include "art.h"
#include "audio_assets.h"
#include "icon.h"
#include "manifest.h"
#include "pictures.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr, "usage: assetgen DATA_DIR\n"
                         "       assetgen --contact-sheet FILE.png [--skin 1..6]\n"
                         "       assetgen --icons DIR\n");
    return 2;
}

// Every file of the manifest must be on disk, and nothing may be written
// that the manifest does not list (it would be a file the tests never check).
bool checkAgainstManifest(const std::filesystem::path& dataDir,
                          const std::set<std::string>& written) {
    bool ok = true;
    std::set<std::string> listed;
    for (const auto& file : assetgen::requiredFiles()) {
        listed.insert(file.path);
        if (!std::filesystem::is_regular_file(dataDir / file.path)) {
            std::fprintf(stderr, "assetgen: required file not written: %s\n", file.path.c_str());
            ok = false;
        }
    }
    for (const auto& path : written)
        if (!listed.count(path)) {
            std::fprintf(stderr, "assetgen: %s is written but not in the manifest\n", path.c_str());
            ok = false;
        }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Pictures are drawn without a display; the offscreen platform is enough.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!assetgen::loadFonts()) {
        std::fprintf(stderr,
                     "assetgen: the DejaVu fonts are missing (install fonts-dejavu-core)\n");
        return 1;
    }

    std::string dataDir, sheet, iconDir;
    int skinLevel = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--contact-sheet" && i + 1 < argc) {
            sheet = argv[++i];
        } else if (arg == "--icons" && i + 1 < argc) {
            iconDir = argv[++i];
        } else if (arg == "--skin" && i + 1 < argc) {
            try {
                skinLevel = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                return usage();
            }
            if (skinLevel < 1 || skinLevel > assetgen::kSkinCount) return usage();
        } else if (!arg.empty() && arg[0] != '-' && dataDir.empty()) {
            dataDir = arg;
        } else {
            return usage();
        }
    }

    try {
        if (!iconDir.empty()) {
            if (!dataDir.empty() || !sheet.empty()) return usage();
            assetgen::writeIcons(iconDir);
            return 0;
        }
        if (!sheet.empty()) {
            if (!dataDir.empty()) return usage();
            const QImage image = assetgen::renderContactSheet(skinLevel);
            if (!image.save(QString::fromStdString(sheet), "png")) {
                std::fprintf(stderr, "assetgen: cannot write %s\n", sheet.c_str());
                return 1;
            }
            return 0;
        }
        if (dataDir.empty()) return usage();

        const std::filesystem::path dir(dataDir);
        std::filesystem::create_directories(dir);
        std::set<std::string> written;
        for (auto& path : assetgen::writePictures(dir))
            written.insert(path);
        for (auto& path : assetgen::writeSoundFolder(dir))
            written.insert(path);
        assetgen::writeHelpFile(dir);
        written.insert("MRVHelp");
        return checkAgainstManifest(dir, written) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
}

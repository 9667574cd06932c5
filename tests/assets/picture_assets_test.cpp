// SPDX-License-Identifier: GPL-3.0-or-later
// The generated data folder: every required file is there and readable,
// the skins line up with the screens, the designs are distinct, and the
// generator gives the same bytes on every run.
#include "manifest.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using assetgen::FileKind;

namespace {

const fs::path kDataDir = ZELVORIA_DATA_DIR;

// Image plugins (JPEG) are found through the application object.
void ensureApp() {
    static int argc = 1;
    static char name[] = "asset_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QImage load(const std::string& relative) {
    ensureApp();
    return QImage(QString::fromStdString((kDataDir / relative).string()));
}

TEST(RequiredFiles, EveryFileExistsAndDecodesAsItsKind) {
    ensureApp();
    ASSERT_FALSE(assetgen::requiredFiles().empty());
    for (const auto& file : assetgen::requiredFiles()) {
        SCOPED_TRACE(file.path);
        const fs::path path = kDataDir / file.path;
        ASSERT_TRUE(fs::is_regular_file(path)) << "missing";
        const std::string bytes = readBytes(path);
        switch (file.kind) {
        case FileKind::Bmp:
        case FileKind::Jpeg: {
            // The format is told from the content: Pic30 has no extension.
            QImageReader reader(QString::fromStdString(path.string()));
            reader.setDecideFormatFromContent(true);
            EXPECT_EQ(reader.format().toStdString(), file.kind == FileKind::Bmp ? "bmp" : "jpeg");
            const QImage image = reader.read();
            EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
            break;
        }
        case FileKind::Wav:
            ASSERT_GE(bytes.size(), 44u);
            EXPECT_EQ(bytes.substr(0, 4), "RIFF");
            EXPECT_EQ(bytes.substr(8, 4), "WAVE");
            break;
        case FileKind::Midi:
            EXPECT_EQ(bytes.substr(0, 4), "MThd");
            break;
        case FileKind::Help:
            EXPECT_FALSE(bytes.empty());
            break;
        }
    }
}

TEST(RequiredFiles, ListNamesEachFileOnceAndEverySkinFolderAlike) {
    std::vector<std::string> paths;
    for (const auto& file : assetgen::requiredFiles())
        paths.push_back(file.path);
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(std::adjacent_find(paths.begin(), paths.end()), paths.end());
    // Names the screens load that are easy to get wrong.
    for (const char* name :
         {"Button1/back21.jpg", "Button6/8b.bmp", "Button3/Gipedo.bmp", "Button4/back32.jpg",
          "Pic/Pic30", "Pic/pic31.bmp", "Pic/Foto20.jpg", "Clubs/Image17.bmp", "Kascol/Image0.bmp",
          "shirts/Image20.bmp", "Sound/Shoot.Wav", "Sound/Tornavel.wav", "MRVHelp"})
        EXPECT_TRUE(std::binary_search(paths.begin(), paths.end(), name)) << name;
}

// Pictures are drawn at twice the control's size in logical pixels (15 twips).
TEST(SkinPictures, MatchTheControlsTheyDressAtTwiceTheirSize) {
    struct Case {
        const char* file;
        int widthTwips, heightTwips;
    };
    const Case cases[] = {
        {"back1.jpg", 9480, 6825},  {"1.bmp", 2175, 495},       {"10.bmp", 2685, 450},
        {"3.bmp", 2535, 375},       {"6.bmp", 2775, 495},       {"12.bmp", 1770, 615},
        {"19.bmp", 1815, 375},      {"16.bmp", 2175, 1695},     {"52.bmp", 2175, 1695},
        {"back21.jpg", 6720, 3300}, {"back23.jpg", 2055, 4275},
    };
    for (int skin = 1; skin <= assetgen::kSkinCount; ++skin)
        for (const Case& c : cases) {
            SCOPED_TRACE(assetgen::skinFolder(skin) + "/" + c.file);
            const QImage image = load(assetgen::skinFolder(skin) + "/" + c.file);
            EXPECT_EQ(image.width(), c.widthTwips * 2 / 15);
            EXPECT_EQ(image.height(), c.heightTwips * 2 / 15);
        }
    const QImage face = load("Pic/Pic33.bmp");
    EXPECT_EQ(face.size(), QSize(1695 * 2 / 15, 1695 * 2 / 15));
    const QImage badge = load("Clubs/Image17.bmp");
    EXPECT_EQ(badge.size(), QSize(1545 * 2 / 15, 2100 * 2 / 15));
}

// A skin swaps pictures without moving controls: every file has one size in
// all six folders, but each folder has its own look.
TEST(SkinPictures, SameSizeInEverySkinButDifferentArt) {
    for (const auto& name : assetgen::skinFileNames()) {
        SCOPED_TRACE(name);
        std::vector<QImage> images;
        for (int skin = 1; skin <= assetgen::kSkinCount; ++skin)
            images.push_back(load(assetgen::skinFolder(skin) + "/" + name));
        for (int skin = 1; skin < assetgen::kSkinCount; ++skin) {
            EXPECT_EQ(images[skin].size(), images[0].size());
            EXPECT_NE(images[skin], images[skin - 1]) << "skins " << skin << " and " << skin + 1;
        }
    }
}

// Series whose members the player tells apart: no two may be the same picture.
TEST(PicturesInSeries, AreAllDistinct) {
    struct Series {
        std::vector<std::string> files;
    };
    std::vector<Series> all(5);
    for (const char* f : {"Pic2.jpg", "Pic3.jpg", "Pic4.jpg", "Pic5.jpg", "Pic6.jpg", "Pic33.bmp"})
        all[0].files.push_back(std::string("Pic/") + f);
    for (int i = 1; i <= 20; ++i)
        all[1].files.push_back("Pic/Foto" + std::to_string(i) + ".jpg");
    for (int i = 0; i <= 20; ++i) {
        all[2].files.push_back("Clubs/Image" + std::to_string(i) + ".bmp");
        all[3].files.push_back("shirts/Image" + std::to_string(i) + ".bmp");
        all[4].files.push_back("Kascol/Image" + std::to_string(i) + ".bmp");
    }
    for (const Series& series : all) {
        std::vector<QImage> images;
        for (const auto& f : series.files)
            images.push_back(load(f));
        for (std::size_t i = 0; i < images.size(); ++i)
            for (std::size_t j = i + 1; j < images.size(); ++j)
                EXPECT_NE(images[i], images[j]) << series.files[i] << " = " << series.files[j];
    }
    // The inactive Europe button is not the active one.
    EXPECT_NE(load("Button2/8.bmp"), load("Button2/8b.bmp"));
}

int runGenerator(const std::string& args) {
    const std::string command =
        std::string("QT_QPA_PLATFORM=offscreen \"") + ASSETGEN_EXE + "\" " + args;
    return std::system(command.c_str());
}

// A second run writes exactly the bytes of the build's run.
TEST(Generator, WritesTheSameBytesOnEveryRun) {
    const TempDir scratch;
    const fs::path dir = scratch.path() / "data";
    ASSERT_EQ(runGenerator("\"" + dir.string() + "\""), 0);
    for (const auto& file : assetgen::requiredFiles()) {
        SCOPED_TRACE(file.path);
        EXPECT_TRUE(readBytes(dir / file.path) == readBytes(kDataDir / file.path));
    }
}

TEST(Generator, RendersAContactSheetAndRefusesBadArguments) {
    const TempDir scratch;
    const fs::path sheet = scratch.path() / "contact_sheet.png";
    ASSERT_EQ(runGenerator("--contact-sheet \"" + sheet.string() + "\" --skin 4"), 0);
    ensureApp();
    const QImage image(QString::fromStdString(sheet.string()));
    ASSERT_FALSE(image.isNull());
    // Wide enough for the office backdrop at its on-screen size, and tall
    // enough to hold all its pictures.
    EXPECT_GE(image.width(), 632);
    EXPECT_GT(image.height(), 2000);
    EXPECT_NE(runGenerator("--contact-sheet x.png --skin 7 2>/dev/null"), 0);
    EXPECT_NE(runGenerator("2>/dev/null"), 0);
}

} // namespace

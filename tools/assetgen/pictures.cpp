// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include "art.h"
#include "manifest.h"

#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

// Turns the Picture descriptions into image files and a preview sheet. allPictures gathers every
// group in a fixed order. renderPicture draws one onto a black canvas at kRenderScale times its
// logical size. writePictures saves each picture as JPEG or BMP and returns the relative paths for
// the manifest check. renderContactSheet renders one skin plus the shared groups, shrinks each
// picture back to logical size and packs them in labelled rows.
constexpr int kJpegQuality = 90;
constexpr int kDotsPerMeter = 3780; // 96 dpi; fonts are sized for it (art.cpp)

// Every canvas starts opaque black in RGB32, so no picture carries alpha and any area a draw
// function leaves untouched stays black; the density is stamped so saved files report what the
// fonts assume.
QImage blankImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(Qt::black);
    return image;
}

} // namespace

std::vector<Picture> allPictures() {
    std::vector<Picture> all;
    for (int s = 1; s <= kSkinCount; ++s) {
        auto group = skinPictures(s);
        all.insert(all.end(), group.begin(), group.end());
    }
    for (const auto& group : {picFolderPictures(), clubDesignPictures()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

QImage renderPicture(const Picture& picture) {
    // Pixel sizes are rounded, not truncated: a 100.4-unit width at a scale of 2 gives
    // lround(200.8) = 201.
    const int w = static_cast<int>(std::lround(picture.size.width() * kRenderScale));
    const int h = static_cast<int>(std::lround(picture.size.height() * kRenderScale));
    QImage image = blankImage(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(kRenderScale, kRenderScale);
    picture.draw(p, picture.size);
    p.end();
    return image;
}

std::vector<std::string> writePictures(const std::filesystem::path& dataDir) {
    std::vector<std::string> written;
    for (const Picture& picture : allPictures()) {
        const std::filesystem::path file = dataDir / picture.path;
        std::filesystem::create_directories(file.parent_path());
        const QImage image = renderPicture(picture);
        // Pic30 has no extension; like every name that is not .jpg it is a BMP.
        const bool jpeg = kindOfName(file.filename().string()) == FileKind::Jpeg;
        QImageWriter writer(QString::fromStdString(file.string()), jpeg ? "jpeg" : "bmp");
        if (jpeg) writer.setQuality(kJpegQuality);
        // The first failing write stops the whole run with the writer's reason; pictures already
        // saved stay on disk.
        if (!writer.write(image))
            throw std::runtime_error("cannot write " + file.string() + ": " +
                                     writer.errorString().toStdString());
        written.push_back(picture.path);
    }
    return written;
}

QImage renderContactSheet(int skinLevel) {
    std::vector<Picture> pictures = skinPictures(skinLevel);
    for (const auto& group : {picFolderPictures(), clubDesignPictures()})
        pictures.insert(pictures.end(), group.begin(), group.end());

    // Every picture at its on-screen (logical) size, packed in rows, so that
    // backgrounds and buttons compare as the player sees them.
    constexpr int kSheetWidth = 2000;
    constexpr int kGap = 12;
    constexpr int kLabel = 16;
    constexpr int kMinCell = 96;
    struct Placed {
        QImage image;
        QString name;
        QRect rect;
    };
    std::vector<Placed> placed;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const Picture& picture : pictures) {
        QSize size(static_cast<int>(std::lround(picture.size.width())),
                   static_cast<int>(std::lround(picture.size.height())));
        // Narrow pictures still take kMinCell columns so their labels have room: a 50-wide picture
        // at x = 12 moves x to 12 + 96 + 12 = 120.
        const int cell = std::max(size.width(), kMinCell);
        // Wrap when the cell plus its right gap would pass the sheet edge; the next row starts
        // below this row's tallest picture and its label.
        if (x + cell + kGap > kSheetWidth) {
            x = kGap;
            y += rowHeight + kLabel + kGap;
            rowHeight = 0;
        }
        const QImage image =
            renderPicture(picture).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        placed.push_back({image, QString::fromStdString(picture.path), QRect(QPoint(x, y), size)});
        x += cell + kGap;
        rowHeight = std::max(rowHeight, size.height());
    }
    const int height = y + rowHeight + kLabel + kGap;

    QImage sheet = blankImage(kSheetWidth, height);
    sheet.fill(QColor(0x55, 0x55, 0x5a));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font(QStringLiteral("DejaVu Sans"), 11, false));
    p.setPen(QColor(0xee, 0xee, 0xee));
    for (const Placed& item : placed) {
        p.drawImage(item.rect.topLeft(), item.image);
        // The label starts two pixels below the picture and is as wide as the cell plus the gap,
        // so a long name can run into the gap.
        p.drawText(QRect(item.rect.left(), item.rect.bottom() + 2,
                         std::max(item.rect.width(), kMinCell) + kGap, kLabel),
                   Qt::AlignLeft | Qt::AlignTop, item.name);
    }
    p.end();
    return sheet;
}

} // namespace assetgen

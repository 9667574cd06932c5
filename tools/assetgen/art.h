// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing toolkit shared by the picture generators: the six skin palettes,
// the fonts, a seeded random source, fitted text and a few recurring figures.
//
// Every picture is described in logical pixels (15 twips each) and rendered
// at twice that size, so the game stays sharp when it scales its windows.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <string_view>

namespace assetgen {

// Pixels per logical pixel in every generated picture.
inline constexpr int kRenderScale = 2;

// Logical pixels for a length in twips.
constexpr double twips(int t) {
    return t / 15.0;
}

// Registers the DejaVu fonts from the system font folder with the
// application, so the offscreen platform renders the same glyphs everywhere.
// Returns false when a font file is missing.
bool loadFonts();

// Deterministic random source (SplitMix64). Seed it from the picture's name
// so that each picture is stable no matter which others are drawn.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    explicit Rng(std::string_view name);
    std::uint64_t next();
    double uniform(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

// The look of one skin. Level 1 is the run-down provincial ground of
// condition 40, level 6 the grand modern club of condition 90.
struct Skin {
    int level;
    QColor sky, skyLow;   // backdrop gradient
    QColor panel;         // content panels (drawn translucent)
    QColor frame;         // panel and button borders
    QColor face, faceLow; // button face gradient
    QColor ink;           // caption colour
    QColor accent;        // trim, stars, highlights
    QString family;       // typeface of the skin
    bool italic;
};

const Skin& skin(int level);

// Font with a pixel size in logical pixels.
QFont font(const QString& family, double pixelSize, bool bold = true, bool italic = false);
inline QFont skinFont(const Skin& s, double pixelSize) {
    return font(s.family, pixelSize, true, s.italic);
}

// Draws `text` centred in `box`, wrapping at spaces and shrinking the font
// until it fits; never larger than `maxPixelSize`.
void drawFitted(QPainter& p, const QRectF& box, const QString& text, QFont f, double maxPixelSize,
                const QColor& ink, int align = Qt::AlignCenter);

// Same, with a soft dark (or light) outline that keeps text legible on busy art.
void drawFittedOutlined(QPainter& p, const QRectF& box, const QString& text, QFont f,
                        double maxPixelSize, const QColor& ink, const QColor& outline,
                        int align = Qt::AlignCenter);

// Recurring figures.
void drawPerson(QPainter& p, QPointF feet, double height, const QColor& shirt,
                const QColor& trousers, const QColor& skinTone, double armsUp = 0.0);
void drawBall(QPainter& p, QPointF centre, double radius);
void drawBanknotes(QPainter& p, const QRectF& box, Rng& rng, int count);
void drawCup(QPainter& p, const QRectF& box, const QColor& metal, bool bigEars);
void drawStar(QPainter& p, QPointF centre, double outer, double inner, int points = 5);

// Photographic finish for press photos and scenes: grain and a vignette.
void addGrain(QPainter& p, const QRectF& box, Rng& rng, int dots, int alpha);
void addVignette(QPainter& p, const QRectF& box, int alpha);

} // namespace assetgen

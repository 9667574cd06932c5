// SPDX-License-Identifier: GPL-3.0-or-later
#include "art.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace assetgen {

// Registers each face from the fixed system DejaVu directory. It keeps going after a failure so
// every file is tried, and returns false if any one could not be added, which addApplicationFont
// reports as -1.
bool loadFonts() {
    static const char* const files[] = {
        "DejaVuSans.ttf",
        "DejaVuSans-Bold.ttf",
        "DejaVuSansCondensed.ttf",
        "DejaVuSansCondensed-Bold.ttf",
        "DejaVuSerif.ttf",
        "DejaVuSerif-Bold.ttf",
        "DejaVuSerif-BoldItalic.ttf",
        "DejaVuSerifCondensed-Bold.ttf",
        "DejaVuSerifCondensed-BoldItalic.ttf",
        "DejaVuSansMono-Bold.ttf",
    };
    bool ok = true;
    for (const char* file : files) {
        const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/") + file;
        if (QFontDatabase::addApplicationFont(path) < 0) ok = false;
    }
    return ok;
}

// Mixes the name in one byte at a time, xor then multiply, so each name gets its own fixed seed
// and the same name always gives the same sequence.
Rng::Rng(std::string_view name) : state_(1469598103934665603ULL) {
    for (unsigned char c : name) {
        state_ ^= c;
        state_ *= 1099511628211ULL;
    }
}

std::uint64_t Rng::next() {
    // Each call adds a fixed increment to the state, then scrambles a copy with shift-xor and
    // multiply steps. The state itself only advances by that increment.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53, so
    // results lie in [0, 1): 0 is possible, 1 never is.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

const Skin& skin(int level) {
    // From a crumbling provincial ground to a grand modern club: the colours
    // get deeper and richer and the trim moves from rust through brass to gold.
    static const std::array<Skin, 6> skins = {{
        {1, QColor(0x6b, 0x6f, 0x6a), QColor(0x3a, 0x36, 0x30), QColor(0x2b, 0x27, 0x22),
         QColor(0x8a, 0x5a, 0x34), QColor(0x9c, 0x7a, 0x55), QColor(0x6e, 0x50, 0x33),
         QColor(0xf4, 0xe9, 0xd0), QColor(0xb5, 0x62, 0x2e),
         QStringLiteral("DejaVu Serif Condensed"), false},
        {2, QColor(0x4f, 0x6e, 0x5a), QColor(0x1d, 0x33, 0x26), QColor(0x15, 0x2a, 0x1e),
         QColor(0xc9, 0xb4, 0x58), QColor(0x3d, 0x6b, 0x47), QColor(0x22, 0x45, 0x2d),
         QColor(0xf7, 0xf0, 0xc8), QColor(0xd9, 0xc0, 0x5a), QStringLiteral("DejaVu Serif"), false},
        {3, QColor(0x3f, 0x6d, 0xa8), QColor(0x14, 0x26, 0x4a), QColor(0x0f, 0x1d, 0x3a),
         QColor(0xe8, 0xee, 0xf6), QColor(0x3a, 0x6f, 0xb8), QColor(0x1b, 0x3f, 0x78),
         QColor(0xff, 0xff, 0xff), QColor(0x8c, 0xc4, 0xff), QStringLiteral("DejaVu Sans"), false},
        {4, QColor(0x7a, 0x2a, 0x3a), QColor(0x2e, 0x08, 0x12), QColor(0x24, 0x06, 0x0e),
         QColor(0xd4, 0xa2, 0x4c), QColor(0x8e, 0x1f, 0x35), QColor(0x55, 0x0c, 0x1d),
         QColor(0xff, 0xf3, 0xd6), QColor(0xe0, 0xb0, 0x55),
         QStringLiteral("DejaVu Serif Condensed"), true},
        {5, QColor(0x2c, 0x3e, 0x48), QColor(0x0c, 0x14, 0x18), QColor(0x10, 0x18, 0x1c),
         QColor(0x3f, 0xd0, 0xc4), QColor(0x6c, 0x7a, 0x82), QColor(0x2d, 0x36, 0x3c),
         QColor(0xff, 0xff, 0xff), QColor(0x3f, 0xd0, 0xc4),
         QStringLiteral("DejaVu Sans Condensed"), false},
        {6, QColor(0x1b, 0x1b, 0x2e), QColor(0x04, 0x04, 0x08), QColor(0x08, 0x08, 0x10),
         QColor(0xe6, 0xc1, 0x5a), QColor(0x26, 0x26, 0x34), QColor(0x05, 0x05, 0x0a),
         QColor(0xff, 0xe9, 0xa8), QColor(0xf2, 0xcd, 0x63), QStringLiteral("DejaVu Sans"), false},
    }};
    // Levels outside 1..6 are clamped, so 0 or below gets the first skin and 9 the sixth, and at()
    // cannot go out of range.
    return skins.at(static_cast<std::size_t>(std::clamp(level, 1, 6) - 1));
}

QFont font(const QString& family, double pixelSize, bool bold, bool italic) {
    QFont f(family);
    // Generated images are 96 dpi (see pictures.cpp), so 0.75 pt is one pixel.
    f.setPointSizeF(pixelSize * 0.75);
    f.setBold(bold);
    f.setItalic(italic);
    // Asks for unhinted, antialiased glyphs so outlines are not snapped to the pixel grid.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {

// Largest size not above maxPixelSize at which the text fits the box.
// Measured on the painter's own device, whose resolution sets the point size.
QFont fitFont(QPaintDevice* device, const QRectF& box, const QString& text, QFont f,
              double maxPixelSize, int align) {
    // Tries sizes from maxPixelSize down in half-pixel steps while above 4 px. If none fits, the
    // last one tried is kept: 4.5 px for a maximum of 20. A maximum of 4 or less leaves the font
    // at its incoming size.
    for (double px = maxPixelSize; px > 4.0; px -= 0.5) {
        f.setPointSizeF(px * 0.75);
        const QFontMetricsF fm(f, device);
        // Measured with the same flags drawText uses, so the measured box matches what is drawn;
        // the 0.01 slack keeps rounding from rejecting text that fits exactly.
        const QRectF need = fm.boundingRect(box, align | Qt::TextWordWrap, text);
        // Wrapping never breaks a word, so a long word shows up as overflow.
        if (need.width() <= box.width() + 0.01 && need.height() <= box.height() + 0.01) return f;
    }
    return f;
}

} // namespace

void drawFitted(QPainter& p, const QRectF& box, const QString& text, QFont f, double maxPixelSize,
                const QColor& ink, int align) {
    // save and restore leave the painter's font and pen as the caller set them.
    p.save();
    p.setFont(fitFont(p.device(), box, text, f, maxPixelSize, align));
    p.setPen(ink);
    p.drawText(box, align | Qt::TextWordWrap, text);
    p.restore();
}

void drawFittedOutlined(QPainter& p, const QRectF& box, const QString& text, QFont f,
                        double maxPixelSize, const QColor& ink, const QColor& outline, int align) {
    const QFont fitted = fitFont(p.device(), box, text, f, maxPixelSize, align);
    p.save();
    p.setFont(fitted);
    QColor halo = outline;
    // The halo is drawn at 150 of 255 opacity, so it softens the letter edges rather than
    // outlining them solidly.
    halo.setAlpha(150);
    p.setPen(halo);
    // The halo offset is the fitted pixel size divided by 14, at least 0.6: 28 px text gives 2,
    // and 7 px text gives 0.5, raised to 0.6.
    const double d = std::max(0.6, fitted.pointSizeF() / 0.75 / 14.0);
    // Four offsets along the axes and one to the lower right, all drawn before the ink so the ink
    // lands on top.
    for (const QPointF off :
         {QPointF(-d, 0), QPointF(d, 0), QPointF(0, -d), QPointF(0, d), QPointF(d, d)})
        p.drawText(box.translated(off), align | Qt::TextWordWrap, text);
    p.setPen(ink);
    p.drawText(box, align | Qt::TextWordWrap, text);
    p.restore();
}

void drawPerson(QPainter& p, QPointF feet, double h, const QColor& shirt, const QColor& trousers,
                const QColor& skinTone, double armsUp) {
    p.save();
    p.setPen(Qt::NoPen);
    // Every part scales from h, anchored at the feet: the body width w is 0.28 h, the hips sit
    // 0.47 h above the feet and the neck 0.82 h.
    const double w = h * 0.28;
    const QPointF hip(feet.x(), feet.y() - h * 0.47);
    const QPointF neck(feet.x(), feet.y() - h * 0.82);
    // Legs.
    p.setBrush(trousers);
    // Each leg is 0.38 w wide, one on each side of the centre line, with a 0.14 w gap between
    // them.
    p.drawRoundedRect(QRectF(hip.x() - w * 0.45, hip.y(), w * 0.38, h * 0.47), w * 0.1, w * 0.1);
    p.drawRoundedRect(QRectF(hip.x() + w * 0.07, hip.y(), w * 0.38, h * 0.47), w * 0.1, w * 0.1);
    // Arms: hanging at 0, raised above the head at 1.
    QPen arm(shirt.darker(115), w * 0.26, Qt::SolidLine, Qt::RoundCap);
    p.setPen(arm);
    // The arm angle falls linearly from 1.6 at armsUp 0 to 0.25 at armsUp 1.
    const double ang = (1.0 - armsUp) * 1.35 + 0.25;
    for (int side : {-1, 1}) {
        const QPointF shoulder(neck.x() + side * w * 0.42, neck.y() + h * 0.04);
        // Sideways reach is cut to 0.6 of the arm length when armsUp is above 0 and to 0.2 at 0.
        // The hand goes above the shoulder only when armsUp exceeds 0.5.
        const QPointF hand(shoulder.x() +
                               side * std::sin(ang) * h * 0.32 * (armsUp > 0 ? 0.6 : 0.2),
                           shoulder.y() + std::cos(ang) * h * 0.32 * (armsUp > 0.5 ? -1.0 : 1.0));
        p.drawLine(shoulder, hand);
    }
    // The arms are drawn before the body, so the shirt covers where they meet the shoulders.
    p.setPen(Qt::NoPen);
    // Body.
    p.setBrush(shirt);
    // The body runs from the neck to 0.04 h below the hips, overlapping the tops of the legs.
    p.drawRoundedRect(QRectF(neck.x() - w * 0.5, neck.y(), w, hip.y() - neck.y() + h * 0.04),
                      w * 0.25, w * 0.25);
    // Head.
    p.setBrush(skinTone);
    // The head is an ellipse 0.17 h wide and 0.2 h tall, centred 0.09 h above the neck.
    p.drawEllipse(QPointF(neck.x(), neck.y() - h * 0.09), h * 0.085, h * 0.1);
    p.restore();
}

void drawBall(QPainter& p, QPointF c, double r) {
    p.save();
    p.setPen(QPen(QColor(30, 30, 30), r * 0.08));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(30, 30, 30));
    QPolygonF pent;
    for (int i = 0; i < 5; ++i) {
        // Angles start at -π/2, so the first pentagon corner points straight up; each following
        // corner is 72 degrees on.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        pent << QPointF(c.x() + std::cos(a) * r * 0.38, c.y() + std::sin(a) * r * 0.38);
    }
    p.drawPolygon(pent);
    // Spokes run from each pentagon corner out to 0.95 r, just inside the outline.
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        p.drawLine(QPointF(c.x() + std::cos(a) * r * 0.38, c.y() + std::sin(a) * r * 0.38),
                   QPointF(c.x() + std::cos(a) * r * 0.95, c.y() + std::sin(a) * r * 0.95));
    }
    p.restore();
}

void drawBanknotes(QPainter& p, const QRectF& box, Rng& rng, int count) {
    p.save();
    for (int i = 0; i < count; ++i) {
        // Notes are 35 to 50% of the box width and 0.48 as tall as wide. The centre range keeps an
        // unrotated note inside the box, though a tilt of up to 35 degrees can push its corners
        // out.
        const double w = box.width() * rng.range(0.35, 0.5);
        const double h = w * 0.48;
        const QPointF c(rng.range(box.left() + w * 0.5, box.right() - w * 0.5),
                        rng.range(box.top() + h * 0.5, box.bottom() - h * 0.5));
        p.save();
        // Translating to the centre first makes the rotation turn the note about its own middle.
        p.translate(c);
        p.rotate(rng.range(-35, 35));
        const QRectF note(-w / 2, -h / 2, w, h);
        p.setPen(QPen(QColor(40, 80, 40), 0.8));
        // Each note gets its own green shade, drawn from rng.
        p.setBrush(QColor(120 + rng.below(40), 170 + rng.below(30), 110 + rng.below(30)));
        p.drawRect(note);
        p.setBrush(Qt::NoBrush);
        p.drawRect(note.adjusted(w * 0.05, h * 0.1, -w * 0.05, -h * 0.1));
        p.setBrush(QColor(60, 110, 60, 160));
        p.drawEllipse(QPointF(0, 0), h * 0.28, h * 0.28);
        p.setPen(QColor(30, 70, 30));
        p.setFont(font(QStringLiteral("DejaVu Serif"), h * 0.22));
        p.drawText(note.adjusted(w * 0.06, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, "5000");
        p.restore();
    }
    p.restore();
}

void drawCup(QPainter& p, const QRectF& b, const QColor& metal, bool bigEars) {
    p.save();
    // A horizontal gradient across the box, dark at the left, brightest at 35% and darkest at the
    // right, gives the metal a rounded look.
    QLinearGradient g(b.left(), 0, b.right(), 0);
    g.setColorAt(0.0, metal.darker(170));
    g.setColorAt(0.35, metal.lighter(150));
    g.setColorAt(0.55, metal);
    g.setColorAt(1.0, metal.darker(200));
    p.setBrush(g);
    p.setPen(QPen(metal.darker(250), b.width() * 0.012));
    const double cx = b.center().x();
    // Base.
    p.drawRect(QRectF(cx - b.width() * 0.28, b.bottom() - b.height() * 0.12, b.width() * 0.56,
                      b.height() * 0.12));
    // The base has two steps: a slab 56% of the width over the bottom 12% of the height, then a
    // 40% wide one over the next 8%.
    p.drawRect(QRectF(cx - b.width() * 0.2, b.bottom() - b.height() * 0.2, b.width() * 0.4,
                      b.height() * 0.08));
    // Stem.
    p.drawRect(QRectF(cx - b.width() * 0.06, b.top() + b.height() * 0.55, b.width() * 0.12,
                      b.height() * 0.26));
    // Bowl.
    QPainterPath bowl;
    // The bowl is 60% of the width at its rim, 8% down from the top, and closes to a point at 56%
    // of the height, just past the stem's top at 55%.
    const double top = b.top() + b.height() * 0.08;
    bowl.moveTo(cx - b.width() * 0.3, top);
    bowl.lineTo(cx + b.width() * 0.3, top);
    bowl.cubicTo(cx + b.width() * 0.3, top + b.height() * 0.35, cx + b.width() * 0.1,
                 top + b.height() * 0.47, cx, top + b.height() * 0.48);
    bowl.cubicTo(cx - b.width() * 0.1, top + b.height() * 0.47, cx - b.width() * 0.3,
                 top + b.height() * 0.35, cx - b.width() * 0.3, top);
    p.drawPath(bowl);
    // Handles.
    p.setBrush(Qt::NoBrush);
    // Big handles are twice as wide, 0.24 against 0.12 of the width, and get a thicker pen.
    p.setPen(QPen(metal.lighter(110), b.width() * (bigEars ? 0.05 : 0.03)));
    const double ear = bigEars ? 0.24 : 0.12;
    // drawArc takes angles in sixteenths of a degree. The left handle spans 90 to 270 degrees, the
    // left half of its ellipse, and the right handle spans -90 to 90.
    p.drawArc(QRectF(cx - b.width() * (0.3 + ear), top + b.height() * 0.02, b.width() * ear * 2,
                     b.height() * 0.3),
              90 * 16, 180 * 16);
    p.drawArc(QRectF(cx + b.width() * (0.3 - ear), top + b.height() * 0.02, b.width() * ear * 2,
                     b.height() * 0.3),
              -90 * 16, 180 * 16);
    p.restore();
}

// Draws with the painter's current pen and brush and neither saves nor restores them.
void drawStar(QPainter& p, QPointF c, double outer, double inner, int points) {
    QPolygonF star;
    // Alternates outer and inner radius over 2 × points corners, starting straight up; five points
    // give ten corners 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / points;
        star << QPointF(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
    }
    p.drawPolygon(star);
}

void addGrain(QPainter& p, const QRectF& box, Rng& rng, int dots, int alpha) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < dots; ++i) {
        // Each dot is white or black at the given alpha, so it lightens or darkens the picture
        // beneath.
        const int v = rng.below(2) ? 255 : 0;
        p.setBrush(QColor(v, v, v, alpha));
        // Dots are half a pixel square, at positions drawn from rng within the box.
        p.drawRect(QRectF(rng.range(box.left(), box.right()), rng.range(box.top(), box.bottom()),
                          0.5, 0.5));
    }
    p.restore();
}

void addVignette(QPainter& p, const QRectF& box, int alpha) {
    p.save();
    // The radius is 0.55 of the diagonal, and everything within 55% of it stays clear. A corner
    // sits at about 0.91 of the radius and so gets about 80% of alpha. For a 100 by 100 box the
    // radius is about 77.8 and the clear disc about 42.8.
    QRadialGradient g(box.center(), std::hypot(box.width(), box.height()) * 0.55);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, alpha));
    p.fillRect(box, g);
    p.restore();
}

} // namespace assetgen

// SPDX-License-Identifier: GPL-3.0-or-later
// The six skin folders: one backdrop per screen and the picture buttons,
// all dressed in the skin's palette and typeface. Skin 1 is the crumbling
// ground the club starts in; each stadium improvement moves up one skin.
#include "art.h"
#include "manifest.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace assetgen {

namespace {

// ---------------------------------------------------------------- stadium

// A view of the ground at the skin's condition, filling `r`.
void drawStadium(QPainter& p, const QRectF& r, int level, Rng& rng) {
    const Skin& s = skin(level);
    // drawStadium reads its palette from skin(level), and `level` also picks the mast count, tier
    // count and many branches. The save and clip keep every stroke inside `r`. The restore at the
    // end of the function undoes both the clip and the pen and brush changes, so the caller's
    // painter state comes back intact.
    p.save();
    p.setClipRect(r);
    // Sky: overcast grey at the small ground, evening and then floodlit night higher up.
    QLinearGradient sky(0, r.top(), 0, r.bottom());
    sky.setColorAt(0, s.sky);
    sky.setColorAt(1, s.skyLow);
    p.fillRect(r, sky);

    // The three bands are fixed fractions of the height. With r from y=0 and 300 high, the horizon
    // is at 126 and the pitch starts at 204. The stands then fill from standTop down to 204, and
    // the grass fills from 204 to 300.
    const double horizon = r.top() + r.height() * 0.42;
    const double pitchTop = r.top() + r.height() * 0.68;

    // Floodlights: one crooked mast at the bottom, a ring of them at the top.
    const int masts = std::array<int, 6>{1, 2, 2, 4, 4, 6}[static_cast<std::size_t>(level - 1)];
    // Level must lie in 1..6, because the mast table above is indexed with level - 1.
    for (int i = 0; i < masts; ++i) {
        // A lone mast goes at 82% of the width. Otherwise masts are spread evenly from 8% to 92%.
        // With 4 masts, i = 0..3 gives 0.08, 0.36, 0.64 and 0.92. The division by masts - 1 is
        // only reached when there are at least two masts.
        const double x = r.left() + r.width() * (masts == 1 ? 0.82 : 0.08 + 0.84 * i / (masts - 1));
        const double top = r.top() + r.height() * (level == 1 ? 0.16 : 0.08);
        p.setPen(QPen(QColor(40, 40, 44), r.width() * 0.004));
        const double lean = level == 1 ? r.width() * 0.012 : 0.0;
        // The mast runs from 4 px below the horizon up to the lamp. At level 1 its top is shifted
        // right by `lean`, so it stands crooked.
        p.drawLine(QPointF(x, horizon + 4), QPointF(x + lean, top));
        const QRectF lamp(x + lean - r.width() * 0.025, top - r.height() * 0.03, r.width() * 0.05,
                          r.height() * 0.035);
        p.setPen(Qt::NoPen);
        // From level 3 a halo sits behind each lamp and grows with the level. At level 3 the
        // radius is 0.086 of the width and the centre alpha is 60 + 54 = 114. At level 6 these are
        // 0.122 and 168. The gradient ends fully transparent at the rim, so the halo has no hard
        // edge.
        if (level >= 3) {
            QRadialGradient glow(lamp.center(), r.width() * (0.05 + 0.012 * level));
            glow.setColorAt(0, QColor(255, 250, 220, 60 + 18 * level));
            glow.setColorAt(1, QColor(255, 250, 220, 0));
            p.setBrush(glow);
            p.drawEllipse(lamp.center(), r.width() * (0.05 + 0.012 * level),
                          r.width() * (0.05 + 0.012 * level));
        }
        p.setBrush(level == 1 ? QColor(120, 120, 110) : QColor(250, 248, 225));
        p.drawRect(lamp);
        // The left half of the level-1 lamp is painted over in a dark grey.
        if (level == 1) { // half the bulbs are dead
            p.setBrush(QColor(60, 60, 55));
            p.drawRect(QRectF(lamp.left(), lamp.top(), lamp.width() / 2, lamp.height()));
        }
    }

    // Stands: a low bank of wooden benches at first, tiers and a roof later.
    const int tiers = level <= 2 ? 1 : (level <= 4 ? 2 : 3);
    // Each tier beyond the first raises the top of the stands by 7% of the height. With 3 tiers,
    // standTop is horizon - 0.14h.
    const double standTop = horizon - r.height() * 0.07 * (tiers - 1);
    for (int t = 0; t < tiers; ++t) {
        // The span from standTop to pitchTop is cut into `tiers` equal bands, and t picks one. The
        // bands touch, so there is no gap between tiers.
        const double y0 = standTop + (pitchTop - standTop) * t / tiers;
        const double y1 = standTop + (pitchTop - standTop) * (t + 1) / tiers;
        // Deeper tiers use a darker face colour: darker(130), then 145, then 160. Level 1 ignores
        // the skin and uses a weathered grey.
        QColor stand = level == 1 ? QColor(110, 104, 96) : s.face.darker(130 + 15 * t);
        p.fillRect(QRectF(r.left(), y0, r.width(), y1 - y0), stand);
        // Rows of seats.
        p.setPen(QPen(stand.darker(140), std::max(0.5, r.height() * 0.003)));
        const int rows = 3 + level;
        // k runs from 1 to rows - 1. That draws rows - 1 lines, which split the tier into `rows`
        // bands, for example 4 bands at level 1.
        for (int k = 1; k < rows; ++k) {
            const double y = y0 + (y1 - y0) * k / rows;
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        }
        // The crowd: sparse at the small ground, packed at the big one.
        const int people = static_cast<int>(r.width() * (0.15 + 0.55 * level) / tiers);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < people; ++k) {
            // Every drawing call takes its numbers from the same rng in a fixed order. Adding or
            // reordering draws anywhere in this function changes all the random details that
            // follow.
            const double x = rng.range(r.left(), r.right());
            const double y = rng.range(y0 + 2, y1 - 1);
            const int hue = rng.below(6);
            static const QColor shirts[] = {QColor(230, 230, 230), QColor(200, 40, 40),
                                            QColor(40, 70, 160),   QColor(240, 200, 40),
                                            QColor(30, 30, 30),    QColor(90, 140, 90)};
            // From level 5 on, shirt indices 0 to 2 are replaced by the skin's accent, so part of
            // the crowd wears the club colour. Indices 3 to 5 keep their fixed colours.
            p.setBrush(level >= 5 && hue < 3 ? s.accent : shirts[hue]);
            p.drawEllipse(QPointF(x, y), r.height() * 0.006, r.height() * 0.006);
        }
        // Twelve dark strips are drawn at random spots in each tier. They are sized from the
        // width, and the rng supplies their position and length.
        if (level == 1) { // broken, missing planks
            p.setBrush(QColor(60, 55, 50));
            for (int k = 0; k < 12; ++k)
                p.drawRect(QRectF(rng.range(r.left(), r.right()), rng.range(y0, y1),
                                  r.width() * rng.range(0.02, 0.06), r.height() * 0.012));
        }
    }
    // Roof.
    if (level >= 2) {
        p.setPen(Qt::NoPen);
        // The roof is plain grey at level 2. Above that it is the frame colour darkened, and it is
        // much darker from level 5.
        QColor roof = level == 2 ? QColor(120, 125, 120) : s.frame.darker(level >= 5 ? 300 : 160);
        p.setBrush(roof);
        QPainterPath path;
        // The roof height rises with the level: roofY = standTop - (0.02 + 0.012·level)·h. At
        // level 3 that is 0.056h above standTop.
        const double roofY = standTop - r.height() * (0.02 + 0.012 * level);
        path.moveTo(r.left(), standTop);
        // The cantilever is a thin arch. It curves over to the right edge, drops 3 px, and curves
        // back with a shallower control point. Lower levels get a plain rectangle from standTop up
        // to roofY.
        if (level >= 5) { // sweeping cantilever
            path.quadTo(r.center().x(), roofY - r.height() * 0.08, r.right(), standTop);
            path.lineTo(r.right(), standTop + 3);
            path.quadTo(r.center().x(), roofY - r.height() * 0.04, r.left(), standTop + 3);
        } else {
            path.lineTo(r.left(), roofY);
            path.lineTo(r.right(), roofY);
            path.lineTo(r.right(), standTop);
        }
        path.closeSubpath();
        p.drawPath(path);
        // The ribbon follows the roof's lower curve, 2 px below standTop at both ends, and is
        // stroked without fill.
        if (level >= 5) { // light ribbon along the roof edge
            p.setPen(QPen(s.accent, r.height() * 0.006));
            p.setBrush(Qt::NoBrush);
            QPainterPath ribbon;
            ribbon.moveTo(r.left(), standTop + 2);
            ribbon.quadTo(r.center().x(), roofY - r.height() * 0.04, r.right(), standTop + 2);
            p.drawPath(ribbon);
        }
    }
    // Advertising boards in front of the stands.
    if (level >= 3) {
        const double h = r.height() * 0.025;
        // Eight boards split the width. Each is 1 px narrower than its slot, so a thin gap shows
        // between them. Odd boards take the accent, and even boards take a lightened face colour.
        for (int k = 0; k < 8; ++k) {
            const QRectF board(r.left() + r.width() * k / 8.0, pitchTop - h, r.width() / 8.0 - 1,
                               h);
            p.fillRect(board, k % 2 ? s.accent : s.face.lighter(120));
        }
    } else { // a rusty or painted fence
        // Levels 1 and 2 get a fence instead of boards: posts every 1.5% of the width, plus a rail
        // 3% of the height above the pitch.
        p.setPen(QPen(level == 1 ? QColor(140, 80, 40) : QColor(40, 80, 50), r.width() * 0.002));
        for (double x = r.left(); x < r.right(); x += r.width() * 0.015)
            p.drawLine(QPointF(x, pitchTop - r.height() * 0.03), QPointF(x, pitchTop));
        p.drawLine(QPointF(r.left(), pitchTop - r.height() * 0.03),
                   QPointF(r.right(), pitchTop - r.height() * 0.03));
    }
    // The pitch: bare and muddy, then greener and mown in stripes.
    const QColor grass =
        level == 1 ? QColor(104, 116, 64) : QColor(40 + 4 * (6 - level), 120 + 6 * level, 50);
    // There are 6 + 2·level stripes, from 8 at level 1 to 18 at level 6. Above level 1 the grass
    // greens with the level: level 2 is (56,132,50) and level 6 is (40,156,50).
    const int stripes = 6 + 2 * level;
    for (int k = 0; k < stripes; ++k) {
        // Alternate stripes are lightened only from level 2, so the level-1 pitch is one flat
        // colour.
        QColor c = (k % 2 && level >= 2) ? grass.lighter(112) : grass;
        // Each stripe is 1 px wider than its share. The overlap keeps a hairline from showing
        // where fractional edges meet.
        p.fillRect(QRectF(r.left() + r.width() * k / stripes, pitchTop, r.width() / stripes + 1,
                          r.bottom() - pitchTop),
                   c);
    }
    if (level <= 2) { // mud patches
        p.setPen(Qt::NoPen);
        // Mud covers the pitch only at levels 1 and 2. Level 1 gets 9 denser patches at alpha 200,
        // and level 2 gets 4 fainter ones at alpha 110.
        p.setBrush(QColor(110, 85, 55, level == 1 ? 200 : 110));
        for (int k = 0; k < (level == 1 ? 9 : 4); ++k)
            p.drawEllipse(
                QPointF(rng.range(r.left(), r.right()), rng.range(pitchTop + 4, r.bottom())),
                r.width() * rng.range(0.03, 0.08), r.height() * rng.range(0.015, 0.04));
    }
    // The line pen has a floor of 0.6 px so the markings survive small renders. At level 1 its
    // alpha is half-faded.
    p.setPen(
        QPen(QColor(240, 240, 240, level == 1 ? 110 : 220), std::max(0.6, r.height() * 0.004)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(r.center().x(), pitchTop), QPointF(r.center().x(), r.bottom()));
    // The halfway line drops from pitchTop. The centre ellipse sits 10% of the height below the
    // middle of the grass band.
    p.drawEllipse(QPointF(r.center().x(), (pitchTop + r.bottom()) / 2 + r.height() * 0.1),
                  r.width() * 0.08, r.height() * 0.1);
    p.restore();
}

// Wear of the provincial ground: rust runs, cracks and flaking paint.
void drawWear(QPainter& p, const QRectF& r, Rng& rng, double amount) {
    p.save();
    p.setPen(Qt::NoPen);
    // The stain count scales with area and `amount`. A 250 × 200 rect at amount 1.0 gives 50000 /
    // 2500 = 20 rust runs and 10 cracks. At 0.6 it gives 12 runs and 6 cracks.
    const int stains = static_cast<int>(amount * r.width() * r.height() / 2500.0);
    for (int k = 0; k < stains; ++k) {
        const double x = rng.range(r.left(), r.right());
        const double y = rng.range(r.top(), r.bottom());
        // Each run is a 1–3 px wide strip whose gradient fades from rust at alpha 90 to nothing
        // over 12% of the height, so it looks like a drip running downward.
        QLinearGradient run(x, y, x, y + r.height() * 0.12);
        run.setColorAt(0, QColor(150, 70, 25, 90));
        run.setColorAt(1, QColor(150, 70, 25, 0));
        p.setBrush(run);
        p.drawRect(QRectF(x, y, rng.range(1.0, 3.0), r.height() * 0.12));
    }
    p.setPen(QPen(QColor(20, 18, 16, 130), 0.7));
    for (int k = 0; k < stains / 2; ++k) {
        QPointF a(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
        QPainterPath crack(a);
        // A crack is five segments. Each moves 2–10 px down and up to 12 px sideways, so cracks
        // always trend downward from their random start.
        for (int j = 0; j < 5; ++j) {
            a += QPointF(rng.range(-12, 12), rng.range(2, 10));
            crack.lineTo(a);
        }
        p.drawPath(crack);
    }
    p.restore();
}

// ---------------------------------------------------------------- frames

void drawPanel(QPainter& p, const QRectF& r, const Skin& s, int alpha = 185) {
    p.save();
    // The default alpha of 185 lets the backdrop show through. Callers pass lower values for large
    // panels and higher values for heading bands.
    QColor fill = s.panel;
    fill.setAlpha(alpha);
    p.setBrush(fill);
    QColor edge = s.frame;
    // At level 1 the edge is fainter and the corners are square (radius 0). Higher levels round
    // the corners by 2 + level, so level 3 gets 5.
    edge.setAlpha(s.level == 1 ? 140 : 220);
    p.setPen(QPen(edge, s.level >= 4 ? 1.4 : 1.0));
    const double radius = s.level == 1 ? 0.0 : 2.0 + s.level;
    p.drawRoundedRect(r, radius, radius);
    if (s.level >= 4) { // second, inner trim line
        p.setPen(QPen(QColor(edge.red(), edge.green(), edge.blue(), 110), 0.6));
        p.setBrush(Qt::NoBrush);
        // The inner trim is inset 2.5 px with a radius one smaller, so it follows the outer
        // outline evenly.
        p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), radius - 1, radius - 1);
    }
    p.restore();
}

// Backdrop shared by every screen of a skin: the ground at the top, the
// club's colours of the skin below, wear at the lowest level.
void drawBackdrop(QPainter& p, const QSizeF& size, const Skin& s, Rng& rng) {
    const QRectF all(QPointF(0, 0), size);
    // The layers are painted in order: a base gradient, the stadium over the top 45%, then a fade.
    // Painting the fade after the stadium is what blends the ground into the lower area.
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, s.skyLow);
    g.setColorAt(1, s.panel.darker(140));
    p.fillRect(all, g);
    drawStadium(p, QRectF(0, 0, size.width(), size.height() * 0.45), s.level, rng);
    // Fade the ground into the lower part.
    QLinearGradient fade(0, size.height() * 0.25, 0, size.height() * 0.5);
    QColor f0 = s.panel;
    f0.setAlpha(0);
    QColor f1 = s.panel;
    f1.setAlpha(235);
    fade.setColorAt(0, f0);
    fade.setColorAt(1, f1);
    p.fillRect(all, fade);
    // At level 1 the wear covers the whole picture, including the stadium.
    if (s.level == 1) drawWear(p, all, rng, 1.0);
    if (s.level >= 5) { // fine diagonal brushed pattern
        p.save();
        p.setPen(QPen(QColor(255, 255, 255, s.level == 6 ? 8 : 12), 0.5));
        // The lines run at 45° from the bottom edge to the top edge, 4 px apart. Starting x at
        // -height lets the first lines still cover the left corner.
        for (double x = -size.height(); x < size.width(); x += 4)
            p.drawLine(QPointF(x, size.height()), QPointF(x + size.height(), 0));
        p.restore();
    }
}

// ---------------------------------------------------------------- buttons

enum class Icon { None, Whistle, Trophy, StarBall, Cup, Gavel };

void drawIcon(QPainter& p, Icon icon, const QRectF& r, const Skin& s) {
    p.save();
    const QPointF c = r.center();
    // u is the shorter side of `r`, and every icon size is a fraction of it, so each icon fits a
    // square within r.
    const double u = std::min(r.width(), r.height());
    switch (icon) {
    case Icon::None:
        break;
    case Icon::Whistle: { // the next match: ball and whistle
        drawBall(p, QPointF(c.x() - u * 0.22, c.y()), u * 0.3);
        p.setPen(QPen(s.ink, u * 0.03));
        p.setBrush(s.accent);
        p.drawEllipse(QPointF(c.x() + u * 0.3, c.y() + u * 0.06), u * 0.15, u * 0.15);
        p.drawRect(QRectF(c.x() + u * 0.3, c.y() - u * 0.09, u * 0.32, u * 0.12));
        break;
    }
    case Icon::Trophy: // end of the season: the league trophy with a laurel
        drawCup(p, QRectF(c.x() - u * 0.35, c.y() - u * 0.45, u * 0.7, u * 0.9), s.accent, false);
        break;
    case Icon::StarBall: { // Champions League: ball in a ring of stars
        drawBall(p, c, u * 0.25);
        p.setPen(Qt::NoPen);
        p.setBrush(s.ink);
        for (int k = 0; k < 8; ++k) {
            // Eight stars sit at 45° steps on a circle of radius 0.4u around the ball.
            const double a = k * M_PI / 4;
            drawStar(p, QPointF(c.x() + std::cos(a) * u * 0.4, c.y() + std::sin(a) * u * 0.4),
                     u * 0.07, u * 0.03);
        }
        break;
    }
    case Icon::Cup: // UEFA cup: tall cup with a wide base
        drawCup(p, QRectF(c.x() - u * 0.3, c.y() - u * 0.48, u * 0.6, u * 0.96),
                QColor(200, 200, 210), true);
        break;
    case Icon::Gavel: { // the trial
        // The gavel is drawn around the origin after moving it to the centre and turning it 35°
        // anticlockwise. resetTransform clears the whole matrix. The restore below then brings
        // back the caller's transform.
        p.translate(c);
        p.rotate(-35);
        p.setPen(QPen(QColor(40, 25, 15), u * 0.02));
        p.setBrush(QColor(130, 80, 40));
        p.drawRoundedRect(QRectF(-u * 0.32, -u * 0.14, u * 0.34, u * 0.22), u * 0.03, u * 0.03);
        p.drawRect(QRectF(-u * 0.05, -u * 0.05, u * 0.5, u * 0.06));
        p.resetTransform();
        break;
    }
    }
    p.restore();
}

void drawButton(QPainter& p, const QSizeF& size, const Skin& s, const QString& caption,
                bool enabled, Icon icon, Rng& rng) {
    const QRectF all(QPointF(0, 0), size);
    const double h = size.height();
    // Face: plank, painted sign, enamel, lacquer, brushed metal, black glass.
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, s.face.lighter(s.level >= 5 ? 135 : 118));
    g.setColorAt(0.5, s.face);
    g.setColorAt(1, s.faceLow);
    // The whole button is first filled with the sky colour. The corners outside the rounded face,
    // and the chipped corner at level 1, then show that colour.
    p.fillRect(all, s.skyLow);
    // The radius is square at level 1. Otherwise it is capped at 30% of the height. For h = 33 at
    // level 6, min(9.9, 9.2) gives 9.2.
    const double radius = s.level == 1 ? 0.0 : std::min(h * 0.3, 2.0 + s.level * 1.2);
    // The half-pixel inset keeps a 1 px outline inside the picture instead of clipped at its edge.
    QRectF face = all.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(s.level == 1 ? QColor(50, 35, 20) : s.frame, s.level >= 4 ? 1.6 : 1.0));
    p.setBrush(g);
    p.drawRoundedRect(face, radius, radius);
    if (s.level == 1) { // wood grain, nails and a chipped corner
        p.setPen(QPen(QColor(70, 48, 28, 120), 0.5));
        for (int k = 0; k < 6; ++k) {
            const double y = rng.range(2, h - 2);
            p.drawLine(QPointF(1, y), QPointF(size.width() - 1, y + rng.range(-1.5, 1.5)));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(QPointF(4, h / 2), 1.3, 1.3);
        p.drawEllipse(QPointF(size.width() - 4, h / 2), 1.3, 1.3);
        p.setBrush(s.skyLow);
        // The triangle in the top-right corner is 6 px wide and 4 px high. It is filled with the
        // sky colour so the corner reads as broken off.
        p.drawPolygon(QPolygonF(
            {QPointF(size.width(), 0), QPointF(size.width() - 6, 0), QPointF(size.width(), 4)}));
    } else if (s.level == 5) { // brushed lines
        p.setPen(QPen(QColor(255, 255, 255, 22), 0.4));
        // Brushed lines run 1.5 px apart, and only at level 5.
        for (double y = 2; y < h - 1; y += 1.5)
            p.drawLine(QPointF(2, y), QPointF(size.width() - 2, y));
    }
    if (s.level >= 3) { // gloss on the upper half
        QLinearGradient gloss(0, 0, 0, h * 0.5);
        gloss.setColorAt(0, QColor(255, 255, 255, s.level == 6 ? 70 : 50));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        // The gloss shape ends at half the height, and its gradient fades out by that point. Only
        // the upper half of the face is lit.
        p.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -h * 0.5), radius, radius);
    }
    if (s.level >= 4) { // inner trim
        p.setPen(QPen(s.accent, 0.6));
        p.setBrush(Qt::NoBrush);
        // The radius is clamped at zero so small radii at low levels never go negative.
        p.drawRoundedRect(face.adjusted(2.2, 2.2, -2.2, -2.2), std::max(0.0, radius - 2),
                          std::max(0.0, radius - 2));
    }
    // Without an icon the caption gets the whole face minus small margins. With an icon, the icon
    // takes the top 60% and the caption the band from 62% to 98%.
    QRectF text = face.adjusted(5, 2, -5, -2);
    if (icon != Icon::None) {
        drawIcon(
            p, icon,
            QRectF(face.left() + 6, face.top() + 6, face.width() - 12, face.height() * 0.6 - 6), s);
        text = QRectF(face.left() + 5, face.top() + face.height() * 0.62, face.width() - 10,
                      face.height() * 0.36);
    }
    const QColor ink = enabled ? s.ink : s.ink.darker(170);
    // "ναι/όχι" stays on one line: no break after a slash.
    QString shown = caption;
    shown.replace(QStringLiteral("/"), QStringLiteral("/\u2060"));
    // The caption is drawn outlined in black. Icon tiles pass 22 instead of 14 as the size value.
    drawFittedOutlined(p, text, shown, skinFont(s, 14), icon != Icon::None ? 22 : 14, ink,
                       QColor(0, 0, 0));
    // The grey wash is painted last, over the caption as well, so the whole disabled button is
    // dimmed.
    if (!enabled) { // greyed out: the club is not in Europe this season
        p.fillRect(all, QColor(60, 60, 60, 130));
    }
}

// ---------------------------------------------------------------- tables

struct ButtonDef {
    // The picture's file name inside the skin folder.
    const char* file;
    // Sizes are in twips and go through twips() when the picture size is built.
    int widthTwips, heightTwips;
    const char* caption;
    // These defaults let most entries give only file, size and caption.
    Icon icon = Icon::None;
    bool enabled = true;
};

// Sizes of the main screen's buttons come from its layout; the next-event
// tiles have the size of b16 which they cover; dialog buttons share one size.
constexpr int kDialogW = 1875, kDialogH = 495;

const std::vector<ButtonDef>& buttonDefs() {
    // The table is built once on the first call and then returned by reference. Its order is the
    // order in which skinPictures adds the buttons.
    static const std::vector<ButtonDef> defs = {
        {"1.bmp", 2175, 495, "Αγορά παίκτη"},
        {"2.bmp", 2175, 495, "Πρόσληψη προπονητή"},
        {"3.bmp", 2535, 375, "Τι λένε οι παίκτες"},
        {"4.bmp", 2535, 375, "Απόλυση προπονητή"},
        {"5.bmp", 1875, 495, "Δύναμη αντιπάλων"},
        {"6.bmp", 2775, 495, "Πλήρωσε τον διαιτητή"},
        {"7.bmp", 1875, 495, "Επιλογές"},
        {"8.bmp", 1875, 495, "Ευρώπη"},
        {"8b.bmp", 1875, 495, "Ευρώπη", Icon::None, false},
        {"10.bmp", 2685, 450, "Πούλησε παίκτη"},
        {"11.bmp", 1875, 495, "Πρόγραμμα"},
        {"12.bmp", 1770, 615, "Στήσε νίκη"},
        {"13.bmp", 1770, 615, "Στήσε ισοπαλία"},
        {"14.bmp", 1770, 615, "Στήσε ήττα"},
        {"15.bmp", 1875, 495, "Δάνειο"},
        {"16.bmp", 2175, 1695, "Επόμενο γεγονός", Icon::Whistle},
        {"17.bmp", 1875, 495, "Οικονομικά"},
        {"18.bmp", 1875, 495, "Οπαδοί"},
        {"19.bmp", 1815, 375, "Πληροφορίες"},
        {"20.bmp", 1875, 495, "Γήπεδο"},
        {"46.bmp", 2175, 1695, "Η δίκη σου", Icon::Gavel},
        {"62.bmp", 2175, 1695, "Τέλος σεζόν", Icon::Trophy},
        {"51.bmp", 2175, 1695, "Champions League", Icon::StarBall},
        {"52.bmp", 2175, 1695, "Κύπελλο ΟΥΕΦΑ", Icon::Cup},
        // Options: six buttons in a column of a 2055 × 4275 window.
        {"30.bmp", 1815, 555, "Αποθήκευση"},
        {"29.bmp", 1815, 555, "Ανάκτηση"},
        {"33.bmp", 1815, 555, "Το σκορ σου"},
        {"31.bmp", 1815, 555, "Μουσική ναι/όχι"},
        {"32.bmp", 1815, 555, "Επιστροφή"},
        {"34.bmp", 1815, 555, "Έξοδος"},
        {"55.bmp", kDialogW, kDialogH, "Πίσω στις κερκίδες"},
        {"54.bmp", kDialogW, kDialogH, "Πίσω στις κερκίδες"},
        {"66.bmp", kDialogW, kDialogH, "Δώσε τα λεφτά"},
        {"67.bmp", kDialogW, kDialogH, "Πήγαινε σε δίκη"},
        {"40.bmp", kDialogW, kDialogH, "Επιστροφή"},
        {"78.bmp", kDialogW, kDialogH, "Επιστροφή"},
        {"60.bmp", kDialogW, kDialogH, "Έξοδος"},
        {"48.bmp", kDialogW, kDialogH, "Δώσε λεφτά στους οπαδούς"},
        {"36.bmp", kDialogW, kDialogH, "Φύγε χωρίς να πληρώσεις"},
        {"58.bmp", kDialogW, kDialogH, "Πλήρωσε και φύγε"},
        {"47.bmp", kDialogW, kDialogH, "Έξτρα χρήματα για ηθικό"},
        {"49.bmp", kDialogW, kDialogH, "Έξοδος"},
        {"50.bmp", kDialogW, kDialogH, "Έξοδος"},
        {"53.bmp", kDialogW, kDialogH, "Έξοδος"},
        {"68.bmp", kDialogW, kDialogH, "Συνέχεια"},
        {"69.bmp", kDialogW, kDialogH, "Επιστροφή"},
        {"80.bmp", kDialogW, kDialogH, "Έναρξη της δίκης"},
        {"37.bmp", kDialogW, kDialogH, "Ανάκτηση"},
        {"42.bmp", kDialogW, kDialogH, "Έξοδος"},
        {"64.bmp", kDialogW, kDialogH, "Αποθήκευση"},
        {"74.bmp", kDialogW, kDialogH, "Πούλησε τον αγώνα"},
        {"75.bmp", kDialogW, kDialogH, "Μην πουλήσεις"},
        {"72.bmp", kDialogW, kDialogH, "Χωρίς προετοιμασία"},
        {"73.bmp", kDialogW, kDialogH, "Έναρξη προετοιμασίας"},
        {"79.bmp", kDialogW, kDialogH, "Τέλος παιχνιδιού"},
        {"25.bmp", kDialogW, kDialogH, "Όλες οι ομάδες"},
        {"65.bmp", kDialogW, kDialogH, "Έξοδος"},
        {"63.bmp", kDialogW, kDialogH, "Καλύτερα σκορ"},
        {"56.bmp", kDialogW, kDialogH, "Έξοδος"},
        {"76.bmp", kDialogW, kDialogH, "Δεκτή η πρόταση"},
        {"77.bmp", kDialogW, kDialogH, "Περίμενε καλύτερη"},
        {"41.bmp", kDialogW, kDialogH, "Βελτίωση γηπέδου"},
        {"59.bmp", kDialogW, kDialogH, "Έξοδος"},
        {"70.bmp", kDialogW, kDialogH, "Στείλε κατάσκοπο"},
        {"71.bmp", kDialogW, kDialogH, "Έξοδος"},
        {"43.bmp", kDialogW, kDialogH, "Συνέχισε τον αγώνα"},
        {"38.bmp", kDialogW, kDialogH, "Στον διαιτητή"},
        {"39.bmp", kDialogW, kDialogH, "Στα αποδυτήρια"},
    };
    return defs;
}

// One dialog backdrop: file name, size in twips, and the heading passed to drawDialogBackground.
struct BackDef {
    const char* file;
    int widthTwips, heightTwips;
    const char* heading; // empty: no heading band
};

// The default size shared by most dialog backdrops, in twips.
constexpr int kBackW = 6000, kBackH = 4500;

const std::vector<BackDef>& backDefs() {
    // An empty heading gives a single panel with no band. A single space is not empty, so it still
    // gets a band with nothing visible written in it.
    static const std::vector<BackDef> defs = {
        {"back36.jpg", kBackW, kBackH, "Τα αποδυτήρια της ομάδας"},
        {"back23.jpg", 2055, 4275, ""},
        {"back5.jpg", kBackW, kBackH, "Εκβιασμός!"},
        {"back6.jpg", kBackW, kBackH, "Champions League"},
        {"back8.jpg", kBackW, kBackH, "Συγχαρητήρια!"},
        {"back10.jpg", kBackW, kBackH, "Οπαδοί ομάδας"},
        {"back11.jpg", kBackW, kBackH, "Οικονομικά"},
        {"back12.jpg", kBackW, kBackH, "Το πρόγραμμα όλων των ομάδων"},
        {"back13.jpg", kBackW, kBackH, "Δώσε χρήματα στους οπαδούς"},
        // The hall of fame writes its own heading into the band.
        {"back15.jpg", kBackW, kBackH, " "},
        {"back16.jpg", kBackW, kBackH, "Επείγον μήνυμα"},
        {"back9.jpg", 9000, 6900, "Δικαστήριο"},
        {"back7.jpg", 9000, 5700, "Επείγον μήνυμα"},
        {"back18.jpg", kBackW, kBackH, "Ανάκτηση παιχνιδιού"},
        {"back24.jpg", kBackW, kBackH, "Πρόταση για στημένο αγώνα"},
        {"back25.jpg", kBackW, kBackH, "Καλοκαιρινή προετοιμασία"},
        {"back26.jpg", 4890, 5010, ""},
        {"back27.jpg", kBackW, kBackH, "Αποδυτήρια διαιτητή"},
        {"back28.jpg", kBackW, kBackH, "Αποθήκευση παιχνιδιού"},
        {"back3.jpg", kBackW, kBackH, "Πρόγραμμα αγώνων"},
        {"back30.jpg", kBackW, kBackH, "Το σκορ σου"},
        {"back29.jpg", kBackW, kBackH, "Πρόταση χορηγίας"},
        {"back33.jpg", kBackW, kBackH, "Η δύναμη των αντιπάλων"},
    };
    return defs;
}

void drawDialogBackground(QPainter& p, const QSizeF& size, const Skin& s, Rng& rng,
                          const QString& heading) {
    // Every dialog starts from the skin's backdrop, and panels are laid over it.
    drawBackdrop(p, size, s, rng);
    if (heading.isEmpty()) {
        // With no heading, one translucent panel covers everything but a 6 px margin.
        drawPanel(p, QRectF(6, 6, size.width() - 12, size.height() - 12), s, 120);
        return;
    }
    // The heading band takes 11% of the height. The body panel starts 6 px under it and ends 8 px
    // above the bottom, since its height is h - band.bottom - 14.
    const QRectF band(8, 6, size.width() - 16, size.height() * 0.11);
    drawPanel(p, band, s, 200);
    drawFittedOutlined(p, band.adjusted(6, 1, -6, -1), heading, skinFont(s, 20), 20, s.accent,
                       QColor(0, 0, 0));
    drawPanel(p,
              QRectF(8, band.bottom() + 6, size.width() - 16, size.height() - band.bottom() - 14),
              s, 150);
}

// The European draw screens: a ring of stars and a cup on each side of the
// heading, two columns for the clubs of the ties with a strip between them,
// and a band for the weeks of the matches.
void drawEuropeanDraw(QPainter& p, const QSizeF& size, const Skin& s, Rng& rng) {
    drawBackdrop(p, size, s, rng);
    const double w = size.width(), h = size.height();
    const QRectF band(8, 6, w - 16, h * 0.1);
    drawPanel(p, band, s, 200);
    // The title is inset 1.4 band heights on each side. That keeps it clear of the cups, which are
    // 0.9 band heights wide and sit 8 px in from each end.
    drawFittedOutlined(p, band.adjusted(band.height() * 1.4, 1, -band.height() * 1.4, -1),
                       QStringLiteral("Ευρώπη"), skinFont(s, 20), 20, s.accent, QColor(0, 0, 0));
    const double cup = band.height() * 0.9;
    drawCup(p, QRectF(band.left() + 8, band.center().y() - cup / 2, cup, cup), s.accent, true);
    drawCup(p, QRectF(band.right() - 8 - cup, band.center().y() - cup / 2, cup, cup), s.accent,
            true);

    // The body, with the ring of stars behind the ties.
    const QRectF body(8, band.bottom() + 6, w - 16, h - band.bottom() - 14);
    drawPanel(p, body, s, 140);
    p.save();
    p.setPen(Qt::NoPen);
    QColor star = s.accent;
    star.setAlpha(70);
    p.setBrush(star);
    // The ring's centre is halfway between the top and bottom of the columns, at (1320 + 5160) / 2
    // / 6300 ≈ 0.514 of the height.
    const QPointF centre(w / 2, (h * 1320 / 6300 + h * 5160 / 6300) / 2);
    const double radius = h * 0.27;
    for (int i = 0; i < 12; ++i) {
        // Twelve stars sit at 30° steps on a circle of radius 0.27h.
        const double a = i * 3.14159265358979 / 6;
        drawStar(p, centre + QPointF(radius * std::cos(a), radius * std::sin(a)), h * 0.025,
                 h * 0.01);
    }
    p.restore();

    // The columns of the two clubs of each tie and the strip between them.
    const double top = h * 1320 / 6300, bottom = h * 5160 / 6300;
    // Widths are fractions of 7200 and heights fractions of 6300, the size back35 is built at. The
    // left column spans 420–3360, the right 3840–6780, and the divider at 3600 falls between them.
    const QRectF left(w * 420 / 7200, top, w * 2940 / 7200, bottom - top);
    const QRectF right(w * 3840 / 7200, top, w * 2940 / 7200, bottom - top);
    drawPanel(p, left, s, 110);
    drawPanel(p, right, s, 110);
    p.save();
    QPen line(s.accent, std::max(1.0, h * 0.004));
    p.setPen(line);
    p.drawLine(QPointF(w / 2, top + 6), QPointF(w / 2, bottom - 6));
    p.restore();
    // The title and the weeks sit on bands of their own.
    drawPanel(p, QRectF(w * 420 / 7200, h * 760 / 6300, w * 6360 / 7200, h * 460 / 6300), s, 170);
    drawPanel(p, QRectF(w * 420 / 7200, h * 5240 / 6300, w * 6360 / 7200, h * 400 / 6300), s, 170);
}

// The league information screen carries the rules for Europe and relegation.
void drawLeagueInfo(QPainter& p, const QSizeF& size, const Skin& s, Rng& rng) {
    drawDialogBackground(p, size, s, rng, QStringLiteral("Πληροφορίες κατάταξης"));
    struct Row {
        const char* places;
        const char* rule;
        QColor mark;
    };
    // The marks are the back colours of the main screen's table rows, and
    // the rules name them.
    const QColor orange(0xFF, 0xE0, 0xC0), yellow(0xFF, 0xFF, 0xC0);
    const Row rows[] = {
        {"1η θέση", "Πορτοκαλί: η πρωταθλήτρια, παίζει στο Champions League", orange},
        {"2η – 4η θέση", "Κίτρινο: παίζουν στο κύπελλο ΟΥΕΦΑ", yellow},
        {"5η θέση", "Κίτρινο μόνο την πρώτη σεζόν: κύπελλο ΟΥΕΦΑ", yellow},
        {"16η – 18η θέση", "Κίτρινο: υποβιβάζονται στη δεύτερη κατηγορία", yellow},
    };
    // The four rows share 62% of the height, starting at 20%. Each row gets 15.5%, minus a 6 px
    // gap.
    const double top = size.height() * 0.2;
    const double rowH = (size.height() * 0.62) / 4;
    for (int i = 0; i < 4; ++i) {
        const QRectF row(20, top + i * rowH, size.width() - 40, rowH - 6);
        // The places on a strip of the row's colour, as the table shows them.
        const QRectF strip(row.left(), row.top() + 4, row.width() * 0.3, row.height() - 8);
        p.setPen(QPen(QColor(60, 60, 60), 0.8));
        p.setBrush(rows[i].mark);
        p.drawRect(strip);
        // The places are drawn in DejaVu Sans in black, not in the skin's font. The rule text
        // beside them uses the skin's font and ink.
        drawFitted(p, strip.adjusted(6, 0, -4, 0), QString::fromUtf8(rows[i].places),
                   font(QStringLiteral("DejaVu Sans"), 14), 14, QColor(0, 0, 0),
                   Qt::AlignLeft | Qt::AlignVCenter);
        drawFitted(p,
                   QRectF(row.left() + 18 + row.width() * 0.32, row.top(), row.width() * 0.64,
                          row.height()),
                   QString::fromUtf8(rows[i].rule), skinFont(s, 14), 14, s.ink,
                   Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The footer line sits in a band from 84% to 94% of the height, in a smaller font.
    drawFitted(p, QRectF(20, size.height() * 0.84, size.width() - 40, size.height() * 0.1),
               QStringLiteral("Η βαθμολογία έχει 18 ομάδες και 34 αγωνιστικές."),
               font(s.family, 11, false, s.italic), 11, s.ink.darker(115));
}

// The live match: a scoreboard over the pitch.
void drawMatchBackground(QPainter& p, const QSizeF& size, const Skin& s, Rng& rng) {
    // Here the stadium fills the whole picture instead of the top 45%, and there is no backdrop
    // fade.
    drawStadium(p, QRectF(QPointF(0, 0), size), s.level, rng);
    const QRectF board(size.width() * 0.12, size.height() * 0.06, size.width() * 0.76,
                       size.height() * 0.5);
    // The board covers 76% of the width and half the height. A line in the accent colour splits it
    // across the middle.
    drawPanel(p, board, s, 215);
    p.setPen(QPen(s.accent, 1));
    p.drawLine(QPointF(board.left() + 10, board.center().y()),
               QPointF(board.right() - 10, board.center().y()));
}

// The president's office. Panels sit behind the control groups of the
// main screen's layout, and small captions name the figures and lists.
void drawOffice(QPainter& p, const QSizeF& size, const Skin& s, Rng& rng) {
    drawBackdrop(p, size, s, rng);
    // All positions below are in twips and pass through twips(), so they scale with the office
    // picture's size.
    auto tw = [](int t) { return twips(t); };
    // Header band behind the club's and the president's names.
    drawPanel(p, QRectF(0, 0, tw(6120), tw(390)), s, 220);
    // Left column: squad, trainer, orders, phone.
    drawPanel(p, QRectF(tw(20), tw(430), tw(2860), tw(6360)), s);
    // Figures and league table.
    drawPanel(p, QRectF(tw(3180), tw(520), tw(2940), tw(1050)), s);
    drawPanel(p, QRectF(tw(3180), tw(1640), tw(1980), tw(4700)), s);
    // Right: markets.
    drawPanel(p, QRectF(tw(7160), tw(2080), tw(2280), tw(2440)), s);

    const QFont small = font(s.family, 11, true, s.italic);
    // Each caption is 225 twips high, in the bold small font and the accent colour. `align` adds
    // the horizontal alignment to vertical centring.
    auto caption = [&](int left, int top, int width, const char* text, int align = Qt::AlignLeft) {
        drawFitted(p, QRectF(tw(left), tw(top), tw(width), tw(225)), QString::fromUtf8(text), small,
                   11, s.accent, align | Qt::AlignVCenter);
    };
    caption(60, 450, 2700, "Ποδοσφαιριστές");
    caption(60, 1520, 2700, "Προπονητής");
    caption(60, 2600, 2700, "Εντολές για τον αγώνα");
    caption(60, 3620, 2700, "Πρόεδροι αντιπάλων");
    caption(3240, 1680, 1830, "Βαθμολογία");
    caption(7220, 2150, 2150, "Μεταγραφές");
    caption(7220, 3360, 2150, "Προπονητές");
    // Names of the four figures, right-aligned up to their labels.
    caption(3220, 570, 1560, "Εβδομάδα:", Qt::AlignRight);
    caption(3220, 800, 2030, "Ηθικό:", Qt::AlignRight);
    caption(3220, 1020, 2280, "Δύναμη:", Qt::AlignRight);
    caption(3220, 1250, 1320, "Ταμείο:", Qt::AlignRight);
    // Rows of the league table; European places and relegation marked.
    for (int k = 1; k <= 18; ++k) {
        // There are 18 rows, each 240 twips, starting at 1920. Row 18 ends at 6240, inside the
        // table panel, which ends at 1640 + 4700 = 6340.
        const QRectF row(tw(3240), tw(1920 + 240 * (k - 1)), tw(1830), tw(240));
        QColor c = k % 2 ? QColor(255, 255, 255, 18) : QColor(0, 0, 0, 30);
        p.fillRect(row, c);
        // The marks are gold for first place, blue for 2 to 5, and red for 16 to 18. The middle
        // rows get a fully transparent colour, so fillRect leaves them unmarked.
        QColor mark = k == 1    ? QColor(230, 190, 60)
                      : k <= 5  ? QColor(80, 160, 230)
                      : k >= 16 ? QColor(210, 60, 50)
                                : QColor(0, 0, 0, 0);
        // Each mark is a 2 px bar placed 3 px left of its row.
        p.fillRect(QRectF(row.left() - 3, row.top() + 1, 2, row.height() - 2), mark);
    }
}

} // namespace

std::vector<Picture> skinPictures(int level) {
    std::vector<Picture> pictures;
    // Every path in this skin is prefixed with the skin's folder name.
    const std::string folder = skinFolder(level) + "/";
    // The lambdas capture this pointer rather than a Skin copy. They run only when each picture is
    // drawn, after this function has returned.
    const Skin* s = &skin(level);

    pictures.push_back({folder + "back1.jpg", QSizeF(twips(9480), twips(6825)),
                        [s, folder](QPainter& p, const QSizeF& size) {
                            // Each picture makes its own Rng from a name of its own. Its random
                            // details then do not depend on which other pictures are drawn, or in
                            // what order.
                            Rng rng(folder + "back1");
                            drawOffice(p, size, *s, rng);
                        }});
    for (const BackDef& def : backDefs()) {
        // The heading and path are copied into the lambda, because `def` and these locals do not
        // outlive the loop.
        const QString heading = QString::fromUtf8(def.heading);
        const std::string path = folder + def.file;
        pictures.push_back({path, QSizeF(twips(def.widthTwips), twips(def.heightTwips)),
                            [s, heading, path](QPainter& p, const QSizeF& size) {
                                Rng rng(path);
                                drawDialogBackground(p, size, *s, rng, heading);
                            }});
    }
    pictures.push_back({folder + "back17.jpg", QSizeF(twips(kBackW), twips(kBackH)),
                        [s, folder](QPainter& p, const QSizeF& size) {
                            Rng rng(folder + "back17");
                            drawLeagueInfo(p, size, *s, rng);
                        }});
    pictures.push_back({folder + "back35.jpg", QSizeF(twips(7200), twips(6300)),
                        [s, folder](QPainter& p, const QSizeF& size) {
                            Rng rng(folder + "back35");
                            drawEuropeanDraw(p, size, *s, rng);
                        }});
    pictures.push_back({folder + "back21.jpg", QSizeF(twips(6720), twips(3300)),
                        [s, folder](QPainter& p, const QSizeF& size) {
                            Rng rng(folder + "back21");
                            drawMatchBackground(p, size, *s, rng);
                        }});
    // The stadium screen: its picture and the ground as it stands now.
    pictures.push_back({folder + "back32.jpg", QSizeF(twips(kBackW), twips(kBackH)),
                        [s, folder](QPainter& p, const QSizeF& size) {
                            Rng rng(folder + "back32");
                            drawDialogBackground(p, size, *s, rng, QStringLiteral("Γήπεδο"));
                        }});
    // The stadium picture uses the level directly and adds lighter wear (0.6) only at level 1.
    pictures.push_back({folder + "Gipedo.bmp", QSizeF(twips(4200), twips(2550)),
                        [level, folder](QPainter& p, const QSizeF& size) {
                            Rng rng(folder + "Gipedo");
                            drawStadium(p, QRectF(QPointF(0, 0), size), level, rng);
                            if (level == 1) drawWear(p, QRectF(QPointF(0, 0), size), rng, 0.6);
                        }});
    for (const ButtonDef& def : buttonDefs()) {
        const std::string path = folder + def.file;
        const QString caption = QString::fromUtf8(def.caption);
        // The whole definition is copied, so the lambda holds the enabled flag and icon by value.
        const ButtonDef d = def;
        pictures.push_back({path, QSizeF(twips(def.widthTwips), twips(def.heightTwips)),
                            [s, caption, d, path](QPainter& p, const QSizeF& size) {
                                Rng rng(path);
                                drawButton(p, size, *s, caption, d.enabled, d.icon, rng);
                            }});
    }
    // Pictures come out in a fixed order: the office first, then the table-driven backdrops, then
    // the special screens, then all buttons.
    return pictures;
}

} // namespace assetgen

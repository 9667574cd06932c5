// SPDX-License-Identifier: GPL-3.0-or-later
// 21 club designs. Design n is one colour scheme, pattern and emblem, and
// its badge ("Clubs"), shirt ("shirts") and scarf ("Kascol") share them.
// Design 17 is the club a game without the editor plays with.
#include "art.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace assetgen {

namespace {

// Draws the club designs as badge, shirt and scarf pictures. A Design fixes two colours, a
// pattern, an emblem and a badge shape. fillPattern paints the pattern into an area the caller has
// clipped, drawEmblem paints the emblem on a roundel, and drawBadge combines both inside
// badgeOutline. drawShirt and drawScarf each call drawBadge, which ties the three pictures of one
// number together. clubDesignPictures emits three Picture entries per design, each drawn later
// through its lambda.
enum class Pattern { Plain, Stripes, Hoops, Halves, Sash, Chevron, Quarters };
enum class Emblem { Star, Ball, Crown, Anchor, Bolt, Tower };
enum class Shape { Shield, Round };

// One scheme shared by a design's badge, shirt and scarf: primary is the ground colour, and
// secondary is the colour of the pattern and emblem.
struct Design {
    QColor primary, secondary;
    Pattern pattern;
    Emblem emblem;
    Shape shape;
};

// Indexed by design number 0 to 20 and built once on first call; entry 17 uses the same blue and
// gold as the program's icon.
const std::array<Design, 21>& designs() {
    static const std::array<Design, 21> all = {{
        {QColor(200, 30, 40), QColor(250, 250, 250), Pattern::Stripes, Emblem::Star, Shape::Shield},
        {QColor(20, 130, 60), QColor(250, 250, 250), Pattern::Hoops, Emblem::Ball, Shape::Round},
        {QColor(250, 205, 20), QColor(20, 20, 20), Pattern::Stripes, Emblem::Bolt, Shape::Shield},
        {QColor(110, 180, 235), QColor(250, 250, 250), Pattern::Plain, Emblem::Anchor,
         Shape::Round},
        {QColor(20, 20, 20), QColor(245, 245, 245), Pattern::Stripes, Emblem::Crown, Shape::Shield},
        {QColor(120, 20, 50), QColor(130, 190, 235), Pattern::Halves, Emblem::Tower, Shape::Shield},
        {QColor(240, 120, 20), QColor(25, 25, 25), Pattern::Sash, Emblem::Star, Shape::Round},
        {QColor(20, 35, 90), QColor(210, 30, 40), Pattern::Hoops, Emblem::Anchor, Shape::Shield},
        {QColor(245, 245, 245), QColor(20, 20, 20), Pattern::Sash, Emblem::Ball, Shape::Shield},
        {QColor(100, 40, 140), QColor(245, 245, 245), Pattern::Chevron, Emblem::Crown,
         Shape::Round},
        {QColor(190, 20, 30), QColor(20, 20, 20), Pattern::Stripes, Emblem::Bolt, Shape::Shield},
        {QColor(15, 85, 45), QColor(245, 210, 40), Pattern::Halves, Emblem::Tower, Shape::Round},
        {QColor(30, 70, 180), QColor(250, 250, 250), Pattern::Sash, Emblem::Star, Shape::Shield},
        {QColor(110, 20, 30), QColor(225, 180, 70), Pattern::Plain, Emblem::Crown, Shape::Shield},
        {QColor(20, 140, 140), QColor(250, 250, 250), Pattern::Hoops, Emblem::Anchor, Shape::Round},
        {QColor(120, 125, 130), QColor(200, 25, 35), Pattern::Quarters, Emblem::Ball,
         Shape::Shield},
        {QColor(250, 215, 30), QColor(25, 60, 160), Pattern::Stripes, Emblem::Star, Shape::Round},
        // The default club: deep blue and gold.
        {QColor(18, 45, 120), QColor(235, 190, 60), Pattern::Chevron, Emblem::Ball, Shape::Shield},
        {QColor(235, 120, 170), QColor(25, 25, 25), Pattern::Plain, Emblem::Bolt, Shape::Round},
        {QColor(110, 70, 40), QColor(240, 225, 190), Pattern::Quarters, Emblem::Tower,
         Shape::Shield},
        {QColor(150, 210, 40), QColor(20, 35, 80), Pattern::Sash, Emblem::Crown, Shape::Round},
    }};
    return all;
}

// Fills `area` (clipped by the caller) with the design's pattern.
void fillPattern(QPainter& p, const QRectF& a, const Design& d) {
    p.fillRect(a, d.primary);
    p.setPen(Qt::NoPen);
    p.setBrush(d.secondary);
    switch (d.pattern) {
    case Pattern::Plain:
        break;
    case Pattern::Stripes:
        // k = 1, 3, 5 paints the second, fourth and sixth of seven equal columns, so both edges
        // stay primary and seven stripes alternate.
        for (int k = 1; k < 7; k += 2)
            p.drawRect(
                QRectF(a.left() + a.width() * k / 7.0, a.top(), a.width() / 7.0, a.height()));
        break;
    case Pattern::Hoops:
        for (int k = 1; k < 7; k += 2)
            p.drawRect(
                QRectF(a.left(), a.top() + a.height() * k / 7.0, a.width(), a.height() / 7.0));
        break;
    case Pattern::Halves:
        p.drawRect(QRectF(a.center().x(), a.top(), a.width() / 2, a.height()));
        break;
    case Pattern::Sash: {
        // A band from near the top-left corner to near the bottom-right, 20% of the width across
        // at each end.
        QPolygonF sash({QPointF(a.left(), a.top() + a.height() * 0.15),
                        QPointF(a.left() + a.width() * 0.2, a.top()),
                        QPointF(a.right(), a.bottom() - a.height() * 0.2),
                        QPointF(a.right() - a.width() * 0.2, a.bottom())});
        p.drawPolygon(sash);
        break;
    }
    case Pattern::Chevron: {
        // A V whose top edge starts a quarter of the way down the sides and dips another quarter
        // at the centre; t, 16% of the height, is its thickness.
        const double y = a.top() + a.height() * 0.25, t = a.height() * 0.16;
        p.drawPolygon(QPolygonF(
            {QPointF(a.left(), y), QPointF(a.center().x(), y + a.height() * 0.25),
             QPointF(a.right(), y), QPointF(a.right(), y + t),
             QPointF(a.center().x(), y + a.height() * 0.25 + t), QPointF(a.left(), y + t)}));
        break;
    }
    case Pattern::Quarters:
        p.drawRect(QRectF(a.center().x(), a.top(), a.width() / 2, a.height() / 2));
        p.drawRect(QRectF(a.left(), a.center().y(), a.width() / 2, a.height() / 2));
        break;
    }
}

// Draws a primary circle of radius r at c with a darker secondary rim, then the emblem in
// secondary. Every size scales with r, and the painter state is saved and restored around it.
void drawEmblem(QPainter& p, QPointF c, double r, const Design& d) {
    p.save();
    // White roundel so the emblem reads on any pattern.
    p.setPen(QPen(d.secondary.darker(140), r * 0.08));
    p.setBrush(d.primary);
    p.drawEllipse(c, r, r);
    const QColor ink = d.secondary;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (d.emblem) {
    case Emblem::Star:
        drawStar(p, c, r * 0.75, r * 0.32);
        break;
    case Emblem::Ball:
        drawBall(p, c, r * 0.68);
        break;
    case Emblem::Crown:
        p.drawPolygon(QPolygonF(
            {QPointF(c.x() - r * 0.6, c.y() + r * 0.35), QPointF(c.x() - r * 0.6, c.y() - r * 0.35),
             QPointF(c.x() - r * 0.3, c.y()), QPointF(c.x(), c.y() - r * 0.5),
             QPointF(c.x() + r * 0.3, c.y()), QPointF(c.x() + r * 0.6, c.y() - r * 0.35),
             QPointF(c.x() + r * 0.6, c.y() + r * 0.35)}));
        break;
    case Emblem::Anchor: {
        p.setPen(QPen(ink, r * 0.14, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(c.x(), c.y() - r * 0.5), QPointF(c.x(), c.y() + r * 0.55));
        p.drawLine(QPointF(c.x() - r * 0.3, c.y() - r * 0.25),
                   QPointF(c.x() + r * 0.3, c.y() - r * 0.25));
        // Angles are in sixteenths of a degree: the arc runs from 200° through 140° to 340°, which
        // is the lower curve of the anchor.
        p.drawArc(QRectF(c.x() - r * 0.55, c.y() - r * 0.25, r * 1.1, r * 0.8), 200 * 16, 140 * 16);
        p.drawEllipse(QPointF(c.x(), c.y() - r * 0.6), r * 0.12, r * 0.12);
        break;
    }
    case Emblem::Bolt:
        p.drawPolygon(QPolygonF(
            {QPointF(c.x() + r * 0.15, c.y() - r * 0.75), QPointF(c.x() - r * 0.4, c.y() + r * 0.1),
             QPointF(c.x(), c.y() + r * 0.05), QPointF(c.x() - r * 0.15, c.y() + r * 0.75),
             QPointF(c.x() + r * 0.4, c.y() - r * 0.1), QPointF(c.x(), c.y() - r * 0.05)}));
        break;
    case Emblem::Tower:
        p.drawRect(QRectF(c.x() - r * 0.3, c.y() - r * 0.3, r * 0.6, r * 0.85));
        // Three battlements 0.33r apart, the outer ones reaching slightly past the 0.6r-wide body.
        for (int k = 0; k < 3; ++k)
            p.drawRect(QRectF(c.x() - r * 0.42 + k * r * 0.33, c.y() - r * 0.55, r * 0.2, r * 0.3));
        // The door is painted in primary so it shows against the secondary tower.
        p.setBrush(d.primary);
        p.drawRoundedRect(QRectF(c.x() - r * 0.1, c.y() + r * 0.2, r * 0.2, r * 0.35), r * 0.1,
                          r * 0.1);
        break;
    }
    p.restore();
}

// Both shapes fit inside b. The round one centres a circle on the smaller side, so a tall box
// gives a circle as wide as the box. The shield has a flat top, straight sides to half height and
// two quadratic curves meeting at the bottom centre.
QPainterPath badgeOutline(const QRectF& b, Shape shape) {
    QPainterPath path;
    if (shape == Shape::Round) {
        const double r = std::min(b.width(), b.height()) / 2;
        path.addEllipse(b.center(), r, r);
        return path;
    }
    path.moveTo(b.left(), b.top());
    path.lineTo(b.right(), b.top());
    path.lineTo(b.right(), b.top() + b.height() * 0.5);
    path.quadTo(b.right(), b.bottom() - b.height() * 0.15, b.center().x(), b.bottom());
    path.quadTo(b.left(), b.bottom() - b.height() * 0.15, b.left(), b.top() + b.height() * 0.5);
    path.closeSubpath();
    return path;
}

// Paints the pattern clipped to the outline, then strokes the outline unclipped so the full pen
// width shows. It then adds an inset gold trim, the emblem and 1 + number % 3 stars: design 17
// gives 17 % 3 = 2, so three stars.
void drawBadge(QPainter& p, const QRectF& b, const Design& d, int number) {
    const QPainterPath outline = badgeOutline(b, d.shape);
    p.save();
    p.setClipPath(outline);
    fillPattern(p, b, d);
    p.setClipping(false);
    p.setPen(QPen(d.secondary.darker(160), b.width() * 0.05));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.setPen(QPen(QColor(235, 190, 60), b.width() * 0.02));
    // The trim is inset by 6% of the width on all four sides, including top and bottom.
    p.drawPath(badgeOutline(
        b.adjusted(b.width() * 0.06, b.width() * 0.06, -b.width() * 0.06, -b.width() * 0.06),
        d.shape));
    const double r = b.width() * 0.24;
    drawEmblem(
        p, QPointF(b.center().x(), b.top() + b.height() * (d.shape == Shape::Round ? 0.45 : 0.42)),
        r, d);
    // A small stars row tells the designs apart even in greyscale.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 190, 60));
    const int stars = 1 + number % 3;
    // The stars are centred on the badge: three give offsets of −1, 0 and +1 times 12% of the
    // width, and two give −0.5 and +0.5.
    for (int k = 0; k < stars; ++k)
        drawStar(p,
                 QPointF(b.center().x() + (k - (stars - 1) / 2.0) * b.width() * 0.12,
                         b.top() + b.height() * 0.12),
                 b.width() * 0.05, b.width() * 0.02);
    p.restore();
}

// Draws on a light ground a shirt outline with neckline, shoulders, sleeves and body. It adds a
// drop shadow and the pattern clipped to the shirt, then cuffs, fold shading, outline, collar and
// a chest badge.
void drawShirt(QPainter& p, const QSizeF& size, const Design& d, int number) {
    const double w = size.width(), h = size.height();
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(235, 232, 226));
    QPainterPath shirt;
    shirt.moveTo(w * 0.36, h * 0.08);
    shirt.quadTo(w * 0.5, h * 0.17, w * 0.64, h * 0.08);
    shirt.lineTo(w * 0.88, h * 0.18);
    shirt.lineTo(w * 0.97, h * 0.42);
    shirt.lineTo(w * 0.8, h * 0.48);
    shirt.lineTo(w * 0.76, h * 0.36);
    shirt.lineTo(w * 0.76, h * 0.93);
    shirt.lineTo(w * 0.24, h * 0.93);
    shirt.lineTo(w * 0.24, h * 0.36);
    shirt.lineTo(w * 0.2, h * 0.48);
    shirt.lineTo(w * 0.03, h * 0.42);
    shirt.lineTo(w * 0.12, h * 0.18);
    shirt.closeSubpath();
    // Shadow.
    p.save();
    p.translate(2, 3);
    p.fillPath(shirt, QColor(0, 0, 0, 50));
    p.restore();
    p.save();
    p.setClipPath(shirt);
    // The pattern rectangle is the shirt's bounding box, so stripes and hoops run across sleeves
    // and body alike.
    fillPattern(p, QRectF(w * 0.03, h * 0.08, w * 0.94, h * 0.85), d);
    // Sleeve cuffs and fold shading.
    p.setPen(QPen(d.secondary, w * 0.025));
    p.drawLine(QPointF(w * 0.97, h * 0.42), QPointF(w * 0.8, h * 0.48));
    p.drawLine(QPointF(w * 0.03, h * 0.42), QPointF(w * 0.2, h * 0.48));
    QLinearGradient fold(0, 0, w, 0);
    fold.setColorAt(0, QColor(0, 0, 0, 60));
    fold.setColorAt(0.5, QColor(255, 255, 255, 30));
    fold.setColorAt(1, QColor(0, 0, 0, 60));
    // Dark at both sides and light in the middle across the full width; the clip keeps it inside
    // the shirt.
    p.fillRect(QRectF(0, 0, w, h), fold);
    p.restore();
    p.setPen(QPen(d.primary.darker(200), w * 0.01));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shirt);
    // Collar.
    p.setPen(QPen(d.secondary, w * 0.03));
    QPainterPath collar;
    collar.moveTo(w * 0.36, h * 0.08);
    collar.quadTo(w * 0.5, h * 0.17, w * 0.64, h * 0.08);
    p.drawPath(collar);
    drawBadge(p, QRectF(w * 0.58, h * 0.24, w * 0.1, h * 0.13), d, number);
}

// Draws a knitted band of seven alternating blocks with fringes at the sides, the emblem in the
// middle and a badge centred in each end block.
void drawScarf(QPainter& p, const QSizeF& size, const Design& d, int number) {
    const double w = size.width(), h = size.height();
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(235, 232, 226));
    const QRectF band(w * 0.07, h * 0.18, w * 0.86, h * 0.64);
    // Fringes.
    p.setPen(QPen(d.secondary.darker(110), 1.0));
    // One fringe thread every 2.5 units on each side, running from the band's edge out to within
    // 2% of the picture edge.
    for (double y = band.top() + 1; y < band.bottom(); y += 2.5) {
        p.drawLine(QPointF(band.left(), y), QPointF(w * 0.02, y + 1));
        p.drawLine(QPointF(band.right(), y), QPointF(w * 0.98, y + 1));
    }
    p.save();
    p.setClipRect(band);
    // Knitted blocks in the two colours, the pattern's idea carried across.
    const int blocks = 7;
    for (int k = 0; k < blocks; ++k) {
        // Each block is widened by half a unit so neighbouring blocks overlap and leave no seam
        // between fractional edges.
        const QRectF blk(band.left() + band.width() * k / blocks, band.top(),
                         band.width() / blocks + 0.5, band.height());
        p.fillRect(blk, k % 2 ? d.secondary : d.primary);
    }
    // Hoops and Stripes add two primary bars across the band, 8% of the height in from its top and
    // bottom edges.
    if (d.pattern == Pattern::Hoops || d.pattern == Pattern::Stripes) {
        p.setPen(QPen(d.primary, h * 0.05));
        p.drawLine(QPointF(band.left(), band.top() + h * 0.08),
                   QPointF(band.right(), band.top() + h * 0.08));
        p.drawLine(QPointF(band.left(), band.bottom() - h * 0.08),
                   QPointF(band.right(), band.bottom() - h * 0.08));
    }
    // Knit texture.
    p.setPen(QPen(QColor(0, 0, 0, 28), 0.5));
    for (double x = band.left(); x < band.right(); x += 2)
        p.drawLine(QPointF(x, band.top()), QPointF(x, band.bottom()));
    p.restore();
    // The emblem sits in the middle block, the badge at both ends.
    drawEmblem(p, band.center(), band.height() * 0.36, d);
    drawBadge(p,
              QRectF(band.left() + band.width() / blocks * 0.5 - band.height() * 0.28,
                     band.top() + band.height() * 0.14, band.height() * 0.56, band.height() * 0.72),
              d, number);
    drawBadge(p,
              QRectF(band.right() - band.width() / blocks * 0.5 - band.height() * 0.28,
                     band.top() + band.height() * 0.14, band.height() * 0.56, band.height() * 0.72),
              d, number);
}

} // namespace

std::vector<Picture> clubDesignPictures() {
    std::vector<Picture> pictures;
    // Each design n yields three pictures, Clubs, shirts and Kascol /ImageN.bmp, in the paths the
    // manifest lists.
    for (int n = 0; n <= 20; ++n) {
        // The design and n are copied into each lambda, so the draw functions stay valid after
        // this function returns.
        const Design d = designs()[static_cast<std::size_t>(n)];
        const std::string image = "/Image" + std::to_string(n) + ".bmp";
        // The main screen shows the badge at 1545 × 2100 twips.
        pictures.push_back({"Clubs" + image, QSizeF(twips(1545), twips(2100)),
                            [d, n](QPainter& p, const QSizeF& size) {
                                p.fillRect(QRectF(QPointF(0, 0), size), QColor(235, 232, 226));
                                // The badge fills 88% of the width and 86% of the height, leaving
                                // a 6% margin at the top and sides and 8% at the bottom.
                                drawBadge(p,
                                          QRectF(size.width() * 0.06, size.height() * 0.06,
                                                 size.width() * 0.88, size.height() * 0.86),
                                          d, n);
                            }});
        pictures.push_back({"shirts" + image, QSizeF(twips(1800), twips(1800)),
                            [d, n](QPainter& p, const QSizeF& size) { drawShirt(p, size, d, n); }});
        pictures.push_back({"Kascol" + image, QSizeF(twips(3000), twips(900)),
                            [d, n](QPainter& p, const QSizeF& size) { drawScarf(p, size, d, n); }});
    }
    return pictures;
}

} // namespace assetgen

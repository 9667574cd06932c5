// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace Pellarin::Artwork {
namespace {

// Allocates physical pixels, then sets the ratio so painting stays in logical units: a 32 × 32
// frame at ratio 1.5 becomes 48 × 48 pixels while painters still see 32 × 32.
QPixmap canvas(QSize size, qreal ratio) {
    QPixmap pixmap(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The glass of the hourglass, upright, inside the 32 × 32 frame.
QPainterPath glassBulb(bool top) {
    QPainterPath path;
    // Both bulbs share the neck at y = 16 and span x 9 to 23 at the rim; the top bulb opens upward
    // to y 6.5, the bottom one downward to 25.5.
    const qreal rim = top ? 6.5 : 25.5;
    const qreal neck = 16.0;
    path.moveTo(9.0, rim);
    path.lineTo(23.0, rim);
    path.cubicTo(23.0, top ? 11.5 : 20.5, 17.2, top ? 13.5 : 18.5, 17.0, neck);
    path.lineTo(15.0, neck);
    path.cubicTo(14.8, top ? 13.5 : 18.5, 9.0, top ? 11.5 : 20.5, 9.0, rim);
    path.closeSubpath();
    return path;
}

void drawCap(QPainter& p, qreal y) {
    QLinearGradient wood(0, y, 0, y + 3.0);
    wood.setColorAt(0.0, QColor(0xc8, 0x8a, 0x4a));
    wood.setColorAt(0.5, QColor(0x9a, 0x5b, 0x27));
    wood.setColorAt(1.0, QColor(0x6b, 0x3a, 0x14));
    p.setPen(QPen(QColor(0x4a, 0x26, 0x0c), 0.8));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(5.5, y, 21.0, 3.0), 1.2, 1.2);
}

void drawPosts(QPainter& p) {
    p.setPen(Qt::NoPen);
    for (const qreal x : {6.5, 23.9}) {
        QLinearGradient post(x, 0, x + 1.6, 0);
        post.setColorAt(0.0, QColor(0xb0, 0x74, 0x38));
        post.setColorAt(1.0, QColor(0x6b, 0x3a, 0x14));
        p.setBrush(post);
        p.drawRect(QRectF(x, 6.5, 1.6, 19.0));
    }
}

QBrush sandBrush() {
    QLinearGradient sand(8, 0, 24, 0);
    sand.setColorAt(0.0, QColor(0xd9, 0x9a, 0x2b));
    sand.setColorAt(0.45, QColor(0xf6, 0xd3, 0x6b));
    sand.setColorAt(1.0, QColor(0xc9, 0x85, 0x1f));
    return sand;
}

// Sand left in the top bulb (0 to 1), sand in the bottom bulb (0 to 1).
void drawSand(QPainter& p, qreal top, qreal bottom, bool running) {
    const QPainterPath upper = glassBulb(true);
    const QPainterPath lower = glassBulb(false);
    p.setPen(Qt::NoPen);
    p.setBrush(sandBrush());
    if (top > 0) {
        // The surface sinks in a small funnel while the sand runs.
        const qreal surface = 16.0 - 8.5 * top;
        QPainterPath sand;
        sand.moveTo(6.0, surface);
        if (running) {
            // The control point 3 below the surface dips the middle, which draws the funnel.
            sand.quadTo(16.0, surface + 3.0, 26.0, surface);
        } else {
            sand.lineTo(26.0, surface);
        }
        sand.lineTo(26.0, 17.0);
        sand.lineTo(6.0, 17.0);
        sand.closeSubpath();
        p.drawPath(sand.intersected(upper));
    }
    if (bottom > 0) {
        // A heap with its peak under the neck.
        const qreal height = 8.5 * bottom;
        QPainterPath heap;
        heap.moveTo(6.0, 26.0);
        heap.lineTo(6.0, 26.0 - height * 0.55);
        // With the edges at 0.55 and the control point at 1.45 of the height, the curve's peak
        // lies exactly at 26 − height: bottom = 0.55 gives height 4.675 and a peak at 21.325.
        heap.quadTo(16.0, 26.0 - height * 1.45, 26.0, 26.0 - height * 0.55);
        heap.lineTo(26.0, 26.0);
        heap.closeSubpath();
        p.drawPath(heap.intersected(lower));
    }
    if (running) {
        p.setPen(QPen(QColor(0xe3, 0xa8, 0x3c), 0.9, Qt::SolidLine, Qt::FlatCap));
        // The stream runs from just above the neck down to 26 − 8.5 × bottom, the height of the
        // heap's peak, so it ends on the heap.
        p.drawLine(QPointF(16.0, 15.5), QPointF(16.0, 26.0 - 8.5 * bottom * 1.0));
    }
}

void drawGlass(QPainter& p) {
    // Drawn after the sand, so the translucent tint and the outline lie over it.
    QPainterPath glass = glassBulb(true).united(glassBulb(false));
    QLinearGradient tint(8, 0, 24, 0);
    tint.setColorAt(0.0, QColor(170, 210, 240, 70));
    tint.setColorAt(0.5, QColor(235, 248, 255, 40));
    tint.setColorAt(1.0, QColor(120, 170, 210, 80));
    p.setBrush(tint);
    p.setPen(QPen(QColor(0x35, 0x55, 0x75), 0.9));
    p.drawPath(glass);
}

void drawHighlights(QPainter& p) {
    p.setPen(QPen(QColor(255, 255, 255, 190), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath shine;
    shine.moveTo(10.6, 8.2);
    shine.quadTo(10.8, 11.0, 13.4, 13.0);
    shine.moveTo(10.6, 23.8);
    shine.quadTo(10.8, 21.5, 12.6, 19.8);
    p.drawPath(shine);
}

// Sand lying on the lower side of the glass while it is on its side.
void drawTurnedSand(QPainter& p, const QTransform& turn) {
    const QPainterPath lower = turn.map(glassBulb(false));
    QPainterPath layer;
    // The layer is placed in unturned coordinates, so the sand's level stays horizontal while the
    // glass path it is cut by is turned.
    layer.addRect(QRectF(0, 16.8, 32, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(sandBrush());
    p.drawPath(layer.intersected(lower));
}

} // namespace

QPixmap frame(int index, qreal ratio) {
    QPixmap pixmap = canvas(kFrameSize, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // A soft shadow under the glass.
    QRadialGradient shadow(QPointF(16.5, 29.5), 12.0);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QRectF(4.0, 27.5, 25.0, 4.0));

    // Frame 3 is drawn under a 90° rotation about the centre (16, 16); the shadow drawn above
    // stays unturned.
    if (index == 3) {
        QTransform turn;
        turn.translate(16, 16);
        turn.rotate(90);
        turn.translate(-16, -16);
        // save() and restore() keep the rotation from reaching drawTurnedSand(), which maps its
        // own path instead.
        p.save();
        p.setTransform(turn);
        drawPosts(p);
        p.restore();
        drawTurnedSand(p, turn);
        p.save();
        p.setTransform(turn);
        drawGlass(p);
        drawHighlights(p);
        drawCap(p, 3.5);
        drawCap(p, 25.5);
        p.restore();
        return pixmap;
    }

    drawPosts(p);
    switch (index) {
    case 0:
        drawSand(p, 1.0, 0.0, false);
        break;
    case 1:
        drawSand(p, 0.5, 0.55, true);
        break;
    // Index 2 and any index other than 0, 1 and 3 draw the run-out glass.
    default:
        drawSand(p, 0.0, 1.0, false);
        break;
    }
    drawGlass(p);
    drawHighlights(p);
    drawCap(p, 3.5);
    drawCap(p, 25.5);
    return pixmap;
}

namespace {

void drawSocket(QPainter& p, QPointF centre, qreal radius) {
    QRadialGradient hollow(centre + QPointF(0, -1.2), radius * 1.3);
    hollow.setColorAt(0.0, QColor(0x5a, 0x62, 0x6c));
    hollow.setColorAt(1.0, QColor(0x22, 0x27, 0x2e));
    p.setPen(QPen(QColor(0x14, 0x18, 0x1d), 0.8));
    p.setBrush(hollow);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 60), 0.7));
    p.setBrush(Qt::NoBrush);
    // A faint arc from 200° to 340°, counted counterclockwise from three o'clock in the sixteenths
    // of a degree Qt uses, so it lies along the lower rim.
    p.drawArc(QRectF(centre.x() - radius + 0.8, centre.y() - radius + 0.8, 2 * radius - 1.6,
                     2 * radius - 1.6),
              200 * 16, 140 * 16);
}

QPolygonF pentagon(QPointF centre, qreal radius, qreal turn) {
    QPolygonF shape;
    for (int i = 0; i < 5; ++i) {
        // The −π/2 puts the first corner straight up when turn is 0; the other four follow 72°
        // apart.
        const qreal angle = turn + i * 2.0 * M_PI / 5.0 - M_PI / 2.0;
        shape << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return shape;
}

void drawBall(QPainter& p, QPointF centre, qreal radius, qreal turn) {
    // Glow around the lit lamp.
    QRadialGradient glow(centre, radius * 2.0);
    glow.setColorAt(0.0, QColor(255, 214, 90, 200));
    glow.setColorAt(0.55, QColor(255, 190, 40, 90));
    glow.setColorAt(1.0, QColor(255, 170, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 2.0, radius * 2.0);

    QRadialGradient leather(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.4);
    leather.setColorAt(0.0, Qt::white);
    leather.setColorAt(0.7, QColor(0xe4, 0xe8, 0xec));
    leather.setColorAt(1.0, QColor(0xa6, 0xae, 0xb8));
    p.setPen(QPen(QColor(0x20, 0x24, 0x2a), 0.7));
    p.setBrush(leather);
    p.drawEllipse(centre, radius, radius);

    p.save();
    QPainterPath clip;
    clip.addEllipse(centre, radius - 0.35, radius - 0.35);
    // Clipping just inside the outline cuts the rim patches off at the edge, so the ball stays
    // round and its outline is not painted over.
    p.setClipPath(clip);
    p.setPen(QPen(QColor(0x30, 0x34, 0x3a), 0.45));
    p.setBrush(QColor(0x1c, 0x1f, 0x24));
    const QPolygonF middle = pentagon(centre, radius * 0.38, turn);
    p.drawPolygon(middle);
    // Seams from the middle patch to the patches at the rim.
    for (int i = 0; i < 5; ++i) {
        const QPointF corner = middle[i];
        // Corners lie at 0.38 of the radius, so each seam reaches 2.25 × 0.38 ≈ 0.86 of the
        // radius.
        const QPointF outward = corner + (corner - centre) * 1.25;
        p.drawLine(corner, outward);
        // Each rim patch is centred at 2.55 × 0.38 ≈ 0.97 of the radius and turned by π, so one of
        // its corners points back at the middle patch; the clip cuts off its outer part.
        p.drawPolygon(pentagon(centre + (corner - centre) * 2.55, radius * 0.3, turn + M_PI));
    }
    p.restore();
}

} // namespace

QPixmap indicator(int number, qreal ratio) {
    QPixmap pixmap = canvas(kIndicatorSize, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal radius = 4.6;
    // For the 72 × 14 canvas the step is 18 and the row sits at y = 7, so the lamp centres are x =
    // 9, 27, 45 and 63.
    const qreal step = kIndicatorSize.width() / 4.0;
    const qreal y = kIndicatorSize.height() / 2.0;
    for (int lamp = 1; lamp <= 4; ++lamp) {
        drawSocket(p, QPointF(step * (lamp - 0.5), y), radius);
    }
    // The ball turns a little from lamp to lamp, as if it rolled along the row.
    drawBall(p, QPointF(step * (number - 0.5), y), radius + 0.6, number * 0.55);
    return pixmap;
}

} // namespace Pellarin::Artwork

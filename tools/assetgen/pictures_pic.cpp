// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed pictures of the Pic folder: title, presidents' faces, rooms,
// trophies, the endings, the disasters, the newspaper and its photos.
#include "art.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Paints every fixed picture of the Pic folder with QPainter and lists each one with its file name
// and its size in twips. picFolderPictures is the only function outside the anonymous namespace.
// It builds one Picture per file, and each Picture holds a closure that later calls one scene
// function with a painter and the picture's size. The scene functions place everything in
// fractions of that width and height and draw back to front, so later shapes cover earlier ones.
// They share the fonts, skin tones, face table and pose table defined here, plus helpers such as
// drawFitted, drawBall, addGrain and addVignette. Press photos take a longer path: drawPhoto
// paints drawPhotoScene into an offscreen RGB32 image, tonePhoto turns it grey or sepia, and only
// then are grain and vignette added on the target painter.
const QString kSans = QStringLiteral("DejaVu Sans");
const QString kSansCond = QStringLiteral("DejaVu Sans Condensed");
const QString kSerif = QStringLiteral("DejaVu Serif");

// Returns a rectangle from the origin that covers the whole picture; scenes use it whenever they
// fill, light or vignette the entire canvas.
QRectF area(const QSizeF& s) {
    return QRectF(QPointF(0, 0), s);
}

// The gradient runs along y only, from r.top() to r.bottom(). Its colours therefore line up with r
// even when r starts lower in the picture, as the grass under a photo's crowd does.
void verticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Four skin tones, lightest first, indexed directly or with k % 4, so any index must stay below 4.
// kFaces copies from this table while the file's globals initialise, which within one translation
// unit happens in order of definition, so this table must stay above kFaces.
const QColor kSkinTones[] = {QColor(240, 200, 170), QColor(215, 170, 130), QColor(190, 140, 100),
                             QColor(150, 100, 70)};

// ---------------------------------------------------------------- faces

struct Face {
    // Colours of the radial backdrop, the skin (also darkened for the neck and nose), the hair
    // (also used for brows, moustache and beard), the suit body and the tie.
    QColor backdrop, skinTone, hair, suit, tie;
    // The head is centred at half width, so 0.56 makes it span from 0.22w to 0.78w.
    double width;  // head width relative to height
    // Any value other than 0, 1 or 2 falls to the default branch of drawFace and gets the side
    // parting.
    int hairStyle; // 0 bald with a ring, 1 slicked back, 2 curly, 3 side parting
    // Each flag is independent. Glasses and sunglasses share one frame; sunglasses only make the
    // lenses dark.
    bool moustache, beard, glasses, sunglasses, cigar;
};

// Paints a head-and-shoulders portrait back to front: backdrop, suit with shirt and tie, neck,
// head and ears, hair, eyes and brows, glasses, nose, beard, moustache, mouth and cigar. Every
// part is placed in fractions of w and h, so the same Face renders at any square size. Pen and
// brush are left as the last step set them.
void drawFace(QPainter& p, const QSizeF& size, const Face& f) {
    const double w = size.width(), h = size.height();
    // The backdrop is lit from 0.35h, above the head's centre: lighter there, darker outward, and
    // its 0.8w radius reaches past the corners.
    QRadialGradient bg(QPointF(w * 0.5, h * 0.35), w * 0.8);
    bg.setColorAt(0, f.backdrop.lighter(130));
    bg.setColorAt(1, f.backdrop.darker(160));
    p.fillRect(area(size), bg);
    p.setPen(Qt::NoPen);
    // Suit, shirt and tie.
    p.setBrush(f.suit);
    // Only the top of this ellipse shows. It starts at 0.78h and is 0.6h tall, so it runs off the
    // bottom edge and reads as shoulders.
    p.drawEllipse(QRectF(w * 0.05, h * 0.78, w * 0.9, h * 0.6));
    p.setBrush(QColor(245, 245, 245));
    // The shirt front is a white V from the collar corners at 0.8h down to the bottom edge; the
    // tie is laid over it next.
    p.drawPolygon(QPolygonF(
        {QPointF(w * 0.38, h * 0.8), QPointF(w * 0.62, h * 0.8), QPointF(w * 0.5, h * 1.0)}));
    p.setBrush(f.tie);
    p.drawPolygon(QPolygonF({QPointF(w * 0.47, h * 0.82), QPointF(w * 0.53, h * 0.82),
                             QPointF(w * 0.55, h * 1.0), QPointF(w * 0.45, h * 1.0)}));
    // Neck and head.
    p.setBrush(f.skinTone.darker(110));
    // The neck runs from 0.62h to 0.82h. The head drawn next hides its top down to 0.72h, and its
    // lower end overlaps the top of the shirt V.
    p.drawRect(QRectF(w * 0.42, h * 0.62, w * 0.16, h * 0.2));
    // The head runs from 0.16h to 0.72h and is f.width·w wide, centred. Every later feature is
    // placed relative to this rectangle.
    const QRectF head(w * (0.5 - f.width / 2), h * 0.16, w * f.width, h * 0.56);
    p.setBrush(f.skinTone);
    p.drawEllipse(head);
    // Ears sit on the head's left and right edges, 0.03h below its centre. They are drawn after
    // the head, so their inner halves overlap its edge.
    p.drawEllipse(QPointF(head.left(), head.center().y() + h * 0.03), w * 0.045, h * 0.07); // ears
    p.drawEllipse(QPointF(head.right(), head.center().y() + h * 0.03), w * 0.045, h * 0.07);
    // Hair.
    p.setBrush(f.hair);
    // Qt chord and arc angles are in sixteenths of a degree, counted anticlockwise from three
    // o'clock, which is why every angle here is multiplied by 16.
    switch (f.hairStyle) {
    case 0:
        // Style 0 uses two 60-degree chords, 150 to 210 degrees on the left and −30 to 30 on the
        // right. They cut a head rectangle whose top is lowered by 0.08h, leaving a band of hair
        // round each ear and the crown bare.
        p.drawChord(head.adjusted(-w * 0.02, h * 0.08, w * 0.02, 0), 150 * 16, 60 * 16);
        p.drawChord(head.adjusted(-w * 0.02, h * 0.08, w * 0.02, 0), -30 * 16, 60 * 16);
        break;
    case 1:
        // Style 1 is a chord from 15 to 165 degrees across a rectangle raised 0.03h at the top: a
        // cap of hair with the sides of the head left clear.
        p.drawChord(head.adjusted(-w * 0.01, -h * 0.03, w * 0.01, 0), 15 * 16, 150 * 16);
        break;
    case 2:
        // Style 2 is nine curls placed at 10% to 90% of the head's width in steps of 10%. Every
        // odd curl is 0.03h lower, so together they form a zigzag fringe.
        for (int k = 0; k < 9; ++k)
            p.drawEllipse(QPointF(head.left() + head.width() * (0.1 + 0.1 * k),
                                  head.top() + h * 0.03 + (k % 2) * h * 0.03),
                          w * 0.07, h * 0.07);
        break;
    default:
        // Any other style draws a chord from 10 to 175 degrees. A thin skin-coloured strip is then
        // cut into it at 30% of the head's width as the parting.
        p.drawChord(head.adjusted(-w * 0.01, -h * 0.02, w * 0.01, 0), 10 * 16, 165 * 16);
        p.setBrush(f.skinTone);
        p.drawRect(
            QRectF(head.left() + head.width() * 0.3, head.top() + h * 0.06, w * 0.012, h * 0.05));
        break;
    }
    // Eyes and brows.
    const double eyeY = head.top() + head.height() * 0.45;
    // Eyes sit ex to either side of the head's centre, at 45% of the way down the head. With a
    // head width of 0.52, ex = 0.2 · 0.52w = 0.104w.
    const double ex = head.width() * 0.2;
    // The eye brush stays set through the loop; only the pen changes for each brow and is cleared
    // again afterwards.
    p.setBrush(QColor(40, 30, 25));
    for (int side : {-1, 1}) {
        p.drawEllipse(QPointF(head.center().x() + side * ex, eyeY), w * 0.022, h * 0.018);
        // Brows use the hair colour unless the hair is very light (lightness above 200). In that
        // case they are mid-grey, so white hair such as kFaces[0]'s still shows brows.
        p.setPen(QPen(f.hair.lightness() > 200 ? QColor(90, 90, 90) : f.hair, h * 0.018,
                      Qt::SolidLine, Qt::RoundCap));
        // Each brow runs 0.05w either side of its eye. The side-dependent 0.005h term lifts the
        // inner end and drops the outer end on both sides.
        p.drawLine(
            QPointF(head.center().x() + side * ex - w * 0.05, eyeY - h * 0.05 - side * h * 0.005),
            QPointF(head.center().x() + side * ex + w * 0.05, eyeY - h * 0.05 + side * h * 0.005));
        // The pen is cleared so the next eye is filled without the brow's stroke round it as an
        // outline.
        p.setPen(Qt::NoPen);
    }
    if (f.glasses || f.sunglasses) {
        p.setPen(QPen(QColor(30, 30, 30), h * 0.012));
        // Sunglasses get near-black lenses; plain glasses get a white wash at alpha 30, so the
        // eyes stay visible through them.
        p.setBrush(f.sunglasses ? QColor(15, 15, 20) : QColor(255, 255, 255, 30));
        for (int side : {-1, 1})
            p.drawRoundedRect(QRectF(head.center().x() + side * ex - w * 0.075, eyeY - h * 0.04,
                                     w * 0.15, h * 0.08),
                              3, 3);
        // The bridge joins the inner edges of the lenses. Each lens is 0.15w wide, so its inner
        // edge is 0.075w from its eye towards the centre.
        p.drawLine(QPointF(head.center().x() - ex + w * 0.075, eyeY),
                   QPointF(head.center().x() + ex - w * 0.075, eyeY));
        p.setPen(Qt::NoPen);
    }
    // Nose and mouth.
    p.setBrush(f.skinTone.darker(118));
    // The nose is a darker skin oval 0.09h below the eye line.
    p.drawEllipse(QPointF(head.center().x(), eyeY + h * 0.09), w * 0.04, h * 0.05);
    // The mouth line sits 0.19h below the eyes; the moustache is placed 0.04h above it and the
    // cigar just under it.
    const double mouthY = eyeY + h * 0.19;
    if (f.beard) {
        p.setBrush(f.hair);
        // The beard is the chord from 200 to 340 degrees, the lower part of a slightly narrower
        // and longer head rectangle. It is drawn before the moustache and mouth so both lie on top
        // of it.
        p.drawChord(head.adjusted(w * 0.02, 0, -w * 0.02, h * 0.02), 200 * 16, 140 * 16);
    }
    if (f.moustache) {
        // The moustache is two overlapping ovals either side of the centre. Very light hair is
        // drawn in light grey instead of the hair colour.
        p.setBrush(f.hair.lightness() > 200 ? QColor(200, 200, 200) : f.hair);
        p.drawEllipse(QPointF(head.center().x() - w * 0.05, mouthY - h * 0.04), w * 0.06,
                      h * 0.022);
        p.drawEllipse(QPointF(head.center().x() + w * 0.05, mouthY - h * 0.04), w * 0.06,
                      h * 0.022);
    }
    // The mouth pen is set after the moustache, and the brush is cleared so the arc isn't filled.
    p.setPen(QPen(QColor(120, 40, 40), h * 0.014, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The mouth is the arc from 200 to 340 degrees, the lower curve of its box, so its ends turn
    // upwards into a smile.
    p.drawArc(QRectF(head.center().x() - w * 0.07, mouthY - h * 0.04, w * 0.14, h * 0.05), 200 * 16,
              140 * 16);
    if (f.cigar) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(100, 60, 30));
        // The cigar runs from 0.04w to 0.24w right of centre at mouth height. Its glowing tip
        // overlaps the last 0.01w, and a pale translucent puff of smoke sits above and beyond it.
        p.drawRect(QRectF(head.center().x() + w * 0.04, mouthY - h * 0.01, w * 0.2, h * 0.03));
        p.setBrush(QColor(230, 90, 30));
        p.drawRect(QRectF(head.center().x() + w * 0.23, mouthY - h * 0.01, w * 0.02, h * 0.03));
        p.setBrush(QColor(220, 220, 220, 110));
        p.drawEllipse(QPointF(head.center().x() + w * 0.3, mouthY - h * 0.1), w * 0.05, h * 0.07);
    }
}

// The six presidents, in the order picFolderPictures pairs them with faceFiles. Fields follow
// Face: backdrop, skin, hair, suit, tie, head width, hair style, then moustache, beard, glasses,
// sunglasses and cigar.
const Face kFaces[6] = {
    // The cigar-smoking old hand.
    {QColor(120, 40, 40), kSkinTones[1], QColor(210, 210, 210), QColor(40, 40, 45),
     QColor(170, 20, 30), 0.56, 0, true, false, false, false, true},
    // The young shipping heir with sunglasses.
    {QColor(30, 80, 130), kSkinTones[0], QColor(30, 20, 15), QColor(230, 230, 225),
     QColor(40, 60, 140), 0.5, 1, false, false, false, true, false},
    // The jovial businessman with curls and a moustache.
    {QColor(50, 110, 60), kSkinTones[2], QColor(45, 30, 20), QColor(70, 50, 40),
     QColor(210, 170, 40), 0.62, 2, true, false, false, false, false},
    // The grey accountant with glasses.
    {QColor(90, 90, 110), kSkinTones[0], QColor(150, 150, 150), QColor(50, 60, 80),
     QColor(120, 30, 60), 0.52, 3, false, false, true, false, false},
    // The bearded shipowner.
    {QColor(130, 100, 40), kSkinTones[3], QColor(25, 20, 20), QColor(20, 25, 50),
     QColor(230, 230, 230), 0.58, 1, false, true, false, false, false},
    // The bald strongman with sunglasses and a cigar.
    {QColor(70, 40, 100), kSkinTones[2], QColor(20, 20, 20), QColor(15, 15, 15),
     QColor(200, 150, 40), 0.6, 0, true, false, false, true, true},
};

// ---------------------------------------------------------------- scenes

// The title: a stadium at night under its floodlights, the pitch running
// away from the viewer, the name of the game above it and a dark plate in
// the middle of the lower half where the title screen puts its menu.
void drawTitle(QPainter& p, const QSizeF& size) {
    Rng rng("title");
    const double w = size.width(), h = size.height();
    const QRectF r = area(size);

    // The night sky, lighter where the floodlights haze it.
    verticalGradient(p, r, QColor(3, 6, 22), QColor(24, 34, 72));
    // Stars: 140 dots of radius 0.5 to 1.1 in the top 30% of the picture, each with an alpha of 40
    // plus a random amount.
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 140; ++k) {
        p.setBrush(QColor(255, 255, 255, 40 + rng.below(160)));
        const double d = rng.range(0.5, 1.1);
        p.drawEllipse(QPointF(rng.range(0, w), rng.range(0, h * 0.3)), d, d);
    }

    // The pitch in perspective: across u (0 left touchline, 1 right), along
    // v (0 near goal line, 1 far goal line); depth grows towards the far end.
    const double horizon = h * 0.38;
    // The pitch uses a one-point perspective. nearY is where the near goal line falls (1.08h,
    // below the picture), farY is where the far goal line falls, and horizon is the line both
    // approach.
    const double nearY = h * 1.08, farY = h * 0.52;
    // k is the near line's distance below the horizon, 0.7h. A point at depth z lies k / z below
    // the horizon.
    const double k = nearY - horizon;
    // This is the far line's depth relative to the near one: 0.7h / (0.52h − 0.38h) = 5. Depth
    // therefore runs from 1 at v = 0 to 5 at v = 1.
    const double farDepth = k / (farY - horizon);
    // Half the pitch's screen width at depth 1. At 0.74w the near touchlines fall off both side
    // edges.
    const double halfWidth = w * 0.74;
    // Maps pitch coordinates to screen points by dividing the offset from the vanishing point by
    // the depth. Values of u or v outside 0..1 reach the grass beyond the lines.
    auto at = [&](double u, double v) {
        // Depth grows linearly along the pitch. For example, v = 0.5 gives z = 3 and y = 0.38h +
        // 0.7h / 3 ≈ 0.613h. At v = 1 and u = 0, x = 0.5w − 0.74w / 5 = 0.352w.
        const double z = 1.0 + v * (farDepth - 1.0);
        return QPointF(w * 0.5 + (u - 0.5) * 2.0 * halfWidth / z, horizon + k / z);
    };

    // The stands: a bowl of dark tiers around the pitch, full of people.
    const double standTop = h * 0.31;
    // The stands fill everything from 0.31h down. The grass drawn later covers their lower part,
    // so only the band above and around the pitch stays visible.
    QLinearGradient stand(0, standTop, 0, h);
    stand.setColorAt(0, QColor(34, 30, 44));
    stand.setColorAt(0.3, QColor(46, 40, 54));
    stand.setColorAt(1, QColor(22, 20, 28));
    p.fillRect(QRectF(0, standTop, w, h - standTop), stand);
    // Tier lines that bend round the pitch.
    for (int t = 0; t < 14; ++t) {
        const double y = standTop + (farY - standTop) * (t + 0.5) / 14.0;
        QPainterPath tier;
        tier.moveTo(0, y + (t + 1) * h * 0.02);
        tier.quadTo(w * 0.5, y - h * 0.015, w, y + (t + 1) * h * 0.02);
        p.setPen(QPen(QColor(70, 64, 80, 120), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tier);
    }
    p.setPen(Qt::NoPen);
    // The crowd: small heads and shirts, brighter towards the lit pitch.
    const QColor shirts[] = {QColor(200, 40, 50),  QColor(240, 240, 240), QColor(40, 80, 180),
                             QColor(230, 190, 60), QColor(60, 150, 80),   QColor(150, 150, 160)};
    // 5200 spectators are scattered anywhere below the stand top. Their size grows with depth from
    // 0.7 at the top to 2.3 at the bottom, and each shirt colour is dimmed to between 55% and 90%
    // of itself.
    for (int n = 0; n < 5200; ++n) {
        const double x = rng.range(0, w);
        const double y = rng.range(standTop + 2, h);
        const double depth = (y - standTop) / (h - standTop);
        const double d = 0.7 + depth * 1.6;
        QColor c = shirts[rng.below(6)];
        const int light = 55 + static_cast<int>(rng.range(0, 35));
        // Scaling every channel by light/100 keeps the hue while darkening it; white at light 60
        // becomes (153, 153, 153).
        c = QColor(c.red() * light / 100, c.green() * light / 100, c.blue() * light / 100);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), d, d * 0.9);
    }
    // Flags and scarves held up here and there.
    for (int n = 0; n < 14; ++n) {
        // Fourteen flags, each four alternating red and white strips side by side. They are placed
        // only between the roof edge and the far goal line, where the pitch won't cover them.
        const QPointF f(rng.range(0, w), rng.range(standTop + h * 0.03, farY - h * 0.01));
        for (int s = 0; s < 4; ++s) {
            p.setBrush(s % 2 ? QColor(190, 30, 40, 210) : QColor(235, 235, 235, 210));
            p.drawRect(QRectF(f.x() + s * w * 0.006, f.y(), w * 0.006, h * 0.008));
        }
    }

    // The roof along the far stand.
    QPainterPath roof;
    // The roof is a closed band between two curves that are 0.02h apart at the ends and arch
    // upwards in the middle.
    roof.moveTo(0, standTop + h * 0.035);
    roof.quadTo(w * 0.5, standTop - h * 0.03, w, standTop + h * 0.035);
    roof.lineTo(w, standTop + h * 0.015);
    roof.quadTo(w * 0.5, standTop - h * 0.05, 0, standTop + h * 0.015);
    roof.closeSubpath();
    p.setBrush(QColor(12, 12, 20));
    p.drawPath(roof);

    // The grass: mowing stripes across the pitch, a margin round it.
    QPolygonF margin({at(-0.08, -0.05), at(1.08, -0.05), at(1.08, 1.06), at(-0.08, 1.06)});
    // The margin quad reaches 8% beyond each touchline and 5–6% beyond the goal lines. The stripes
    // drawn next cover it everywhere except behind the goal lines, where its darker green shows.
    p.setBrush(QColor(28, 92, 40));
    p.drawPolygon(margin);
    // Fourteen mowing stripes, each a 1/14 slice of v mapped through at(), so they narrow and
    // crowd together towards the far end.
    for (int s = 0; s < 14; ++s) {
        const double v0 = s / 14.0, v1 = (s + 1) / 14.0;
        QPolygonF band({at(-0.08, v0), at(1.08, v0), at(1.08, v1), at(-0.08, v1)});
        p.setBrush(s % 2 ? QColor(48, 138, 58) : QColor(40, 122, 50));
        p.drawPolygon(band);
    }
    // The lines.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(245, 245, 240, 230), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Touchlines and goal lines are drawn as one quad, then the halfway line at v = 0.5.
    p.drawPolygon(QPolygonF({at(0, 0), at(1, 0), at(1, 1), at(0, 1)}));
    p.drawLine(at(0, 0.5), at(1, 0.5));
    // Traces an ellipse in pitch coordinates as 73 points from angle `from` to angle `to`, mapping
    // each through at(), so a circle on the grass foreshortens with the pitch.
    auto ring = [&](double cu, double cv, double ru, double rv, double from, double to) {
        QPolygonF arc;
        for (int i = 0; i <= 72; ++i) {
            const double a = from + (to - from) * i / 72.0;
            arc << at(cu + ru * std::cos(a), cv + rv * std::sin(a));
        }
        p.drawPolyline(arc);
    };
    // The centre circle's radius is given as fractions of the pitch: 9.15 out of a width of 68
    // across u and a length of 105 along v.
    const double ru = 9.15 / 68.0, rv = 9.15 / 105.0;
    ring(0.5, 0.5, ru, rv, 0, 2 * M_PI);
    // Runs once for each end. dir points from that goal line into the pitch, so the same offsets
    // build both the near and the far markings.
    for (double end : {0.0, 1.0}) {
        const double dir = end == 0.0 ? 1.0 : -1.0;
        const double box = 16.5 / 105.0, small = 5.5 / 105.0;
        // The penalty area spans u 0.204 to 0.796 and reaches 16.5/105 of the length into the
        // pitch. The next polyline is the smaller area, u 0.408 to 0.592 and 5.5/105 deep.
        p.drawPolyline(QPolygonF({at(0.204, end), at(0.204, end + dir * box),
                                  at(0.796, end + dir * box), at(0.796, end)}));
        p.drawPolyline(QPolygonF({at(0.408, end), at(0.408, end + dir * small),
                                  at(0.592, end + dir * small), at(0.592, end)}));
        // The penalty arc is centred 11/105 from the goal line. Angles 0.93 to π − 0.93 at the
        // near end, and the same range turned by π at the far end, keep only the part that bulges
        // towards the centre.
        ring(0.5, end + dir * 11.0 / 105.0, ru, rv, end == 0.0 ? 0.93 : M_PI + 0.93,
             end == 0.0 ? M_PI - 0.93 : 2 * M_PI - 0.93);
    }
    // The far goal: posts and crossbar rising from the far line, the net behind.
    {
        // Goal posts stand at u 0.446 and 0.554 on the far line. The crossbar is a third of the
        // goal's screen width above it, and the faint white fill stands for the net.
        const QPointF l = at(0.446, 1), rr = at(0.554, 1);
        const double post = (rr.x() - l.x()) * 0.33;
        p.setBrush(QColor(255, 255, 255, 40));
        p.setPen(QPen(QColor(250, 250, 250), 1.2));
        p.drawRect(QRectF(l.x(), l.y() - post, rr.x() - l.x(), post));
    }
    // The centre spot and the ball on it.
    drawBall(p, at(0.5, 0.5) - QPointF(0, 2.2), 2.4);

    // Floodlight towers at the corners, their lamps and their light.
    p.setPen(Qt::NoPen);
    // Two corner masts and two inner towers, given as fractions of the width.
    const double towers[4] = {0.04, 0.2, 0.8, 0.96};
    for (double tx : towers) {
        // The corner masts rise high; the inner lamps stand on the roof.
        const double top = tx < 0.1 || tx > 0.9 ? h * 0.07 : h * 0.28;
        // The lamp centre is at 0.07h for a corner mast (tx below 0.1 or above 0.9) and at 0.28h,
        // just above the roof, for an inner tower.
        const QPointF lamp(w * tx, top);
        // The beam onto the pitch.
        QPolygonF beam({lamp + QPointF(-w * 0.035, 0), lamp + QPointF(w * 0.035, 0),
                        at(tx < 0.5 ? 0.62 : 0.38, 0.35), at(tx < 0.5 ? 0.25 : 0.75, 0.8)});
        // The beam quad runs from the lamp bank to two pitch points on the far side of the centre;
        // a left-hand tower aims at u 0.62 and 0.25. Its gradient fades from alpha 70 at the lamp
        // to nothing at the centre spot.
        QLinearGradient bg(lamp, at(0.5, 0.5));
        bg.setColorAt(0, QColor(255, 250, 225, 70));
        bg.setColorAt(1, QColor(255, 250, 225, 0));
        p.setBrush(bg);
        p.drawPolygon(beam);
        // The mast.
        p.setBrush(QColor(30, 30, 38));
        // The mast runs from just under the lamp down to 0.02h below the stand top, widening from
        // 4.4 to 8 px.
        p.drawPolygon(QPolygonF({lamp + QPointF(-2.2, 6), lamp + QPointF(2.2, 6),
                                 QPointF(lamp.x() + 4, standTop + h * 0.02),
                                 QPointF(lamp.x() - 4, standTop + h * 0.02)}));
        // The halo and the bank of lamps.
        QRadialGradient glow(lamp, w * 0.11);
        // The halo has radius 0.11w, is bright at the centre and has mostly faded a quarter of the
        // way out.
        glow.setColorAt(0, QColor(255, 252, 230, 210));
        glow.setColorAt(0.25, QColor(255, 245, 200, 90));
        glow.setColorAt(1, QColor(255, 245, 200, 0));
        p.setBrush(glow);
        p.drawEllipse(lamp, w * 0.11, w * 0.11);
        p.setBrush(QColor(40, 40, 48));
        const QRectF bank(lamp.x() - w * 0.03, lamp.y() - h * 0.022, w * 0.06, h * 0.044);
        // The lamp bank is 0.06w by 0.044h, centred on the lamp, with a 3-by-5 grid of bulbs at
        // the centres of equal cells.
        p.drawRect(bank);
        p.setBrush(QColor(255, 255, 240));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 5; ++col)
                p.drawEllipse(QPointF(bank.left() + bank.width() * (col + 0.5) / 5,
                                      bank.top() + bank.height() * (row + 0.5) / 3),
                              bank.width() * 0.07, bank.height() * 0.12);
    }

    // The vignette goes over the finished scene but before the title and menu plate, so both are
    // painted on top of it.
    addVignette(p, r, 150);

    // The name of the game and what the player is.
    const QRectF logo(0, h * 0.035, w, h * 0.2);
    // The title is fitted into the band from 0.035h to 0.235h. The subtitle takes the next 0.065h,
    // starting 0.01h inside the title's band.
    drawFittedOutlined(p, logo, QStringLiteral("ZELVORIA"), font(kSerif, 100), 100,
                       QColor(242, 205, 99), QColor(0, 0, 0));
    drawFittedOutlined(p, QRectF(0, logo.bottom() - h * 0.01, w, h * 0.065),
                       QStringLiteral("Πρόεδρος ποδοσφαιρικής ομάδας"), font(kSans, 24), 24,
                       QColor(255, 255, 255), QColor(0, 0, 0));

    // The plate behind the menu (the screen's four buttons, 3000 × 540
    // twips each, from 3540 down in steps of 660).
    const QRectF plate(twips(4800 - 1650), twips(3330), twips(3300), twips(2820));
    // The plate is centred on 4800 twips, half the title's 9600-twip width, and is 3300 twips
    // wide, 300 more than a button. It runs from 3330 to 6150 twips: 210 above the first button at
    // 3540, and 90 below the last, which spans 5520 to 6060.
    QPainterPath platePath;
    platePath.addRoundedRect(plate, 8, 8);
    // The plate gets a translucent fill (alpha 165) first. The gold outline is then stroked with
    // no brush, so the fill isn't painted a second time.
    p.fillPath(platePath, QColor(5, 8, 20, 165));
    p.setPen(QPen(QColor(242, 205, 99, 170), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(platePath);
}

// Paints a changing room. With referee set, it is the darker officials' room with three lockers,
// black shirts, cards, an envelope and a mirror; otherwise it is the club's room with seven
// numbered red and white shirts, a tactics board and a ball.
void drawDressingRoom(QPainter& p, const QSizeF& size, bool referee) {
    Rng rng(referee ? "refroom" : "clubroom");
    const double w = size.width(), h = size.height();
    verticalGradient(p, area(size), referee ? QColor(90, 95, 85) : QColor(190, 185, 170),
                     referee ? QColor(50, 52, 48) : QColor(120, 115, 100));
    // Tiled floor.
    p.fillRect(QRectF(0, h * 0.78, w, h * 0.22), QColor(150, 140, 120));
    // Floor tiles are parallel lines every 12 px, each slanting 20 px left between the wall line
    // at 0.78h and the bottom edge.
    p.setPen(QPen(QColor(90, 85, 75), 0.6));
    for (double x = 0; x < w; x += 12)
        p.drawLine(QPointF(x, h * 0.78), QPointF(x - 20, h));
    // Lockers or hooks with kit.
    const int lockers = referee ? 3 : 7;
    for (int k = 0; k < lockers; ++k) {
        // The lockers share 92% of the width after a 4% margin, and each is one share wide less a
        // 4 px gap. With seven lockers, a share is about 0.131w.
        const QRectF locker(w * 0.04 + k * (w * 0.92 / lockers), h * 0.1, w * 0.92 / lockers - 4,
                            h * 0.55);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(referee ? QColor(70, 75, 70) : QColor(70, 100, 150));
        p.drawRect(locker);
        // Hanging shirt.
        QPainterPath shirt;
        // The shirt is 70% as wide as its locker. Every shirt point is a multiple of sw from the
        // collar line, so the shirt keeps its shape in any locker.
        const double cx = locker.center().x(), top = locker.top() + locker.height() * 0.12,
                     sw = locker.width() * 0.7;
        // The outline goes clockwise from the collar: right shoulder, right sleeve tip, armpit,
        // right hem, left hem, left armpit, left sleeve tip, then back to the start.
        shirt.moveTo(cx - sw * 0.25, top);
        shirt.lineTo(cx + sw * 0.25, top);
        shirt.lineTo(cx + sw * 0.5, top + sw * 0.25);
        shirt.lineTo(cx + sw * 0.32, top + sw * 0.35);
        shirt.lineTo(cx + sw * 0.32, top + sw * 1.1);
        shirt.lineTo(cx - sw * 0.32, top + sw * 1.1);
        shirt.lineTo(cx - sw * 0.32, top + sw * 0.35);
        shirt.lineTo(cx - sw * 0.5, top + sw * 0.25);
        shirt.closeSubpath();
        // Club shirts alternate white for even k and red for odd k; referee shirts are all
        // near-black.
        p.setBrush(referee ? QColor(25, 25, 25)
                           : (k % 2 ? QColor(200, 30, 40) : QColor(240, 240, 240)));
        p.drawPath(shirt);
        // Club shirts carry numbers from 2 upwards, in a font 0.35·sw high centred on the chest.
        if (!referee) {
            p.setPen(QColor(20, 20, 20));
            p.setFont(font(kSans, sw * 0.35));
            p.drawText(QRectF(cx - sw * 0.3, top + sw * 0.35, sw * 0.6, sw * 0.6), Qt::AlignCenter,
                       QString::number(k + 2));
        }
    }
    // Bench.
    p.setPen(Qt::NoPen);
    // The bench seat and its two legs share one brush; the pen was cleared just before so they
    // have no outline.
    p.setBrush(QColor(120, 80, 45));
    p.drawRect(QRectF(w * 0.05, h * 0.68, w * 0.9, h * 0.05));
    p.drawRect(QRectF(w * 0.1, h * 0.73, w * 0.02, h * 0.08));
    p.drawRect(QRectF(w * 0.88, h * 0.73, w * 0.02, h * 0.08));
    // The referee's extras: a red card and a yellow card, an envelope with a green wad on it, and
    // a framed mirror.
    if (referee) {
        // Whistle, cards and a suspicious envelope on the bench.
        p.setBrush(QColor(220, 30, 30));
        p.drawRect(QRectF(w * 0.25, h * 0.64, w * 0.04, h * 0.06));
        p.setBrush(QColor(250, 220, 30));
        p.drawRect(QRectF(w * 0.3, h * 0.64, w * 0.04, h * 0.06));
        p.setBrush(QColor(230, 210, 170));
        p.drawRect(QRectF(w * 0.6, h * 0.63, w * 0.16, h * 0.06));
        QRectF notes(w * 0.62, h * 0.6, w * 0.1, h * 0.04);
        p.setBrush(QColor(120, 170, 110));
        p.drawRect(notes);
        // Mirror with a lamp.
        p.setBrush(QColor(200, 220, 230));
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.drawRect(QRectF(w * 0.72, h * 0.15, w * 0.2, h * 0.3));
    } else {
        // Tactics board.
        p.setBrush(QColor(30, 90, 45));
        p.setPen(QPen(QColor(200, 200, 200), 1.5));
        p.drawRect(QRectF(w * 0.62, h * 0.62, w * 0.3, h * 0.32));
        p.setPen(QPen(QColor(255, 255, 255), 1));
        for (int k = 0; k < 5; ++k) {
            const QPointF a(w * 0.65 + k * w * 0.05, h * 0.7 + (k % 2) * h * 0.1);
            p.drawLine(a + QPointF(-2, -2), a + QPointF(2, 2));
            p.drawLine(a + QPointF(-2, 2), a + QPointF(2, -2));
        }
        drawBall(p, QPointF(w * 0.2, h * 0.9), h * 0.05);
    }
    addVignette(p, area(size), 120);
}

// Paints a cup on a lit backdrop. With champions set, it is the silver cup on deep blue with eight
// white stars and blue-and-white ribbons; otherwise it is the golden cup on lighter blue with
// white-and-blue ribbons.
void drawTrophy(QPainter& p, const QSizeF& size, bool champions) {
    const QRectF r = area(size);
    Rng rng(champions ? "cupcl" : "cupuefa");
    verticalGradient(p, r, champions ? QColor(10, 15, 60) : QColor(20, 60, 120),
                     champions ? QColor(0, 0, 15) : QColor(5, 20, 50));
    p.setPen(Qt::NoPen);
    // Confetti.
    for (int k = 0; k < 120; ++k) {
        static const QColor c[] = {QColor(240, 200, 60), QColor(230, 60, 60), QColor(255, 255, 255),
                                   QColor(80, 160, 240)};
        p.setBrush(c[k % 4]);
        p.drawRect(QRectF(rng.range(0, size.width()), rng.range(0, size.height()), 2, 1.2));
    }
    // A warm halo of radius 0.45w sits behind everything drawn later and fades to transparent at
    // its edge.
    QRadialGradient halo(r.center(), size.width() * 0.45);
    halo.setColorAt(0, QColor(255, 240, 180, 120));
    halo.setColorAt(1, QColor(255, 240, 180, 0));
    p.setBrush(halo);
    p.drawEllipse(r.center(), size.width() * 0.45, size.width() * 0.45);
    if (champions) {
        p.setBrush(QColor(255, 255, 255));
        // Eight stars at 45-degree steps on an ellipse of 0.4w by 0.4h round the centre.
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            drawStar(p,
                     QPointF(r.center().x() + std::cos(a) * size.width() * 0.4,
                             r.center().y() + std::sin(a) * size.height() * 0.4),
                     size.width() * 0.035, size.width() * 0.014);
        }
    }
    // The plinth under the cup, with the competition's name on its plaque.
    const double w = size.width(), h = size.height();
    // The plinth runs from 0.8h to 0.94h. The cup's rectangle ends at 0.82h, so the cup's foot
    // overlaps the plinth's top.
    const QRectF plinth(w * 0.3, h * 0.8, w * 0.4, h * 0.14);
    QLinearGradient wood(plinth.topLeft(), plinth.bottomLeft());
    wood.setColorAt(0, QColor(70, 40, 25));
    wood.setColorAt(1, QColor(30, 15, 10));
    p.setBrush(wood);
    p.setPen(QPen(QColor(15, 8, 5), w * 0.004));
    p.drawRect(plinth);
    // The plaque is inset 0.04w and 0.03h inside the plinth, and its text is inset 0.01w and
    // 0.005h further.
    const QRectF plaque = plinth.adjusted(w * 0.04, h * 0.03, -w * 0.04, -h * 0.03);
    QLinearGradient brass(plaque.topLeft(), plaque.bottomRight());
    brass.setColorAt(0, QColor(250, 225, 140));
    brass.setColorAt(0.5, QColor(200, 160, 70));
    brass.setColorAt(1, QColor(240, 210, 120));
    p.setBrush(brass);
    p.setPen(QPen(QColor(120, 90, 30), w * 0.003));
    p.drawRect(plaque);
    drawFitted(p, plaque.adjusted(w * 0.01, h * 0.005, -w * 0.01, -h * 0.005),
               champions ? QStringLiteral("CHAMPIONS LEAGUE") : QStringLiteral("ΚΥΠΕΛΛΟ ΟΥΕΦΑ"),
               font(QStringLiteral("DejaVu Serif"), h * 0.05), h * 0.05, QColor(60, 40, 10));

    // Ribbons in the competition's colours hang from the handles.
    const QColor ribbonA = champions ? QColor(30, 60, 170) : QColor(240, 240, 240);
    const QColor ribbonB = champions ? QColor(240, 240, 250) : QColor(20, 90, 200);
    // On each side, x is where the ribbon hangs: 0.2w from the centre for the champions' cup and
    // 0.17w for the other. The second ribbon hangs 0.025w further out. Both are drawn before the
    // cup so it covers their tops.
    for (int side = -1; side <= 1; side += 2) {
        const double x = w * 0.5 + side * w * (champions ? 0.2 : 0.17);
        for (int k = 0; k < 2; ++k) {
            QPainterPath ribbon;
            const double x0 = x + side * k * w * 0.025;
            ribbon.moveTo(x0, h * 0.24);
            // Each ribbon falls as a cubic curve from 0.24h to 0.6h, swinging out, back in and out
            // again.
            ribbon.cubicTo(x0 + side * w * 0.06, h * 0.36, x0 - side * w * 0.02, h * 0.46,
                           x0 + side * w * 0.04, h * 0.6);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(k == 0 ? ribbonA : ribbonB, w * 0.018, Qt::SolidLine, Qt::FlatCap));
            p.drawPath(ribbon);
        }
    }

    // The cup spans 0.27w to 0.73w and 0.06h to 0.82h; champions is passed on as drawCup's last
    // argument.
    drawCup(p, QRectF(w * 0.27, h * 0.06, w * 0.46, h * 0.76),
            champions ? QColor(215, 215, 225) : QColor(200, 170, 90), champions);

    // The shine of polished metal: a streak down the bowl and a few glints.
    p.setPen(Qt::NoPen);
    // The shine is drawn after the cup so it lies on top. It is a vertical streak whose gradient
    // goes transparent, white, transparent across its 0.06w, followed by three four-pointed
    // glints.
    QLinearGradient streak(w * 0.4, 0, w * 0.46, 0);
    streak.setColorAt(0, QColor(255, 255, 255, 0));
    streak.setColorAt(0.5, QColor(255, 255, 255, 150));
    streak.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(streak);
    p.drawEllipse(QRectF(w * 0.4, h * 0.14, w * 0.06, h * 0.26));
    p.setBrush(QColor(255, 255, 255, 230));
    for (const QPointF glint :
         {QPointF(w * 0.42, h * 0.15), QPointF(w * 0.6, h * 0.3), QPointF(w * 0.47, h * 0.62)})
        drawStar(p, glint, w * 0.03, w * 0.006, 4);
}

// The three game-over pictures.
void drawPrison(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    verticalGradient(p, area(size), QColor(80, 80, 78), QColor(40, 40, 38));
    // Small high window with daylight.
    p.fillRect(QRectF(w * 0.38, h * 0.12, w * 0.24, h * 0.18), QColor(170, 200, 230));
    // Bunk and bucket.
    p.fillRect(QRectF(w * 0.05, h * 0.62, w * 0.45, h * 0.08), QColor(110, 100, 80));
    p.fillRect(QRectF(w * 0.05, h * 0.58, w * 0.45, h * 0.05), QColor(180, 175, 160));
    p.fillRect(QRectF(w * 0.72, h * 0.7, w * 0.1, h * 0.12), QColor(90, 90, 95));
    // Tally marks on the wall.
    p.setPen(QPen(QColor(200, 200, 190), 1));
    // Thirteen tally marks in groups of five: k % 5 steps 4 px within a group and k / 5 moves 26
    // px to the next group. Every fifth mark (k % 5 == 4) is the diagonal across the four before
    // it; for k = 4, x = 0.6w + 16 and the stroke runs from 0.6w − 1 to 0.6w + 17. Marks 10 to 12
    // begin a third group with no cross.
    for (int k = 0; k < 13; ++k) {
        const double x = w * 0.6 + (k % 5) * 4 + (k / 5) * 26;
        if (k % 5 == 4)
            p.drawLine(QPointF(x - 17, h * 0.42), QPointF(x + 1, h * 0.36));
        else
            p.drawLine(QPointF(x, h * 0.35), QPointF(x, h * 0.43));
    }
    // Bars in front of everything.
    for (int k = 0; k < 9; ++k) {
        // Nine bars 0.11w apart, each 0.035w wide with a dark-light-dark gradient across it for
        // roundness. They are drawn last, with the two rails, so they stand in front of the whole
        // cell.
        QLinearGradient bar(w * (0.05 + k * 0.11), 0, w * (0.05 + k * 0.11) + w * 0.035, 0);
        bar.setColorAt(0, QColor(30, 30, 30));
        bar.setColorAt(0.5, QColor(140, 140, 145));
        bar.setColorAt(1, QColor(30, 30, 30));
        p.fillRect(QRectF(w * (0.05 + k * 0.11), 0, w * 0.035, h), bar);
    }
    p.fillRect(QRectF(0, h * 0.2, w, h * 0.035), QColor(60, 60, 62));
    p.fillRect(QRectF(0, h * 0.8, w, h * 0.035), QColor(60, 60, 62));
    addVignette(p, area(size), 170);
}

void drawMurder(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    Rng rng("murder");
    verticalGradient(p, area(size), QColor(10, 12, 25), QColor(30, 30, 40));
    // The pavement runs from 0.45h down, and the lamp's glow is then laid over the whole picture.
    p.fillRect(QRectF(0, h * 0.45, w, h * 0.55), QColor(45, 45, 50));
    // Street lamp cone.
    QRadialGradient light(QPointF(w * 0.5, h * 0.7), w * 0.45);
    light.setColorAt(0, QColor(255, 220, 140, 120));
    light.setColorAt(1, QColor(255, 220, 140, 0));
    p.fillRect(area(size), light);
    p.setPen(QPen(QColor(20, 20, 20), 3));
    p.drawLine(QPointF(w * 0.85, h * 0.05), QPointF(w * 0.85, h * 0.6));
    // Chalk outline.
    p.setPen(QPen(QColor(240, 240, 240), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath body;
    // o is the centre of the outline's head. Every body point is an offset from it, so the whole
    // figure moves by changing o alone.
    const QPointF o(w * 0.3, h * 0.7);
    body.addEllipse(o + QPointF(0, 0), w * 0.04, h * 0.05);
    p.drawPath(body);
    // The body and limbs are one open polyline of 14 points that starts and ends near the right
    // side of the head.
    p.drawPolyline(QPolygonF({o + QPointF(w * 0.04, -h * 0.03), o + QPointF(w * 0.12, -h * 0.12),
                              o + QPointF(w * 0.16, -h * 0.05), o + QPointF(w * 0.34, -h * 0.06),
                              o + QPointF(w * 0.46, -h * 0.14), o + QPointF(w * 0.48, -h * 0.09),
                              o + QPointF(w * 0.36, 0), o + QPointF(w * 0.48, h * 0.08),
                              o + QPointF(w * 0.46, h * 0.13), o + QPointF(w * 0.32, h * 0.06),
                              o + QPointF(w * 0.16, h * 0.07), o + QPointF(w * 0.1, h * 0.15),
                              o + QPointF(w * 0.05, h * 0.12), o + QPointF(w * 0.04, h * 0.03)}));
    // Evidence markers and tape.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 30));
    // Three evidence markers: triangles 0.25w apart, standing between 0.86h and 0.92h.
    for (int k = 0; k < 3; ++k)
        p.drawPolygon(QPolygonF({QPointF(w * (0.2 + 0.25 * k), h * 0.92),
                                 QPointF(w * (0.23 + 0.25 * k), h * 0.92),
                                 QPointF(w * (0.215 + 0.25 * k), h * 0.86)}));
    // The tape is drawn in a frame moved to 0.35h and turned 6 degrees anticlockwise. The strip
    // reaches 10 px past each side, and restore brings back the unrotated frame before the grain.
    p.save();
    p.translate(0, h * 0.35);
    p.rotate(-6);
    p.fillRect(QRectF(-10, 0, w + 20, h * 0.05), QColor(250, 210, 20));
    drawFitted(p, QRectF(0, 0, w, h * 0.05), QStringLiteral("ΑΣΤΥΝΟΜΙΑ · ΜΗΝ ΠΕΡΝΑΤΕ · ΑΣΤΥΝΟΜΙΑ"),
               font(kSansCond, 9), 9, QColor(20, 20, 20));
    p.restore();
    addGrain(p, area(size), rng, 800, 40);
}

void drawBankruptcy(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    Rng rng("bankrupt");
    verticalGradient(p, area(size), QColor(140, 140, 145), QColor(90, 90, 95));
    // Locked stadium gate.
    p.fillRect(QRectF(w * 0.1, h * 0.2, w * 0.8, h * 0.7), QColor(70, 70, 75));
    p.setPen(QPen(QColor(30, 30, 30), 2.5));
    // Thirteen gate bars (k from 0 to 12), 0.063w apart from 0.12w, the last at about 0.876w. All
    // sit inside the gate panel, which runs from 0.1w to 0.9w.
    for (int k = 0; k <= 12; ++k)
        p.drawLine(QPointF(w * (0.12 + k * 0.063), h * 0.22),
                   QPointF(w * (0.12 + k * 0.063), h * 0.88));
    p.setPen(QPen(QColor(120, 120, 125), 3));
    // A chain across the bars, then a brass padlock at its middle.
    p.drawLine(QPointF(w * 0.3, h * 0.55), QPointF(w * 0.7, h * 0.58));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 140, 40));
    p.drawRoundedRect(QRectF(w * 0.46, h * 0.53, w * 0.08, h * 0.1), 3, 3);
    // Empty wallet-moths: scattered unpaid bills.
    for (int k = 0; k < 6; ++k) {
        // Six bills at random spots along the ground. Each is drawn in its own save and restore,
        // so one bill's translate and rotate don't add onto the next; the two grey bars are lines
        // of print.
        p.save();
        p.translate(rng.range(w * 0.1, w * 0.9), rng.range(h * 0.75, h * 0.95));
        p.rotate(rng.range(-40, 40));
        p.fillRect(QRectF(-10, -7, 20, 14), QColor(240, 240, 230));
        p.fillRect(QRectF(-8, -4, 12, 1.2), QColor(120, 120, 120));
        p.fillRect(QRectF(-8, 0, 16, 1.2), QColor(120, 120, 120));
        p.restore();
    }
    // Red stamp.
    p.save();
    // The stamp is centred at (0.5w, 0.38h) and turned 12 degrees anticlockwise. Its rectangle is
    // built round the origin, so the turn pivots on its centre.
    p.translate(w * 0.5, h * 0.38);
    p.rotate(-12);
    const QRectF stamp(-w * 0.36, -h * 0.09, w * 0.72, h * 0.18);
    p.setPen(QPen(QColor(200, 20, 20, 220), 3));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRect(stamp);
    drawFitted(p, stamp.adjusted(4, 2, -4, -2), QStringLiteral("ΠΤΩΧΕΥΣΗ"), font(kSerif, 40), 40,
               QColor(200, 20, 20, 230));
    p.restore();
}

// The four disasters, one for each profession that has one.
void drawElections(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    verticalGradient(p, area(size), QColor(220, 225, 235), QColor(170, 180, 200));
    // Ballot box with a flag stripe.
    p.setPen(QPen(QColor(60, 60, 70), 2));
    p.setBrush(QColor(245, 245, 250, 230));
    p.drawRect(QRectF(w * 0.3, h * 0.4, w * 0.4, h * 0.45));
    p.fillRect(QRectF(w * 0.3, h * 0.48, w * 0.4, h * 0.06), QColor(20, 80, 170));
    p.fillRect(QRectF(w * 0.42, h * 0.38, w * 0.16, h * 0.03), QColor(40, 40, 40));
    p.save();
    // A ballot paper with a red tick, turned 8 degrees about its centre above the box's slot.
    p.translate(w * 0.5, h * 0.3);
    p.rotate(8);
    p.fillRect(QRectF(-w * 0.07, -h * 0.1, w * 0.14, h * 0.16), QColor(255, 255, 255));
    p.setPen(QPen(QColor(200, 20, 20), 2));
    p.drawLine(QPointF(-w * 0.03, -h * 0.02), QPointF(-w * 0.005, h * 0.02));
    p.drawLine(QPointF(-w * 0.005, h * 0.02), QPointF(w * 0.04, -h * 0.06));
    p.restore();
    drawFitted(p, QRectF(w * 0.3, h * 0.58, w * 0.4, h * 0.22), QStringLiteral("ΕΚΛΟΓΕΣ"),
               font(kSerif, 30), 30, QColor(20, 40, 90));
    // Results chart: your party's bar falls.
    const double bars[] = {0.7, 0.45, 0.2};
    const QColor barColours[] = {QColor(20, 120, 60), QColor(200, 40, 40), QColor(120, 120, 120)};
    // Three bars 0.06w apart, each bars[k]·0.6h tall, standing on a baseline at 0.9h. The first,
    // at 0.7, rises to 0.48h.
    for (int k = 0; k < 3; ++k)
        p.fillRect(
            QRectF(w * (0.05 + 0.06 * k), h * (0.9 - bars[k] * 0.6), w * 0.045, h * bars[k] * 0.6),
            barColours[k]);
    // A falling arrow: one long stroke down to the right, then two short barbs from its tip.
    p.setPen(QPen(QColor(200, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.78, h * 0.25), QPointF(w * 0.92, h * 0.75));
    p.drawLine(QPointF(w * 0.92, h * 0.75), QPointF(w * 0.88, h * 0.65));
    p.drawLine(QPointF(w * 0.92, h * 0.75), QPointF(w * 0.94, h * 0.64));
}

void drawOil(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    Rng rng("oil");
    verticalGradient(p, area(size), QColor(15, 20, 40), QColor(60, 40, 50));
    p.fillRect(QRectF(0, h * 0.62, w, h * 0.38), QColor(15, 25, 40));
    // Tanker at night on the sea.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 45));
    // The tanker's hull is a trapezoid wider at deck level. It gets a red waterline stripe, then a
    // white bridge with four lit windows.
    p.drawPolygon(QPolygonF({QPointF(w * 0.05, h * 0.55), QPointF(w * 0.7, h * 0.55),
                             QPointF(w * 0.65, h * 0.66), QPointF(w * 0.09, h * 0.66)}));
    p.setBrush(QColor(140, 30, 30));
    p.drawRect(QRectF(w * 0.07, h * 0.62, w * 0.6, h * 0.03));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(w * 0.55, h * 0.43, w * 0.1, h * 0.12));
    p.setBrush(QColor(250, 220, 120));
    for (int k = 0; k < 4; ++k)
        p.drawRect(QRectF(w * (0.565 + 0.02 * k), h * 0.46, w * 0.01, h * 0.015));
    // Barrels on the quay, one leaking.
    for (int k = 0; k < 4; ++k) {
        // Four barrels: k % 3 picks the column and k / 3 the row, so the fourth barrel sits on top
        // of the first, 0.13h higher.
        const QRectF barrel(w * (0.7 + 0.07 * (k % 3)), h * (0.7 - 0.13 * (k / 3)), w * 0.065,
                            h * 0.14);
        p.setBrush(QColor(30, 90, 150));
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.drawRect(barrel);
        // Two hoops at 30% and 70% of each barrel's height, drawn with the same pen as its
        // outline.
        p.drawLine(QPointF(barrel.left(), barrel.top() + barrel.height() * 0.3),
                   QPointF(barrel.right(), barrel.top() + barrel.height() * 0.3));
        p.drawLine(QPointF(barrel.left(), barrel.top() + barrel.height() * 0.7),
                   QPointF(barrel.right(), barrel.top() + barrel.height() * 0.7));
    }
    p.setPen(Qt::NoPen);
    // The slick is a near-black translucent pool under the barrels.
    p.setBrush(QColor(5, 5, 5, 220));
    p.drawEllipse(QPointF(w * 0.78, h * 0.9), w * 0.15, h * 0.05);
    // Searchlight of the coast guard.
    QLinearGradient beam(w * 0.2, 0, w * 0.6, h * 0.6);
    beam.setColorAt(0, QColor(255, 255, 220, 90));
    beam.setColorAt(1, QColor(255, 255, 220, 0));
    p.setBrush(beam);
    p.drawPolygon(QPolygonF({QPointF(w * 0.02, h * 0.05), QPointF(w * 0.06, h * 0.02),
                             QPointF(w * 0.7, h * 0.5), QPointF(w * 0.5, h * 0.62)}));
    addGrain(p, area(size), rng, 500, 30);
}

void drawHospital(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    verticalGradient(p, area(size), QColor(215, 235, 235), QColor(170, 200, 200));
    // Monitor with a heartbeat.
    const QRectF screen(w * 0.52, h * 0.1, w * 0.42, h * 0.4);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.setBrush(QColor(10, 25, 15));
    p.drawRoundedRect(screen, 4, 4);
    p.setPen(QPen(QColor(60, 250, 120), 1.6));
    QPolygonF beat;
    // 41 points across the screen with 6 px margins. When k % 13 == 6 the trace spikes up 0.35 of
    // the screen height, and when k % 13 == 7 it dips 0.25, giving beats at k = 6, 19 and 32.
    for (int k = 0; k <= 40; ++k) {
        const double x = screen.left() + 6 + (screen.width() - 12) * k / 40.0;
        double y = screen.center().y();
        if (k % 13 == 6) y -= screen.height() * 0.35;
        if (k % 13 == 7) y += screen.height() * 0.25;
        beat << QPointF(x, y);
    }
    p.drawPolyline(beat);
    // Bed and a red cross.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(w * 0.05, h * 0.62, w * 0.6, h * 0.12));
    p.setBrush(QColor(140, 170, 200));
    p.drawRect(QRectF(w * 0.15, h * 0.58, w * 0.5, h * 0.1));
    p.setBrush(QColor(240, 200, 170));
    p.drawEllipse(QPointF(w * 0.1, h * 0.58), w * 0.04, h * 0.06);
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(w * 0.05, h * 0.74, w * 0.015, h * 0.18));
    p.drawRect(QRectF(w * 0.63, h * 0.74, w * 0.015, h * 0.18));
    // The red cross is two overlapping rectangles, one upright and one across.
    p.setBrush(QColor(210, 30, 40));
    p.drawRect(QRectF(w * 0.12, h * 0.12, w * 0.05, h * 0.2));
    p.drawRect(QRectF(w * 0.07, h * 0.19, w * 0.15, h * 0.06));
    // A steak crossed out: the doctor's orders.
    p.setBrush(QColor(150, 40, 40));
    // A steak with a red stroke drawn across it.
    p.drawEllipse(QPointF(w * 0.82, h * 0.75), w * 0.08, h * 0.07);
    p.setPen(QPen(QColor(210, 30, 40), 3));
    p.drawLine(QPointF(w * 0.72, h * 0.66), QPointF(w * 0.92, h * 0.84));
}

void drawNightClub(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    Rng rng("nightclub");
    verticalGradient(p, area(size), QColor(20, 5, 30), QColor(45, 10, 40));
    // Neon sign of the club.
    const QRectF sign(w * 0.12, h * 0.1, w * 0.76, h * 0.24);
    p.setPen(QPen(QColor(255, 60, 180), 2.5));
    p.setBrush(QColor(40, 0, 40));
    p.drawRoundedRect(sign, 6, 6);
    drawFittedOutlined(p, sign.adjusted(6, 2, -6, -2),
                       QStringLiteral("ΝΥΧΤΕΡΙΝΟ ΚΕΝΤΡΟ «Ο ΜΠΕΛΑΣ»"), font(kSerif, 24), 24,
                       QColor(255, 200, 240), QColor(255, 40, 160));
    // Door with the police seal across it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 30, 20));
    p.drawRect(QRectF(w * 0.36, h * 0.42, w * 0.28, h * 0.58));
    // Smashed plates of the night before.
    p.setBrush(QColor(245, 245, 245));
    // Fourteen shards near the bottom edge. Each is a triangle from a random corner with two
    // random short offsets.
    for (int k = 0; k < 14; ++k) {
        const QPointF c(rng.range(w * 0.02, w * 0.98), rng.range(h * 0.88, h * 0.98));
        p.drawPolygon(QPolygonF({c, c + QPointF(rng.range(2, 6), rng.range(-2, 2)),
                                 c + QPointF(rng.range(-1, 3), rng.range(2, 5))}));
    }
    // The seal strip is turned 18 degrees anticlockwise about the door's middle at (0.5w, 0.66h).
    // Its text is fitted in the same rotated rectangle.
    p.save();
    p.translate(w * 0.5, h * 0.66);
    p.rotate(-18);
    p.fillRect(QRectF(-w * 0.4, -h * 0.05, w * 0.8, h * 0.1), QColor(250, 250, 250));
    drawFitted(p, QRectF(-w * 0.4, -h * 0.05, w * 0.8, h * 0.1), QStringLiteral("ΣΦΡΑΓΙΣΤΗΚΕ"),
               font(kSans, 20), 20, QColor(190, 20, 20));
    p.restore();
}

void drawBlackmailer(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    Rng rng("blackmail");
    verticalGradient(p, area(size), QColor(30, 35, 45), QColor(10, 10, 15));
    // Alley lamp.
    QRadialGradient lamp(QPointF(w * 0.7, h * 0.1), w * 0.5);
    lamp.setColorAt(0, QColor(255, 210, 140, 120));
    lamp.setColorAt(1, QColor(255, 210, 140, 0));
    p.fillRect(area(size), lamp);
    // The man in the trench coat and hat.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 75, 55));
    // The trench coat is a trapezoid from the shoulders at 0.35h down to the bottom. Face, hat
    // crown, brim and dark glasses follow, each over the last.
    p.drawPolygon(QPolygonF({QPointF(w * 0.35, h * 0.35), QPointF(w * 0.6, h * 0.35),
                             QPointF(w * 0.68, h * 0.98), QPointF(w * 0.27, h * 0.98)}));
    p.setBrush(QColor(200, 170, 140));
    p.drawEllipse(QPointF(w * 0.475, h * 0.27), w * 0.06, h * 0.09);
    p.setBrush(QColor(25, 25, 25));
    p.drawRect(QRectF(w * 0.4, h * 0.14, w * 0.15, h * 0.08));
    p.drawEllipse(QRectF(w * 0.36, h * 0.2, w * 0.23, h * 0.04));
    p.fillRect(QRectF(w * 0.43, h * 0.26, w * 0.09, h * 0.025), QColor(15, 15, 15)); // dark glasses
    // He holds up the photographs.
    p.save();
    // Three photographs fanned from (0.68w, 0.55h) and turned 10 degrees. Each is 7 px right of
    // and 5 px above the one before and is drawn after it, so it lies on top.
    p.translate(w * 0.68, h * 0.55);
    p.rotate(-10);
    for (int k = 0; k < 3; ++k) {
        p.fillRect(QRectF(k * 7.0, -k * 5.0, w * 0.16, h * 0.17), QColor(245, 245, 240));
        // The dark photo area is inset 3 px at the top and sides but 9 px at the foot, leaving a
        // wider bottom border.
        p.fillRect(QRectF(k * 7.0 + 3, -k * 5.0 + 3, w * 0.16 - 6, h * 0.17 - 12),
                   QColor(60, 60, 70));
        drawPerson(p, QPointF(k * 7.0 + w * 0.05, -k * 5.0 + h * 0.14), h * 0.11,
                   QColor(30, 30, 40), QColor(20, 20, 25), kSkinTones[1]);
        drawPerson(p, QPointF(k * 7.0 + w * 0.11, -k * 5.0 + h * 0.14), h * 0.11,
                   QColor(10, 10, 10), QColor(10, 10, 10), kSkinTones[0], 0.3);
    }
    p.restore();
    // His note, in letters cut from newspapers: the money or the police.
    p.save();
    p.translate(w * 0.03, h * 0.1);
    p.rotate(-4);
    const QRectF note(0, 0, w * 0.3, h * 0.52);
    p.fillRect(note, QColor(236, 230, 210));
    // Three lines of cut-out letters, each with its letter height given as a fraction of the
    // picture height.
    const struct {
        const char* word;
        double size;
    } lines[] = {{"50.000.000", 0.085}, {"Ή", 0.08}, {"ΑΣΤΥΝΟΜΙΑ!", 0.07}};
    // y is the top of the current line; each line moves it down by 1.3 letter heights.
    double y = note.height() * 0.08;
    // cut counts letters across all lines. It decides each line's font, which scraps are dark, the
    // small vertical jitter and which letters are red.
    int cut = 0;
    for (const auto& line : lines) {
        const QString word = QString::fromUtf8(line.word);
        const double letterH = h * line.size;
        // The font is chosen once per line from cut's parity at the line's start. That gives sans
        // for the first line (cut 0), sans for the second (cut 10) and serif for the third (cut
        // 11).
        QFont type = font(cut % 2 ? kSerif : kSans, letterH * 0.72);
        type.setBold(true);
        const QFontMetricsF metrics(type);
        // The line's width is its advance stretched by 12%, matching the per-letter advance below,
        // so x centres the line on the note.
        const double width = metrics.horizontalAdvance(word) * 1.12;
        double x = (note.width() - width) / 2;
        for (const QChar letter : word) {
            const double advance = metrics.horizontalAdvance(letter) * 1.12;
            // Each letter on its own scrap of paper, some dark on light,
            // some light on dark.
            const bool dark = (cut++ % 3) == 1;
            // Odd values of cut drop the scrap by 5% of a letter height, so neighbouring letters
            // sit unevenly.
            const QRectF scrap(x, y + (cut % 2) * letterH * 0.05, advance, letterH);
            p.fillRect(scrap, dark ? QColor(30, 30, 35) : QColor(250, 248, 240));
            // Light scraps get red ink when cut is a multiple of 4 and near-black otherwise. The
            // first letter, with cut = 1, is black on light.
            p.setPen(dark ? QColor(245, 240, 225)
                          : (cut % 4 == 0 ? QColor(170, 20, 25) : QColor(15, 15, 20)));
            p.setFont(type);
            p.drawText(scrap, Qt::AlignCenter, QString(letter));
            x += advance;
        }
        y += letterH * 1.3;
    }
    p.restore();
    addGrain(p, area(size), rng, 600, 35);
}

void drawCourtroom(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    verticalGradient(p, area(size), QColor(120, 80, 50), QColor(70, 45, 25));
    // Columns and the bench.
    for (int k = 0; k < 4; ++k)
        p.fillRect(QRectF(w * (0.05 + 0.28 * k), h * 0.05, w * 0.05, h * 0.5),
                   QColor(200, 190, 170));
    // The bench top starts at 0.45h with a lighter 0.03h edge, and the judge is drawn after it.
    p.fillRect(QRectF(w * 0.15, h * 0.45, w * 0.7, h * 0.25), QColor(90, 55, 30));
    p.fillRect(QRectF(w * 0.15, h * 0.45, w * 0.7, h * 0.03), QColor(150, 100, 55));
    drawPerson(p, QPointF(w * 0.5, h * 0.48), h * 0.3, QColor(20, 20, 20), QColor(20, 20, 20),
               kSkinTones[0]);
    // Scales of justice above.
    p.setPen(QPen(QColor(220, 180, 60), 2));
    p.setBrush(Qt::NoBrush);
    // The scales hang from `top`: a 0.1h post, a beam 0.24w wide 0.03h down, and strings down to
    // 0.1h at each end.
    const QPointF top(w * 0.5, h * 0.06);
    p.drawLine(top, top + QPointF(0, h * 0.1));
    p.drawLine(top + QPointF(-w * 0.12, h * 0.03), top + QPointF(w * 0.12, h * 0.03));
    for (int side : {-1, 1}) {
        p.drawLine(top + QPointF(side * w * 0.12, h * 0.03),
                   top + QPointF(side * w * 0.12, h * 0.1));
        // Each pan is the lower half of a 0.1w-by-0.08h ellipse: it starts at 180 degrees and
        // sweeps 180 anticlockwise through six o'clock.
        p.drawArc(
            QRectF(top.x() + side * w * 0.12 - w * 0.05, top.y() + h * 0.06, w * 0.1, h * 0.08),
            180 * 16, 180 * 16);
    }
    // Gavel on the bench.
    p.save();
    // The gavel's head and handle are built round the origin, then turned 25 degrees anticlockwise
    // at (0.7w, 0.43h).
    p.translate(w * 0.7, h * 0.43);
    p.rotate(-25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 35, 15));
    p.drawRoundedRect(QRectF(-w * 0.04, -h * 0.035, w * 0.08, h * 0.06), 2, 2);
    p.drawRect(QRectF(-w * 0.006, 0, w * 0.012, h * 0.1));
    p.restore();
    // Defendant's table in front.
    p.fillRect(QRectF(w * 0.05, h * 0.82, w * 0.9, h * 0.18), QColor(60, 38, 20));
    addVignette(p, area(size), 120);
}

void drawUsurer(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    Rng rng("usurer");
    verticalGradient(p, area(size), QColor(40, 45, 40), QColor(20, 22, 20));
    QRadialGradient lamp(QPointF(w * 0.35, h * 0.2), w * 0.4);
    lamp.setColorAt(0, QColor(240, 220, 150, 130));
    lamp.setColorAt(1, QColor(240, 220, 150, 0));
    p.fillRect(area(size), lamp);
    // The usurer is anchored well below the bottom edge, at 1.2h. The dark glasses at 0.26h are
    // laid over the figure afterwards.
    drawPerson(p, QPointF(w * 0.35, h * 1.2), h * 1.0, QColor(60, 20, 20), QColor(20, 20, 20),
               kSkinTones[2]);
    p.fillRect(QRectF(w * 0.31, h * 0.26, w * 0.08, h * 0.06), QColor(10, 10, 10)); // dark glasses
    // Desk with money.
    p.fillRect(QRectF(0, h * 0.75, w, h * 0.25), QColor(70, 45, 25));
    // The banknotes spread from 0.62h to 0.92h, across the desk's top edge at 0.75h.
    drawBanknotes(p, QRectF(w * 0.05, h * 0.62, w * 0.5, h * 0.3), rng, 9);
    const QRectF sign(w * 0.58, h * 0.12, w * 0.38, h * 0.5);
    p.setPen(QPen(QColor(200, 170, 60), 2));
    p.setBrush(QColor(25, 25, 25));
    p.drawRect(sign);
    // The sign's text holds a line break, so the heading and the line under it are fitted together
    // into the sign.
    drawFitted(p, sign.adjusted(6, 4, -6, -4), QStringLiteral("ΔΑΝΕΙΑ ΑΜΕΣΑ\nΧωρίς εγγυήσεις"),
               font(kSerif, 24), 24, QColor(240, 210, 90));
}

void drawMasthead(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    p.fillRect(area(size), QColor(250, 248, 240));
    // Two black rules, a thick one at 0.8h and a thin one at 0.88h, sit under the name (top 62%)
    // and the strapline (0.62h to 0.79h).
    p.fillRect(QRectF(0, h * 0.8, w, h * 0.04), QColor(20, 20, 20));
    p.fillRect(QRectF(0, h * 0.88, w, h * 0.015), QColor(20, 20, 20));
    drawFitted(p, QRectF(w * 0.12, 0, w * 0.76, h * 0.62), QStringLiteral("Η ΦΩΝΗ ΤΟΥ ΓΗΠΕΔΟΥ"),
               font(kSerif, 44), 44, QColor(15, 15, 15));
    drawFitted(p, QRectF(w * 0.02, h * 0.62, w * 0.96, h * 0.17),
               QStringLiteral("Καθημερινή αθλητική εφημερίδα · Έκδοση πρωινή · Τιμή 300 δρχ."),
               font(kSerif, 11, false), 11, QColor(40, 40, 40));
    // Two balls flank the name, 6% in from each side at a third of the height.
    drawBall(p, QPointF(w * 0.06, h * 0.33), h * 0.22);
    drawBall(p, QPointF(w * 0.94, h * 0.33), h * 0.22);
}

void drawInformer(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    Rng rng("informer");
    p.fillRect(area(size), QColor(60, 50, 40));
    // A crumpled note on the desk.
    p.save();
    // The note is centred on the picture at 88% of its size and turned 2.5 degrees. Its shadow is
    // the same rectangle offset by (4, 5) and drawn first.
    p.translate(w * 0.5, h * 0.5);
    p.rotate(-2.5);
    const QRectF note(-w * 0.44, -h * 0.44, w * 0.88, h * 0.88);
    p.fillRect(note.translated(4, 5), QColor(0, 0, 0, 90));
    p.fillRect(note, QColor(245, 238, 215));
    p.setPen(QPen(QColor(170, 190, 220), 0.6));
    // Ruled lines every 14 px, from 24 px below the note's top to its bottom, 6 px in from each
    // side.
    for (double y = note.top() + 24; y < note.bottom(); y += 14)
        p.drawLine(QPointF(note.left() + 6, y), QPointF(note.right() - 6, y));
    // The headline takes the top 16% of the note and the body text the band from 20% to 80%; both
    // are fitted to their boxes.
    drawFitted(p, QRectF(note.left() + 12, note.top() + 6, note.width() - 24, note.height() * 0.16),
               QStringLiteral("ΠΡΟΕΔΡΕ, ΠΡΟΣΟΧΗ!"), font(kSerif, 22), 22, QColor(170, 20, 20));
    drawFitted(p,
               QRectF(note.left() + 16, note.top() + note.height() * 0.2, note.width() - 32,
                      note.height() * 0.6),
               QStringLiteral("Από σίγουρη πηγή: οι αντίπαλοί μας τώρα αγοράζουν τους διαιτητές! "
                              "Οι δύο τίτλοι σου τους έβγαλαν από τα ρούχα τους. "
                              "Από εδώ και πέρα περίμενε σφυρίγματα εναντίον μας."),
               font(kSerif, 16, false, true), 16, QColor(30, 30, 60));
    // The signature is right-aligned in the band from 82% to 96% of the note's height.
    drawFitted(p,
               QRectF(note.left() + 16, note.bottom() - note.height() * 0.18, note.width() - 32,
                      note.height() * 0.14),
               QStringLiteral("— Ένας φίλος"), font(kSerif, 14, false, true), 14,
               QColor(30, 30, 60), Qt::AlignRight | Qt::AlignVCenter);
    p.restore();
    addGrain(p, area(size), rng, 400, 25);
}

void drawMoney(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    Rng rng("money");
    QRadialGradient bg(QPointF(w * 0.5, h * 0.5), w * 0.7);
    bg.setColorAt(0, QColor(70, 60, 40));
    bg.setColorAt(1, QColor(25, 20, 15));
    p.fillRect(area(size), bg);
    // Open briefcase full of notes.
    p.setPen(QPen(QColor(20, 15, 10), 1.5));
    p.setBrush(QColor(90, 55, 30));
    // The lid runs from 0.08h to 0.44h and the case from 0.46h to 0.92h. The clasp, drawn last
    // from 0.43h to 0.48h, bridges the gap between them.
    p.drawRoundedRect(QRectF(w * 0.08, h * 0.08, w * 0.84, h * 0.36), 4, 4);
    p.drawRoundedRect(QRectF(w * 0.08, h * 0.46, w * 0.84, h * 0.46), 4, 4);
    drawBanknotes(p, QRectF(w * 0.12, h * 0.5, w * 0.76, h * 0.38), rng, 12);
    p.setBrush(QColor(200, 170, 60));
    p.drawRect(QRectF(w * 0.44, h * 0.43, w * 0.12, h * 0.05));
}

// The main screen's Image4: the edge of the president's desk under his
// crest and face, polished wood with a brass name plate.
void drawDeskPlate(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    Rng rng("desk");
    // The wood darkens from top to bottom, from a warm brown through 45% to near-black.
    QLinearGradient wood(0, 0, 0, h);
    wood.setColorAt(0, QColor(96, 56, 30));
    wood.setColorAt(0.45, QColor(66, 36, 18));
    wood.setColorAt(1, QColor(38, 20, 10));
    p.fillRect(area(size), wood);
    // The grain runs along the desk.
    for (int k = 0; k < 14; ++k) {
        // Fourteen grain lines at random heights, each slanting by up to 0.06h across the width,
        // with its own alpha and thickness.
        const double y = rng.range(h * 0.08, h * 0.92);
        p.setPen(QPen(QColor(30, 15, 8, 70 + rng.below(60)), rng.range(0.4, 1.1)));
        p.drawLine(QPointF(0, y), QPointF(w, y + rng.range(-h * 0.06, h * 0.06)));
    }
    p.setPen(QPen(QColor(150, 100, 60), 1));
    // A light line half a pixel down marks the lit top edge of the desk.
    p.drawLine(QPointF(0, 0.5), QPointF(w, 0.5));
    // The plate, screwed down in the middle.
    const QRectF plate(w * 0.3, h * 0.16, w * 0.4, h * 0.68);
    // The plate is 40% of the width, centred, with 16% of the height above and below it.
    QLinearGradient brass(plate.topLeft(), plate.bottomRight());
    brass.setColorAt(0, QColor(250, 225, 140));
    brass.setColorAt(0.5, QColor(200, 160, 70));
    brass.setColorAt(1, QColor(240, 210, 120));
    p.setBrush(brass);
    p.setPen(QPen(QColor(110, 80, 25), 1));
    p.drawRoundedRect(plate, 2, 2);
    p.setBrush(QColor(120, 90, 35));
    // The screws sit 0.14h in from each end of the plate with radius 0.06h, so each reaches 0.2h
    // from its end. The text is inset 0.3h at each side to clear them.
    for (const double x : {plate.left() + h * 0.14, plate.right() - h * 0.14})
        p.drawEllipse(QPointF(x, plate.center().y()), h * 0.06, h * 0.06);
    drawFitted(p, plate.adjusted(h * 0.3, 1, -h * 0.3, -1), QStringLiteral("Ο ΠΡΟΕΔΡΟΣ"),
               font(kSerif, h * 0.5), h * 0.5, QColor(60, 40, 10));
}

void drawFans(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    Rng rng("fans");
    verticalGradient(p, area(size), QColor(25, 25, 35), QColor(50, 30, 30));
    // Flares and smoke.
    p.setPen(Qt::NoPen);
    // Five flares 0.2w apart starting at 0.1w, every other one 0.08h lower, each a radial glow of
    // radius 0.12w.
    for (int k = 0; k < 5; ++k) {
        const QPointF c(w * (0.1 + 0.2 * k), h * 0.35 + (k % 2) * h * 0.08);
        QRadialGradient flare(c, w * 0.12);
        flare.setColorAt(0, QColor(255, 80, 40, 220));
        flare.setColorAt(1, QColor(255, 80, 40, 0));
        p.setBrush(flare);
        p.drawEllipse(c, w * 0.12, w * 0.12);
    }
    // The terrace: rows of supporters, arms up.
    for (int row = 0; row < 4; ++row) {
        // Four rows from 0.62h in steps of 0.13h, the top row first so each nearer row covers the
        // one behind. Each row holds 14 people 0.072w apart, nudged up to 3 px sideways.
        const double y = h * (0.62 + row * 0.13);
        for (int k = 0; k < 14; ++k) {
            // Every third person along the diagonal, where (k + row) % 3 == 0, wears white; the
            // rest get random dark blue-grey shirts.
            const QColor shirt = (k + row) % 3 == 0 ? QColor(230, 230, 230)
                                                    : QColor(40 + rng.below(60), 40 + rng.below(60),
                                                             60 + rng.below(60));
            drawPerson(p, QPointF(w * (0.03 + 0.072 * k) + rng.range(-3, 3), y + h * 0.2), h * 0.3,
                       shirt, QColor(30, 30, 40), kSkinTones[rng.below(4)], rng.range(0.0, 1.0));
        }
    }
    // Banner.
    const QRectF banner(w * 0.08, h * 0.06, w * 0.84, h * 0.18);
    p.fillRect(banner, QColor(245, 245, 240));
    drawFitted(p, banner.adjusted(6, 2, -6, -2), QStringLiteral("ΠΑΝΤΑ ΜΑΖΙ ΣΟΥ!"), font(kSans, 26),
               26, QColor(170, 20, 30));
}

// The welcome screen's professions and their weekly incomes.
void drawProfessions(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    verticalGradient(p, area(size), QColor(30, 40, 70), QColor(12, 16, 30));
    drawFitted(p, QRectF(10, 4, w - 20, h * 0.14), QStringLiteral("Επάγγελμα"), font(kSerif, 20),
               20, QColor(242, 205, 99));
    // Holds UTF-8 literals that are converted with fromUtf8 when drawn.
    struct Row {
        const char* name;
        const char* income;
    };
    const Row rows[] = {
        {"Δημόσιος υπάλληλος", "1.000.000 την εβδομάδα"},
        {"Ιδιοκτήτης σκυλάδικου", "2.000.000 την εβδομάδα"},
        {"Έμπορος κρεάτων", "3.000.000 την εβδομάδα"},
        {"Έμπορος πετρελαίου", "4.000.000 την εβδομάδα"},
        {"Εργολάβος δημοσίων έργων", "5.000.000 την εβδομάδα"},
    };
    // The header takes the top 17%, and the five rows share the remaining 83% equally.
    const double top = h * 0.17, rowH = h * 0.83 / 5;
    for (int k = 0; k < 5; ++k) {
        // Each row box is inset 8 px at the sides and 2 px at the top and bottom, leaving a 4 px
        // gap between rows.
        const QRectF row(8, top + rowH * k + 2, w - 16, rowH - 4);
        p.setPen(QPen(QColor(242, 205, 99, 120), 0.8));
        // The fill alpha alternates between 26 on even rows and 14 on odd ones.
        p.setBrush(QColor(255, 255, 255, k % 2 ? 14 : 26));
        p.drawRoundedRect(row, 4, 4);
        // The name sits in the left half after a 24 px indent. The income is right-aligned in the
        // right 46%, starting at 52%, so the two boxes never meet.
        drawFitted(p, QRectF(row.left() + 24, row.top(), row.width() * 0.5 - 24, row.height()),
                   QString::fromUtf8(rows[k].name), font(kSans, 13), 13, QColor(255, 255, 255),
                   Qt::AlignLeft | Qt::AlignVCenter);
        drawFitted(
            p, QRectF(row.left() + row.width() * 0.52, row.top(), row.width() * 0.46, row.height()),
            QString::fromUtf8(rows[k].income), font(kSansCond, 12, false), 12,
            QColor(180, 230, 180), Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The club and league editor: the names on a board at the left, the
// design on a drawing board at the right, in the colours of the first skin.
// The career history's backdrop: the president's trophy room at night, a
// ruled chart plate for the two charts above, a long shelf for the table of
// seasons below, the cups of the career along its edge.
void drawHistory(QPainter& p, const QSizeF& size) {
    // Colours come from skin 1: sky and skyLow for the background, accent for the glow and the
    // ruling, and panel and frame for the plates.
    const Skin& s = skin(1);
    verticalGradient(p, area(size), s.sky, s.skyLow);
    Rng rng("history");
    // The grain count given to addGrain grows with the area, w·h/40; a 600-by-400 picture gives
    // 6000.
    addGrain(p, area(size), rng, static_cast<int>(size.width() * size.height() / 40), 16);
    // Floodlight glow behind the charts.
    QRadialGradient glow(QPointF(size.width() / 2, 0), size.width() * 0.6);
    // A glow in the accent colour at alpha 70 spreads from the top middle with a radius of 0.6 of
    // the width.
    glow.setColorAt(0, QColor(s.accent.red(), s.accent.green(), s.accent.blue(), 70));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(area(size), glow);
    // Draws a translucent rounded plate (panel colour at alpha 120, frame-coloured outline) from
    // twip edges left, top, right and bottom. It returns the plate's rectangle in pixels so the
    // ruling and the shelf can use it.
    auto plate = [&](int l, int t, int r, int b) {
        const QRectF box(twips(l), twips(t), twips(r - l), twips(b - t));
        QColor fill = s.panel;
        fill.setAlpha(120);
        p.setPen(QPen(s.frame, 1.4));
        p.setBrush(fill);
        p.drawRoundedRect(box, 6, 6);
        return box;
    };
    // The chart plate, ruled like graph paper.
    const QRectF charts = plate(120, 240, 12480, 3660);
    // The chart plate spans 120 to 12480 twips across and 240 to 3660 down. Its grid is clipped 3
    // px inside the plate so no line crosses the frame; save and restore end the clip with the
    // grid.
    p.save();
    p.setClipRect(charts.adjusted(3, 3, -3, -3));
    p.setPen(QPen(QColor(s.accent.red(), s.accent.green(), s.accent.blue(), 34), 0.5));
    // Grid lines every 240 twips both ways, starting from the plate's top-left corner.
    for (double x = charts.left(); x < charts.right(); x += twips(240))
        p.drawLine(QPointF(x, charts.top()), QPointF(x, charts.bottom()));
    for (double y = charts.top(); y < charts.bottom(); y += twips(240))
        p.drawLine(QPointF(charts.left(), y), QPointF(charts.right(), y));
    // A faint rising line, the career's hope.
    QPainterPath rise;
    // The rise starts 15% of the height above the bottom. Each point k climbs a further 6%, with a
    // zigzag of ±4% in which even k go up; k = 12 reaches 0.15 + 0.72 + 0.04 = 91% of the height.
    rise.moveTo(charts.left(), charts.bottom() - charts.height() * 0.15);
    for (int k = 1; k <= 12; ++k) {
        const double x = charts.left() + charts.width() * k / 12.0;
        const double y = charts.bottom() - charts.height() * (0.15 + 0.06 * k) +
                         (k % 2 == 0 ? -1 : 1) * charts.height() * 0.04;
        rise.lineTo(x, y);
    }
    p.setPen(QPen(QColor(255, 255, 255, 26), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rise);
    p.restore();
    // The shelf of seasons: a wooden ledge under the table.
    const QRectF table = plate(120, 3660, 12480, 6780);
    // The table plate sits directly below the charts, from 3660 to 6780 twips. The 120-twip ledge
    // is centred on its bottom edge, so half of it hangs below the plate.
    const QRectF ledge(table.left(), table.bottom() - twips(60), table.width(), twips(120));
    QLinearGradient wood(ledge.topLeft(), ledge.bottomLeft());
    wood.setColorAt(0, QColor(150, 98, 52));
    wood.setColorAt(1, QColor(82, 50, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawRoundedRect(ledge, 2, 2);
    // Cups along the foot, left and right of the way back.
    const QColor metals[] = {QColor(232, 196, 80), QColor(205, 210, 220), QColor(200, 140, 80)};
    // Three cups each side, 420 by 480 twips, from 6840 twips down. The left cups sit at 600, 1300
    // and 2000 twips and the right ones at 11580, 10880 and 10180, leaving the middle clear.
    // metals[2 − k] and k == 2 give the gold cup and the true flag to 10180 on the right, while on
    // the left both go to the outermost cup at 600.
    for (int k = 0; k < 3; ++k) {
        drawCup(p, QRectF(twips(600 + k * 700), twips(6840), twips(420), twips(480)), metals[k],
                k == 0);
        drawCup(p, QRectF(twips(11580 - k * 700), twips(6840), twips(420), twips(480)),
                metals[2 - k], k == 2);
    }
    addVignette(p, area(size), 120);
}

void drawEditor(QPainter& p, const QSizeF& size) {
    const Skin& s = skin(1);
    verticalGradient(p, area(size), s.sky, s.skyLow);
    Rng rng("editor");
    addGrain(p, area(size), rng, static_cast<int>(size.width() * size.height() / 40), 18);
    // Like drawHistory's plate, but at alpha 150, and it takes doubles that are truncated to whole
    // twips before conversion.
    auto panel = [&](double l, double t, double r, double b) {
        const QRectF box(twips(static_cast<int>(l)), twips(static_cast<int>(t)),
                         twips(static_cast<int>(r - l)), twips(static_cast<int>(b - t)));
        QColor fill = s.panel;
        fill.setAlpha(150);
        p.setPen(QPen(s.frame, 1.4));
        p.setBrush(fill);
        p.drawRoundedRect(box, 6, 6);
        return box;
    };
    // The league: a ruled sheet with one row per club, the own club last.
    const QRectF league = panel(150, 180, 3990, 6690);
    // Nineteen rules from 630 twips in steps of 330 bound 18 rows. The last rule is at 6570,
    // inside the panel's bottom edge at 6690.
    p.setPen(QPen(QColor(s.accent.red(), s.accent.green(), s.accent.blue(), 90), 0.6));
    for (int row = 0; row <= 18; ++row) {
        const double y = twips(630 + row * 330);
        p.drawLine(QPointF(league.left() + 6, y), QPointF(league.right() - 6, y));
    }
    // The own club's highlight covers row 17, from 6240 to 6570 twips, the last of the 18 rows.
    QColor own = s.accent;
    own.setAlpha(60);
    p.fillRect(QRectF(league.left() + 4, twips(630 + 17 * 330), league.width() - 8, twips(330)),
               own);
    // The drawing board with pins in its corners, and the paints beside it.
    const QRectF board = panel(4080, 330, 9330, 3750);
    // Board pins sit 7 px in from each corner, red with a small white highlight up and to the
    // left.
    p.setPen(Qt::NoPen);
    for (const QPointF& corner :
         {board.topLeft() + QPointF(7, 7), board.topRight() + QPointF(-7, 7),
          board.bottomLeft() + QPointF(7, -7), board.bottomRight() + QPointF(-7, -7)}) {
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(corner, 3.2, 3.2);
        p.setBrush(QColor(255, 255, 255, 160));
        p.drawEllipse(corner + QPointF(-1, -1), 1.1, 1.1);
    }
    // The palette is centred at (8760, 4060) twips: an ellipse 420 by 270 twips with the thumb
    // hole subtracted from its path, so the hole shows what lies beneath.
    const QPointF palette(twips(8760), twips(4060));
    p.setBrush(QColor(214, 170, 110));
    p.setPen(QPen(QColor(90, 60, 30), 1));
    QPainterPath wood;
    wood.addEllipse(palette, twips(420), twips(270));
    QPainterPath thumb;
    thumb.addEllipse(palette + QPointF(twips(170), twips(90)), twips(80), twips(60));
    p.drawPath(wood.subtracted(thumb));
    const QColor paints[] = {QColor(200, 30, 40), QColor(30, 90, 200), QColor(250, 205, 20),
                             QColor(20, 130, 60), QColor(245, 245, 245)};
    // Five paint blobs at angles 3.6 to 5.8 radians in steps of 0.55, on an ellipse of 260 by 160
    // twips. Those angles lie between π and 2π, where the sine is negative, so every blob sits on
    // the upper half of the palette.
    for (int k = 0; k < 5; ++k) {
        const double a = 3.6 + k * 0.55;
        p.setBrush(paints[k]);
        p.setPen(Qt::NoPen);
        p.drawEllipse(palette + QPointF(std::cos(a) * twips(260), std::sin(a) * twips(160)),
                      twips(60), twips(50));
    }
    // The brush handle runs up and to the right from beyond the palette's left end; a red tip then
    // continues in almost the same direction.
    p.setPen(QPen(QColor(120, 80, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(palette + QPointF(-twips(480), twips(220)),
               palette + QPointF(-twips(200), -twips(50)));
    p.setPen(QPen(QColor(200, 30, 40), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(palette + QPointF(-twips(200), -twips(50)),
               palette + QPointF(-twips(165), -twips(85)));
    // A third panel under the board, from 4380 to 5400 twips; its returned rectangle isn't needed.
    panel(4080, 4380, 9330, 5400);
    addVignette(p, area(size), 70);
}

void drawGoal(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    p.fillRect(area(size), QColor(255, 255, 255));
    // The net bulging around the ball.
    p.setPen(QPen(QColor(150, 150, 150), 0.6));
    // Net lines every 6 px. Vertical lines fan out by 10% of their distance from the middle and
    // horizontal lines by 5%; with w = 100, the line at x = 0 ends at x = −5 at the bottom.
    for (double x = 0; x <= w; x += 6)
        p.drawLine(QPointF(x, 0), QPointF(x + (x - w / 2) * 0.1, h));
    for (double y = 0; y <= h; y += 6)
        p.drawLine(QPointF(0, y), QPointF(w, y + (y - h / 2) * 0.05));
    drawBall(p, QPointF(w * 0.5, h * 0.42), h * 0.22);
    drawFittedOutlined(p, QRectF(0, h * 0.66, w, h * 0.32), QStringLiteral("ΓΚΟΛ!"),
                       font(kSans, 30), 30, QColor(220, 30, 30), QColor(255, 255, 255));
}

// The four summer camps, from the best to the worst.
void drawCamp(QPainter& p, const QSizeF& size, int camp) {
    const double w = size.width(), h = size.height();
    // This generator, named for the camp, is used only by the mosquitoes in the last branch.
    Rng rng("camp" + std::to_string(camp));
    // One label per camp, indexed directly by camp, so camp must be 0 to 3. Any other value would
    // also fall to the last branch.
    static const char* const names[] = {"Gold camp, Γερμανία", "Olimpic center, Ρουμανία",
                                        "Δώδεκα Πηγάδια, Ελλάδα", "Sports villas, Ελλάδα"};
    if (camp == 0) { // Alpine meadow with a fine pitch and hotel
        verticalGradient(p, area(size), QColor(120, 170, 230), QColor(200, 225, 245));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 160, 180));
        // The mountains are a single polygon with two peaks at 0.3w and 0.75w, closed along 0.6h
        // below the meadow line; a snow triangle then caps the first peak.
        p.drawPolygon(QPolygonF({QPointF(0, h * 0.55), QPointF(w * 0.3, h * 0.12),
                                 QPointF(w * 0.55, h * 0.5), QPointF(w * 0.75, h * 0.2),
                                 QPointF(w, h * 0.5), QPointF(w, h * 0.6), QPointF(0, h * 0.6)}));
        p.setBrush(QColor(250, 250, 255));
        p.drawPolygon(QPolygonF(
            {QPointF(w * 0.3, h * 0.12), QPointF(w * 0.25, h * 0.2), QPointF(w * 0.35, h * 0.2)}));
        p.fillRect(QRectF(0, h * 0.55, w, h * 0.45), QColor(60, 150, 60));
        // Six lighter stripes, each half of a sixth of the width, across the meadow from 0.62h.
        for (int k = 0; k < 6; ++k)
            p.fillRect(QRectF(w * k / 6.0, h * 0.62, w / 12.0, h * 0.38), QColor(75, 165, 70));
        // The hotel is a cream block with a brown roof strip and five blue windows; the pitch
        // outline comes after it.
        p.fillRect(QRectF(w * 0.62, h * 0.36, w * 0.3, h * 0.22), QColor(240, 235, 220));
        p.fillRect(QRectF(w * 0.6, h * 0.32, w * 0.34, h * 0.05), QColor(120, 60, 40));
        for (int k = 0; k < 5; ++k)
            p.fillRect(QRectF(w * (0.64 + 0.055 * k), h * 0.41, w * 0.03, h * 0.05),
                       QColor(120, 170, 220));
        p.setPen(QPen(QColor(255, 255, 255), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(w * 0.08, h * 0.66, w * 0.45, h * 0.26));
    } else if (camp == 1) { // Grey concrete sports centre
        verticalGradient(p, area(size), QColor(150, 155, 160), QColor(190, 190, 190));
        p.fillRect(QRectF(w * 0.1, h * 0.25, w * 0.8, h * 0.35), QColor(170, 170, 165));
        // Three rows of ten dark windows, 0.075w apart and 0.1h between rows.
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 10; ++k)
                p.fillRect(QRectF(w * (0.13 + 0.075 * k), h * (0.29 + 0.1 * r), w * 0.04, h * 0.05),
                           QColor(90, 100, 110));
        p.fillRect(QRectF(0, h * 0.6, w, h * 0.4), QColor(90, 130, 70));
        p.setPen(QPen(QColor(240, 240, 240), 1));
        p.drawLine(QPointF(w * 0.5, h * 0.6), QPointF(w * 0.5, h));
        drawFitted(p, QRectF(w * 0.1, h * 0.12, w * 0.8, h * 0.12),
                   QStringLiteral("OLIMPIC CENTER"), font(kSansCond, 14), 14, QColor(60, 60, 70));
    } else if (camp == 2) { // Sunny beach: a fine tan, not much training
        verticalGradient(p, area(size), QColor(60, 150, 230), QColor(160, 210, 250));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 60));
        p.drawEllipse(QPointF(w * 0.82, h * 0.18), h * 0.1, h * 0.1);
        p.fillRect(QRectF(0, h * 0.45, w, h * 0.2), QColor(30, 110, 180));
        p.fillRect(QRectF(0, h * 0.62, w, h * 0.38), QColor(235, 210, 150));
        // Three parasols drawn as upper half-pies (0 to 180 degrees), alternating white and red,
        // each on a 1.4 px pole.
        for (int k = 0; k < 3; ++k) {
            const QPointF c(w * (0.2 + 0.3 * k), h * 0.7);
            p.setBrush(k % 2 ? QColor(230, 60, 50) : QColor(250, 250, 250));
            p.drawPie(QRectF(c.x() - w * 0.1, c.y() - h * 0.12, w * 0.2, h * 0.2), 0, 180 * 16);
            p.fillRect(QRectF(c.x() - 0.7, c.y() - h * 0.02, 1.4, h * 0.2), QColor(80, 60, 40));
        }
        drawBall(p, QPointF(w * 0.5, h * 0.88), h * 0.05);
    } else { // Shabby bungalows, rusty nails and mosquitoes
        verticalGradient(p, area(size), QColor(170, 170, 140), QColor(200, 190, 150));
        p.fillRect(QRectF(0, h * 0.6, w, h * 0.4), QColor(140, 120, 80));
        for (int k = 0; k < 3; ++k) {
            // Three huts 0.32w apart. k tilts each roof: the peak drops 3 px and the right eave 2
            // px per hut, and the wall shade darkens by 10 per hut.
            const QRectF hut(w * (0.06 + 0.32 * k), h * 0.35, w * 0.24, h * 0.3);
            p.fillRect(hut, QColor(150 - 10 * k, 120, 90));
            p.setPen(QPen(QColor(60, 40, 30), 1));
            p.setBrush(QColor(110, 60, 40));
            p.drawPolygon(QPolygonF({QPointF(hut.left() - 4, hut.top()),
                                     QPointF(hut.center().x(), hut.top() - h * 0.12 + k * 3),
                                     QPointF(hut.right() + 4, hut.top() + k * 2)}));
            p.fillRect(QRectF(hut.center().x() - 5, hut.bottom() - h * 0.15, 10, h * 0.15),
                       QColor(60, 40, 30));
            p.setPen(QPen(QColor(150, 60, 20), 1.5));
            p.drawLine(QPointF(hut.left() + 3, hut.top() + 6),
                       QPointF(hut.right() - 8, hut.top() + 14)); // loose plank
        }
        p.setPen(QPen(QColor(20, 20, 20), 0.8));
        // Twelve mosquitoes in the upper half, each two short crossed strokes.
        for (int k = 0; k < 12; ++k) {
            const QPointF m(rng.range(0, w), rng.range(0, h * 0.5));
            p.drawLine(m - QPointF(1.5, 1), m + QPointF(1.5, 1));
            p.drawLine(m - QPointF(1.5, -1), m + QPointF(1.5, -1));
        }
    }
    // An 18 px caption strip across the bottom, black at alpha 150, laid over every camp before
    // the vignette.
    const QRectF label(0, h - 18, w, 18);
    p.fillRect(label, QColor(0, 0, 0, 150));
    drawFitted(p, label.adjusted(4, 1, -4, -1), QString::fromUtf8(names[camp]), font(kSans, 12), 12,
               QColor(255, 255, 255));
    addVignette(p, area(size), 70);
}

// The usurer's price board: the amounts and periods of the loan screen.
void drawLoanBoard(QPainter& p, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    verticalGradient(p, area(size), QColor(35, 40, 35), QColor(15, 18, 15));
    const QColor gold(225, 190, 90), ink(240, 240, 230);
    drawFitted(p, QRectF(10, 4, w * 0.45, h * 0.13), QStringLiteral("Ποσό δανείου"),
               font(kSerif, 16), 16, gold);
    drawFitted(p, QRectF(w * 0.5, 4, w * 0.48, h * 0.13), QStringLiteral("Διάρκεια και τόκος"),
               font(kSerif, 16), 16, gold);
    // One line of text per row, in the same order as the amounts.
    static const char* const periods[] = {
        "1 εβδομάδα · τόκος 55%", "2 εβδομάδες · τόκος 45%/εβδ.", "3 εβδομάδες · τόκος 40%/εβδ.",
        "4 εβδομάδες · τόκος 35%/εβδ.", "5 εβδομάδες · τόκος 30%/εβδ."};
    // The headers take the top 18%; five rows share 80%, leaving 2% at the foot.
    const double top = h * 0.18, rowH = h * 0.8 / 5;
    for (int k = 0; k < 5; ++k) {
        const double y = top + rowH * k;
        p.setPen(QPen(QColor(225, 190, 90, 80), 0.6));
        // A faint rule 1 px above each row's bottom edge.
        p.drawLine(QPointF(10, y + rowH - 1), QPointF(w - 10, y + rowH - 1));
        // The amount is (k + 1) × 10 followed by the grouped zeros, so k = 0 gives 10.000.000 and
        // k = 4 gives 50.000.000.
        drawFitted(p, QRectF(w * 0.08, y, w * 0.34, rowH),
                   QString::fromUtf8(std::to_string((k + 1) * 10).c_str()) +
                       QStringLiteral(".000.000"),
                   font(kSansCond, 14), 14, ink, Qt::AlignLeft | Qt::AlignVCenter);
        drawFitted(p, QRectF(w * 0.46, y, w * 0.52, rowH), QString::fromUtf8(periods[k]),
                   font(kSansCond, 13), 13, ink, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// ---------------------------------------------------------------- press photos

// Newspaper photographs are black and white, every other one sepia-toned.
// The scene is painted into its own image first so it can be toned per pixel.
QImage tonePhoto(QImage scene, bool sepia) {
    // Works in place on scene. Reading each scanline as QRgb needs a 32-bit format, which
    // drawPhoto provides with Format_RGB32.
    for (int y = 0; y < scene.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scene.scanLine(y));
        for (int x = 0; x < scene.width(); ++x) {
            // A little more contrast than the scene, as the press prints it.
            const int grey = std::clamp((qGray(line[x]) - 128) * 118 / 100 + 128, 0, 255);
            // Sepia keeps the grey in green, raises red by 10% (capped at 255) and cuts blue to
            // 82%; grey 212 gives (233, 212, 173).
            line[x] = sepia ? qRgb(std::min(255, grey * 110 / 100), grey, grey * 82 / 100)
                            : qRgb(grey, grey, grey);
        }
    }
    return scene;
}

// How a figure in a photo holds itself. Angles are in degrees from hanging
// straight down, positive away from the body; the forearm bends on from the
// upper arm, the shin from the thigh.
struct Pose {
    // By default the arms hang 12 degrees out with a small bend at the elbow; the defaults as a
    // whole are kStanding.
    double leftArm = 12, leftFore = 8, rightArm = 12, rightFore = 8;
    // The legs are 4 degrees apart with straight knees.
    double leftLeg = 4, leftShin = 0, rightLeg = 4, rightShin = 0;
    // Applied as a rotation about the hip, so the whole figure, legs included, turns with it.
    double lean = 0; // the body tilted sideways, in degrees
    // Lowers the head, skips the eyes and mouth, and lets the hair cover more of the face.
    bool headDown = false;
};

// Sets the height of the eyes and the shape of the mouth in drawFigure; it has no effect when the
// head is down.
enum class Mood { Calm, Cheer, Sad, Shout };

const Pose kStanding{};
// Pose values are listed in the struct's order: left arm and forearm, right arm and forearm, left
// leg and shin, right leg and shin, lean, head down. kArmsUp raises both arms to 165 degrees,
// nearly straight up.
const Pose kArmsUp{165, 10, 165, 10, 8, 0, 8, 0, 0, false};
const Pose kArmsWide{100, 20, 100, 20, 10, 0, 10, 0, 0, false};
// The upper arms go to 150 degrees and the forearms 150 more, 300 in all, so the forearms turn
// back in towards the head.
const Pose kHandsOnHead{150, 150, 150, 150, 4, 0, 4, 0, 0, false};
// The left arm points straight out at about shoulder level, the right arm hangs low with the elbow
// bent 40, and the body leans 4 degrees.
const Pose kPointing{95, 0, 20, 40, 6, 0, 10, 0, -4, false};
const Pose kDejected{8, 4, 8, 4, 3, 0, 3, 0, 0, true};

// A footballer, official or spectator in a press photo: boots, socks,
// shorts, shirt with a collar and a number, a face with hair and a mouth
// that shows the mood. `hip` is where the legs meet the body; `h` the
// standing height.
void drawFigure(QPainter& p, QPointF hip, double h, const QColor& shirt, const QColor& shorts,
                const QColor& skinTone, const Pose& pose, Mood mood, int number = 0,
                const QColor& hair = QColor(35, 28, 22)) {
    // Everything is drawn in a frame whose origin is the hip and which is turned by the lean.
    // restore returns the caller's frame, so a caller can rotate the painter first, as the diving
    // keepers do, and the figure turns with it.
    p.save();
    p.translate(hip);
    p.rotate(pose.lean);
    // Limb thickness is 7.5% of the height, thinned a little for shins, boots and forearms.
    const double limb = h * 0.075;
    // Returns the point length away from `from` at `angle` degrees from straight down: x by the
    // sine, y downwards by the cosine. For example, −165 degrees gives about (−0.26,
    // −0.97)·length, almost straight up and slightly left.
    auto segment = [&](QPointF from, double angle, double length) {
        const double a = angle * M_PI / 180.0;
        return from + QPointF(std::sin(a) * length, std::cos(a) * length);
    };
    auto drawLimb = [&](QPointF a, QPointF b, const QColor& c, double width) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };
    // Legs: thigh in the shorts' colour, shin in the sock's, a dark boot.
    for (int side : {-1, 1}) {
        // side is −1 for the left limb and +1 for the right. Multiplying each angle by it makes
        // positive angles point away from the body on both sides.
        const double leg = side < 0 ? pose.leftLeg : pose.rightLeg;
        const double shin = side < 0 ? pose.leftShin : pose.rightShin;
        const QPointF top(side * h * 0.045, 0);
        const QPointF knee = segment(top, side * leg, h * 0.24);
        // The shin's angle is the thigh's plus the bend. The seated pose's 80 and −80 give a thigh
        // that is almost level and a shin that hangs straight down.
        const QPointF foot = segment(knee, side * (leg + shin), h * 0.23);
        // The thigh, shin and a short boot pointing 0.04h outwards are drawn here; the shorts
        // drawn next cover the tops of the thighs.
        drawLimb(top, knee, skinTone.darker(105), limb);
        drawLimb(knee, foot, shirt.lighter(108), limb * 0.95);
        drawLimb(foot, foot + QPointF(side * h * 0.04, 0), QColor(20, 20, 20), limb * 0.8);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(shorts);
    // The shorts run from 0.03h above the hip to 0.09h below it.
    p.drawRoundedRect(QRectF(-h * 0.1, -h * 0.03, h * 0.2, h * 0.12), h * 0.02, h * 0.02);
    // Arms behind the shirt's sleeves.
    const QPointF neck(0, -h * 0.33);
    // The arms go before the shirt so its shoulders cover their tops. Each arm starts 0.085h out
    // from the middle and 0.03h below the neck.
    for (int side : {-1, 1}) {
        const double arm = side < 0 ? pose.leftArm : pose.rightArm;
        const double fore = side < 0 ? pose.leftFore : pose.rightFore;
        const QPointF shoulder(side * h * 0.085, neck.y() + h * 0.03);
        const QPointF elbow = segment(shoulder, side * arm, h * 0.15);
        // The forearm's angle adds to the upper arm's, just as the shin's adds to the thigh's.
        const QPointF hand = segment(elbow, side * (arm + fore), h * 0.14);
        drawLimb(shoulder, elbow, shirt.darker(110), limb * 1.05);
        drawLimb(elbow, hand, skinTone, limb * 0.85);
        p.setPen(Qt::NoPen);
        p.setBrush(skinTone);
        p.drawEllipse(hand, limb * 0.55, limb * 0.55);
    }
    // The shirt, its collar and number.
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    // The shirt runs from a curved collar line at the neck down to the hip, narrowing from 0.1h at
    // the shoulders to 0.085h at the bottom.
    QPainterPath body;
    body.moveTo(-h * 0.1, neck.y() + h * 0.02);
    body.quadTo(0, neck.y() - h * 0.012, h * 0.1, neck.y() + h * 0.02);
    body.lineTo(h * 0.085, h * 0.0);
    body.lineTo(-h * 0.085, h * 0.0);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(shirt.darker(135));
    p.drawEllipse(QPointF(0, neck.y() + h * 0.008), h * 0.03, h * 0.014);
    // Only numbers above zero are printed, dark on shirts with lightness above 140 and light
    // otherwise.
    if (number > 0) {
        p.setPen(shirt.lightness() > 140 ? QColor(20, 20, 20) : QColor(245, 245, 245));
        QFont f = font(kSansCond, h * 0.1);
        p.setFont(f);
        p.drawText(QRectF(-h * 0.08, neck.y() + h * 0.07, h * 0.16, h * 0.14), Qt::AlignCenter,
                   QString::number(number));
        p.setPen(Qt::NoPen);
    }
    // The head: neck, face, hair, eyes and the mouth of the mood.
    const QPointF face(0, neck.y() - h * 0.065 + (pose.headDown ? h * 0.03 : 0));
    // The head radius is 0.06h. The face is 0.85 times as wide as it is tall and sits 0.065h above
    // the neck, or 0.03h lower when the head is down.
    const double hr = h * 0.06;
    p.setBrush(skinTone.darker(110));
    p.drawRect(QRectF(-h * 0.02, neck.y() - h * 0.02, h * 0.04, h * 0.03));
    p.setBrush(skinTone);
    p.drawEllipse(face, hr * 0.85, hr);
    p.setBrush(hair);
    QPainterPath cap;
    // The hair cap is a cubic curve over the top of the head from side to side, closed by a quad
    // curve back. With the head down, both ends sit lower and the closing curve is almost flat, so
    // the hair covers most of the face.
    cap.moveTo(face + QPointF(-hr * 0.9, pose.headDown ? hr * 0.1 : -hr * 0.1));
    cap.cubicTo(face + QPointF(-hr, -hr * 1.35), face + QPointF(hr, -hr * 1.35),
                face + QPointF(hr * 0.9, pose.headDown ? hr * 0.1 : -hr * 0.1));
    cap.quadTo(face + QPointF(0, -hr * (pose.headDown ? 0.1 : 0.6)),
               face + QPointF(-hr * 0.9, pose.headDown ? hr * 0.1 : -hr * 0.1));
    p.drawPath(cap);
    if (!pose.headDown) {
        p.setBrush(QColor(25, 20, 20));
        // Sad eyes sit 0.1 of the head radius lower than the others.
        const double eyeY = mood == Mood::Sad ? hr * 0.05 : -hr * 0.05;
        for (int side : {-1, 1})
            p.drawEllipse(face + QPointF(side * hr * 0.32, eyeY), hr * 0.11, hr * 0.09);
        const QPointF mouth = face + QPointF(0, hr * 0.5);
        switch (mood) {
        case Mood::Calm:
            p.setPen(QPen(QColor(90, 40, 40), hr * 0.1, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(mouth - QPointF(hr * 0.22, 0), mouth + QPointF(hr * 0.22, 0));
            break;
        case Mood::Sad: {
            p.setPen(QPen(QColor(90, 40, 40), hr * 0.1, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            QPainterPath frown;
            frown.moveTo(mouth + QPointF(-hr * 0.25, hr * 0.08));
            // The control point lies above the ends, so the curve arches upwards into a frown.
            frown.quadTo(mouth + QPointF(0, -hr * 0.15), mouth + QPointF(hr * 0.25, hr * 0.08));
            p.drawPath(frown);
            break;
        }
        case Mood::Cheer:
        case Mood::Shout:
            p.setBrush(QColor(70, 20, 25));
            // The open mouth is wider than tall for Cheer and taller than wide for Shout.
            p.drawEllipse(mouth, hr * (mood == Mood::Cheer ? 0.3 : 0.22),
                          hr * (mood == Mood::Cheer ? 0.22 : 0.3));
            break;
        }
    }
    p.restore();
}

// The stands behind a photo's subject, out of focus: rows of heads and
// shirts, dimmer towards the top.
void photoCrowd(QPainter& p, const QRectF& box, Rng& rng, int people, bool cheering) {
    // Clips to box between save and restore, so heads near its edges don't spill onto the grass or
    // onto figures drawn afterwards.
    p.save();
    p.setClipRect(box);
    verticalGradient(p, box, QColor(45, 45, 50), QColor(95, 90, 90));
    p.setPen(Qt::NoPen);
    // Each person is a rounded body under a head, sized 4.5–7% of the box height. The body is
    // tinted brown-grey by shade at alpha 220.
    for (int n = 0; n < people; ++n) {
        const QPointF c(rng.range(box.left(), box.right()), rng.range(box.top(), box.bottom()));
        const double s = box.height() * rng.range(0.045, 0.07);
        const int shade = 60 + rng.below(150);
        p.setBrush(QColor(shade, shade * 9 / 10, shade * 8 / 10, 220));
        p.drawRoundedRect(QRectF(c.x() - s * 0.8, c.y(), s * 1.6, s * 1.6), s * 0.4, s * 0.4);
        p.setBrush(kSkinTones[rng.below(4)].darker(115));
        p.drawEllipse(c, s * 0.5, s * 0.55);
        // When cheering, about one person in three raises both arms. The pen is cleared afterwards
        // so the next body has no outline.
        if (cheering && rng.below(3) == 0) {
            p.setPen(QPen(QColor(shade, shade, shade), s * 0.35, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-s * 0.7, s * 0.3), c + QPointF(-s * 0.9, -s * 1.2));
            p.drawLine(c + QPointF(s * 0.7, s * 0.3), c + QPointF(s * 0.9, -s * 1.2));
            p.setPen(Qt::NoPen);
        }
    }
    p.restore();
}

// Grass from `top` down, with the mowing stripes of a lit pitch.
void photoGrass(QPainter& p, const QSizeF& size, double top) {
    // The grass runs from top to the picture's bottom in six equal bands; the odd bands are washed
    // with white at alpha 18 to make the stripes.
    const QRectF grass(0, top, size.width(), size.height() - top);
    verticalGradient(p, grass, QColor(70, 125, 62), QColor(50, 105, 48));
    for (int k = 0; k < 6; ++k)
        if (k % 2)
            p.fillRect(
                QRectF(0, top + grass.height() * k / 6.0, size.width(), grass.height() / 6.0),
                QColor(255, 255, 255, 18));
}

// Each photo shows one kind of news; the newspaper picks them by kind
// (pressPhoto in ui/frm_news.cpp), so a photo keeps its subject when redrawn.
void drawPhotoScene(QPainter& p, const QSizeF& size, int n) {
    const double w = size.width(), h = size.height();
    // A generator named after the photo number feeds every random position, count and colour in
    // the scene.
    Rng rng("foto" + std::to_string(n));
    const QColor home(200, 30, 40), away(30, 60, 160), white(240, 240, 240), black(25, 25, 25);
    const QColor suit(38, 38, 44);
    // tone cycles through the four skin tones with n; skinOf does the same for any index.
    const QColor tone = kSkinTones[n % 4];
    auto skinOf = [](int k) { return kSkinTones[k % 4]; };
    // Numbers 1 to 19 each pick a scene; 20 and any other value fall to the default handshake.
    switch (n) {
    case 1: // the scorer and his team-mates celebrate before the stand
        // The crowd fills the top half and the grass the rest. Number 9 in the middle is drawn
        // last and tallest, so he stands in front.
        photoCrowd(p, QRectF(0, 0, w, h * 0.5), rng, 160, true);
        photoGrass(p, size, h * 0.5);
        drawFigure(p, QPointF(w * 0.22, h * 0.72), h * 0.9, home, white, skinOf(1), kArmsWide,
                   Mood::Cheer, 8);
        drawFigure(p, QPointF(w * 0.78, h * 0.74), h * 0.88, home, white, skinOf(2), kArmsUp,
                   Mood::Cheer, 4);
        drawFigure(p, QPointF(w * 0.5, h * 0.7), h, home, white, tone, kArmsUp, Mood::Cheer, 9);
        break;
    case 2: { // the ball in the net, the keeper beaten on the ground
        verticalGradient(p, area(size), QColor(120, 150, 110), QColor(70, 110, 70));
        p.setPen(QPen(QColor(235, 235, 235, 200), 0.7));
        for (double x = -h; x < w; x += 7)
            p.drawLine(QPointF(x, 0), QPointF(x + h * 0.6, h));
        for (double x = 0; x < w + h; x += 7)
            p.drawLine(QPointF(x, 0), QPointF(x - h * 0.6, h));
        // The crossbar and the left post are drawn over the net.
        p.fillRect(QRectF(0, h * 0.06, w, h * 0.05), QColor(250, 250, 250));
        p.fillRect(QRectF(w * 0.03, h * 0.06, w * 0.035, h), QColor(250, 250, 250));
        drawBall(p, QPointF(w * 0.8, h * 0.3), h * 0.1);
        // The diving keeper's pose: both arms up at 170 and 160, legs spread at 60 and 80 with
        // bent knees.
        Pose dive{170, 10, 160, 10, 60, 20, 80, 10, 0, false};
        // The keeper is drawn at the origin of a frame moved to (0.42w, 0.82h) and turned 75
        // degrees anticlockwise, so he lies almost flat.
        p.save();
        p.translate(w * 0.42, h * 0.82);
        p.rotate(-75);
        drawFigure(p, QPointF(0, 0), h * 0.85, QColor(40, 160, 60), black, tone, dive, Mood::Shout,
                   1);
        p.restore();
        break;
    }
    case 3: { // the referee surrounded by protesting players
        photoCrowd(p, QRectF(0, 0, w, h * 0.42), rng, 130, false);
        photoGrass(p, size, h * 0.42);
        drawFigure(p, QPointF(w * 0.16, h * 0.74), h * 0.8, away, white, skinOf(2), kPointing,
                   Mood::Shout, 5);
        // A mirror of kPointing: the right arm points out level and the body leans the other way.
        drawFigure(p, QPointF(w * 0.84, h * 0.76), h * 0.8, away, white, skinOf(3),
                   Pose{20, 40, 95, 0, 6, 0, 8, 0, 4, false}, Mood::Shout, 6);
        drawFigure(p, QPointF(w * 0.32, h * 0.8), h * 0.9, away, white, skinOf(0), kHandsOnHead,
                   Mood::Shout, 10);
        // The referee wears black with his right arm raised to 170 degrees. The red rectangle near
        // the top, above that arm, reads as the card.
        drawFigure(p, QPointF(w * 0.52, h * 0.7), h * 0.95, black, black, tone,
                   Pose{12, 8, 170, 0, 4, 0, 4, 0, 0, false}, Mood::Calm);
        p.fillRect(QRectF(w * 0.59, h * 0.02, w * 0.04, h * 0.1), QColor(215, 25, 25));
        drawFigure(p, QPointF(w * 0.7, h * 0.82), h * 0.9, away, white, skinOf(1), kPointing,
                   Mood::Shout, 3);
        break;
    }
    case 4: { // the terrace ablaze with flares and a banner
        // The crowd fills the whole picture, then four flares 0.26w apart each get a grey puff of
        // smoke 0.3h above them.
        photoCrowd(p, area(size), rng, 320, true);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 4; ++k) {
            const QPointF c(w * (0.12 + 0.26 * k), h * (0.35 + 0.1 * (k % 2)));
            QRadialGradient f(c, h * 0.32);
            f.setColorAt(0, QColor(255, 255, 230, 240));
            f.setColorAt(0.3, QColor(255, 220, 170, 150));
            f.setColorAt(1, QColor(255, 200, 150, 0));
            p.setBrush(f);
            p.drawEllipse(c, h * 0.32, h * 0.32);
            p.setBrush(QColor(150, 150, 150, 70));
            p.drawEllipse(c - QPointF(0, h * 0.3), h * 0.25, h * 0.18);
        }
        p.setBrush(QColor(235, 235, 230));
        p.drawRect(QRectF(w * 0.05, h * 0.72, w * 0.9, h * 0.17));
        drawFitted(p, QRectF(w * 0.05, h * 0.72, w * 0.9, h * 0.17), QStringLiteral("ΝΤΡΟΠΗ ΣΑΣ!"),
                   font(kSerif, h * 0.13), h * 0.13, black);
        break;
    }
    case 5: { // the dejected bench under its dugout roof
        photoCrowd(p, QRectF(0, 0, w, h * 0.4), rng, 90, false);
        // The dugout: a dark back wall, a pale roof edge at 0.12h and the bench front from 0.7h.
        p.fillRect(QRectF(0, h * 0.4, w, h), QColor(70, 70, 75));
        p.fillRect(QRectF(0, h * 0.12, w, h * 0.06), QColor(200, 205, 210, 200));
        p.fillRect(QRectF(0, h * 0.7, w, h * 0.3), QColor(110, 110, 115));
        // Seated: thighs at 80 degrees with shins bent back −80 so they hang straight down, elbows
        // bent 60, heads down.
        const Pose seated{25, 60, 25, 60, 80, -80, 80, -80, 0, true};
        for (int k = 0; k < 4; ++k)
            drawFigure(p, QPointF(w * (0.12 + 0.2 * k), h * 0.72), h * 0.7, QColor(30, 60, 150),
                       white, skinOf(k), seated, Mood::Sad);
        drawFigure(p, QPointF(w * 0.88, h * 0.58), h * 0.85, suit, suit, tone, kHandsOnHead,
                   Mood::Sad);
        break;
    }
    case 6: { // the president at a press conference
        verticalGradient(p, area(size), QColor(150, 150, 165), QColor(110, 110, 125));
        // The sponsors' wall behind him.
        p.setPen(QPen(QColor(90, 90, 105), 0.8));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 5; ++col) {
                // Sponsor tiles in three rows, with odd rows shifted by half a column (0.1w).
                const QRectF tile(w * (0.02 + 0.2 * col) + (row % 2) * w * 0.1,
                                  h * (0.04 + 0.18 * row), w * 0.16, h * 0.12);
                p.setBrush(QColor(180, 180, 195));
                p.drawRect(tile);
            }
        p.setPen(Qt::NoPen);
        // The president is drawn before the table, so the table from 0.62h covers his lower body.
        // His arms are at 30 with the forearms bent 80 more, and his hair is grey.
        drawFigure(p, QPointF(w * 0.5, h * 0.74), h * 0.95, suit, suit, tone,
                   Pose{30, 80, 30, 80, 4, 0, 4, 0, 0, false}, Mood::Calm, 0,
                   QColor(120, 120, 120));
        p.fillRect(QRectF(0, h * 0.62, w, h * 0.38), QColor(60, 40, 30));
        p.fillRect(QRectF(w * 0.38, h * 0.7, w * 0.24, h * 0.1), QColor(235, 235, 225));
        // Microphones crowding the table.
        for (int k = 0; k < 6; ++k) {
            const QPointF base(w * (0.34 + 0.064 * k), h * 0.64);
            // The microphone heads lean towards the middle: k − 2.5 runs from −2.5 to 2.5, times 4
            // px.
            const QPointF head = base + QPointF((k - 2.5) * 4.0, -h * 0.12);
            p.setPen(QPen(QColor(20, 20, 20), 1.6));
            p.drawLine(base, head);
            p.setPen(Qt::NoPen);
            p.setBrush(k % 2 ? QColor(30, 30, 30) : QColor(180, 30, 30));
            p.drawRoundedRect(QRectF(head.x() - 3, head.y() - 5, 6, 8), 2, 2);
        }
        // Flashes of the photographers.
        for (int k = 0; k < 3; ++k) {
            // Three camera flashes at random spots in the upper half, each a white glow fading out
            // over 0.12h.
            const QPointF c(rng.range(0, w), rng.range(h * 0.05, h * 0.5));
            QRadialGradient f(c, h * 0.12);
            f.setColorAt(0, QColor(255, 255, 255, 230));
            f.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(f);
            p.drawEllipse(c, h * 0.12, h * 0.12);
        }
        break;
    }
    case 7: // a heading duel against the sky
        verticalGradient(p, area(size), QColor(170, 175, 190), QColor(120, 125, 140));
        // Two players leaning towards each other (−10 and 12 degrees) with bent knees and raised
        // arms, both shouting, under the ball at the top.
        drawFigure(p, QPointF(w * 0.38, h * 0.95), h * 1.05, home, white, tone,
                   Pose{60, 40, 100, 20, 15, 40, 5, 30, -10, false}, Mood::Shout, 5);
        drawFigure(p, QPointF(w * 0.63, h * 0.98), h * 1.05, away, white, skinOf(n + 2),
                   Pose{110, 20, 50, 40, 5, 30, 20, 40, 12, false}, Mood::Shout, 9);
        drawBall(p, QPointF(w * 0.5, h * 0.1), h * 0.07);
        break;
    case 8: { // the keeper saves the penalty
        photoCrowd(p, QRectF(0, 0, w, h * 0.35), rng, 120, false);
        photoGrass(p, size, h * 0.35);
        // The goal frame runs from 0.1w to 0.9w and from 0.18h to 0.68h, with faint net lines
        // every 6 px behind it.
        p.setPen(QPen(QColor(250, 250, 250), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(w * 0.1, h * 0.18, w * 0.8, h * 0.5));
        p.setPen(QPen(QColor(250, 250, 250, 90), 0.6));
        for (double x = w * 0.1; x < w * 0.9; x += 6)
            p.drawLine(QPointF(x, h * 0.18), QPointF(x, h * 0.68));
        p.setPen(Qt::NoPen);
        p.save();
        // The keeper is turned 70 degrees anticlockwise about (0.7w, 0.45h), arms up towards the
        // ball at the top right.
        p.translate(w * 0.7, h * 0.45);
        p.rotate(-70);
        drawFigure(p, QPointF(0, 0), h * 0.6, QColor(240, 200, 30), black, tone, kArmsUp,
                   Mood::Shout, 1);
        p.restore();
        drawBall(p, QPointF(w * 0.84, h * 0.25), h * 0.045);
        break;
    }
    case 9: { // on his knees, head in hands, while the others celebrate
        photoCrowd(p, QRectF(0, 0, w, h * 0.45), rng, 140, true);
        photoGrass(p, size, h * 0.45);
        // Three cheering opponents, smaller (0.45h) and higher up, so they read as further back.
        for (int k = 0; k < 3; ++k)
            drawFigure(p, QPointF(w * (0.62 + 0.12 * k), h * 0.55), h * 0.45, away, white,
                       skinOf(k), kArmsUp, Mood::Cheer, 7 + k);
        // Kneeling: thighs out at 90 with shins turned back by 150, arms over the head, head down.
        const Pose kneeling{150, 150, 150, 150, 90, -150, 90, -150, 0, true};
        drawFigure(p, QPointF(w * 0.3, h * 0.72), h * 1.0, home, white, tone, kneeling, Mood::Sad,
                   10);
        break;
    }
    case 10: { // fans on the pitch, the police behind them
        photoCrowd(p, QRectF(0, 0, w, h * 0.38), rng, 140, true);
        photoGrass(p, size, h * 0.38);
        // Six police in dark blue stand small, in a line at 0.55h, behind the fans. Seven fans at
        // random spots in front alternate between arms up and pointing.
        for (int k = 0; k < 6; ++k)
            drawFigure(p, QPointF(w * (0.08 + 0.17 * k), h * 0.55), h * 0.45, QColor(20, 30, 60),
                       QColor(20, 30, 60), skinOf(0), kStanding, Mood::Calm);
        for (int k = 0; k < 7; ++k)
            drawFigure(p, QPointF(rng.range(0, w), rng.range(h * 0.72, h * 0.86)), h * 0.6,
                       QColor(40 + rng.below(160), 40, 40), QColor(40, 40, 60),
                       skinOf(rng.below(4)), k % 2 ? kArmsUp : kPointing, Mood::Shout);
        break;
    }
    case 11: { // a packed stand, scarves held high
        photoCrowd(p, area(size), rng, 420, true);
        p.setPen(Qt::NoPen);
        // Twelve scarves at random spots, each six alternating red and white strips.
        for (int k = 0; k < 12; ++k) {
            const QPointF c(rng.range(0, w), rng.range(h * 0.1, h * 0.9));
            for (int s = 0; s < 6; ++s) {
                p.setBrush(s % 2 ? QColor(200, 30, 40) : QColor(240, 240, 240));
                p.drawRect(QRectF(c.x() + s * w * 0.02, c.y(), w * 0.02, h * 0.035));
            }
        }
        break;
    }
    case 12: { // the stand empties in the rain after the defeat
        verticalGradient(p, area(size), QColor(100, 100, 108), QColor(70, 70, 78));
        // Nine rows of twenty empty seats, with odd rows shifted 2 px.
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 20; ++col)
                p.fillRect(QRectF(w * col / 20.0 + row % 2 * 2, h * (0.08 + 0.1 * row),
                                  w / 20.0 - 2.5, h * 0.05),
                           QColor(150, 150, 160));
        drawFigure(p, QPointF(w * 0.62, h * 0.78), h * 0.8, QColor(60, 60, 70), QColor(40, 40, 50),
                   tone, kDejected, Mood::Sad);
        p.setPen(QPen(QColor(230, 230, 240, 90), 0.5));
        // The rain is 160 short strokes slanting 1.5 px left over 6 px down, drawn over everything
        // else.
        for (int k = 0; k < 160; ++k) {
            const QPointF a(rng.range(0, w), rng.range(0, h));
            p.drawLine(a, a + QPointF(-1.5, 6));
        }
        break;
    }
    case 13: { // the president in the directors' box
        verticalGradient(p, area(size), QColor(95, 75, 62), QColor(50, 40, 35));
        // Three men in suits. For the middle one, k == 1 gives grey hair, a left arm bent 120 at
        // the elbow and a calm face; the others look sad. skinOf(k + n) gives them tones 1, 2 and
        // 3.
        for (int k = 0; k < 3; ++k)
            drawFigure(p, QPointF(w * (0.18 + 0.32 * k), h * 0.84), h * 0.85, suit, suit,
                       skinOf(k + n),
                       k == 1 ? Pose{30, 120, 12, 8, 4, 0, 4, 0, 0, false} : kStanding,
                       k == 1 ? Mood::Calm : Mood::Sad, 0,
                       k == 1 ? QColor(150, 150, 150) : QColor(35, 28, 22));
        p.fillRect(QRectF(w * 0.46, h * 0.3, w * 0.07, h * 0.025), QColor(120, 80, 40));
        // The balcony front from 0.78h covers the men's legs.
        p.fillRect(QRectF(0, h * 0.8, w, h * 0.2), QColor(200, 200, 200));
        p.fillRect(QRectF(0, h * 0.78, w, h * 0.03), QColor(120, 120, 120));
        break;
    }
    case 14: { // the scorer slides on his knees before the stand
        photoCrowd(p, QRectF(0, 0, w, h * 0.5), rng, 170, true);
        photoGrass(p, size, h * 0.5);
        // A knee slide: both thighs level at 90 with shins folded back 150, and arms spread at 100
        // with the forearms bent back in.
        const Pose slide{100, -20, 100, -20, 90, -150, 90, -150, 0, false};
        drawFigure(p, QPointF(w * 0.5, h * 0.78), h * 1.05, home, white, tone, slide, Mood::Cheer,
                   11);
        break;
    }
    case 15: // the captains shake hands before the referee
        photoCrowd(p, QRectF(0, 0, w, h * 0.45), rng, 140, false);
        photoGrass(p, size, h * 0.45);
        // The captains reach towards each other: the home captain's right arm and the away
        // captain's left arm are raised to 50, with the forearms bent 30 more.
        drawFigure(p, QPointF(w * 0.3, h * 0.66), h * 0.95, home, white, skinOf(1),
                   Pose{12, 8, 50, 30, 4, 0, 4, 0, 0, false}, Mood::Calm, 4);
        drawFigure(p, QPointF(w * 0.7, h * 0.66), h * 0.95, away, white, skinOf(2),
                   Pose{50, 30, 12, 8, 4, 0, 4, 0, 0, false}, Mood::Calm, 6);
        drawFigure(p, QPointF(w * 0.5, h * 0.6), h * 0.7, black, black, tone, kStanding,
                   Mood::Calm);
        break;
    case 16: { // the referee leaves under the stewards' escort
        photoCrowd(p, QRectF(0, 0, w, h * 0.5), rng, 150, true);
        p.fillRect(QRectF(0, h * 0.5, w, h * 0.5), QColor(90, 90, 95));
        drawFigure(p, QPointF(w * 0.5, h * 0.75), h * 0.9, black, black, tone, kDejected,
                   Mood::Sad);
        // Two stewards in yellow stand 0.2w either side of the referee; skinOf(2 + side) gives
        // them tones 1 and 3.
        for (int side : {-1, 1})
            drawFigure(p, QPointF(w * (0.5 + side * 0.2), h * 0.78), h * 0.95, QColor(230, 220, 60),
                       QColor(30, 30, 40), skinOf(2 + side), kStanding, Mood::Calm);
        // An umbrella against what the stand throws.
        p.setBrush(QColor(30, 30, 30));
        // The umbrella is the upper half of an ellipse over the referee's head.
        p.drawChord(QRectF(w * 0.36, h * 0.02, w * 0.28, h * 0.3), 0, 180 * 16);
        break;
    }
    case 17: { // the ground at night from the air
        p.fillRect(area(size), QColor(15, 15, 25));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 80, 90));
        // The stands are an oval with the pitch square and its lines inside. The four floodlights
        // at the corners take k % 2 for the side and k / 2 for top or bottom.
        p.drawEllipse(QRectF(w * 0.12, h * 0.1, w * 0.76, h * 0.8));
        p.setBrush(QColor(60, 140, 60));
        p.drawRect(QRectF(w * 0.28, h * 0.28, w * 0.44, h * 0.44));
        p.setPen(QPen(QColor(240, 240, 240), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(w * 0.3, h * 0.3, w * 0.4, h * 0.4));
        p.drawLine(QPointF(w * 0.5, h * 0.3), QPointF(w * 0.5, h * 0.7));
        p.drawEllipse(QPointF(w * 0.5, h * 0.5), h * 0.06, h * 0.06);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 4; ++k) {
            const QPointF c(w * (k % 2 ? 0.82 : 0.18), h * (k / 2 ? 0.82 : 0.18));
            QRadialGradient l(c, h * 0.2);
            l.setColorAt(0, QColor(255, 255, 230, 200));
            l.setColorAt(1, QColor(255, 255, 230, 0));
            p.setBrush(l);
            p.drawEllipse(c, h * 0.2, h * 0.2);
        }
        break;
    }
    case 18: // the players run to their fans, arms up
        photoCrowd(p, QRectF(0, 0, w, h * 0.55), rng, 200, true);
        photoGrass(p, size, h * 0.55);
        for (int k = 0; k < 4; ++k)
            drawFigure(p, QPointF(w * (0.14 + 0.24 * k), h * (0.7 + (k % 2) * 0.06)), h * 0.8, home,
                       white, skinOf(k), k % 2 ? kArmsUp : kArmsWide, Mood::Cheer, 3 + k);
        break;
    case 19: { // the riot police line facing the flares
        photoCrowd(p, QRectF(0, 0, w, h * 0.5), rng, 160, true);
        // One bright flare in the crowd, then the pitch from half height down.
        QRadialGradient f(QPointF(w * 0.7, h * 0.2), h * 0.3);
        f.setColorAt(0, QColor(255, 255, 230, 230));
        f.setColorAt(1, QColor(255, 220, 180, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(f);
        p.drawEllipse(QPointF(w * 0.7, h * 0.2), h * 0.3, h * 0.3);
        p.fillRect(QRectF(0, h * 0.5, w, h * 0.5), QColor(70, 110, 60));
        for (int k = 0; k < 6; ++k) {
            const double x = w * (0.09 + 0.165 * k);
            drawFigure(p, QPointF(x, h * 0.78), h * 0.85, QColor(30, 40, 50), QColor(30, 40, 50),
                       kSkinTones[0], kStanding, Mood::Calm, 0, QColor(20, 20, 25));
            // Each officer gets a translucent shield 0.12w wide, drawn after him so it lies in
            // front of his body.
            p.fillRect(QRectF(x - w * 0.06, h * 0.42, w * 0.12, h * 0.42),
                       QColor(200, 210, 220, 150));
        }
        break;
    }
    default: { // 20: two men shake hands over an envelope
        verticalGradient(p, area(size), QColor(110, 90, 70), QColor(60, 50, 40));
        // Two men shake hands: the left man's right arm and the right man's left arm reach in at
        // 55. The envelope is drawn over their hands between 0.42h and 0.5h, with two lines for
        // its flap.
        drawFigure(p, QPointF(w * 0.3, h * 0.95), h * 1.05, suit, suit, skinOf(1),
                   Pose{12, 8, 55, 35, 4, 0, 4, 0, 0, false}, Mood::Calm, 0, QColor(130, 130, 130));
        drawFigure(p, QPointF(w * 0.7, h * 0.95), h * 1.05, black, black, skinOf(2),
                   Pose{55, 35, 12, 8, 4, 0, 4, 0, 0, false}, Mood::Calm);
        p.fillRect(QRectF(w * 0.45, h * 0.42, w * 0.11, h * 0.08), QColor(235, 225, 195));
        p.setPen(QPen(QColor(150, 140, 110), 0.6));
        p.drawLine(QPointF(w * 0.45, h * 0.42), QPointF(w * 0.505, h * 0.47));
        p.drawLine(QPointF(w * 0.56, h * 0.42), QPointF(w * 0.505, h * 0.47));
        break;
    }
    }
}

void drawPhoto(QPainter& p, const QSizeF& size, int n) {
    // The offscreen image is kRenderScale times the picture's size, truncated to whole pixels, in
    // RGB32 so tonePhoto can read each pixel as a QRgb.
    QImage scene(static_cast<int>(size.width() * kRenderScale),
                 static_cast<int>(size.height() * kRenderScale), QImage::Format_RGB32);
    scene.setDotsPerMeterX(3780);
    scene.setDotsPerMeterY(3780);
    // A black base means any area the scene leaves unpainted still has a defined colour.
    scene.fill(Qt::black);
    {
        // The painter lives in its own block and is destroyed before the image is toned, since a
        // QPainter must end before its image is read.
        QPainter sp(&scene);
        sp.setRenderHint(QPainter::Antialiasing);
        // Scaling by kRenderScale lets drawPhotoScene work in the picture's own size while
        // painting at the higher resolution.
        sp.scale(kRenderScale, kRenderScale);
        drawPhotoScene(sp, size, n);
    }
    // The toned image is drawn into the full picture rectangle; even photo numbers are sepia and
    // odd ones plain grey.
    p.drawImage(area(size), tonePhoto(std::move(scene), n % 2 == 0));
    // Grain and vignette go on after toning, on the target painter, with a generator named per
    // photo. The grain count is w·h/12.
    Rng rng("grain" + std::to_string(n));
    addGrain(p, area(size), rng, static_cast<int>(size.width() * size.height() / 12), 40);
    addVignette(p, area(size), 110);
}

} // namespace

// Returns every Pic-folder picture in a fixed order, each with its path under Pic/, its size
// converted from twips and the function that paints it. Nothing is painted here; painting happens
// only when a stored function is called.
std::vector<Picture> picFolderPictures() {
    using Draw = std::function<void(QPainter&, const QSizeF&)>;
    std::vector<Picture> pictures;
    // name is copied into a std::string immediately, so the c_str() of a temporary string in the
    // loops below only has to live for the duration of the call.
    auto add = [&](const char* name, int wTwips, int hTwips, Draw draw) {
        pictures.push_back(
            {std::string("Pic/") + name, QSizeF(twips(wTwips), twips(hTwips)), std::move(draw)});
    };
    // The title is 9600 by 7200 twips; drawTitle centres its menu plate on half that width.
    add("Pic1.jpg", 9600, 7200, drawTitle);
    // These files pair with kFaces by index, so the two arrays must stay in the same order.
    const char* const faceFiles[6] = {"Pic2.jpg", "Pic3.jpg", "Pic4.jpg",
                                      "Pic5.jpg", "Pic6.jpg", "Pic33.bmp"};
    for (int k = 0; k < 6; ++k) {
        // Each closure captures its Face by value, so it keeps its own copy after the loop has
        // ended.
        const Face f = kFaces[k];
        add(faceFiles[k], 1695, 1695, [f](QPainter& p, const QSizeF& s) { drawFace(p, s, f); });
    }
    add("Pic7.bmp", 4500, 3000,
        [](QPainter& p, const QSizeF& s) { drawDressingRoom(p, s, false); });
    add("Pic8.bmp", 4500, 3000, [](QPainter& p, const QSizeF& s) { drawDressingRoom(p, s, true); });
    add("Pic9.bmp", 3000, 3000, [](QPainter& p, const QSizeF& s) { drawTrophy(p, s, true); });
    add("Pic10.bmp", 3000, 3000, [](QPainter& p, const QSizeF& s) { drawTrophy(p, s, false); });
    add("Pic11.bmp", 4890, 3900, drawBankruptcy);
    add("Pic24.bmp", 4890, 3900, drawPrison);
    add("Pic32.bmp", 4890, 3900, drawMurder);
    add("Pic12.bmp", 4500, 3000, drawHospital);
    add("Pic16.bmp", 4500, 3000, drawNightClub);
    add("Pic19.bmp", 4500, 3000, drawOil);
    add("Pic25.bmp", 4500, 3000, drawElections);
    add("Pic14.bmp", 4500, 3000, drawBlackmailer);
    add("Pic28.bmp", 4500, 3000, drawCourtroom);
    add("Pic17.jpg", 6000, 1800, drawUsurer);
    add("Pic18.bmp", 5685, 1020, drawMasthead);
    add("Pic26.bmp", 5400, 3600, drawInformer);
    add("Pic30", 1500, 1500, drawMoney);
    add("Pic29.bmp", 3480, 345, drawDeskPlate);
    add("pic31.bmp", 5000, 3000, drawFans);
    add("Pic13.bmp", 4500, 3000, drawProfessions);
    add("Pic15.bmp", 1905, 1410, drawGoal);
    // Camps go to Pic20.bmp through Pic23.bmp. k is captured by value, so each closure keeps its
    // own camp number for when it is called later.
    for (int k = 0; k < 4; ++k) {
        const std::string name = "Pic" + std::to_string(20 + k) + ".bmp";
        add(name.c_str(), 2400, 1600, [k](QPainter& p, const QSizeF& s) { drawCamp(p, s, k); });
    }
    add("Pic27.bmp", 6000, 3000, drawLoanBoard);
    add("PicEdit.jpg", 9480, 6825, drawEditor);
    add("History.jpg", 12600, 7350, drawHistory);
    // Twenty press photos, Foto1.jpg to Foto20.jpg, each closure holding its own n, which chooses
    // the scene, the skin tone and whether the print is sepia.
    for (int n = 1; n <= 20; ++n) {
        const std::string name = "Foto" + std::to_string(n) + ".jpg";
        add(name.c_str(), 2775, 1815, [n](QPainter& p, const QSizeF& s) { drawPhoto(p, s, n); });
    }
    return pictures;
}

} // namespace assetgen

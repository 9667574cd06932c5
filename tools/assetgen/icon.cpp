// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon.h"

#include "art.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <stdexcept>

namespace assetgen {

namespace {

// The default club's colours: deep blue and gold.
const QColor kBlue(18, 45, 120);
const QColor kGold(235, 190, 60);

// The club shield, as on the badges, in a unit square.
QPainterPath shield() {
    const QRectF b(0.13, 0.05, 0.74, 0.88);
    QPainterPath path;
    path.moveTo(b.left(), b.top());
    path.lineTo(b.right(), b.top());
    path.lineTo(b.right(), b.top() + b.height() * 0.5);
    path.quadTo(b.right(), b.bottom() - b.height() * 0.15, b.center().x(), b.bottom());
    path.quadTo(b.left(), b.bottom() - b.height() * 0.15, b.left(), b.top() + b.height() * 0.5);
    path.closeSubpath();
    return path;
}

// A thunderbolt, the club's name, drawn into `box`.
QPolygonF bolt(const QRectF& box) {
    const auto at = [&box](double x, double y) {
        return QPointF(box.left() + box.width() * x, box.top() + box.height() * y);
    };
    return QPolygonF({at(0.62, 0.0), at(0.1, 0.56), at(0.46, 0.56), at(0.3, 1.0), at(0.9, 0.4),
                      at(0.54, 0.4), at(0.72, 0.0)});
}

// Drawn in a unit square; `pixels` chooses how much detail survives.
void drawIcon(QPainter& p, int pixels) {
    const bool small = pixels < 32;
    const QPainterPath outline = shield();

    // A soft shadow under the shield lifts it off any panel colour.
    if (!small) {
        p.save();
        p.translate(0.015, 0.025);
        p.fillPath(outline, QColor(0, 0, 0, 70));
        p.restore();
    }

    // The field: blue, lit from the top left, with the gold chevron.
    QLinearGradient field(0.13, 0.05, 0.87, 0.93);
    field.setColorAt(0, kBlue.lighter(150));
    field.setColorAt(1, kBlue.darker(130));
    p.save();
    p.setClipPath(outline);
    p.fillRect(QRectF(0, 0, 1, 1), field);
    if (!small) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        const double y = 0.34, t = 0.12;
        p.drawPolygon(
            QPolygonF({QPointF(0, y), QPointF(0.5, y + 0.24), QPointF(1, y), QPointF(1, y + t),
                       QPointF(0.5, y + 0.24 + t), QPointF(0, y + t)}));
    }
    p.restore();

    // Rim: a dark edge and, large enough, a gold trim inside it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(small ? kGold : kBlue.darker(200), small ? 0.07 : 0.035));
    p.drawPath(outline);
    if (!small) {
        p.save();
        p.translate(0.5, 0.49);
        p.scale(0.88, 0.88);
        p.translate(-0.5, -0.49);
        p.setPen(QPen(kGold, 0.025));
        p.drawPath(outline);
        p.restore();
    }

    // The ball in a gold-ringed roundel, the thunderbolt striking past it.
    const QPointF centre(0.5, small ? 0.46 : 0.5);
    if (small) {
        drawBall(p, centre, 0.25);
        return;
    }
    p.setPen(QPen(kGold, 0.03));
    p.setBrush(kBlue);
    p.drawEllipse(centre, 0.22, 0.22);
    drawBall(p, centre, 0.165);
    p.setPen(QPen(kBlue.darker(200), 0.015));
    p.setBrush(kGold);
    p.drawPolygon(bolt(QRectF(0.56, 0.1, 0.22, 0.36)));
    // Three stars over the roundel, as the club's badge carries them.
    if (pixels >= 48) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        for (int k = -1; k <= 1; ++k)
            drawStar(p, QPointF(0.5 + k * 0.11, 0.16), 0.045, 0.018);
    }
}

} // namespace

const std::vector<int>& iconSizes() {
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

QImage renderIcon(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels, pixels);
    drawIcon(p, pixels);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

std::vector<std::string> writeIcons(const std::filesystem::path& dir) {
    std::vector<std::string> written;
    for (int size : iconSizes()) {
        const std::string n = std::to_string(size);
        const std::string relative = "hicolor/" + n + "x" + n + "/apps/zelvoria.png";
        std::filesystem::create_directories((dir / relative).parent_path());
        if (!renderIcon(size).save(QString::fromStdString((dir / relative).string()), "png"))
            throw std::runtime_error("cannot write " + (dir / relative).string());
        written.push_back(relative);
    }
    return written;
}

} // namespace assetgen

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/ui_kit.h"

namespace zelvoria::ui {

// The name becomes the object name, and the tip serves both as tooltip and accessible name.
// StrongFocus lets the button take focus from Tab and from a click.
PictureButton::PictureButton(const QString& name, const QString& tip, QWidget* parent)
    : QAbstractButton(parent) {
    setObjectName(name);
    setToolTip(tip);
    setAccessibleName(tip);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

// Each setter stores its value and schedules a repaint through update(), so the face follows at
// once.
void PictureButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureButton::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void PictureButton::setPictureMissing(bool missing) {
    missing_ = missing;
    update();
}

// A picture wins: with one set, the button is not drawn plain and this is empty. With no picture
// and no caption, the tooltip shows only when the picture is marked missing. Otherwise the result
// is empty and nothing but the hover and focus marks is painted.
QString PictureButton::plainCaption() const {
    if (!picture_.isNull()) return {};
    if (!caption_.isEmpty()) return caption_;
    return missing_ ? toolTip() : QString();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEnabled()) p.setOpacity(0.5);
    // The half-pixel inset puts antialiased one-pixel lines on pixel centres.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QString caption = plainCaption();
    if (!picture_.isNull()) {
        p.drawPixmap(rect(), picture_);
    } else if (!caption.isEmpty()) {
        QPainterPath path;
        // A quarter of the height, capped at 8 scaled pixels. For example, a height of 20 gives 5,
        // and a height of 60 at scale 1 gives 8.
        const double radius = std::min(r.height() / 4.0, 8.0 * scale());
        path.addRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, QColor(70, 90, 140, 230));
        fill.setColorAt(1, QColor(25, 35, 70, 230));
        p.fillPath(path, fill);
        p.setPen(QPen(QColor(220, 200, 120), std::max(1.0, 1.5 * scale())));
        p.drawPath(path);
        p.setPen(Qt::white);
        p.setFont(font());
        p.drawText(r.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
    // The pressed shade takes precedence over the hover light, and the hover light only shows on
    // an enabled button.
    if (isDown())
        p.fillRect(rect(), QColor(0, 0, 0, 60));
    else if (hover_ && isEnabled())
        p.fillRect(rect(), QColor(255, 255, 255, 28));
    if (hasFocus()) {
        // The focus mark is drawn at full opacity even on a disabled button, which was dimmed to
        // 0.5 above.
        p.setOpacity(1.0);
        QPen pen(QColor(255, 230, 80), std::max(1.0, 1.5 * scale()), Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    // Return and Enter click on the press. Auto-repeat is ignored, so holding the key clicks once.
    // Space and other keys go to the base class.
    if (!event->isAutoRepeat() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::enterEvent(QEnterEvent* event) {
    // hover_ decides the light drawn in paintEvent, so it is repainted on entry and on leaving.
    hover_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace zelvoria::ui

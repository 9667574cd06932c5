// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/eliding_label.h"

#include <QPainter>
#include <QStyle>

namespace zelvoria::ui {

ElidingLabel::ElidingLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
}

bool ElidingLabel::elided() const {
    if (wordWrap() || text().isEmpty() || text().contains(QLatin1Char('\n'))) return false;
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void ElidingLabel::paintEvent(QPaintEvent* event) {
    if (!elided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                          shown, foregroundRole());
}

} // namespace zelvoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/eliding_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace zelvoria::ui {

ElidingLabel::ElidingLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    // The format is set before the text, so even the first text is never read as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
}

bool ElidingLabel::elided() const {
    // Wrapped, empty or multi-line text is never shortened and paints as an ordinary QLabel.
    if (wordWrap() || text().isEmpty() || text().contains(QLatin1Char('\n'))) return false;
    // The text is elided when its full width is greater than the contents area; a 120-pixel text
    // in a 100-pixel area is elided, for example.
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

bool ElidingLabel::event(QEvent* event) {
    // A shortened text shows whole in the tooltip, above what the label is.
    if (event->type() == QEvent::ToolTip && elided()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(),
                           toolTip().isEmpty() ? text() : text() + QLatin1Char('\n') + toolTip(),
                           this);
        // Consuming the event keeps QLabel from showing its own tooltip as well.
        return true;
    }
    return QLabel::event(event);
}

void ElidingLabel::paintEvent(QPaintEvent* event) {
    if (!elided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    // Shortens the text to the contents width and draws it with the label's own alignment, palette
    // and enabled state.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                          shown, foregroundRole());
}

} // namespace zelvoria::ui

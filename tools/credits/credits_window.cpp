// SPDX-License-Identifier: GPL-3.0-or-later
#include "credits_window.h"

#include <QFontMetrics>

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include <string_view>

#include "core/licence.h"

namespace {

// A tick every 30 ms moving the text by 1.2 pixels scrolls it at about 40 pixels a second at scale
// 1 (1.2 × 1000 / 30), and twice as fast in pixels at scale 2.
constexpr int kIntervalMs = 30;
constexpr double kPixelsPerTick = 1.2;

// The pixel size is rounded to the nearest whole pixel and kept at least 1, so a tiny scale still
// gives a usable font; for example 21 × 1.5 = 31.5 becomes 32.
QFont typeOf(double pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// The length is passed explicitly, so the view does not need a terminating null.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// All three sizes follow scale_: at scale 2 the heading is 42 px, the body 32 px and the hint 24
// px.
QFont CreditsWindow::headingFont() const {
    return typeOf(21 * scale_, true);
}
QFont CreditsWindow::bodyFont() const {
    return typeOf(16 * scale_, false);
}
QFont CreditsWindow::hintFont() const {
    return typeOf(12 * scale_, false);
}

// A scale of 0.1 or less falls back to 1.0. The window is fixed at 640×480 times the scale
// (960×720 at 1.5), so height() stays constant while the scroll runs.
CreditsWindow::CreditsWindow(double scale, QWidget* parent)
    : QWidget(parent), lines_(lines()), scale_(scale > 0.1 ? scale : 1.0) {
    setWindowTitle(QStringLiteral("Zelvoria — Τίτλοι"));
    setFixedSize(static_cast<int>(std::lround(640 * scale_)),
                 static_cast<int>(std::lround(480 * scale_)));
    setCursor(Qt::PointingHandCursor);
    // Strong focus is needed so that Escape reaches keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(QStringLiteral("Κάνε κλικ ή πάτησε Esc για να κλείσεις"));
    // Scrolling starts here in the constructor, before the window is shown.
    connect(&timer_, &QTimer::timeout, this, &CreditsWindow::advance);
    timer_.start(kIntervalMs);
}

// Empty strings become blank gaps one body line high; %1 in the licence line is filled with the
// licence identifier.
QStringList CreditsWindow::lines() {
    return {
        QStringLiteral("#Zelvoria"),
        QStringLiteral("Το παιχνίδι του προέδρου"),
        QString(),
        QStringLiteral("#Σχεδιασμός παιχνιδιού"),
        QStringLiteral("Η ομάδα του Zelvoria"),
        QString(),
        QStringLiteral("#Προγραμματισμός"),
        QStringLiteral("Η ομάδα του Zelvoria"),
        QString(),
        QStringLiteral("#Γραφικά"),
        QStringLiteral("Ζωγραφισμένα με κώδικα από τη γεννήτρια του παιχνιδιού"),
        QString(),
        QStringLiteral("#Μουσική και ήχοι"),
        QStringLiteral("Σάλσα, συρτάκι, εμβατήριο, καλαματιανό"),
        QStringLiteral("και ο θόρυβος της κερκίδας,"),
        QStringLiteral("συνθεμένα με κώδικα"),
        QString(),
        QStringLiteral("#Με τη βοήθεια των"),
        QStringLiteral("Qt 6"),
        QStringLiteral("SDL2_mixer"),
        QStringLiteral("TimGM6mb soundfont (Tim Brechbill)"),
        QStringLiteral("DejaVu fonts"),
        QString(),
        QStringLiteral("#Προειδοποίηση"),
        QStringLiteral("Αυτό δεν είναι παρά ένα παιχνίδι."),
        QStringLiteral("Τα πρόσωπα, τα ονόματα και οι καταστάσεις"),
        QStringLiteral("δεν έχουν καμμιά σχέση με την πραγματικότητα."),
        QString(),
        QStringLiteral("#Άδεια χρήσης"),
        QStringLiteral("Ελεύθερο λογισμικό με την άδεια"),
        QStringLiteral("GNU General Public License,"),
        QStringLiteral("έκδοση 3 ή νεότερη (%1).").arg(fromUtf8(zelvoria::kLicenceId)),
        QStringLiteral("Χωρίς καμία εγγύηση."),
        fromUtf8(zelvoria::kCopyrightLine),
        QString(),
        QStringLiteral("#Ευχαριστούμε που παίξατε!"),
    };
}

// This must add up the same steps that paintEvent uses. A heading takes one and a half heading
// line spacings with integer division, so a spacing of 25 gives 37.
int CreditsWindow::textHeight() const {
    const QFontMetrics heading(headingFont()), body(bodyFont());
    int h = 0;
    for (const QString& line : lines_)
        h += line.startsWith(QLatin1Char('#')) ? heading.lineSpacing() * 3 / 2 : body.lineSpacing();
    return h;
}

// The text starts at y = height() − offset_ and ends at that value plus textHeight(). Once offset_
// passes height() + textHeight(), the last line is above the top, and resetting to 0 puts the
// first line just below the bottom edge again. The height is recomputed on every tick.
void CreditsWindow::advance() {
    offset_ += kPixelsPerTick * scale_;
    // When the last line has left the top, start again from the bottom.
    if (offset_ > height() + textHeight()) offset_ = 0.0;
    // This only schedules a repaint; paintEvent reads the new offset.
    update();
}

void CreditsWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0.0, QColor(10, 30, 80));
    sky.setColorAt(1.0, QColor(10, 90, 40)); // the pitch at the bottom
    p.fillRect(rect(), sky);

    const QFont heading = headingFont(), body = bodyFont();
    const QFontMetrics hm(heading), bm(body);
    // When offset_ is 0 the first line starts exactly at the bottom edge, just out of sight.
    double y = height() - offset_;
    for (const QString& line : lines_) {
        const bool isHeading = line.startsWith(QLatin1Char('#'));
        const int step = isHeading ? hm.lineSpacing() * 3 / 2 : bm.lineSpacing();
        // A line is drawn only if some part of its step overlaps the window, so lines off either
        // edge cost no drawing.
        if (y + step > 0 && y < height()) {
            p.setFont(isHeading ? heading : body);
            p.setPen(isHeading ? QColor(255, 215, 80) : QColor(235, 235, 235));
            // The leading '#' only marks a heading and is not shown.
            const QString text = isHeading ? line.mid(1) : line;
            // The text sits at the bottom of a rectangle one step tall, so a heading's extra half
            // spacing appears above it, as a gap before the section.
            p.drawText(QRectF(0, y, width(), step), Qt::AlignHCenter | Qt::AlignBottom, text);
        }
        y += step;
    }
    // The way out, on a band of its own that the credits scroll under.
    const QFont hint = hintFont();
    const QFontMetrics metrics(hint);
    // The band is the hint font's height plus 10 scaled pixels. It is painted after the credits,
    // so lines scroll under it.
    const int band = metrics.height() + static_cast<int>(std::lround(10 * scale_));
    p.fillRect(QRect(0, height() - band, width(), band), QColor(5, 40, 20, 230));
    p.setFont(hint);
    p.setPen(QColor(220, 220, 220));
    // The right margin keeps the hint off the window edge by the same scaled 10 pixels.
    const int margin = static_cast<int>(std::lround(10 * scale_));
    p.drawText(QRect(0, height() - band, width() - margin, band), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Κλικ ή Esc για έξοδο"));
}

void CreditsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Other keys go to the base class so that they get the default handling.
    QWidget::keyPressEvent(event);
}

// Any mouse button closes the window, matching the cursor and tooltip set in the constructor.
void CreditsWindow::mousePressEvent(QMouseEvent*) {
    close();
}

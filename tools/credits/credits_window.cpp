// SPDX-License-Identifier: GPL-3.0-or-later
#include "credits_window.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <string_view>

#include "core/licence.h"

namespace {

constexpr int kIntervalMs = 30;
constexpr double kPixelsPerTick = 1.2;

QFont headingFont() {
    return QFont(QStringLiteral("DejaVu Sans"), 16, QFont::Bold);
}
QFont bodyFont() {
    return QFont(QStringLiteral("DejaVu Sans"), 12);
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CreditsWindow::CreditsWindow(QWidget* parent) : QWidget(parent), lines_(lines()) {
    setWindowTitle(QStringLiteral("Zelvoria — Τίτλοι"));
    setFixedSize(640, 480);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(QStringLiteral("Κάνε κλικ ή πάτησε Esc για να κλείσεις"));
    connect(&timer_, &QTimer::timeout, this, &CreditsWindow::advance);
    timer_.start(kIntervalMs);
}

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

int CreditsWindow::textHeight() const {
    const QFontMetrics heading(headingFont()), body(bodyFont());
    int h = 0;
    for (const QString& line : lines_)
        h += line.startsWith(QLatin1Char('#')) ? heading.lineSpacing() * 3 / 2 : body.lineSpacing();
    return h;
}

void CreditsWindow::advance() {
    offset_ += kPixelsPerTick;
    // When the last line has left the top, start again from the bottom.
    if (offset_ > height() + textHeight()) offset_ = 0.0;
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
    double y = height() - offset_;
    for (const QString& line : lines_) {
        const bool isHeading = line.startsWith(QLatin1Char('#'));
        const int step = isHeading ? hm.lineSpacing() * 3 / 2 : bm.lineSpacing();
        if (y + step > 0 && y < height()) {
            p.setFont(isHeading ? heading : body);
            p.setPen(isHeading ? QColor(255, 215, 80) : QColor(235, 235, 235));
            const QString text = isHeading ? line.mid(1) : line;
            p.drawText(QRectF(0, y, width(), step), Qt::AlignHCenter | Qt::AlignBottom, text);
        }
        y += step;
    }
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    p.setPen(QColor(200, 200, 200));
    p.drawText(rect().adjusted(0, 0, -8, -6), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Κλικ ή Esc για έξοδο"));
}

void CreditsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CreditsWindow::mousePressEvent(QMouseEvent*) {
    close();
}

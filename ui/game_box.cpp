// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QPushButton>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {

// The look of the box at the game's scale: its icons are the game's own, and
// its margins and spacings grow with the scale.
class BoxStyle final : public QProxyStyle {
  public:
    // Only the message box icon size, the four layout margins and the two layout spacings are
    // changed; every other metric comes from the base style. The icon size equals the side
    // standardIcon draws at, so the layout reserves exactly the picture's room.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_MessageBoxIconSize:
            return tw(480);
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
            return tw(165);
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing:
            return tw(120);
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
    // The four message box pixmaps are drawn by GameBox::iconPicture at the same side as
    // PM_MessageBoxIconSize; any other standard pixmap falls back to the base style.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        const int side = tw(480);
        switch (which) {
        case SP_MessageBoxInformation:
            return QIcon(GameBox::iconPicture(QMessageBox::Information, side));
        case SP_MessageBoxWarning:
            return QIcon(GameBox::iconPicture(QMessageBox::Warning, side));
        case SP_MessageBoxCritical:
            return QIcon(GameBox::iconPicture(QMessageBox::Critical, side));
        case SP_MessageBoxQuestion:
            return QIcon(GameBox::iconPicture(QMessageBox::Question, side));
        default:
            return QProxyStyle::standardIcon(which, option, widget);
        }
    }
};

// A null pointer and BoxIcon::None both give NoIcon, and the return after the switch also covers a
// value outside the listed cases.
QMessageBox::Icon messageIcon(const BoxIcon* icon) {
    if (!icon) return QMessageBox::NoIcon;
    switch (*icon) {
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Shared by the constructor's margins, the border pen in paintEvent and the strip hit test in
// mousePressEvent, so all three agree on the same width, never below two pixels.
int frameWidth() {
    return std::max(2, tw(30));
}

} // namespace

GameBox::GameBox(QWidget* parent, const BoxIcon* icon, BoxButtons buttons, const QString& title,
                 const QString& text, BoxAnswer defaultAnswer)
    : QMessageBox(parent) {
    // The style is parented to the box so that it is deleted with it, since setStyle does not take
    // ownership of the style.
    auto* style = new BoxStyle;
    style->setParent(this);
    setStyle(style);
    // The box draws its own frame and title strip in the skin's colours.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(title);
    setObjectName(QStringLiteral("GameBox"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(20, 28, 44));
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Text, Qt::white);
    setPalette(pal);
    setFont(gameFont(9.75, false));
    const int border = frameWidth();
    // The top margin adds the strip height so the layout starts below the painted title strip;
    // stripHeight reads windowTitle, which is why the title is set before this line.
    setContentsMargins(border, border + stripHeight(), border, border);
    // Texts may carry names the player typed: never markup.
    setTextFormat(Qt::PlainText);
    setText(text);
    // Set after BoxStyle is installed, so the icon shown is the one drawn by standardIcon.
    setIcon(messageIcon(icon));

    // Each standard button with its Greek caption and the answer ask returns for it; the order of
    // kinds becomes the order of choices_ and decides the escape button.
    struct Kind {
        QMessageBox::StandardButton button;
        const char* text;
        BoxAnswer answer;
    };
    static const Kind kOk{QMessageBox::Ok, "Εντάξει", BoxAnswer::Ok};
    static const Kind kCancel{QMessageBox::Cancel, "Άκυρο", BoxAnswer::Cancel};
    static const Kind kYes{QMessageBox::Yes, "Ναι", BoxAnswer::Yes};
    static const Kind kNo{QMessageBox::No, "Όχι", BoxAnswer::No};
    std::vector<Kind> kinds;
    // Every listed BoxButtons value yields at least one kind, which kinds.front() and kinds.back()
    // below rely on.
    switch (buttons) {
    case BoxButtons::Ok:
        kinds = {kOk};
        break;
    case BoxButtons::OkCancel:
        kinds = {kOk, kCancel};
        break;
    case BoxButtons::YesNo:
        kinds = {kYes, kNo};
        break;
    case BoxButtons::YesNoCancel:
        kinds = {kYes, kNo, kCancel};
        break;
    }
    QMessageBox::StandardButtons set;
    for (const auto& k : kinds)
        set |= k.button;
    setStandardButtons(set);
    const QString look =
        skinButtonStyle() + QStringLiteral(" QPushButton { min-width: %1px; min-height: %2px; "
                                           "padding: 0px %3px; }")
                                .arg(tw(1200))
                                .arg(tw(375))
                                .arg(tw(120));
    QPushButton* chosen = nullptr;
    for (const auto& k : kinds) {
        auto* b = qobject_cast<QPushButton*>(button(k.button));
        b->setText(QString::fromUtf8(k.text));
        // The caption alone, as on the game's own buttons.
        b->setIcon(QIcon());
        b->setFont(gameFont(9.75, true));
        b->setStyleSheet(look);
        choices_.push_back({b, k.answer});
        // The first button whose answer matches becomes the default. With no match, chosen stays
        // null and the first button is used instead: YesNo with the default argument Ok picks Yes.
        if (k.answer == defaultAnswer && !chosen) chosen = b;
    }
    setDefaultButton(chosen ? chosen : qobject_cast<QPushButton*>(button(kinds.front().button)));
    // Escape gives the last button's answer (No, Cancel), or OK when it is
    // the only one.
    setEscapeButton(button(kinds.back().button));
    // The text label is looked up by the object name QMessageBox gives it and takes the box's
    // palette and font; when no child has that name the step is skipped.
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setPalette(pal);
        label->setFont(font());
    }
}

GameBox::~GameBox() = default;

// exec runs the box modally, and the clicked button is matched against choices_. When nothing
// matches, as when no button was clicked, the last choice's answer is returned, the same one the
// escape button gives.
BoxAnswer GameBox::ask() {
    exec();
    const QAbstractButton* clicked = clickedButton();
    for (const auto& c : choices_)
        if (clicked == c.button) return c.answer;
    return choices_.back().answer;
}

int GameBox::stripHeight() const {
    return windowTitle().isEmpty() ? 0 : tw(360);
}

// The whole box is painted in three layers: the window colour, then, for a titled box, a vertical
// gradient strip inside the border with the title elided to fit between paddings, then the accent
// frame.
void GameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor accent = skinAccent(skinFolder());
    p.fillRect(rect(), palette().window());
    const int border = frameWidth();
    const int strip = stripHeight();
    if (strip > 0) {
        const QRect band(border, border, width() - 2 * border, strip);
        QLinearGradient shade(band.topLeft(), band.bottomLeft());
        shade.setColorAt(0, accent.darker(115));
        shade.setColorAt(1, accent.darker(190));
        p.fillRect(band, shade);
        p.setPen(Qt::white);
        p.setFont(gameFont(9.75, true));
        const QRect words = band.adjusted(tw(120), 0, -tw(120), 0);
        p.drawText(words, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(windowTitle(), Qt::ElideRight, words.width()));
    }
    p.setPen(QPen(accent, border));
    p.setBrush(Qt::NoBrush);
    // The frame rectangle is inset by half the pen width so the stroke, centred on the path, lies
    // wholly inside the widget: a border of 4 gives an inset of 2.
    p.drawRect(QRectF(rect()).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0));
}

void GameBox::mousePressEvent(QMouseEvent* event) {
    // The title strip moves the box, as a caption would.
    if (event->button() == Qt::LeftButton && event->position().y() < frameWidth() + stripHeight() &&
        windowHandle()) {
        // The window manager drags the frameless box and the press is not passed on; without a
        // window handle, or outside the strip, QMessageBox handles the press.
        windowHandle()->startSystemMove();
        return;
    }
    QMessageBox::mousePressEvent(event);
}

// The pixmap is twice the side in device pixels with a device pixel ratio of 2, so side 480 gives
// 960 by 960 pixels that report a size of 480.
QPixmap GameBox::iconPicture(QMessageBox::Icon icon, int side) {
    const qreal ratio = 2.0;
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    // NoIcon returns the transparent picture at full size, so the layout space stays the same.
    if (icon == QMessageBox::NoIcon) return pixmap;
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The shape fills 88% of the side with 6% margins: for side 480, a square of 422.4 starting at
    // 28.8.
    const QRectF r(side * 0.06, side * 0.06, side * 0.88, side * 0.88);
    QColor face;
    QString sign;
    switch (icon) {
    case QMessageBox::Critical:
        face = QColor(196, 40, 40);
        sign = QStringLiteral("✕");
        break;
    case QMessageBox::Warning:
        face = QColor(230, 170, 30);
        sign = QStringLiteral("!");
        break;
    case QMessageBox::Information:
        face = QColor(40, 110, 200);
        sign = QStringLiteral("i");
        break;
    case QMessageBox::Question:
        face = QColor(50, 150, 90);
        sign = QStringLiteral("?");
        break;
    case QMessageBox::NoIcon:
        break;
    }
    // The highlight centre lies up and to the left of the shape's centre, lighter there and darker
    // toward the radius of 0.6 side.
    QRadialGradient shine(r.center() - QPointF(side * 0.15, side * 0.18), side * 0.6);
    shine.setColorAt(0, face.lighter(150));
    shine.setColorAt(1, face.darker(120));
    // The cream outline is 5% of the side, never thinner than 1.5: side 480 gives 24.
    p.setPen(QPen(QColor(250, 245, 230), std::max(1.5, side * 0.05)));
    p.setBrush(shine);
    if (icon == QMessageBox::Warning) {
        // A road sign's triangle.
        QPainterPath triangle;
        triangle.moveTo(r.center().x(), r.top());
        // The base corners sit 4% of the side above the shape's bottom, so the thick outline stays
        // within the pixmap.
        triangle.lineTo(r.right(), r.bottom() - side * 0.04);
        triangle.lineTo(r.left(), r.bottom() - side * 0.04);
        triangle.closeSubpath();
        p.drawPath(triangle);
    } else {
        p.drawEllipse(r);
    }
    QFont type = gameFont(9.75, true);
    // The glyph is 58% of the side in pixels, at least 1: side 480 gives 278.
    type.setPixelSize(std::max(1, static_cast<int>(side * 0.58)));
    p.setFont(type);
    p.setPen(icon == QMessageBox::Warning ? QColor(40, 25, 5) : QColor(255, 255, 255));
    // On the triangle the glyph box is moved down by 18% of the side, into the wider lower part,
    // and drawn in dark ink on the yellow; the other signs are white and centred in the circle.
    const QRectF letter = icon == QMessageBox::Warning ? r.adjusted(0, side * 0.18, 0, 0) : r;
    p.drawText(letter, Qt::AlignCenter, sign);
    return pixmap;
}

// Sets the application-wide tooltip font and a pale palette with dark text, which apply to
// tooltips shown after the call.
void scaleToolTips() {
    QToolTip::setFont(gameFont(9, false));
    QPalette tip = QToolTip::palette();
    tip.setColor(QPalette::ToolTipBase, QColor(250, 244, 220));
    tip.setColor(QPalette::ToolTipText, QColor(20, 20, 20));
    QToolTip::setPalette(tip);
}

} // namespace zelvoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include <pellarin/property_bag.h>
#include <pellarin/wait.h>

#include "artwork.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include <atomic>

namespace Pellarin {
namespace {

// Counts Wait objects that currently exist: the constructor increments it, the destructor
// decrements it, and liveInstances() reads it.
std::atomic<int> liveWaits{0};

// Shared by sizeHint() and placeChildren(), so the preferred size and the child layout use the
// same spacing.
constexpr int kMargin = 10;
constexpr int kGap = 10;

// The indicator picture shown at each step of its five-step sequence.
constexpr std::array<int, 5> kIndicatorAtStep{1, 2, 3, 4, 2};

// Creates a fixed-size, centred picture label owned by its parent. It ignores the mouse, so clicks
// fall through to the control.
QLabel* picture(QWidget* parent, const QString& name, QSize size) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Colours are stored as packed ARGB integers, so readProperties() can rebuild them with
// QColor::fromRgba(toUInt()).
QVariant colourValue(const QColor& colour) {
    return QVariant::fromValue<quint32>(colour.rgba());
}

} // namespace

Wait::Wait(QWidget* parent) : QWidget(parent) {
    ++liveWaits;
    // A zero RGBA value is the same "no colour" default that initProperties(), readProperties()
    // and writeProperties() use.
    backColor_ = QColor::fromRgba(0);
    foreColor_ = QColor::fromRgba(0);
    font_ = ambientFont();

    // The child elements, in the order the control has always created them.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kTimerInterval);
    for (int i = 0; i < kFrameCount; ++i) {
        img1_[i] = picture(this, QStringLiteral("Img1(%1)").arg(i), Artwork::kFrameSize);
        // These labels only hold the frame pixmaps; tick() copies one at a time into img0_.
        img1_[i]->hide(); // the stored frames are never shown themselves
    }
    label1_ = new QLabel(caption(), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setTextFormat(Qt::PlainText);
    // The caption's classic system font, as it is on this platform.
    QFont captionFont(QStringLiteral("DejaVu Sans"));
    captionFont.setPointSizeF(8.25);
    captionFont.setBold(true);
    label1_->setFont(captionFont);
    label1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    img0_ = picture(this, QStringLiteral("Img0"), Artwork::kFrameSize);
    for (int i = 0; i < kIndicatorCount; ++i) {
        images_[i] = picture(this, QStringLiteral("Image%1").arg(i + 1), Artwork::kIndicatorSize);
        images_[i]->hide(); // the first tick shows the first one
    }

    // Runs only after every label exists, because it fills img1_, images_ and img0_. It also
    // relies on frameIndex_ already being a valid frame index.
    drawArtwork();
    // The minimum equals the preferred size, so the control never shrinks below the width of the
    // caption.
    setMinimumSize(minimumSizeHint());
    resize(sizeHint());
    placeChildren();

    // The timer starts last, so the first tick finds every pixmap already drawn.
    connect(timer1_, &QTimer::timeout, this, &Wait::tick);
    timer1_->start();
}

Wait::~Wait() {
    --liveWaits;
}

QString Wait::caption() {
    return QStringLiteral("ΠΑΡΑΚΑΛΩ   ΠΕΡΙΜΕΝΕΤΕ ");
}

int Wait::liveInstances() {
    return liveWaits.load();
}

void Wait::setBackColor(const QColor& color) {
    backColor_ = color;
    // The name sent matches the key this property uses in the property bag. The other setters
    // follow the same pattern.
    emit propertyChanged(QStringLiteral("BackColor"));
}

void Wait::setForeColor(const QColor& color) {
    foreColor_ = color;
    emit propertyChanged(QStringLiteral("ForeColor"));
}

void Wait::setStoredEnabled(bool enabled) {
    enabled_ = enabled;
    emit propertyChanged(QStringLiteral("Enabled"));
}

void Wait::setStoredFont(const QFont& font) {
    font_ = font;
    emit propertyChanged(QStringLiteral("Font"));
}

void Wait::setBackStyle(qint16 style) {
    backStyle_ = style;
    emit propertyChanged(QStringLiteral("BackStyle"));
}

void Wait::setBorderStyle(qint16 style) {
    borderStyle_ = style;
    emit propertyChanged(QStringLiteral("BorderStyle"));
}

// Gives the default for Font: the parent's font, or the application font when there is no parent.
QFont Wait::ambientFont() const {
    if (const QWidget* host = parentWidget()) return host->font();
    return QApplication::font();
}

void Wait::initProperties() {
    backColor_ = QColor::fromRgba(0);
    foreColor_ = QColor::fromRgba(0);
    enabled_ = false;
    font_ = ambientFont();
    backStyle_ = 0;
    borderStyle_ = 0;
}

// A key missing from the bag falls back to the same default that writeProperties() passes for it.
void Wait::readProperties(PropertyBag& bag) {
    const QVariant noColour = colourValue(QColor::fromRgba(0));
    const QVariant noStyle = QVariant::fromValue<qint16>(0);
    backColor_ = QColor::fromRgba(bag.readProperty(QStringLiteral("BackColor"), noColour).toUInt());
    foreColor_ = QColor::fromRgba(bag.readProperty(QStringLiteral("ForeColor"), noColour).toUInt());
    enabled_ = bag.readProperty(QStringLiteral("Enabled"), false).toBool();
    font_ = bag.readProperty(QStringLiteral("Font"), ambientFont()).value<QFont>();
    backStyle_ = bag.readProperty(QStringLiteral("BackStyle"), noStyle).value<qint16>();
    borderStyle_ = bag.readProperty(QStringLiteral("BorderStyle"), noStyle).value<qint16>();
}

void Wait::writeProperties(PropertyBag& bag) const {
    const QVariant noColour = colourValue(QColor::fromRgba(0));
    const QVariant noStyle = QVariant::fromValue<qint16>(0);
    bag.writeProperty(QStringLiteral("BackColor"), colourValue(backColor_), noColour);
    bag.writeProperty(QStringLiteral("ForeColor"), colourValue(foreColor_), noColour);
    bag.writeProperty(QStringLiteral("Enabled"), enabled_, false);
    bag.writeProperty(QStringLiteral("Font"), font_, ambientFont());
    bag.writeProperty(QStringLiteral("BackStyle"), QVariant::fromValue(backStyle_), noStyle);
    bag.writeProperty(QStringLiteral("BorderStyle"), QVariant::fromValue(borderStyle_), noStyle);
}

// Returns the 1-based number of the first visible indicator. It returns 0 when none is shown, for
// example before the first tick.
int Wait::visibleIndicator() const {
    for (int i = 0; i < kIndicatorCount; ++i) {
        if (!images_[i]->isHidden()) return i + 1;
    }
    return 0;
}

QPixmap Wait::shownFrame() const {
    return img0_->pixmap();
}

// An index outside 0..kFrameCount-1 returns a null pixmap instead of touching the array.
QPixmap Wait::framePicture(int index) const {
    if (index < 0 || index >= kFrameCount) return {};
    return img1_[index]->pixmap();
}

// Numbers are 1-based, as in visibleIndicator(). Out-of-range numbers return a null pixmap.
QPixmap Wait::indicatorPicture(int number) const {
    if (number < 1 || number > kIndicatorCount) return {};
    return images_[number - 1]->pixmap();
}

QSize Wait::sizeHint() const {
    const int captionWidth = label1_->sizeHint().width();
    const int textWidth = std::max(captionWidth, Artwork::kIndicatorSize.width());
    // For example, with a 32-pixel-wide frame and a 100-pixel caption, the width is
    // 10+32+10+100+10+2 = 164.
    return {kMargin + Artwork::kFrameSize.width() + kGap + textWidth + kMargin + 2,
            Artwork::kFrameSize.height() + 2 * kMargin};
}

QSize Wait::minimumSizeHint() const {
    return sizeHint();
}

void Wait::Refresh() {}

// Both counters advance on every tick. The frame index wraps to 0 after the last frame; the
// 1-based step wraps from 6 back to 1. Hiding every indicator first leaves exactly one visible.
void Wait::tick() {
    ++frameIndex_;
    ++stepIndex_;
    for (QLabel* image : images_)
        image->hide();
    if (frameIndex_ > kFrameCount - 1) frameIndex_ = 0;
    if (stepIndex_ > static_cast<int>(kIndicatorAtStep.size())) stepIndex_ = 1;
    // Maps the step to an indicator number, then to an array index. Step 1 gives
    // kIndicatorAtStep[0]=1, so images_[0]. Step 5 gives 2, so images_[1]. The cycle shows
    // indicators 1,2,3,4,2 and repeats.
    images_[kIndicatorAtStep[stepIndex_ - 1] - 1]->show();
    img0_->setPixmap(img1_[frameIndex_]->pixmap());
}

bool Wait::event(QEvent* event) {
    // Moving to a screen with another scale draws the pictures anew for it.
    if ((event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) &&
        !qFuzzyCompare(devicePixelRatioF(), artworkRatio_)) {
        // Show is also checked, so the pictures are redrawn if the scale at first display differs
        // from the one used at construction.
        drawArtwork();
    }
    return QWidget::event(event);
}

void Wait::paintEvent(QPaintEvent*) {
    // A raised panel in the host's colours.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Insetting by half a pixel puts the 1-pixel pen on pixel centres, so the antialiased outline
    // stays sharp.
    const QRectF panel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor window = palette().color(QPalette::Window);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0.0, window.lighter(112));
    fill.setColorAt(1.0, window.darker(108));
    p.setPen(QPen(palette().color(QPalette::Mid), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(panel, 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
    p.setBrush(Qt::NoBrush);
    // An inner highlight, one pixel further in with a smaller radius, so it follows the outer
    // curve.
    p.drawRoundedRect(panel.adjusted(1, 1, -1, -1), 4, 4);
}

void Wait::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Children have fixed sizes, so they must be repositioned whenever the control's size changes.
    placeChildren();
}

void Wait::drawArtwork() {
    // Recorded first, so event() can tell when the screen scale no longer matches the pixmaps.
    artworkRatio_ = devicePixelRatioF();
    for (int i = 0; i < kFrameCount; ++i)
        img1_[i]->setPixmap(Artwork::frame(i, artworkRatio_));
    for (int i = 0; i < kIndicatorCount; ++i) {
        images_[i]->setPixmap(Artwork::indicator(i + 1, artworkRatio_));
    }
    // img0_ holds its own copy of a frame, so it must be refreshed or it keeps showing the
    // old-scale picture.
    img0_->setPixmap(img1_[frameIndex_]->pixmap());
}

void Wait::placeChildren() {
    // All frames sit stacked at the same spot, vertically centred in the control.
    const int frameTop = (height() - Artwork::kFrameSize.height()) / 2;
    img0_->move(kMargin, frameTop);
    for (QLabel* frame : img1_)
        frame->move(kMargin, frameTop);
    const int textLeft = kMargin + Artwork::kFrameSize.width() + kGap;
    // Clamped at 0, so a control narrower than the frame column never gets a negative width.
    const int textWidth = std::max(width() - textLeft - kMargin, 0);
    const int captionHeight = label1_->sizeHint().height();
    // The caption and indicators form one block with a 3-pixel gap. For example, a 14-pixel
    // caption and a 12-pixel indicator in a 52-pixel control give a 29-pixel block with top = 11.
    const int blockHeight = captionHeight + 3 + Artwork::kIndicatorSize.height();
    const int top = (height() - blockHeight) / 2;
    label1_->setGeometry(textLeft, top, textWidth, captionHeight);
    label1_->setAlignment(Qt::AlignCenter);
    // Centres the indicator horizontally under the caption's column.
    const int lampsLeft = textLeft + (textWidth - Artwork::kIndicatorSize.width()) / 2;
    for (QLabel* image : images_)
        image->move(lampsLeft, top + captionHeight + 3);
}

} // namespace Pellarin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pellarin/export.h>

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <array>

class QLabel;
class QTimer;

namespace Pellarin {

class PropertyBag;

// A small wait indicator for any form: the caption "ΠΑΡΑΚΑΛΩ   ΠΕΡΙΜΕΝΕΤΕ ", a
// frame animation of four pictures and an indicator of four pictures, both
// driven by the control's own 500 ms timer from the moment it is created until
// it is destroyed.
//
// The six properties are stored and persisted only: they change nothing that
// the control draws, and Enabled = false does not stop the animation. Every
// write emits propertyChanged() with the property's name, so that a host can
// mark its form as modified.
class PELLARIN_EXPORT Wait : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ storedEnabled WRITE setStoredEnabled)
    Q_PROPERTY(QFont Font READ storedFont WRITE setStoredFont)
    Q_PROPERTY(qint16 BackStyle READ backStyle WRITE setBackStyle)
    Q_PROPERTY(qint16 BorderStyle READ borderStyle WRITE setBorderStyle)

  public:
    static constexpr int kTimerInterval = 500; // milliseconds per tick
    static constexpr int kFrameCount = 4;
    static constexpr int kIndicatorCount = 4;

    explicit Wait(QWidget* parent = nullptr);
    ~Wait() override;

    // The caption, exactly as shown.
    static QString caption();
    // Wait controls alive in this process.
    static int liveInstances();

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color);
    // The stored Enabled property; unlike QWidget's own it disables nothing.
    bool storedEnabled() const { return enabled_; }
    void setStoredEnabled(bool enabled);
    // The stored Font property; the caption keeps its own font.
    QFont storedFont() const { return font_; }
    void setStoredFont(const QFont& font);
    qint16 backStyle() const { return backStyle_; }
    void setBackStyle(qint16 style);
    qint16 borderStyle() const { return borderStyle_; }
    void setBorderStyle(qint16 style);

    // The font of the host the control sits on (the application font without one).
    QFont ambientFont() const;

    // Persistence through the host's property bag. initProperties() gives a
    // control newly placed in a designer its start values; readProperties()
    // and writeProperties() load and save "BackColor", "ForeColor", "Enabled",
    // "Font", "BackStyle" and "BorderStyle" in this order, with default 0
    // (false for Enabled, the ambient font for Font).
    void initProperties();
    void readProperties(PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

    // Animation state, for hosts and tests.
    int frameIndex() const { return frameIndex_; }
    int stepIndex() const { return stepIndex_; }
    // The indicator picture (1 to 4) now visible, 0 while none is.
    int visibleIndicator() const;
    // The frame picture now on display and the stored frames and indicators.
    QPixmap shownFrame() const;
    QPixmap framePicture(int index) const;
    QPixmap indicatorPicture(int number) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  public slots:
    // Redraws nothing: the control draws itself on every tick.
    void Refresh();
    // One step of both animations; Timer1 calls it every 500 ms.
    void tick();

  signals:
    void propertyChanged(const QString& name);

    // Declared for hosts; the control never raises them.
    void Click();
    void DblClick();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void drawArtwork();
    void placeChildren();

    QTimer* timer1_ = nullptr;
    std::array<QLabel*, kFrameCount> img1_{};
    QLabel* label1_ = nullptr;
    QLabel* img0_ = nullptr;
    std::array<QLabel*, kIndicatorCount> images_{};
    qreal artworkRatio_ = 0;

    qint16 frameIndex_ = 0;
    qint16 stepIndex_ = 0;
    QColor backColor_;
    QColor foreColor_;
    bool enabled_ = false;
    QFont font_;
    qint16 backStyle_ = 0;
    qint16 borderStyle_ = 0;
};

} // namespace Pellarin

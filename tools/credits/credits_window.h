// SPDX-License-Identifier: GPL-3.0-or-later
// The scrolling credits window.
#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

class CreditsWindow : public QWidget {
    Q_OBJECT

  public:
    explicit CreditsWindow(QWidget* parent = nullptr);

    // The credits, one line each; a line starting with '#' is a heading.
    static QStringList lines();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void advance();
    int textHeight() const;

    QStringList lines_;
    QTimer timer_;
    double offset_ = 0.0; // pixels scrolled so far
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The scrolling credits window.
#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

class CreditsWindow : public QWidget {
    Q_OBJECT

  public:
    // scale enlarges the window and its type, as the game's factor does.
    explicit CreditsWindow(double scale = 1.0, QWidget* parent = nullptr);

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
    double scale_ = 1.0;
    QFont headingFont() const;
    QFont bodyFont() const;
    QFont hintFont() const;
};

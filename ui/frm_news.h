// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The press photo (1..20) a front page prints: one that shows what the
// headline is about, a win, a defeat, a draw, the referee, the fans, the
// money or the ground, picked among those by the week's drawn number 1..20.
int pressPhoto(int page, int drawn);

// The newspaper after a league match: the masthead, the headline, the press
// photo and the article of the front page the results have written, and the
// button that closes it and lets the week's follow-ups run.
class FrmNews final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmNews(Shell& shell);

    // Shows this week's front page.
    void open();
    void reloadPictures() override;

    QLabel* label(const QString& name) const;
    QPushButton* command1() const { return command1_; }
    // The number drawn for the press photo (0 before the first).
    int fotog() const { return fotog_; }
    // The press photo on the page, "Foto<n>.jpg" (0 before the first).
    int photo() const { return photo_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter and Return close the page, as Space on its button does.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void closePage();

    Shell& shell_;
    QLabel* image1_ = nullptr;
    QLabel* image2_ = nullptr;
    QLabel* lblFrontp_ = nullptr;
    QLabel* lblFrontp2_ = nullptr;
    QPushButton* command1_ = nullptr;
    int fotog_ = 0;
    int photo_ = 0;
    bool closing_ = false;
};

} // namespace zelvoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

#include <array>

#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The career's score so far with its trophies, from the options screen.
class FrmScore final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmScore(Shell& shell);

    // Draws the five figures the rules filled and brings the screen up.
    void open();
    QLabel* label(const QString& name) const;

  private:
    Shell& shell_;
};

// The hall of fame: the five best careers, and at the end of a career the
// way out of the program.
class FrmHof final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmHof(Shell& shell);

    void open();
    // The five entries and Command1 as the rules have them now.
    void refresh();

    // Label1(1..5) the scores, Label1(6..10) the names.
    QLabel* label1(int index) const { return label1_[static_cast<std::size_t>(index)]; }
    QPushButton* command1() const { return command1_; }

  private:
    Shell& shell_;
    std::array<QLabel*, 11> label1_{};
    QPushButton* command1_ = nullptr;
};

} // namespace zelvoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QButtonGroup>
#include <QRadioButton>

#include <array>

#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The summer camp between two seasons: four camps, each with its picture,
// the money the club has, and the two ways on (the chosen camp, or none).
class FrmPrepar final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmPrepar(Shell& shell);

    // Draws the camp screen as the rules left it and brings it up.
    void open();
    // The chosen camp and the money, from the model.
    void refresh();
    void reloadPictures() override;

    // Option1..Option4 and the pictures above them (1..4).
    QRadioButton* option(int number) const {
        return options_[static_cast<std::size_t>(number - 1)];
    }
    QLabel* picture(int number) const { return pictures_[static_cast<std::size_t>(number - 1)]; }
    QLabel* label3() const { return label3_; }

  private:
    Shell& shell_;
    QButtonGroup* group_ = nullptr;
    std::array<QRadioButton*, 4> options_{};
    std::array<QLabel*, 4> pictures_{};
    QLabel* label3_ = nullptr;
};

} // namespace zelvoria::ui

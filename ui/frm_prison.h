// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The end of a career before its time: prison, murder or bankruptcy, one
// picture and its verdict, and the one way on, out of the program.
class FrmPrison final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmPrison(Shell& shell);

    // Shows the ending of the running game.
    void open();
    // Draws the ending as the record has it now.
    void refresh();
    void reloadPictures() override;

    // Image1 (prison), Image2 (murder), Image3 (bankruptcy).
    QLabel* image(int number) const { return images_[static_cast<std::size_t>(number - 1)]; }
    QLabel* label1() const { return label1_; }

  private:
    Shell& shell_;
    std::array<QLabel*, 3> images_{};
    QLabel* label1_ = nullptr;
};

} // namespace zelvoria::ui

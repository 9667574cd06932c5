// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/host.h"
#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The Champions League group: the six opponents in fixture order, the four
// clubs with their strengths and the group table.
class FrmCl final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmCl(Shell& shell);
    void open();
    // Draws the group as the record has it.
    void refresh();

    QLabel* label9(int index) const { return label9_[static_cast<std::size_t>(index)]; }
    QLabel* label12(int index) const { return label12_[static_cast<std::size_t>(index)]; }
    QLabel* label14(int index) const { return label14_[static_cast<std::size_t>(index)]; }
    // Table row 1..4: the club's name (Label2) and its points (Label1).
    QLabel* rowName(int row) const { return rowName_[static_cast<std::size_t>(row)]; }
    QLabel* rowPoints(int row) const { return rowPoints_[static_cast<std::size_t>(row)]; }

  private:
    Shell& shell_;
    std::array<QLabel*, 7> label9_{};
    std::array<QLabel*, 4> label12_{};
    std::array<QLabel*, 4> label14_{};
    std::array<QLabel*, 5> rowName_{};
    std::array<QLabel*, 5> rowPoints_{};
};

// The trophy of a European final won: the cup's picture, the large text and
// the button that closes the screen. One class for both cups.
class FrmCup final : public GameScreen {
    Q_OBJECT
  public:
    FrmCup(Shell& shell, Screen which);
    void open();
    void reloadPictures() override;
    QLabel* label1() const { return label1_; }
    QLabel* picture() const { return picture_; }

  private:
    Shell& shell_;
    Screen which_;
    QLabel* label1_ = nullptr;
    QLabel* picture_ = nullptr;
};

} // namespace zelvoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include <vector>

#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// A European draw screen, one per stage (frmUefa1..frmUefa5): the ties of
// the stage in two columns, the own club's tie first, the weeks of its
// matches, the spy (b70) and the exit (b71).
class FrmUefa final : public GameScreen {
    Q_OBJECT
  public:
    FrmUefa(Shell& shell, int stage);

    // Draws the captions the draw left and brings the screen up.
    void open();
    // The captions as the rules have them now.
    void refresh();

    int stage() const { return stage_; }
    // Label2(i), 1..2 * Half of the stage.
    QLabel* label2(int index) const;
    QLabel* title() const { return label1_; }
    QLabel* weeks() const { return label3_; }

  private:
    Shell& shell_;
    int stage_;
    QLabel* label1_ = nullptr;
    QLabel* label3_ = nullptr;
    std::vector<QLabel*> label2_; // index 0 unused
};

} // namespace zelvoria::ui

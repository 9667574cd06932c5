// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The title screen: start with the default clubs, the editor, the credits,
// leave.
class FrmMainW final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmMainW(Shell& shell);

    // The credits program beside the game's own executable.
    static QString creditsProgram();

  private:
    void exitClicked();
    Shell& shell_;
};

} // namespace zelvoria::ui

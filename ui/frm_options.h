// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The options screen: save, load, score, music, back, quit.
class FrmOptions final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmOptions(Shell& shell);

  private:
    void quitClicked();
    Shell& shell_;
};

} // namespace zelvoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/game_screen.h"

namespace zelvoria::ui {

// The small wait box shown while a game is created or loaded and while the
// skin is rebuilt.
class Frmwait final : public GameScreen {
    Q_OBJECT
  public:
    Frmwait();
};

} // namespace zelvoria::ui

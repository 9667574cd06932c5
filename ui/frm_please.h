// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The next opponent's president on the telephone, offering to buy a
// defeat: sell the match (b74) or refuse (b75). There is no other way out.
class FrmPlease final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmPlease(Shell& shell);
    void open();

    QLabel* label(const QString& name) const { return findChild<QLabel*>(name); }

  private:
    Shell& shell_;
    QLabel* image1_ = nullptr;
};

} // namespace zelvoria::ui

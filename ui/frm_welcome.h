// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QRadioButton>

#include <array>

#include "core/setup/new_game.h"
#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The welcome screen: the president's name, face, profession and temper.
class FrmWelcome final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmWelcome(Shell& shell);

    // What the screen does when it loads: the main screen hidden, face 2,
    // the fourth profession and the middle temper chosen.
    void load();
    const WelcomeChoice& choice() const { return choice_; }
    void reloadPictures() override;

  private:
    void showFace();
    void accept();

    Shell& shell_;
    WelcomeChoice choice_;
    QLabel* face_;
    QLabel* badge_;
    QLabel* professionsPicture_;
    QLineEdit* txtPlay_;
    std::array<QRadioButton*, 5> professions_{};
    std::array<QRadioButton*, 3> tempers_{};
    QWidget* temper_ = nullptr; // the temper frame
};

} // namespace zelvoria::ui

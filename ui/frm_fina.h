// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

#include "core/club/finance_screens.h"
#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The club's finances: the weekly bills, the debt to the usurer, the ticket
// price and the extra money for the players' morale.
class FrmFina final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmFina(Shell& shell);

    // The click of b17 on the main screen.
    void open();

    QLabel* label(const QString& name) const { return findChild<QLabel*>(name); }
    QLineEdit* text(int k) const { return k == 1 ? text1_ : text2_; }
    QRadioButton* option(int k) const { return options_[static_cast<std::size_t>(k - 1)]; }
    const FinanceScreen& model() const { return model_; }

  private:
    void leave();

    Shell& shell_;
    FinanceScreen model_;
    QButtonGroup* group_ = nullptr;
    std::array<QRadioButton*, kTicketOptions> options_{};
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
};

} // namespace zelvoria::ui

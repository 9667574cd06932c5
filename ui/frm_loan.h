// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>

#include <array>

#include "core/club/finance_screens.h"
#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The usurer: five amounts, five periods at absurd interest, and the total
// to repay. The terms chosen stay for the next visit.
class FrmLoan final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmLoan(Shell& shell);

    // Shows the screen with the terms of the last visit.
    void open();
    void reloadPictures() override;

    // Amount mark k (1..5), period button Option<n> (6..10), Text1..Text3.
    PictureButton* amountMark(int k) const { return marks_[static_cast<std::size_t>(k - 1)]; }
    QRadioButton* periodButton(int n) const;
    QLineEdit* text(int k) const { return texts_[static_cast<std::size_t>(k - 1)]; }
    // Whether mark k shows the picture of the chosen mark.
    bool markShownChosen(int k) const;
    const LoanScreen& model() const { return model_; }

  private:
    void showTerms();

    Shell& shell_;
    LoanScreen model_;
    QLabel* image1_ = nullptr;
    QLabel* board_ = nullptr;
    // Image2 and Image3: the chosen and the unchosen mark.
    QPixmap chosen_;
    QPixmap unchosen_;
    std::array<PictureButton*, kLoanAmounts> marks_{};
    std::array<QRadioButton*, 5> periods_{};
    std::array<QLineEdit*, 3> texts_{};
};

} // namespace zelvoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

#include <array>

#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The blackmailer's demand: pay, or go to court. No other way out.
class FrmAgent final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmAgent(Shell& shell);
    void reloadPictures() override;

  private:
    Shell& shell_;
    QLabel* image1_ = nullptr;
};

// The court: a lawyer, the bribes, the fans' support, then the trial.
class FrmTrial final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmTrial(Shell& shell);
    // Draws the court as the record has it as the trial opens.
    void open();
    void reloadPictures() override;

    // The lawyer's mark k (1..5, top to bottom) and bribe option k (1..9).
    PictureButton* lawyerMark(int k) const { return marks_[static_cast<std::size_t>(k - 1)]; }
    QRadioButton* bribeOption(int k) const { return bribes_[static_cast<std::size_t>(k - 1)]; }
    bool markShownChosen(int k) const;
    QLabel* label(const QString& name) const { return findChild<QLabel*>(name); }

  private:
    void showChoices();

    Shell& shell_;
    QLabel* image1_ = nullptr;
    std::array<PictureButton*, 5> marks_{};
    std::array<QRadioButton*, 9> bribes_{};
    QPixmap chosen_;   // Image2
    QPixmap unchosen_; // Image3
};

// An urgent message: one of the president's disasters.
class FrmDisaster final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmDisaster(Shell& shell);
    void open();
    void reloadPictures() override;

    QLabel* label(const QString& name) const { return findChild<QLabel*>(name); }

  private:
    Shell& shell_;
    std::array<QLabel*, 4> pictures_{}; // imgElections, imgOil, imgHospital, Image1
    QLabel* lblTitle_ = nullptr;
    QLabel* lblText_ = nullptr;
};

// An urgent message: the rivals buy the referees now.
class FrmInformer final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmInformer(Shell& shell);
    void reloadPictures() override;

  private:
    Shell& shell_;
    QLabel* image1_ = nullptr;
};

} // namespace zelvoria::ui

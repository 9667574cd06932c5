// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

#include <array>

#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The own club's 34 matches of the season, this week's marked.
class FrmSchedule final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmSchedule(Shell& shell);
    // The click of b11 after its sound: nothing is shown after week 34.
    void open();
    QLabel* lblMatch(int index) const { return lblMatch_[static_cast<std::size_t>(index)]; }

  private:
    Shell& shell_;
    std::array<QLabel*, 34> lblMatch_{};
};

// The other clubs' pairings of the seventeen matchdays.
class FrmFull final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmFull(Shell& shell);
    void open();
    QComboBox* combo(int matchday) const { return combos_[static_cast<std::size_t>(matchday)]; }

  private:
    Shell& shell_;
    std::array<QComboBox*, 18> combos_{};
};

// The strengths of the eighteen clubs.
class FrmTeampowers final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmTeampowers(Shell& shell);
    void open();

  private:
    Shell& shell_;
    std::array<QLabel*, 19> names_{};
    std::array<QLabel*, 18> lblTp_{};
};

// European places and relegation: the rules are the screen's picture.
class FrmLInfo final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmLInfo(Shell& shell);

  private:
    Shell& shell_;
};

} // namespace zelvoria::ui

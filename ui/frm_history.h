// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTableWidget>

#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The career's history "Ιστορικό καριέρας": the league position week by week
// (one line per season), the money across the career, and the table of
// seasons. Opened from the score screen, and again with the farewell at a
// career's end. The charts come from their own module, loaded when the
// screen first opens.
class FrmHistory final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmHistory(Shell& shell);

    // Draws the history as it stands and brings the screen up.
    void open();
    // The table of seasons, one row per season that ended.
    QTableWidget* seasons() const { return seasons_; }
    // The two charts' holder; none when the charts' module could not load.
    QWidget* charts() const { return charts_; }
    // What the screen says instead of the charts when they could not load,
    // or that no week has been played yet.
    QLabel* note() const { return note_; }

  private:
    void fillSeasons();
    Shell& shell_;
    QTableWidget* seasons_ = nullptr;
    QWidget* charts_ = nullptr;
    QLabel* note_ = nullptr;
};

} // namespace zelvoria::ui

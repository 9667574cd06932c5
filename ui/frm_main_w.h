// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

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
    // What the credits program is told: the game's factor, so that it opens
    // at the size and type of the game.
    static QStringList creditsArguments();

    // The Continue button: shown only while an autosave can be loaded, its
    // tooltip saying the season, the week and the date.
    PictureButton* continueButton() const { return continue_; }
    // Looks for the autosave again and lays the column out.
    void offerContinue();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void exitClicked();
    Shell& shell_;
    PictureButton* continue_ = nullptr;
    std::vector<PictureButton*> column_;
};

} // namespace zelvoria::ui

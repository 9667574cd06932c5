#pragma once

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

  private:
    void exitClicked();
    Shell& shell_;
};

} // namespace zelvoria::ui

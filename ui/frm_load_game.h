// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/frm_save.h"

namespace zelvoria::ui {

// The load screen. The load itself runs after the wait box has appeared.
class FrmLoadGame final : public SlotScreen {
    Q_OBJECT
  public:
    explicit FrmLoadGame(Shell& shell);
    // Prepares and shows the screen.
    void ProLoad();
    // The same over the title screen: the load builds the new game it
    // loads into and leaves the title for the main screen.
    void ProLoadFromTitle();
    // The timer's work: the screen hidden, the slot read, the skin rebuilt.
    void Start();

  private:
    // The saved ground's skin is decoded while the wait box shows, so that
    // the rebuild after the load finds its pictures ready.
    void prepareSavedSkin();
    const SaveSlots& slotModel() const override { return model_; }
    void slotChosen(int slot) override;

    LoadScreen model_;
};

} // namespace zelvoria::ui

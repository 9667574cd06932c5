// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

#include "core/shell/save_load.h"
#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The save and load screens share their five slots: an option button and
// the slot's description each. The slots' model belongs to the core.
class SlotScreen : public GameScreen {
    Q_OBJECT
  public:
    SlotScreen(Shell& shell, const QString& name, const QString& caption, const QString& optionTip,
               const QString& textTip);

    int choise() const { return slotModel().choise(); }
    QRadioButton* option(int slot) const { return options_[static_cast<std::size_t>(slot - 1)]; }
    QLineEdit* text(int slot) const { return texts_[static_cast<std::size_t>(slot - 1)]; }
    // What the slot's file holds: season, week, position, money and time.
    QLabel* details(int slot) const { return details_[static_cast<std::size_t>(slot - 1)]; }
    void reloadPictures() override;

  protected:
    // Shows the screen with the model's descriptions.
    void showSlots();
    virtual const SaveSlots& slotModel() const = 0;
    virtual void slotChosen(int slot) = 0;

    Shell& shell_;
    std::array<QRadioButton*, 5> options_{};
    std::array<QLineEdit*, 5> texts_{};
    std::array<QLabel*, 5> details_{};
};

// The save screen.
class FrmSave final : public SlotScreen {
    Q_OBJECT
  public:
    explicit FrmSave(Shell& shell);
    // Prepares and shows the screen.
    void ProSave();

  private:
    const SaveSlots& slotModel() const override { return model_; }
    void slotChosen(int slot) override;

    SaveScreen model_;
};

} // namespace zelvoria::ui

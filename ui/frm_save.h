#pragma once

#include <QLineEdit>
#include <QRadioButton>

#include <array>

#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The save and load screens share their five slots: an option button and
// the slot's description each.
class SlotScreen : public GameScreen {
    Q_OBJECT
public:
    SlotScreen(Shell& shell, const QString& name, const QString& caption, const QString& optionTip,
               const QString& textTip);

    int choise() const { return choise_; }
    QRadioButton* option(int slot) const { return options_[static_cast<std::size_t>(slot - 1)]; }
    QLineEdit* text(int slot) const { return texts_[static_cast<std::size_t>(slot - 1)]; }

protected:
    // Shows the screen with the descriptions of Savenames (created empty
    // when there is none).
    void prepare();
    virtual void slotChosen(int slot) = 0;

    Shell& shell_;
    int choise_ = 0;
    std::array<QRadioButton*, 5> options_{};
    std::array<QLineEdit*, 5> texts_{};
};

// The save screen.
class FrmSave final : public SlotScreen {
    Q_OBJECT
public:
    explicit FrmSave(Shell& shell);
    // Prepares and shows the screen.
    void ProSave();

private:
    void slotChosen(int slot) override;
    void saveClicked();
};

} // namespace zelvoria::ui

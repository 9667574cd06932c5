// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

#include <array>

#include "core/host.h"
#include "core/state/lists.h"
#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The president's office: the club's figures, the league table, the lists
// and every weekly decision as a picture button.
class FrmTeamOwner final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmTeamOwner(Shell& shell);

    // Redraws what the record says changed.
    void refresh(Changes what);
    // How often the screen has been redrawn since it was built.
    int refreshes() const { return refreshes_; }
    void reloadPictures() override;

    QLabel* label(const QString& name) const;
    QComboBox* combo(const QString& name) const;

  private:
    QComboBox* addCombo(const QString& name, const QString& tip, ComboList Lists::*list, int left,
                        int top, int width, int height);
    void fillCombos();
    void refreshLabels();
    void refreshTable();
    void refreshNextEvent();
    void refreshFace();

    Shell& shell_;
    int refreshes_ = 0;
    QLabel* face_ = nullptr;
    QLabel* badge_ = nullptr;
    QLabel* decoration_ = nullptr;
    std::array<QLabel*, 19> lblp1_{};
    std::array<QLabel*, 19> lblpoint_{};
    struct ComboBinding {
        QComboBox* box;
        ComboList Lists::*list;
    };
    std::vector<ComboBinding> combos_;
    PictureButton* b7_ = nullptr;
    PictureButton* b8_ = nullptr;
    PictureButton* b16_ = nullptr;
    PictureButton* command10_ = nullptr;
    PictureButton* command12_ = nullptr;
    PictureButton* command13_ = nullptr;
    PictureButton* command16_ = nullptr;
};

} // namespace zelvoria::ui

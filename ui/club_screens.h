// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include "core/club/fans.h"
#include "core/club/sponsors.h"
#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The stadium: the ground as it stands, its condition and seats, and the
// works that improve it.
class FrmStadium final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmStadium(Shell& shell);
    // Shows the screen with the figures of the record.
    void open();
    void refresh();
    void reloadPictures() override;

    QLabel* label(const QString& name) const { return findChild<QLabel*>(name); }

  private:
    Shell& shell_;
    QLabel* image3_ = nullptr;
};

// The fan club: the club's name and colours and the fans' anger.
class FrmFanClub final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmFanClub(Shell& shell);
    void open();
    void refresh();
    void reloadPictures() override;

    QLabel* label(const QString& name) const { return findChild<QLabel*>(name); }
    // The colour lblAnger shows now.
    AngerColour anger() const { return anger_; }

  private:
    Shell& shell_;
    QLabel* image1_ = nullptr;
    QLabel* image2_ = nullptr;
    QLabel* lblAnger_ = nullptr;
    AngerColour anger_ = AngerColour::Unset;
    int clubMark_ = -1;
};

// Money for the fans: the amount is typed in txtAm.
class FrmGive final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmGive(Shell& shell);
    void open();
    void reloadPictures() override;

    QLineEdit* txtAm() const { return txtAm_; }
    const GiveScreen& model() const { return model_; }

  private:
    Shell& shell_;
    GiveScreen model_;
    QLabel* image1_ = nullptr;
    QLineEdit* txtAm_ = nullptr;
};

// A sponsor's offer for the club's shirt.
class FrmSponsor final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmSponsor(Shell& shell);
    void open();

    QLabel* label(const QString& name) const { return findChild<QLabel*>(name); }
    const SponsorScreen& model() const { return model_; }

  private:
    Shell& shell_;
    SponsorScreen model_;
    QLabel* image1_ = nullptr;
};

} // namespace zelvoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_prepar.h"

#include "core/career/summer_camp.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {
// One row per camp, from the best to the cheapest: the picture at the left,
// its option beside it.
constexpr int kRowTop = 840;
// The row pitch of 1170 against a picture 1100 tall leaves 70 between pictures; the fourth row
// ends at 840 + 3·1170 + 1100 = 5450, above the money line at 5640.
constexpr int kRowHeight = 1170;
constexpr int kPictureW = 1650, kPictureH = 1100;
} // namespace

// Builds four camp rows, then the money line and the two buttons; the pictures themselves arrive
// in reloadPictures.
FrmPrepar::FrmPrepar(Shell& shell)
    : GameScreen(QStringLiteral("frmPrepar"), qs(kPreparCaption), 8400, 6300), shell_(shell) {
    setBackground(QStringLiteral("back25.jpg"));
    group_ = new QButtonGroup(this);
    // k runs 1..4 and reads camps()[k − 1]; the same k becomes the button's id in the group and
    // the argument to preparOptionClick.
    for (int k = 1; k <= 4; ++k) {
        const Camp& c = camps()[static_cast<std::size_t>(k - 1)];
        const int top = kRowTop + (k - 1) * kRowHeight;
        auto* picture = addLabel(QStringLiteral("Image%1").arg(k), {}, qs(c.pictureTip), 360, top,
                                 kPictureW, kPictureH, Qt::AlignCenter);
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
        picture->setLineWidth(1);
        pictures_[static_cast<std::size_t>(k - 1)] = picture;

        auto* option = new QRadioButton(qs(c.caption), this);
        option->setObjectName(QStringLiteral("Option%1").arg(k));
        option->setToolTip(qs(kPreparOptionTip));
        option->setAccessibleName(qs(c.caption));
        option->setFont(gameFont(9.75));
        option->setStyleSheet(goldOptionStyle());
        // Centres the option on its picture: top + (1100 − 375) / 2 = top + 362.
        place(option, 2280, top + (kPictureH - 375) / 2, 5880, 375);
        group_->addButton(option, k);
        options_[static_cast<std::size_t>(k - 1)] = option;
        // The camp's picture chooses it too.
        addChoiceArea(this, option, 360, top, kPictureW, kPictureH);
        connect(option, &QRadioButton::clicked, this,
                [this, k] { preparOptionClick(shell_.game(), k); });
    }

    addLabel(QStringLiteral("Label2"), QStringLiteral("Διαθέσιμα χρήματα:"), qs(kPreparMoneyTip),
             360, 5640, 2520, 375)
        ->setFont(gameFont(9.75));
    label3_ = addLabel(QStringLiteral("Label3"), {}, qs(kPreparMoneyTip), 2880, 5640, 1800, 375);
    label3_->setFont(gameFont(9.75));

    auto* b72 = addButton(QStringLiteral("b72"), qs(kPreparB72Tip), QStringLiteral("72.bmp"), 4260,
                          5580, 1875, 495);
    auto* b73 = addButton(QStringLiteral("b73"), qs(kPreparB73Tip), QStringLiteral("73.bmp"), 6285,
                          5580, 1875, 495);
    connect(b72, &QAbstractButton::clicked, this, [this] { b72Click(shell_.game()); });
    connect(b73, &QAbstractButton::clicked, this, [this] { b73Click(shell_.game()); });
}

void FrmPrepar::reloadPictures() {
    GameScreen::reloadPictures();
    // Camp k gets Pic(19 + k), so Pic20 to Pic23, scaled to the contents rectangle so it sits
    // inside the one-pixel box frame.
    for (int k = 1; k <= 4; ++k) {
        QLabel* p = picture(k);
        p->setPixmap(
            loadPicture(QStringLiteral("Pic/Pic%1.bmp").arg(19 + k), p->contentsRect().size()));
    }
}

void FrmPrepar::open() {
    refresh();
    show();
    raise();
    activateWindow();
}

void FrmPrepar::refresh() {
    const PreparScreen& p = preparScreen(shell_.game());
    // The option last clicked stays on, through a summer without a camp too.
    group_->setExclusive(false);
    for (int k = 1; k <= 4; ++k)
        option(k)->setChecked(k == p.option);
    group_->setExclusive(true);
    // The money text comes from the model as it is, with no formatting here.
    label3_->setText(qs(p.Label3));
}

} // namespace zelvoria::ui

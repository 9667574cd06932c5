// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_cl.h"

#include "core/europe/champions.h"
#include "core/europe/finals.h"
#include "core/shell/clicks.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {

// Index 0 is unused. Slots 1 to 6 give the week of each group match, so the caption for match 3
// reads 6η.
constexpr std::array<int, 7> kGroupWeeks = {0, 2, 4, 6, 8, 10, 12};

} // namespace

FrmCl::FrmCl(Shell& shell)
    : GameScreen(QStringLiteral("frmCl"), QStringLiteral("Champions League     (F1=Help)"), 6000,
                 4500),
      shell_(shell) {
    setBackground(QStringLiteral("back6.jpg"));

    // The four clubs of the group with their strengths.
    addLabel(QStringLiteral("capGroup"), QStringLiteral("Όμιλος"), {}, 300, 600, 2400, 360)
        ->setFont(gameFont(12));
    for (int i = 0; i < 4; ++i) {
        // The four rows are 330 apart, with tops at 1000, 1330, 1660 and 1990, the same rows the
        // fixtures use.
        const int top = 1000 + i * 330;
        label12_[static_cast<std::size_t>(i)] =
            addLabel(QStringLiteral("Label12_%1").arg(i), {}, {}, 300, top, 2100, 330);
        label14_[static_cast<std::size_t>(i)] =
            addLabel(QStringLiteral("Label14_%1").arg(i), {}, {}, 2400, top, 600, 330,
                     Qt::AlignRight | Qt::AlignVCenter);
    }

    // The own club's six group matches.
    addLabel(QStringLiteral("capFixtures"), QStringLiteral("Αγώνες"), {}, 3300, 600, 2400, 360)
        ->setFont(gameFont(12));
    // Fixtures count from 1, so slot 0 of label9_ stays null and refresh reads only slots 1 to 6.
    for (int i = 1; i <= 6; ++i) {
        const int top = 1000 + (i - 1) * 330;
        addLabel(QStringLiteral("capWeek%1").arg(i),
                 QStringLiteral("%1η").arg(kGroupWeeks[static_cast<std::size_t>(i)]), {}, 3300, top,
                 500, 330);
        label9_[static_cast<std::size_t>(i)] =
            addLabel(QStringLiteral("Label9_%1").arg(i), {}, {}, 3800, top, 2000, 330);
    }

    // The group table.
    addLabel(QStringLiteral("capTable"), QStringLiteral("Βαθμολογία"), {}, 300, 3050, 2400, 360)
        ->setFont(gameFont(12));
    for (int row = 1; row <= 4; ++row) {
        // Row 1 starts at 3320 and row 4 at 4130. rowName_ and rowPoints_ keep slot 0 null, as
        // label9_ does.
        const int top = 3050 + row * 270;
        addLabel(QStringLiteral("capRow%1").arg(row), QStringLiteral("%1.").arg(row), {}, 300, top,
                 300, 270);
        rowName_[static_cast<std::size_t>(row)] =
            addLabel(QStringLiteral("Label2_%1").arg(row), {}, {}, 600, top, 1800, 270);
        rowPoints_[static_cast<std::size_t>(row)] =
            addLabel(QStringLiteral("Label1_%1").arg(row), {}, {}, 2400, top, 600, 270,
                     Qt::AlignRight | Qt::AlignVCenter);
    }

    auto* b40 = addButton(QStringLiteral("b40"), QStringLiteral("Επιστροφή "),
                          QStringLiteral("40.bmp"), 3600, 3780, 1875, 495);
    // Escape is bound to b40, the return button.
    setEscapeButton(b40);
    connect(b40, &QAbstractButton::clicked, this,
            [this] { closeScreen(shell_.game(), Screen::frmCl); });
}

void FrmCl::open() {
    // The labels are filled before showing, so the group appears with current figures.
    refresh();
    show();
    raise();
    activateWindow();
}

void FrmCl::refresh() {
    // The view's arrays are read with the same bases as the labels: fixtures 1 to 6, clubs 0 to 3
    // and table rows 1 to 4.
    const GroupScreen v = groupScreen(shell_.game().s);
    for (std::size_t i = 1; i <= 6; ++i)
        label9_[i]->setText(qs(v.Label9[i]));
    for (std::size_t i = 0; i < 4; ++i) {
        label12_[i]->setText(qs(v.Label12[i]));
        label14_[i]->setText(qs(v.Label14[i]));
    }
    for (std::size_t row = 1; row <= 4; ++row) {
        rowName_[row]->setText(qs(v.rowName[row]));
        rowPoints_[row]->setText(qs(v.rowPoints[row]));
    }
}

// Any value other than Screen::frmCup gives the frmCupU object name, Pic10 and uefaCupText.
FrmCup::FrmCup(Shell& shell, Screen which)
    : GameScreen(which == Screen::frmCup ? QStringLiteral("frmCup") : QStringLiteral("frmCupU"),
                 QStringLiteral("Συγχαρητήρια!"), 6000, 4500),
      shell_(shell), which_(which) {
    setBackground(QStringLiteral("back8.jpg"));
    // Below the title band of the backdrop.
    picture_ = addLabel(QStringLiteral("Image1"), {}, {}, 2100, 960, 1800, 1800, Qt::AlignCenter);
    // The cup picture is stretched to the label's 1800 by 1800 square.
    picture_->setScaledContents(true);
    label1_ = addLabel(QStringLiteral("Label1"), {}, {}, 300, 2820, 5400, 840, Qt::AlignCenter);
    label1_->setFont(gameFont(16));
    // Wrapping keeps a long cup text at size 16 inside the 5400-wide label.
    label1_->setWordWrap(true);
    auto* b78 = addButton(QStringLiteral("b78"), QStringLiteral("Επιστροφή"),
                          QStringLiteral("78.bmp"), 2062, 3780, 1875, 495);
    setEscapeButton(b78);
    // which_ tells closeScreen which of the two cup screens is closing.
    connect(b78, &QAbstractButton::clicked, this, [this] { closeScreen(shell_.game(), which_); });
}

void FrmCup::reloadPictures() {
    GameScreen::reloadPictures();
    // Each cup keeps its own picture, loaded at the label's size.
    picture_->setPixmap(loadPicture(which_ == Screen::frmCup ? QStringLiteral("Pic/Pic9.bmp")
                                                             : QStringLiteral("Pic/Pic10.bmp"),
                                    picture_->size()));
}

void FrmCup::open() {
    const GameState& s = shell_.game().s;
    // The text is built from the state on every opening.
    label1_->setText(qs(which_ == Screen::frmCup ? championsCupText(s) : uefaCupText(s)));
    show();
    raise();
    activateWindow();
}

} // namespace zelvoria::ui

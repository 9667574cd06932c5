// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info_screens.h"

#include <QAbstractItemView>

#include "core/shell/clicks.h"
#include "core/shell/screens.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {
// Closes the screen with the given id when b is clicked. shell is captured by reference, so it
// must outlive the screen; with the screen as context, the connection ends when the screen is
// destroyed.
void exitButton(GameScreen* screen, Shell& shell, PictureButton* b, Screen id) {
    QObject::connect(b, &QAbstractButton::clicked, screen,
                     [&shell, id] { closeScreen(shell.game(), id); });
}
} // namespace

FrmSchedule::FrmSchedule(Shell& shell)
    : GameScreen(QStringLiteral("frmSchedule"),
                 QStringLiteral("Το πρόγραμμα της ομάδας     (F1=Help)"), 8000, 6000),
      shell_(shell) {
    setBackground(QStringLiteral("back3.jpg"));
    for (int i = 0; i < 34; ++i) {
        // Indexes 0..16 go in the left column and 17..33 in the right: i = 20 lands in column 1,
        // row 3, at left 4080, top 1686.
        const int column = i / 17;
        const int row = i % 17;
        // Below the picture's heading band, two columns of seventeen weeks.
        auto* l = addLabel(QStringLiteral("lblMatch_%1").arg(i), {}, {}, 420 + column * 3660,
                           900 + row * 262, 3480, 255);
        l->setIndent(tw(45));
        lblMatch_[static_cast<std::size_t>(i)] = l;
    }
    auto* b25 = addButton(QStringLiteral("b25"), QStringLiteral("Δες το πρόγραμμα όλων των ομάδων"),
                          QStringLiteral("25.bmp"), 1500, 5400, 1875, 495);
    auto* b35 = addButton(QStringLiteral("b35"), QStringLiteral("Έξοδος"), QStringLiteral("65.bmp"),
                          4625, 5400, 1875, 495);
    // Escape acts as the exit button.
    setEscapeButton(b35);
    connect(b25, &QAbstractButton::clicked, this,
            [this] { openScreen(shell_.game(), Screen::frmFull); });
    exitButton(this, shell_, b35, Screen::frmSchedule);
}

void FrmSchedule::open() {
    // Every label is reset first, so the row marked on an earlier opening loses its mark, even
    // when the screen is then not shown.
    for (auto* l : lblMatch_) {
        l->setFont(gameFont(8.25, false));
        l->setAutoFillBackground(false);
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        l->setProperty("current", false);
    }
    const GameState& s = shell_.game().s;
    const int current = scheduleCurrentRow(s);
    // With no current row the screen stays hidden and the labels keep their old texts.
    if (current < 0) return;
    show();
    raise();
    QLabel* marked = lblMatch_[static_cast<std::size_t>(current)];
    marked->setFont(gameFont(8.25, true));
    marked->setStyleSheet(
        QStringLiteral("color: %1; background: %2;")
            .arg(rgb(kScheduleCurrentText).name(), rgb(kScheduleCurrentBack).name()));
    // The dynamic property records which label is the marked one.
    marked->setProperty("current", true);
    const auto texts = scheduleTexts(s);
    for (std::size_t i = 0; i < texts.size(); ++i)
        lblMatch_[i]->setText(qs(texts[i]));
}

FrmFull::FrmFull(Shell& shell)
    : GameScreen(QStringLiteral("frmFull"),
                 QStringLiteral("Πρόγραμμα όλων των ομάδων     (F1=Help)"), 8800, 6600),
      shell_(shell) {
    setBackground(QStringLiteral("back12.jpg"));
    for (int day = 1; day <= 17; ++day) {
        // Six matchdays per column in three columns: day 13 is column 2, row 0, at left 5880, top
        // 1020.
        const int column = (day - 1) / 6;
        const int row = (day - 1) % 6;
        const int left = 360 + column * 2760;
        const int top = 1020 + row * 900;
        addLabel(QStringLiteral("lblDay_%1").arg(day), QStringLiteral("%1η αγωνιστική").arg(day),
                 {}, left, top, 2640, 270)
            ->setFont(gameFont(8.25));
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("Combo%1").arg(day));
        box->setFont(gameFont(8.25, false));
        box->view()->setFont(gameFont(8.25, false));
        box->setAccessibleName(QStringLiteral("%1η αγωνιστική").arg(day));
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        place(box, left, top + 285, 2640, 345);
        // Pins the box at its placed size so that longer items cannot widen it.
        box->setFixedSize(box->size());
        // Indexed by matchday 1..17; slot 0 stays null.
        combos_[static_cast<std::size_t>(day)] = box;
    }
    auto* b50 = addButton(QStringLiteral("b50"), QStringLiteral("Έξοδος"), QStringLiteral("50.bmp"),
                          360 + 2 * 2760 + 382, 1020 + 5 * 900 + 90, 1875, 495);
    setEscapeButton(b50);
    exitButton(this, shell_, b50, Screen::frmFull);
}

void FrmFull::open() {
    const auto& lists = shell_.game().lists.fixtureLists;
    for (int day = 1; day <= 17; ++day) {
        QComboBox* box = combos_[static_cast<std::size_t>(day)];
        // Cleared first so that reopening does not repeat the items; lists is indexed by matchday,
        // like combos_.
        box->clear();
        for (const auto& item : lists[static_cast<std::size_t>(day)])
            box->addItem(qs(item));
        // Shows the first pairing, or none (-1) when the matchday has no items.
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    }
    show();
    raise();
}

FrmTeampowers::FrmTeampowers(Shell& shell)
    : GameScreen(QStringLiteral("frmTeampowers"), QStringLiteral("Δυναμικότητα ομάδων   (F1=Help)"),
                 6000, 4500),
      shell_(shell) {
    setBackground(QStringLiteral("back33.jpg"));
    // Eighteen rows in two columns of nine, each a name with its strength right-aligned beside it;
    // names_ is indexed 1..18 and lblTp_ 0..17.
    for (int k = 1; k <= 18; ++k) {
        const int column = (k - 1) / 9;
        const int left = 300 + column * 2760;
        const int top = 780 + ((k - 1) % 9) * 320;
        names_[static_cast<std::size_t>(k)] =
            addLabel(QStringLiteral("Label%1").arg(k), {}, {}, left + 60, top, 2040, 285);
        lblTp_[static_cast<std::size_t>(k - 1)] =
            addLabel(QStringLiteral("lblTp_%1").arg(k - 1), {}, {}, left + 2100, top, 540, 285,
                     Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* b53 = addButton(QStringLiteral("b53"), QStringLiteral("Έξοδος"), QStringLiteral("53.bmp"),
                          2062, 3780, 1875, 495);
    setEscapeButton(b53);
    exitButton(this, shell_, b53, Screen::frmTeampowers);
}

void FrmTeampowers::open() {
    const GameState& s = shell_.game().s;
    // Rows 1..17 take the club at the same index of TeamNames and TeamPower.
    for (int k = 1; k <= 17; ++k) {
        names_[static_cast<std::size_t>(k)]->setText(qs(s.TeamNames[static_cast<std::size_t>(k)]));
        lblTp_[static_cast<std::size_t>(k - 1)]->setText(
            QString::number(s.TeamPower[static_cast<std::size_t>(k)]));
    }
    // Row 18 always shows the own club, whose strength comes from totpower rather than from a
    // TeamPower entry.
    names_[18]->setText(qs(s.TeamNames[kOwnClub]));
    lblTp_[17]->setText(QString::number(s.totpower));
    show();
    raise();
}

FrmLInfo::FrmLInfo(Shell& shell)
    : GameScreen(QStringLiteral("frmLInfo"), QStringLiteral("Πληροφορίες κατάταξης   (F1=Help)"),
                 6000, 5160),
      shell_(shell) {
    // The rules fill the picture; the exit button stands below it.
    setBackground(QStringLiteral("back17.jpg"));
    // The screen's only control: it shows nothing but its picture and this exit.
    auto* b40 = addButton(QStringLiteral("b40"), QStringLiteral("Έξοδος"), QStringLiteral("40.bmp"),
                          2062, 4575, 1875, 495);
    setEscapeButton(b40);
    exitButton(this, shell_, b40, Screen::frmLInfo);
}

} // namespace zelvoria::ui

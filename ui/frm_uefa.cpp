// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_uefa.h"

#include "core/europe/draws.h"
#include "core/shell/clicks.h"
#include "core/state/lists.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {

// The screen's size in the units the base screen takes; the title and week lines span it less a
// margin of 420 on each side, so kWidth - 840.
constexpr int kWidth = 7200;
constexpr int kHeight = 6300;
constexpr int kRowsTop = 1320;
// The band between the title and the week line that every row of ties shares, whatever the stage's
// count.
constexpr int kRowsHeight = 3840;
constexpr int kColumnLeft = 420;
constexpr int kColumnWidth = 2940;
constexpr int kVersusWidth = 480;

} // namespace

FrmUefa::FrmUefa(Shell& shell, int stage)
    : GameScreen(QStringLiteral("frmUefa%1").arg(stage), QStringLiteral("Ευρώπη     (F1=Help)"),
                 kWidth, kHeight),
      shell_(shell), stage_(stage) {
    setBackground(QStringLiteral("back35.jpg"));
    label1_ =
        addLabel(QStringLiteral("Label1"), {}, {}, 420, 780, kWidth - 840, 420, Qt::AlignCenter);
    label1_->setFont(gameFont(14));

    // The stage's caption count includes the unused slot 0, so the remaining captions split into
    // two halves, one per column; a count of 17 gives 8 ties.
    const int half = (kDrawCaptionCount[static_cast<std::size_t>(stage)] - 1) / 2;
    // Rows share the band but grow no taller than 600: 8 ties get 3840 / 8 = 480 each, while 2
    // ties would get 1920 and are held to 600.
    const int rowHeight = std::min(kRowsHeight / half, 600);
    // Whatever room the rows leave is split above and below, centring them; 2 rows of 600 leave
    // 2640, so they start at 1320 + 1320 = 2640.
    const int top = kRowsTop + (kRowsHeight - rowHeight * half) / 2;
    // The font shrinks as ties multiply: more than 8 ties take 8.5 points, 3 to 8 take 11, and 1
    // or 2 take 14.
    const double points = half > 8 ? 8.5 : (half > 2 ? 11 : 14);
    // Slots 1..2 * half are filled below; slot 0 stays null, matching the captions' numbering.
    label2_.assign(static_cast<std::size_t>(2 * half + 1), nullptr);
    // Row i holds the first club in Label2(i), right-aligned against the dash, and its opponent in
    // Label2(half + i) on the dash's other side.
    for (int i = 1; i <= half; ++i) {
        const int y = top + (i - 1) * rowHeight;
        auto* first = addLabel(QStringLiteral("Label2_%1").arg(i), {}, {}, kColumnLeft, y,
                               kColumnWidth, rowHeight, Qt::AlignRight | Qt::AlignVCenter);
        auto* versus =
            addLabel(QStringLiteral("vs_%1").arg(i), QStringLiteral("-"), {},
                     kColumnLeft + kColumnWidth, y, kVersusWidth, rowHeight, Qt::AlignCenter);
        auto* second =
            addLabel(QStringLiteral("Label2_%1").arg(half + i), {}, {},
                     kColumnLeft + kColumnWidth + kVersusWidth, y, kColumnWidth, rowHeight);
        for (QLabel* l : {first, versus, second})
            l->setFont(gameFont(points));
        label2_[static_cast<std::size_t>(i)] = first;
        label2_[static_cast<std::size_t>(half + i)] = second;
    }
    // The own club's tie stands out.
    for (QLabel* l : {label2_[1], label2_[static_cast<std::size_t>(half + 1)]})
        l->setStyleSheet(QStringLiteral("color: #ffe680;"));

    // The week line is set once here, from the stage alone; refresh does not touch it.
    label3_ = addLabel(QStringLiteral("Label3"), qs(drawScreenWeeks(stage)), {}, 420, 5260,
                       kWidth - 840, 360, Qt::AlignCenter);
    label3_->setFont(gameFont(11));

    auto* b70 = addButton(QStringLiteral("b70"),
                          QStringLiteral("Προσέλαβε έναν κατάσκοπο για να μάθεις τη δύναμη της "
                                         "αντιπάλου σου"),
                          QStringLiteral("70.bmp"), 1260, 5700, 1875, 495);
    auto* b71 = addButton(QStringLiteral("b71"), QStringLiteral("Έξοδος"), QStringLiteral("71.bmp"),
                          4065, 5700, 1875, 495);
    setEscapeButton(b71);
    connect(b70, &QAbstractButton::clicked, this, [this] { ScoutFun(shell_.game()); });
    // Leaving passes this stage's draw screen, so the close applies to this one of the stage
    // screens.
    connect(b71, &QAbstractButton::clicked, this,
            [this] { closeScreen(shell_.game(), drawScreen(stage_)); });
}

QLabel* FrmUefa::label2(int index) const {
    // Slot 0 and anything past the last row give null rather than a label.
    if (index < 1 || index >= static_cast<int>(label2_.size())) return nullptr;
    return label2_[static_cast<std::size_t>(index)];
}

void FrmUefa::refresh() {
    const Game& g = shell_.game();
    label1_->setText(qs(drawScreenTitle(g.s, stage_)));
    const auto& captions = g.lists.drawCaptions[static_cast<std::size_t>(stage_)];
    // Labels beyond the captions the draw has left are blanked, and captions beyond the labels are
    // not shown.
    for (std::size_t i = 1; i < label2_.size(); ++i)
        label2_[i]->setText(i < captions.size() ? qs(captions[i]) : QString());
}

void FrmUefa::open() {
    // The captions are redrawn before the screen is shown, so it never appears with the previous
    // draw's text.
    refresh();
    show();
    raise();
    activateWindow();
}

} // namespace zelvoria::ui

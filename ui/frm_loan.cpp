// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_loan.h"

#include <QButtonGroup>
#include <QPainter>

#include <algorithm>

#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {

// The usurer's picture across the top, his board of amounts and periods
// below it; the board's rows are a fifth each of its lower 80 %.
constexpr int kWidth = 6000;
// The board runs from 1800 to 4800; kRowTop is 1800 + 540 = 2340, and kRowHeight is 3000*80 =
// 240000, /100 = 2400, /5 = 480, so five rows end at 4740.
constexpr int kImageHeight = 1800;
constexpr int kBoardTop = kImageHeight;
constexpr int kBoardHeight = 3000;
constexpr int kRowTop = kBoardTop + kBoardHeight * 18 / 100;
constexpr int kRowHeight = kBoardHeight * 80 / 100 / 5;
constexpr int kMarkSize = 330;

const QString kAmountTip = QStringLiteral("Επέλεξε το ποσό που θα δανειστείς");
const QString kPeriodTip =
    QStringLiteral("Επέλεξε σε πόσες εβδομάδες θα επιστρέψεις το δάνειο  και τους τόκους");

// A round mark: a gold coin when chosen, an empty ring when not.
QPixmap drawMark(bool chosen, int side) {
    // Margin, diameter, ring width and inset are fractions of the side, so one description serves
    // any size.
    static const RoundMark kCoin{.margin = 0.12,
                                 .diameter = 0.76,
                                 .ringWidth = 0.08,
                                 .ring = QColor(225, 190, 90),
                                 .hollow = QColor(20, 24, 20, 200),
                                 .inset = 0.12,
                                 .centre = QColor(255, 235, 140),
                                 .rim = QColor(200, 150, 40)};
    return drawRoundMark(kCoin, chosen, side);
}

} // namespace

FrmLoan::FrmLoan(Shell& shell)
    : GameScreen(QStringLiteral("frmloan"), QStringLiteral("Τοκογλύφος     (F1=Help)"), kWidth,
                 6420),
      shell_(shell) {
    image1_ =
        addLabel(QStringLiteral("Image1"), {}, {}, 0, 0, kWidth, kImageHeight, Qt::AlignCenter);
    board_ = addLabel(QStringLiteral("Image4"), {}, {}, 0, kBoardTop, kWidth, kBoardHeight,
                      Qt::AlignCenter);

    for (int k = 1; k <= kLoanAmounts; ++k) {
        auto* mark = new PictureButton(QStringLiteral("option%1").arg(k), kAmountTip, this);
        // The amount is worked out in 64 bits: k = 3 gives 30,000,000, shown in the dotted form.
        mark->setAccessibleName(qs(Currency(std::int64_t{k} * 10'000'000).dotted()));
        mark->setToolTip(kAmountTip);
        // The 330 mark is centred in its 480 row by (480 - 330) / 2 = 75, so mark 1 is at y 2415.
        place(mark, 100, kRowTop + (k - 1) * kRowHeight + (kRowHeight - kMarkSize) / 2, kMarkSize,
              kMarkSize);
        marks_[static_cast<std::size_t>(k - 1)] = mark;
        // The amount's words on the board choose it too.
        addChoiceArea(this, mark, 100, kRowTop + (k - 1) * kRowHeight, 2300, kRowHeight);
        connect(mark, &QAbstractButton::clicked, this, [this, k] {
            // showTerms redraws every mark, so choosing a new amount also turns the previous coin
            // back into a ring.
            model_.chooseAmount(k);
            showTerms();
        });
    }

    auto* periodGroup = new QButtonGroup(this);
    // periods_ keeps the order of kLoanPeriods, while each option's name and the model use
    // p.button; periodButton maps from one to the other.
    for (std::size_t i = 0; i < kLoanPeriods.size(); ++i) {
        const LoanPeriod& p = kLoanPeriods[i];
        auto* option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("Option%1").arg(p.button));
        option->setToolTip(kPeriodTip);
        option->setAccessibleName(p.Rettime == 1 ? QStringLiteral("1 εβδομάδα")
                                                 : QStringLiteral("%1 εβδομάδες").arg(p.Rettime));
        option->setStyleSheet(goldOptionStyle());
        // The 300-high option is centred in its row by (480 - 300) / 2 = 90.
        place(option, 2460, kRowTop + static_cast<int>(i) * kRowHeight + (kRowHeight - 300) / 2,
              300, 300);
        // A QButtonGroup is exclusive by default, so only one period can be checked.
        periodGroup->addButton(option);
        periods_[i] = option;
        addChoiceArea(this, option, 2460, kRowTop + static_cast<int>(i) * kRowHeight, 3440,
                      kRowHeight);
        connect(option, &QRadioButton::clicked, this, [this, button = p.button] {
            model_.choosePeriod(button);
            showTerms();
        });
    }

    // The terms in three display-only boxes under the board.
    struct Box {
        const char* caption;
        const char* tip;
    };
    const Box boxes[] = {
        {"Ποσό δανείου", "Το ποσό που δανείζεσαι"},
        {"Τόκος (%)", "Ο (απαράδεκτα υψηλός) τόκος"},
        {"Ποσό επιστροφής", "Το ποσό που πρέπει να επιστρέψεις"},
    };
    // The boxes sit 90 under the board, at 4890.
    const int top = kBoardTop + kBoardHeight + 90;
    for (int k = 1; k <= 3; ++k) {
        const Box& b = boxes[k - 1];
        // The boxes' lefts are 120, 2060 and 4000: each is 1880 wide with 60 between them.
        const int left = 120 + (k - 1) * 1940;
        const QString tip = QString::fromUtf8(b.tip);
        addLabel(QStringLiteral("cap_Text%1").arg(k), QString::fromUtf8(b.caption), tip, left, top,
                 1880, 300, Qt::AlignCenter)
            ->setFont(gameFont(8.25));
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text%1").arg(k));
        box->setToolTip(tip);
        box->setAccessibleName(tip);
        box->setFont(gameFont(9.75, true));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignCenter);
        // Each box is inset 140 from its caption's left, which centres the 1600-wide box under the
        // 1880-wide caption.
        place(box, left + 140, top + 315, 1600, 360);
        texts_[static_cast<std::size_t>(k - 1)] = box;
    }

    // The usurer's buttons have no skin picture: they carry their words.
    auto* b57 = addButton(QStringLiteral("b57"), QStringLiteral("Πάρε το δάνειο"), {}, 760, 5800,
                          1875, 495);
    b57->setCaption(QStringLiteral("Πάρε το δάνειο"));
    auto* b44 = addButton(QStringLiteral("b44"), QStringLiteral("Φύγε χωρίς να δανειστείς χρήματα"),
                          {}, 3365, 5800, 1875, 495);
    b44->setCaption(QStringLiteral("Φύγε"));
    setEscapeButton(b44);
    connect(b57, &QAbstractButton::clicked, this, [this] {
        // The screen closes only when the model accepts the loan; otherwise it stays open.
        if (model_.take(shell_.game())) hide();
    });
    connect(b44, &QAbstractButton::clicked, this, [this] {
        b44Click(shell_.game());
        hide();
    });

    // The model's starting period is checked; the coin pictures are still empty here, and the
    // marks get them when reloadPictures runs showTerms again.
    periodButton(model_.periodButton())->setChecked(true);
    showTerms();
}

// Linear search by button number; null when no period carries n.
QRadioButton* FrmLoan::periodButton(int n) const {
    for (std::size_t i = 0; i < kLoanPeriods.size(); ++i)
        if (kLoanPeriods[i].button == n) return periods_[i];
    return nullptr;
}

// Reads the flag showTerms sets beside each picture, which is simpler than comparing pixmaps.
bool FrmLoan::markShownChosen(int k) const {
    return amountMark(k)->property("chosen").toBool();
}

void FrmLoan::reloadPictures() {
    GameScreen::reloadPictures();
    image1_->setPixmap(loadPicture(QStringLiteral("Pic/Pic17.jpg"), image1_->size()));
    board_->setPixmap(loadPicture(QStringLiteral("Pic/Pic27.bmp"), board_->size()));
    // Both coin pictures are drawn afresh on each reload and handed to the marks by showTerms
    // below.
    chosen_ = drawMark(true, tw(kMarkSize));
    unchosen_ = drawMark(false, tw(kMarkSize));
    showTerms();
}

void FrmLoan::showTerms() {
    const LoanTexts t = model_.texts();
    texts_[0]->setText(qs(t.Text1));
    texts_[1]->setText(qs(t.Text2));
    texts_[2]->setText(qs(t.Text3));
    for (int k = 1; k <= kLoanAmounts; ++k) {
        // Only the mark equal to model_.amountMark() shows the coin; a value outside
        // 1..kLoanAmounts leaves every mark a ring.
        const bool chosen = model_.amountMark() == k;
        amountMark(k)->setPicture(chosen ? chosen_ : unchosen_);
        amountMark(k)->setProperty("chosen", chosen);
    }
}

void FrmLoan::open() {
    // The terms are refreshed before showing, so the boxes and marks match the model as it stands.
    showTerms();
    show();
    raise();
    activateWindow();
}

} // namespace zelvoria::ui

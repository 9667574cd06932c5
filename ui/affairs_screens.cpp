// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/affairs_screens.h"

#include <QButtonGroup>
#include <QPainter>

#include <algorithm>

#include "core/affairs/disasters.h"
#include "core/affairs/trials.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {

// The size every action button on these screens shares, in the layout units that place and
// addButton take.
constexpr int kButtonW = 1875;
constexpr int kButtonH = 495;

// A court's choice mark: a brass seal pressed with the scales of justice
// when chosen, an empty ring when not.
QPixmap drawSeal(bool chosen, int side) {
    // Built once and reused on every draw. Only the pixel side changes from call to call.
    static const RoundMark kSeal{.margin = 0.1,
                                 .diameter = 0.8,
                                 .ringWidth = 0.07,
                                 .ring = QColor(210, 180, 110),
                                 .hollow = QColor(30, 20, 16, 210),
                                 .inset = 0.13,
                                 .centre = QColor(250, 225, 150),
                                 .rim = QColor(160, 110, 40)};
    // The scales scale with side. With side 100, w is 22: a post from 22 above to 22 below the
    // centre, a beam 44 wide at 13.2 above it, a base 26.4 wide at the bottom. The pen is 5% of
    // the side but never under 1.
    return drawRoundMark(kSeal, chosen, side, [side](QPainter& p, const QRectF& r) {
        p.setPen(QPen(QColor(90, 55, 20), std::max(1.0, side * 0.05)));
        const QPointF c = r.center();
        const qreal w = side * 0.22;
        p.drawLine(QPointF(c.x(), c.y() - w), QPointF(c.x(), c.y() + w));
        p.drawLine(QPointF(c.x() - w, c.y() - w * 0.6), QPointF(c.x() + w, c.y() - w * 0.6));
        p.drawLine(QPointF(c.x() - w * 0.6, c.y() + w), QPointF(c.x() + w * 0.6, c.y() + w));
    });
}

// Each caption is white text on a transparent background, so the backdrop shows through behind the
// words.
QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* l = new QLabel(text, parent);
    l->setFont(gameFont(9.75));
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    place(l, left, top, width, height);
    return l;
}

} // namespace

// --- the blackmailer ---

FrmAgent::FrmAgent(Shell& shell)
    : GameScreen(QStringLiteral("frmAgent"), QStringLiteral("Εκβιασμός!      (F1=Help)"), 6000,
                 4500),
      shell_(shell) {
    setBackground(QStringLiteral("back5.jpg"));
    image1_ = addLabel(QStringLiteral("Image1"), {}, {}, 750, 660, 4500, 3000, Qt::AlignCenter);
    image1_->setScaledContents(true);
    auto* b66 = addButton(QStringLiteral("b66"), QStringLiteral("Δώσε τα λεφτά"),
                          QStringLiteral("66.bmp"), 750, 3840, kButtonW, kButtonH);
    auto* b67 = addButton(QStringLiteral("b67"), QStringLiteral("Πήγαινε σε δίκη"),
                          QStringLiteral("67.bmp"), 3375, 3840, kButtonW, kButtonH);
    // Both buttons only hand the shell's current game to its rule. The screen keeps no state of
    // its own.
    connect(b66, &QAbstractButton::clicked, this, [this] { Blackmail1(shell_.game()); });
    connect(b67, &QAbstractButton::clicked, this, [this] { Blackmail2(shell_.game()); });
}

void FrmAgent::reloadPictures() {
    GameScreen::reloadPictures();
    // The base reload runs first. The picture is then loaded at the label's present size.
    image1_->setPixmap(loadPicture(QStringLiteral("Pic/Pic14.bmp"), image1_->size()));
}

// --- the court ---

namespace {
// Lawyer marks are 420 square in rows 540 apart from 1260 down. Bribe options sit in rows 390
// apart from 4400 down.
constexpr int kMarkSize = 420;
constexpr int kLawyerTop = 1260;
constexpr int kLawyerRow = 540;
constexpr int kBribeTop = 4400;
constexpr int kBribeRow = 390;
} // namespace

FrmTrial::FrmTrial(Shell& shell)
    : GameScreen(QStringLiteral("frmTrial"), QStringLiteral("Δικαστήριο     (F1=Help)"), 9000,
                 6900),
      shell_(shell) {
    setBackground(QStringLiteral("back9.jpg"));
    image1_ = addLabel(QStringLiteral("Image1"), {}, {}, 240, 840, 4500, 3000, Qt::AlignCenter);
    image1_->setScaledContents(true);

    const QString lawyerTip = QStringLiteral("Διάλεξε δικηγόρο");
    caption(this, QStringLiteral("Δικηγόροι"), 5040, 840, 3600, 330);
    // Top to bottom: Option1, option5, option2, option3, option4.
    static const char* const kMarkNames[kLawyerCount] = {"Option1", "option5", "option2", "option3",
                                                         "option4"};
    // k counts from 1 to match lawyer(k) and chooseLawyer. The third lawyer, for example, stands
    // at 1260 + 2·540 = 2340.
    for (int k = 1; k <= kLawyerCount; ++k) {
        const int top = kLawyerTop + (k - 1) * kLawyerRow;
        auto* mark = new PictureButton(QString::fromLatin1(kMarkNames[k - 1]), lawyerTip, this);
        mark->setToolTip(lawyerTip);
        place(mark, 5040, top, kMarkSize, kMarkSize);
        marks_[static_cast<std::size_t>(k - 1)] = mark;
        const Lawyer& l = lawyer(k);
        auto* text =
            caption(this, QStringLiteral("Ικανότητα %1 · %2").arg(l.Hl).arg(qs(l.Hlm.dotted())),
                    5580, top, 3300, kMarkSize);
        // showChoices finds this caption again through the name "lawyer" followed by k, to hide it
        // with its mark.
        text->setObjectName(QStringLiteral("lawyer%1").arg(k));
        mark->setAccessibleName(text->text());
        // After the choice is recorded the marks are redrawn at once, so the seal moves to the
        // lawyer just clicked.
        connect(mark, &QAbstractButton::clicked, this, [this, k] {
            chooseLawyer(shell_.game(), k);
            showChoices();
        });
    }

    // A president who defends himself is told so where the lawyers stand.
    auto* self = caption(this,
                         QStringLiteral("Ως δημόσιος υπάλληλος υπερασπίζεσαι μόνος τον εαυτό σου: "
                                        "δεν χρειάζεσαι δικηγόρο."),
                         5040, kLawyerTop, 3840, 2 * kLawyerRow);
    self->setObjectName(QStringLiteral("lblSelfDefence"));
    self->setWordWrap(true);
    self->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    self->hide();

    const QString bribeTip = QStringLiteral("Δώσε λεφτά για δωροδοκίες!");
    caption(this, QStringLiteral("Δωροδοκίες"), 240, kBribeTop - 420, 4500, 330);
    // The group makes the nine options exclusive, so checking one unchecks the rest.
    auto* group = new QButtonGroup(this);
    // Option k takes the k-th number here as its object name: k = 1 is "Option6", k = 2 is
    // "Option9".
    static const int kOptionNumbers[kBribeOptions] = {6, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int k = 1; k <= kBribeOptions; ++k) {
        auto* option = new QRadioButton(QStringLiteral(" ") + qs(bribeAmount(k).dotted()), this);
        option->setObjectName(QStringLiteral("Option%1").arg(kOptionNumbers[k - 1]));
        option->setToolTip(bribeTip);
        option->setFont(gameFont(8.25));
        option->setStyleSheet(goldOptionStyle());
        // Three options fill each column. Option 5, for example, is column 1, row 1: left 1830,
        // top 4790.
        const int column = (k - 1) / 3;
        const int row = (k - 1) % 3;
        place(option, 240 + column * 1590, kBribeTop + row * kBribeRow, 1580, 360);
        group->addButton(option);
        bribes_[static_cast<std::size_t>(k - 1)] = option;
        connect(option, &QRadioButton::clicked, this, [this, k] { chooseBribe(shell_.game(), k); });
    }

    struct Figure {
        const char* name;
        const char* caption;
        const char* tip;
    };
    static const Figure kFigures[] = {
        {"Label4", "Υποστήριξη οπαδών:", "Η υποστήριξη των οπαδών στο δικαστήριο"},
        {"lblMon", "Διαθέσιμα χρήματα:", "Διαθέσιμα χρήματα"},
        {"lblPT", "Προηγούμενες δίκες:", "Προηγούμενες δίκες"},
        {"lblPC", "Καταδίκες:", "Στις 3 καταδίκες καίγεσαι!"},
    };
    // The four figures stack from 3980 in steps of 390, each caption at 5040 with its value label
    // at 7480. open() later finds each value label by its name.
    for (int i = 0; i < 4; ++i) {
        const Figure& f = kFigures[i];
        const int top = kBribeTop - 420 + i * 390;
        caption(this, QString::fromUtf8(f.caption), 5040, top, 2400, 360);
        addLabel(QString::fromLatin1(f.name), {}, QString::fromUtf8(f.tip), 7480, top, 1380, 360);
    }

    // The trial begins only through b80Click, whatever lawyer and bribe have been chosen so far.
    auto* b80 = addButton(QStringLiteral("b80"), QStringLiteral("Έναρξη της  δίκης"),
                          QStringLiteral("80.bmp"), 3562, 6180, kButtonW, kButtonH);
    connect(b80, &QAbstractButton::clicked, this, [this] { b80Click(shell_.game()); });
}

// This reads the "chosen" property that showChoices sets, not the picture on the mark.
bool FrmTrial::markShownChosen(int k) const {
    return lawyerMark(k)->property("chosen").toBool();
}

void FrmTrial::reloadPictures() {
    GameScreen::reloadPictures();
    image1_->setPixmap(loadPicture(QStringLiteral("Pic/Pic28.bmp"), image1_->size()));
    // The seals are drawn, not read from the skin: only a new factor
    // changes them.
    const int side = tw(kMarkSize);
    if (chosen_.isNull() || chosen_.deviceIndependentSize().toSize() != QSize(side, side)) {
        chosen_ = drawSeal(true, side);
        unchosen_ = drawSeal(false, side);
    }
    // This runs after the redraw, so the marks take the new seals.
    showChoices();
}

// The game's trial state is read again on every call, so the screen only mirrors it. A lawyer
// number matching no mark leaves every mark unchosen.
void FrmTrial::showChoices() {
    const TrialScreen& t = trialScreen(shell_.game());
    for (int k = 1; k <= kLawyerCount; ++k) {
        const bool chosen = t.lawyer == k;
        lawyerMark(k)->setPicture(chosen ? chosen_ : unchosen_);
        lawyerMark(k)->setProperty("chosen", chosen);
        lawyerMark(k)->setEnabled(t.lawyersEnabled);
        lawyerMark(k)->setVisible(t.lawyersEnabled);
        if (auto* words = findChild<QLabel*>(QStringLiteral("lawyer%1").arg(k)))
            words->setVisible(t.lawyersEnabled);
    }
    if (auto* self = findChild<QLabel*>(QStringLiteral("lblSelfDefence")))
        self->setVisible(!t.lawyersEnabled);
    // A bribe outside 1 to 9 checks nothing and leaves the group as it was.
    if (t.bribe >= 1 && t.bribe <= kBribeOptions) bribeOption(t.bribe)->setChecked(true);
}

void FrmTrial::open() {
    const TrialScreen& t = trialScreen(shell_.game());
    // The four figure texts come from the game when the screen opens. They are not refreshed while
    // it stays open.
    label(QStringLiteral("Label4"))->setText(qs(t.Label4));
    label(QStringLiteral("lblMon"))->setText(qs(t.lblMon));
    label(QStringLiteral("lblPT"))->setText(qs(t.lblPT));
    label(QStringLiteral("lblPC"))->setText(qs(t.lblPC));
    showChoices();
    show();
    raise();
    activateWindow();
}

// --- the urgent messages ---

namespace {
// Below the backdrop's heading band; the layouts a disaster asks for are
// measured from here.
constexpr int kBand = 600;
// Entry i is the picture a disaster numbers i + 1. Its label's object name sits at the same index
// below.
const char* const kDisasterPictures[4] = {"Pic/Pic25.bmp", "Pic/Pic19.bmp", "Pic/Pic12.bmp",
                                          "Pic/Pic16.bmp"};
const char* const kDisasterPictureNames[4] = {"imgElections", "imgOil", "imgHospital", "Image1"};
constexpr int kTextLeft = 4920;
constexpr int kTextWidth = 3840;
constexpr int kTitleTop = kBand + 240;
constexpr int kTitleHeight = 1200;
constexpr int kTitleGap = 60;
constexpr int kTextTop = kBand + 1560;
constexpr int kTextHeight = 2000;
constexpr int kButtonTop = 5040;
} // namespace

FrmDisaster::FrmDisaster(Shell& shell)
    : GameScreen(QStringLiteral("frmDisaster"), QStringLiteral("Επείγον μήνυμα     ( F1=Help)"),
                 9000, 5700),
      shell_(shell) {
    setBackground(QStringLiteral("back7.jpg"));
    // All four pictures share one rectangle and start hidden. open() shows at most one of them.
    for (int i = 0; i < 4; ++i) {
        auto* picture = addLabel(QString::fromLatin1(kDisasterPictureNames[i]), {}, {}, 240, 840,
                                 4500, 3000, Qt::AlignCenter);
        picture->setScaledContents(true);
        picture->hide();
        pictures_[static_cast<std::size_t>(i)] = picture;
    }
    lblTitle_ = addLabel(QStringLiteral("lblTitle"), {}, {}, kTextLeft, kTitleTop, kTextWidth,
                         kTitleHeight, Qt::AlignCenter);
    lblTitle_->setWordWrap(true);
    lblText_ = addLabel(QStringLiteral("lblText"), {}, {}, kTextLeft, kTextTop, kTextWidth,
                        kTextHeight, Qt::AlignHCenter | Qt::AlignTop);
    lblText_->setWordWrap(true);
    auto* b69 = addButton(QStringLiteral("b69"), QStringLiteral("Επιστροφή"),
                          QStringLiteral("69.bmp"), 6082, kButtonTop, kButtonW, kButtonH);
    setLeaveButton(b69);
    connect(b69, &QAbstractButton::clicked, this, [this] { b69Click(shell_.game()); });
}

void FrmDisaster::reloadPictures() {
    GameScreen::reloadPictures();
    for (int i = 0; i < 4; ++i) {
        QLabel* picture = pictures_[static_cast<std::size_t>(i)];
        picture->setPixmap(loadPicture(QString::fromLatin1(kDisasterPictures[i]), picture->size()));
    }
}

void FrmDisaster::open() {
    const DisasterScreen& d = disasterScreen(shell_.game());
    // Picture 2, for example, shows index 1 (imgOil). A 0 hides all four.
    const int shown = static_cast<int>(d.picture); // 0 none, 1..4 the pictures
    for (int i = 0; i < 4; ++i)
        pictures_[static_cast<std::size_t>(i)]->setVisible(i + 1 == shown);
    // Each disaster starts from the designed layout. The text stands at the
    // top the disaster gives it and grows downward only, down to the room
    // above the button.
    const int textTop = d.textTop ? d.textTop : kTextTop;
    lblText_->setFont(gameFont(d.textPoints ? d.textPoints : 9.75, false));
    lblText_->setText(qs(d.lblText));
    const int top = tw(textTop);
    // The height is the larger of the asked height and the room down to 60 above the button. At
    // the defaults the room is 5040 − 60 − 2160 = 2820, which beats 2000.
    lblText_->setGeometry(
        tw(kTextLeft), top, tw(kTextWidth),
        std::max(tw(d.textHeight ? d.textHeight : kTextHeight), tw(kButtonTop - 60) - top));
    // The title takes its height above the text, below the backdrop's
    // heading band, and its type shrinks where its lines would not fit.
    const int titleHeight = d.titleHeight ? d.titleHeight : kTitleHeight;
    // The title ends kTitleGap above the text, and its top is held at or below kBand. At the
    // defaults that gives top 900 and height 1200. With textTop 1500 the top is held at 600 and
    // the height drops to 840.
    const int titleTop = std::max(kBand, textTop - kTitleGap - titleHeight);
    place(lblTitle_, kTextLeft, titleTop, kTextWidth, textTop - kTitleGap - titleTop);
    double points = d.titlePoints ? d.titlePoints : 13.5;
    lblTitle_->setText(qs(d.lblTitle));
    lblTitle_->setFont(gameFont(points));
    // The title type shrinks by half a point while its wrapped height overflows the label. It
    // stops at 8 points even if the text still does not fit.
    while (points > 8 && lblTitle_->heightForWidth(lblTitle_->width()) > lblTitle_->height()) {
        points -= 0.5;
        lblTitle_->setFont(gameFont(points));
    }
    show();
    raise();
    activateWindow();
}

FrmInformer::FrmInformer(Shell& shell)
    : GameScreen(QStringLiteral("FrmInformer"), QStringLiteral("Επείγον μήνυμα     (F1=Help)"),
                 6000, 4500),
      shell_(shell) {
    setBackground(QStringLiteral("back16.jpg"));
    image1_ = addLabel(QStringLiteral("Image1"), {}, {}, 600, 660, 4800, 3200, Qt::AlignCenter);
    image1_->setScaledContents(true);
    auto* b68 = addButton(QStringLiteral("b68"), QStringLiteral("Συνέχεια"),
                          QStringLiteral("68.bmp"), 2062, 3930, kButtonW, kButtonH);
    // b68 serves as the screen's leave button and calls b68Click with the shell's game.
    setLeaveButton(b68);
    connect(b68, &QAbstractButton::clicked, this, [this] { b68Click(shell_.game()); });
}

void FrmInformer::reloadPictures() {
    GameScreen::reloadPictures();
    image1_->setPixmap(loadPicture(QStringLiteral("Pic/Pic26.bmp"), image1_->size()));
}

} // namespace zelvoria::ui

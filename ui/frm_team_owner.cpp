// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_team_owner.h"

#include <QAbstractItemView>
#include <QImage>

#include <cstdlib>
#include <utility>
#include <vector>

#include "core/affairs/endings.h"
#include "core/affairs/fixing.h"
#include "core/affairs/trials.h"
#include "core/career/season_end.h"
#include "core/club/fans.h"
#include "core/club/finance_screens.h"
#include "core/club/stadium.h"
#include "core/club/transfers.h"
#include "core/europe/champions.h"
#include "core/europe/draws.h"
#include "core/europe/uefa_cup.h"
#include "core/shell/clicks.h"
#include "core/shell/next_event.h"
#include "core/shell/screens.h"
#include "ui/frm_fina.h"
#include "ui/frm_loan.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {
const char* const kFaceFiles[6] = {"Pic/Pic2.jpg", "Pic/Pic3.jpg", "Pic/Pic4.jpg",
                                   "Pic/Pic5.jpg", "Pic/Pic6.jpg", "Pic/Pic33.bmp"};
const QString kNextEventTip = QStringLiteral("Επόμενο γεγονός");
const QString kTableTip = QStringLiteral("Η βαθμολογία του πρωταθλήματος");

} // namespace

FrmTeamOwner::FrmTeamOwner(Shell& shell)
    : GameScreen(QStringLiteral("FrmTeamOwner"), QStringLiteral("Zelvoria     (F1=Help)"), 9480,
                 6825),
      shell_(shell) {
    setBackground(QStringLiteral("back1.jpg"));

    // Pictures first, so that labels and buttons lie over them: Image11(0)
    // at its place, its size its picture's own, and Image4, the desk's edge
    // under the crest and the face.
    decoration_ = addLabel(QStringLiteral("Image11"), {}, {}, 1800, 4800, 0, 0);
    addLabel(QStringLiteral("Image4"), {}, {}, 5920, 1660, 3480, 345);
    // The crest's place departs from its documented box, 6120, -400,
    // 1545 x 2100: there its top 400 twips would stand above the window, cut
    // off, and its left edge under the president's name (which ends at
    // 6135). The crest is drawn whole instead, in the part of that box on
    // view, clear of the name and of the face.
    badge_ = addLabel(QStringLiteral("ImgClub"), {}, QStringLiteral("Το σήμα της ομάδας"), 6180, 30,
                      1470, 1635, Qt::AlignCenter);
    face_ = addLabel(QStringLiteral("Image6"), {}, QStringLiteral("Η φάτσα σου!"), 7680, 0, 1695,
                     1695, Qt::AlignCenter);

    auto figure = [this](const char* name, const QString& tip, int l, int t, int w, int h,
                         double points = 9.75) {
        auto* label = addLabel(QString::fromLatin1(name), {}, tip, l, t, w, h);
        label->setFont(gameFont(points));
        return label;
    };
    // The club's name clear of the window's edge, the president's clear of
    // the club's.
    figure("lblTitle", QStringLiteral("Το όνομα της ομάδας"), 0, 0, 3015, 375, 12)
        ->setIndent(tw(105));
    figure("lblplay", QStringLiteral("Το όνομα σου"), 3000, 0, 3135, 375, 12)->setIndent(tw(150));
    figure("LblWeek", QStringLiteral("Υπάρχουν 34 εβδομάδες σε κάθε σεζόν."), 4800, 570, 495, 255);
    figure("lblProb", QStringLiteral("Το ηθικό της ομάδας σου"), 5270, 800, 615, 255);
    figure("lblPower", QStringLiteral("Η δύναμη της ομάδας σου"), 5520, 1020, 495, 255);
    figure("LblAmount", QStringLiteral("Τα χρήματα που έχεις στη διάθεση σου"), 4560, 1250, 2055,
           255);

    for (int row = 1; row <= 18; ++row) {
        const int top = 1920 + 240 * (row - 1);
        auto* name =
            addLabel(QStringLiteral("lblp1_%1").arg(row), {}, kTableTip, 3240, top, 1515, 255);
        auto* points = addLabel(QStringLiteral("lblpoint_%1").arg(row), {}, kTableTip, 4755, top,
                                315, 255, Qt::AlignCenter);
        for (QLabel* l : {name, points}) {
            l->setFont(gameFont(8.25));
            l->setAutoFillBackground(true);
        }
        name->setIndent(tw(45));
        lblp1_[static_cast<std::size_t>(row)] = name;
        lblpoint_[static_cast<std::size_t>(row)] = points;
    }

    addCombo(QStringLiteral("CboSquad"), QStringLiteral("Το όνομα και η ικανότητα των παικτών σου"),
             &Lists::CboSquad, 50, 690, 2055, 315);
    addCombo(QStringLiteral("CboTrainer"), QStringLiteral("Ο προπονητής της ομάδας"),
             &Lists::CboTrainer, 50, 1755, 2055, 315);
    addCombo(QStringLiteral("CboOrders"), QStringLiteral("Πιθανές εντολές για τον επόμενο αγώνα"),
             &Lists::CboOrders, 50, 2835, 2055, 315);
    addCombo(QStringLiteral("CboCall"), QStringLiteral("Οι πρόεδροι των αντιπάλων ομάδων"),
             &Lists::CboCall, 50, 3840, 1695, 315);
    addCombo(QStringLiteral("cboTransfer"), QStringLiteral("Λίστα μεταγραφών"), &Lists::cboTransfer,
             7200, 2400, 2175, 315);
    addCombo(QStringLiteral("cboTrainers"), QStringLiteral("Λίστα διαθέσιμων προπονητών"),
             &Lists::cboTrainers, 7200, 3600, 2175, 315);
    // A list with nothing chosen says what to choose, in grey, and stays
    // unchosen.
    // A narrow list says it in fewer words.
    const struct {
        const char* name;
        QString text;
        QString shorter;
    } placeholders[] = {
        {"CboSquad", QStringLiteral("— διάλεξε παίκτη —"), QStringLiteral("— παίκτες")},
        {"CboTrainer", QStringLiteral("— ο προπονητής σου —"), QStringLiteral("— προπονητής")},
        {"CboOrders", QStringLiteral("— διάλεξε εντολή —"), QStringLiteral("— εντολή")},
        {"CboCall", QStringLiteral("— διάλεξε πρόεδρο —"), QStringLiteral("— πρόεδροι")},
        {"cboTransfer", QStringLiteral("— διάλεξε παίκτη —"), QStringLiteral("— παίκτες")},
        {"cboTrainers", QStringLiteral("— διάλεξε προπονητή —"), QStringLiteral("— προπονητές")},
    };
    for (const auto& p : placeholders)
        if (QComboBox* box = combo(QString::fromLatin1(p.name)))
            fitPlaceholder(box, p.text, p.shorter);

    // The European overview: the draw screen of the current stage.
    b8_ = addButton(QStringLiteral("b8"), QStringLiteral("Δες τους αντιπάλους σου στην Ευρώπη"),
                    QStringLiteral("8b.bmp"), 5240, 5640, 1875, 495);

    // The telephone to the other presidents, and the referee.
    auto* b12 = addButton(QStringLiteral("b12"),
                          QStringLiteral("Στήσε νίκη της ομάδας σου για τον επόμενο αγώνα"),
                          QStringLiteral("12.bmp"), 50, 4200, 1770, 615);
    auto* b13 =
        addButton(QStringLiteral("b13"), QStringLiteral("Στήσε ισοπαλία για τον επόμενο αγώνα"),
                  QStringLiteral("13.bmp"), 50, 4870, 1770, 615);
    auto* b14 = addButton(QStringLiteral("b14"),
                          QStringLiteral("Στήσε ήττα της ομάδας σου για τον επόμενο αγώνα"),
                          QStringLiteral("14.bmp"), 50, 5550, 1770, 615);
    auto* b6 = addButton(QStringLiteral("b6"),
                         QStringLiteral("Πλήρωσε τον διαιτητή για να σε βοηθήσει να κερδίσεις"),
                         QStringLiteral("6.bmp"), 50, 6240, 2775, 495);

    // The transfer and trainer markets.
    auto* b10 =
        addButton(QStringLiteral("B10"), QStringLiteral("Πούλα τον επιλεγμένο ποδοσφαιριστή"),
                  QStringLiteral("10.bmp"), 50, 1080, 2685, 450);
    auto* b4 =
        addButton(QStringLiteral("b4"), QStringLiteral("Απέλυσε αυτόν τον άχρηστο προπονητή!"),
                  QStringLiteral("4.bmp"), 50, 2160, 2535, 375);
    auto* b1 = addButton(QStringLiteral("b1"), QStringLiteral("Αγόρασε τον επιλεγμένο παίκτη"),
                         QStringLiteral("1.bmp"), 7200, 2760, 2175, 495);
    auto* b2 = addButton(QStringLiteral("b2"), QStringLiteral("Αγόρασε τον επιλεγμένο προπονητή"),
                         QStringLiteral("2.bmp"), 7200, 3960, 2175, 495);

    auto* b3 = addButton(QStringLiteral("b3"),
                         QStringLiteral("Δες τι λένε οι παίκτες για τις εντολές σου"),
                         QStringLiteral("3.bmp"), 50, 3240, 2535, 375);
    auto* b11 = addButton(QStringLiteral("b11"),
                          QStringLiteral("Δες τη σειρά των παιχνιδιών της ομάδας σου και των "
                                         "αντιπάλων"),
                          QStringLiteral("11.bmp"), 5240, 2040, 1875, 495);
    auto* b5 = addButton(QStringLiteral("b5"), QStringLiteral("Δες τη δύναμη των αντιπάλων σου"),
                         QStringLiteral("5.bmp"), 5240, 5040, 1875, 495);
    b7_ = addButton(QStringLiteral("b7"), QStringLiteral("Επιλογές παιχνιδιού"),
                    QStringLiteral("7.bmp"), 5240, 6240, 1875, 495);
    auto* b20 = addButton(QStringLiteral("b20"), QStringLiteral("Δες το γήπεδο"),
                          QStringLiteral("20.bmp"), 5240, 2640, 1875, 495);
    auto* b18 = addButton(QStringLiteral("b18"), QStringLiteral("Δες τους οπαδούς "),
                          QStringLiteral("18.bmp"), 5240, 3240, 1875, 495);
    auto* b17 = addButton(QStringLiteral("b17"), QStringLiteral("Δες τα οικονομικά της ομάδας"),
                          QStringLiteral("17.bmp"), 5240, 3840, 1875, 495);
    auto* b15 = addButton(QStringLiteral("b15"), QStringLiteral("Δανείσου χρήματα"),
                          QStringLiteral("15.bmp"), 5240, 4440, 1875, 495);
    auto* b19 = addButton(QStringLiteral("b19"),
                          QStringLiteral("Πληροφορίες για την έξοδο στην Ευρώπη και τους "
                                         "υποβιβασμούς"),
                          QStringLiteral("19.bmp"), 3240, 6360, 1815, 375);

    b16_ = addButton(QStringLiteral("b16"), kNextEventTip, QStringLiteral("16.bmp"), 7240, 5040,
                     2175, 1695);
    command10_ = addButton(QStringLiteral("command10"), kNextEventTip, QStringLiteral("46.bmp"),
                           7240, 5040, 2175, 1695);
    command12_ = addButton(QStringLiteral("command12"), kNextEventTip, QStringLiteral("62.bmp"),
                           7240, 5040, 2175, 1695);
    command13_ = addButton(QStringLiteral("command13"), kNextEventTip, QStringLiteral("52.bmp"),
                           7240, 5040, 2175, 1695);
    command16_ = addButton(QStringLiteral("command16"), kNextEventTip, QStringLiteral("51.bmp"),
                           7240, 5040, 2175, 1695);
    // The next-event images show as their events come.
    for (auto* b : {command10_, command12_, command13_, command16_})
        b->hide();
    connect(command10_, &QAbstractButton::clicked, this, [this] { command10Click(shell_.game()); });

    connect(b3, &QAbstractButton::clicked, this, [this] { b3Click(shell_.game()); });
    // Fixing the next match and paying its referee.
    connect(b12, &QAbstractButton::clicked, this, [this] { b12Click(shell_.game()); });
    connect(b13, &QAbstractButton::clicked, this, [this] { b13Click(shell_.game()); });
    connect(b14, &QAbstractButton::clicked, this, [this] { b14Click(shell_.game()); });
    connect(b6, &QAbstractButton::clicked, this, [this] { b6Click(shell_.game()); });
    // Buying, selling, hiring and firing; the lists redraw from the core's.
    connect(b1, &QAbstractButton::clicked, this, [this] { buyPlayer(shell_.game()); });
    connect(b10, &QAbstractButton::clicked, this, [this] { sellPlayer(shell_.game()); });
    connect(b2, &QAbstractButton::clicked, this, [this] { hireTrainer(shell_.game()); });
    connect(b4, &QAbstractButton::clicked, this, [this] { fireTrainer(shell_.game()); });
    connect(b11, &QAbstractButton::clicked, this,
            [this] { openScreen(shell_.game(), Screen::frmSchedule); });
    connect(b5, &QAbstractButton::clicked, this,
            [this] { openScreen(shell_.game(), Screen::frmTeampowers); });
    connect(b7_, &QAbstractButton::clicked, this,
            [this] { openScreen(shell_.game(), Screen::frmOptions); });
    // The finance screen and the usurer; the usurer refuses a second loan
    // before his screen opens.
    connect(b17, &QAbstractButton::clicked, this, [this] { shell_.frmFina()->open(); });
    connect(b15, &QAbstractButton::clicked, this, [this] {
        if (b15Click(shell_.game())) shell_.frmLoan()->open();
    });
    // The stadium and the fan club.
    connect(b20, &QAbstractButton::clicked, this, [this] { b20Click(shell_.game()); });
    connect(b18, &QAbstractButton::clicked, this, [this] { b18Click(shell_.game()); });
    connect(b19, &QAbstractButton::clicked, this,
            [this] { openScreen(shell_.game(), Screen::frmLInfo); });
    // The league week: the announcement, the other matches, then the live
    // match or a fixed result; the newspaper brings the screen back.
    connect(b16_, &QAbstractButton::clicked, this, [this] { b16Click(shell_.game()); });
    // The season's end: the verdict, the summer, the camp or the career's end.
    connect(command12_, &QAbstractButton::clicked, this, [this] { command12Click(shell_.game()); });
    // The European match days and the European overview.
    connect(command13_, &QAbstractButton::clicked, this, [this] { command13Click(shell_.game()); });
    connect(command16_, &QAbstractButton::clicked, this, [this] { command16Click(shell_.game()); });
    connect(b8_, &QAbstractButton::clicked, this, [this] { b8Click(shell_.game()); });

    // Tab goes in reading order: down the left column, each list followed
    // by its button, then the middle column, then the markets and the next
    // event on the right.
    const char* const reading[] = {
        "CboSquad", "B10",       "CboTrainer",  "b4",        "CboOrders",   "b3",
        "CboCall",  "b12",       "b13",         "b14",       "b6",          "b19",
        "b11",      "b20",       "b18",         "b17",       "b15",         "b5",
        "b8",       "b7",        "cboTransfer", "b1",        "cboTrainers", "b2",
        "b16",      "command10", "command12",   "command13", "command16"};
    QWidget* previous = nullptr;
    for (const char* name : reading) {
        auto* w = findChild<QWidget*>(QString::fromLatin1(name));
        if (!w) continue;
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
}

QComboBox* FrmTeamOwner::addCombo(const QString& name, const QString& tip, ComboList Lists::*list,
                                  int left, int top, int width, int height) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->setToolTip(tip);
    box->setAccessibleName(tip);
    box->setFont(gameFont(8.25));
    box->view()->setFont(gameFont(8.25));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    place(box, left, top, width, height);
    box->setFixedSize(box->size());
    combos_.push_back({box, list});
    connect(box, &QComboBox::activated, this,
            [this, list](int index) { (shell_.game().lists.*list).selected = index; });
    return box;
}

QLabel* FrmTeamOwner::label(const QString& name) const {
    return findChild<QLabel*>(name);
}
QComboBox* FrmTeamOwner::combo(const QString& name) const {
    return findChild<QComboBox*>(name);
}

void FrmTeamOwner::refresh(Changes what) {
    ++refreshes_;
    // After a career's end nothing on this screen can be clicked again.
    const Game& g = shell_.game();
    setEnabled(!gameOver(g) && careerEnd(g) == CareerEnd::None && g.s.Finito == 0);
    if (what & (Change::Money | Change::Week | Change::Power | Change::Morale)) refreshLabels();
    if (what & (Change::Table | Change::Week)) refreshTable();
    if (what & Change::Lists) fillCombos();
    if (what & (Change::NextEvent | Change::Week)) refreshNextEvent();
    if (what & (Change::Face | Change::Badge)) refreshFace();
}

void FrmTeamOwner::refreshLabels() {
    const MainLabels l = mainLabels(shell_.game().s);
    // Long names shrink to their room, the president's clear of the crest.
    fitLine(label(QStringLiteral("lblTitle")), qs(l.lblTitle), 12);
    fitLine(label(QStringLiteral("lblplay")), qs(l.lblplay), 12);
    label(QStringLiteral("LblWeek"))->setText(qs(l.LblWeek));
    label(QStringLiteral("lblProb"))->setText(qs(l.lblProb));
    label(QStringLiteral("lblPower"))->setText(qs(l.lblPower));
    label(QStringLiteral("LblAmount"))->setText(qs(l.LblAmount));
}

void FrmTeamOwner::refreshTable() {
    const Game& g = shell_.game();
    for (int row = 1; row <= 18; ++row) {
        const auto& r = g.lists.table[static_cast<std::size_t>(row)];
        QLabel* name = lblp1_[static_cast<std::size_t>(row)];
        QLabel* points = lblpoint_[static_cast<std::size_t>(row)];
        // The own club's row in bold, the others plain.
        const bool own = !r.name.empty() && r.name == g.s.TeamNames[18];
        fitLine(name, qs(r.name), 8.25, own);
        points->setFont(gameFont(8.25, own));
        points->setText(r.name.empty() ? QString() : QString::number(r.points));
        const QColor back = rgb(tableZoneColour(row, g.s.Year));
        for (QLabel* l : {name, points}) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::Window, back);
            pal.setColor(QPalette::WindowText, Qt::black);
            l->setPalette(pal);
            l->setStyleSheet(QString());
        }
    }
}

void FrmTeamOwner::fillCombos() {
    const Lists& lists = shell_.game().lists;
    for (const auto& c : combos_) {
        const ComboList& list = lists.*(c.list);
        QSignalBlocker block(c.box);
        c.box->clear();
        for (const auto& item : list.items)
            c.box->addItem(qs(item));
        c.box->setCurrentIndex(list.selected);
    }
}

void FrmTeamOwner::refreshNextEvent() {
    const NextEventImages due = nextEventImages(shell_.game());
    command10_->setVisible(due.command10);
    // Once the career is over the season-end image has done its work.
    command12_->setVisible(due.command12 && careerEnd(shell_.game()) == CareerEnd::None);
    command13_->setVisible(due.command13);
    command16_->setVisible(due.command16);
    const auto order = stackedNextEvents(due);
    // Raise from the bottom up, so that the first of the order lies on top.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        switch (*it) {
        case NextEvent::b16:
            b16_->raise();
            break;
        case NextEvent::command10:
            command10_->raise();
            break;
        case NextEvent::command12:
            command12_->raise();
            break;
        case NextEvent::command13:
            command13_->raise();
            break;
        case NextEvent::command16:
            command16_->raise();
            break;
        }
    }
    // b16 is never hidden; while an image covers it, it takes no clicks of
    // its own, not even from the keyboard.
    b16_->setFocusPolicy(due.b16Covered() ? Qt::NoFocus : Qt::StrongFocus);
    // After week 34 the season is over and only the season-end image is left.
    b16_->setEnabled(due.b16Enabled);
    b7_->setEnabled(optionsButtonEnabled(shell_.game()));
    setButtonFile(b8_,
                  shell_.game().s.Europe < 1 ? QStringLiteral("8b.bmp") : QStringLiteral("8.bmp"));
}

void FrmTeamOwner::refreshFace() {
    const GameState& s = shell_.game().s;
    const int face = (s.MMMM >= 0 && s.MMMM < 6) ? s.MMMM : 0;
    face_->setPixmap(loadPicture(QString::fromLatin1(kFaceFiles[face]), face_->size()));
    face_->setProperty("face", face);
    badge_->setPixmap(
        crestPicture(QStringLiteral("Clubs/Image%1.bmp").arg(s.ClubMark), badge_->size()));
}

void FrmTeamOwner::reloadPictures() {
    GameScreen::reloadPictures();
    const QPixmap deco = loadPictureNatural(QStringLiteral("Pic/Pic30"));
    decoration_->setPixmap(deco);
    decoration_->resize(deco.isNull() ? QSize() : deco.deviceIndependentSize().toSize());
    QLabel* desk = label(QStringLiteral("Image4"));
    desk->setPixmap(loadPicture(QStringLiteral("Pic/Pic29.bmp"), desk->size()));
    refreshFace();
    refreshNextEvent();
}

} // namespace zelvoria::ui

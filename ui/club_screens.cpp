// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/club_screens.h"

#include "core/club/stadium.h"
#include "core/shell/clicks.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {

// The dialogs share one size and keep their two buttons on one row.
constexpr int kWidth = 6000;
constexpr int kHeight = 4500;
// The buttons' top at 3900 plus their 495 height ends at 4395, which is 105 short of the 4500
// height.
constexpr int kButtonTop = 3900;
// The pair is centred. The left button spans 760 to 2635 and the right spans 3365 to 5240, so each
// side keeps a 760 margin in the 6000 width and 730 lies between the two.
constexpr int kLeftButton = 760;
constexpr int kRightButton = 3365;
constexpr int kButtonW = 1875;
constexpr int kButtonH = 495;

// Shows the screen, puts it above its siblings and makes its window the active one, so each open()
// brings the screen to the front with the keyboard.
void bringUp(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

// A picture label: the file it shows is kept as its "source".
void showPicture(QLabel* label, const QString& relative) {
    // The picture is scaled to the label's current size, so the label must already be placed. The
    // relative path kept in the dynamic property lets the file on show be read back from the
    // label.
    label->setPixmap(loadPicture(relative, label->size()));
    label->setProperty("source", relative);
}

} // namespace

// --- The stadium ---

FrmStadium::FrmStadium(Shell& shell)
    : GameScreen(QStringLiteral("frmStadium"), QStringLiteral("Γήπεδο     (F1=Help)"), kWidth,
                 kHeight),
      shell_(shell) {
    setBackground(QStringLiteral("back32.jpg"));
    // Image3 starts empty and reloadPictures fills it from the current skin, which is why the
    // pointer is kept.
    image3_ = addLabel(QStringLiteral("Image3"), {}, QStringLiteral("Το γήπεδο της ομάδας σου"),
                       900, 660, 4200, 2550, Qt::AlignCenter);
    // Each caption ends at 3600, where its right-aligned value begins, and the value ends at 5100,
    // the right edge of Image3 (900 + 4200).
    addLabel(QStringLiteral("capCondition"), QStringLiteral("Κατάσταση γηπέδου:"), {}, 900, 3270,
             2700, 270);
    addLabel(QStringLiteral("lblCondition"), {}, QStringLiteral("Η κατάσταση του γηπέδου"), 3600,
             3270, 1500, 270, Qt::AlignRight | Qt::AlignVCenter);
    addLabel(QStringLiteral("capSeats"), QStringLiteral("Θέσεις:"), {}, 900, 3540, 2700, 270);
    addLabel(QStringLiteral("LblSeats"), {}, QStringLiteral("Οι θέσεις του γηπέδου"), 3600, 3540,
             1500, 270, Qt::AlignRight | Qt::AlignVCenter);

    auto* b41 = addButton(QStringLiteral("b41"),
                          QStringLiteral("Βελτίωσε το γήπεδο και πρόσθεσε 5.000 θέσεις"),
                          QStringLiteral("41.bmp"), kLeftButton, kButtonTop, kButtonW, kButtonH);
    auto* b59 = addButton(QStringLiteral("b59"), QStringLiteral("Έξοδος"), QStringLiteral("59.bmp"),
                          kRightButton, kButtonTop, kButtonW, kButtonH);
    setEscapeButton(b59);
    // The works, then, after the wait box has had its moment, the skin of
    // the new condition.
    connect(b41, &QAbstractButton::clicked, this, [this] {
        // Timer1 is queued only when b41Click returns true; otherwise the click changes nothing on
        // this screen.
        if (b41Click(shell_.game())) shell_.afterWait([this] { Timer1(shell_.game()); });
    });
    // Closing goes through closeScreen with this screen's identifier.
    connect(b59, &QAbstractButton::clicked, this,
            [this] { closeScreen(shell_.game(), Screen::frmStadium); });
}

void FrmStadium::open() {
    // The labels are filled before the screen is shown, so its first frame already has the
    // record's figures.
    refresh();
    bringUp(this);
}

void FrmStadium::refresh() {
    const StadiumLabels l = stadiumLabels(shell_.game().s);
    // The value labels are found by object name on each refresh, so the names given in the
    // constructor must stay as they are or label() returns null here.
    label(QStringLiteral("lblCondition"))->setText(qs(l.lblCondition));
    label(QStringLiteral("LblSeats"))->setText(qs(l.LblSeats));
}

void FrmStadium::reloadPictures() {
    // The base class reloads its own pictures first, and then Image3 takes the ground picture of
    // the current skin.
    GameScreen::reloadPictures();
    showPicture(image3_, skinFile(QStringLiteral("Gipedo.bmp")));
}

// --- The fan club ---

FrmFanClub::FrmFanClub(Shell& shell)
    : GameScreen(QStringLiteral("FrmFanClub"), QStringLiteral("Οπαδοί ομάδας    (F1=Help)"), kWidth,
                 kHeight),
      shell_(shell) {
    setBackground(QStringLiteral("back10.jpg"));
    auto* name = addLabel(QStringLiteral("Label1"), {}, QStringLiteral("Το όνομα της ομάδας"), 300,
                          660, 5400, 360, Qt::AlignCenter);
    name->setFont(gameFont(12));
    image1_ = addLabel(QStringLiteral("Image1"), {}, QStringLiteral("Οι οπαδοί της ομάδας σου"),
                       300, 1110, 3500, 2100, Qt::AlignCenter);
    image2_ = addLabel(QStringLiteral("Image2"), {}, QStringLiteral("Τα χρώματα της ομάδας"), 3950,
                       1110, 1800, 540, Qt::AlignCenter);
    // One tip serves as the caption's tooltip, the value's tooltip and the value's accessible
    // name.
    const QString angerTip = QStringLiteral(
        "Δείκτης θυμού οπαδών (κόκκινο=Θυμωμένοι/ Κίτρινο=ανήσυχοι/ πράσινο=Ήρεμοι)");
    // On two lines when one is too narrow for it.
    auto* capAnger = addLabel(QStringLiteral("capAnger"), QStringLiteral("Διάθεση οπαδών:"),
                              angerTip, 3950, 1680, 1800, 600, Qt::AlignLeft | Qt::AlignBottom);
    capAnger->setWordWrap(true);
    // lblAnger stays blank until refresh sets its word and colour.
    lblAnger_ =
        addLabel(QStringLiteral("lblAnger"), {}, angerTip, 3950, 2310, 1800, 450, Qt::AlignCenter);
    // The accessible name carries the whole meaning, since the label's text is a single word.
    lblAnger_->setAccessibleName(angerTip);

    auto* b48 = addButton(QStringLiteral("b48"),
                          QStringLiteral("Δώσε λεφτά στους οπαδούς για να ηρεμήσουν"),
                          QStringLiteral("48.bmp"), kLeftButton, kButtonTop, kButtonW, kButtonH);
    auto* b60 = addButton(QStringLiteral("b60"), QStringLiteral("Έξοδος"), QStringLiteral("60.bmp"),
                          kRightButton, kButtonTop, kButtonW, kButtonH);
    setEscapeButton(b60);
    // b48 only hands the game to b48Click, and this screen redraws nothing after it.
    connect(b48, &QAbstractButton::clicked, this, [this] { b48Click(shell_.game()); });
    connect(b60, &QAbstractButton::clicked, this,
            [this] { closeScreen(shell_.game(), Screen::FrmFanClub); });
}

void FrmFanClub::open() {
    refresh();
    bringUp(this);
}

void FrmFanClub::refresh() {
    const FanClubView v = fanClubView(shell_.game());
    label(QStringLiteral("Label1"))->setText(qs(v.Label1));
    // The badge file is loaded only when the mark changes. clubMark_ starts at -1 and
    // reloadPictures sets it back to -1, so the first refresh after either always loads; mark 3,
    // for instance, shows Kascol/Image3.bmp.
    if (v.ClubMark != clubMark_) {
        clubMark_ = v.ClubMark;
        showPicture(image2_, QStringLiteral("Kascol/Image%1.bmp").arg(v.ClubMark));
    }
    // Kept so that anger() reports the colour this refresh draws.
    anger_ = v.lblAnger;
    // The mood's word beside its colour is an addition of this game: a
    // player who cannot tell red from green still reads how the fans stand.
    QString back = QStringLiteral("transparent");
    QString word;
    switch (anger_) {
    // Unset leaves the background transparent and the text empty.
    case AngerColour::Unset:
        break;
    case AngerColour::Green:
        back = QStringLiteral("rgb(0, 192, 0)");
        word = QStringLiteral("Ήρεμοι");
        break;
    case AngerColour::Yellow:
        back = QStringLiteral("rgb(255, 255, 0)");
        word = QStringLiteral("Ανήσυχοι");
        break;
    case AngerColour::Red:
        back = QStringLiteral("rgb(255, 0, 0)");
        word = QStringLiteral("Θυμωμένοι");
        break;
    }
    lblAnger_->setText(word);
    // Black text and a black border sit on the mood's colour, so the word stays readable on each
    // of the three backgrounds.
    lblAnger_->setStyleSheet(
        QStringLiteral("color: black; background: %1; border: 1px solid black;").arg(back));
}

void FrmFanClub::reloadPictures() {
    GameScreen::reloadPictures();
    showPicture(image1_, QStringLiteral("Pic/pic31.bmp"));
    // Forgetting the mark makes the refresh below load the badge again, so the badge too comes
    // from the newly loaded pictures.
    clubMark_ = -1;
    refresh();
}

// --- Money for the fans ---

FrmGive::FrmGive(Shell& shell)
    : GameScreen(QStringLiteral("frmGive"), QStringLiteral("Δώσε χρήματα στους οπαδούς"), kWidth,
                 kHeight),
      shell_(shell) {
    setBackground(QStringLiteral("back13.jpg"));
    // Image1 has no tooltip, and its picture comes only from reloadPictures.
    image1_ = addLabel(QStringLiteral("Image1"), {}, {}, 600, 900, 1500, 1500, Qt::AlignCenter);
    const QString tip = QStringLiteral("Γράψε εδώ το ποσό που θέλεις να πληρώσεις");
    addLabel(QStringLiteral("capAmount"), QStringLiteral("Ποσό σε δραχμές:"), tip, 2400, 1050, 3000,
             300);
    txtAm_ = new QLineEdit(this);
    txtAm_->setObjectName(QStringLiteral("txtAm"));
    txtAm_->setToolTip(tip);
    txtAm_->setAccessibleName(tip);
    txtAm_->setFont(gameFont(9.75, true));
    txtAm_->setAlignment(Qt::AlignRight);
    // The box takes up to 40 characters, and the text is handed to the model as typed, with no
    // checking here.
    txtAm_->setMaxLength(40);
    place(txtAm_, 2400, 1410, 3000, 360);

    auto* b58 = addButton(QStringLiteral("b58"), QStringLiteral("Πλήρωσε τα λεφτά και φύγε"),
                          QStringLiteral("58.bmp"), kLeftButton, kButtonTop, kButtonW, kButtonH);
    auto* b36 = addButton(QStringLiteral("b36"), QStringLiteral("Φύγε χωρίς να πληρώσεις"),
                          QStringLiteral("36.bmp"), kRightButton, kButtonTop, kButtonW, kButtonH);
    // Escape leaves without paying, as b36 does.
    setEscapeButton(b36);
    // The amount goes to the model as a std::string of the box's text; reading and checking it is
    // left to b58Click.
    connect(b58, &QAbstractButton::clicked, this,
            [this] { model_.b58Click(shell_.game(), txtAm_->text().toStdString()); });
    // Enter in the box clicks b58, so typing an amount and pressing Enter pays just as the button
    // does.
    connect(txtAm_, &QLineEdit::returnPressed, b58, &QAbstractButton::click);
    connect(b36, &QAbstractButton::clicked, this, [this] { model_.b36Click(shell_.game()); });
}

void FrmGive::open() {
    // Focus and a full selection let a new amount replace the last one at the first keystroke.
    bringUp(this);
    txtAm_->setFocus();
    txtAm_->selectAll();
}

void FrmGive::reloadPictures() {
    GameScreen::reloadPictures();
    showPicture(image1_, QStringLiteral("Pic/Pic30"));
}

// --- The sponsor ---

FrmSponsor::FrmSponsor(Shell& shell)
    : GameScreen(QStringLiteral("frmSponsor"), QStringLiteral("Πρόταση χορηγίας      (F1=Help)"),
                 kWidth, kHeight),
      shell_(shell) {
    setBackground(QStringLiteral("back29.jpg"));
    image1_ =
        addLabel(QStringLiteral("Image1"), {}, QStringLiteral("Η τιμημένη φανέλα της ομάδας σου"),
                 600, 840, 2400, 2400, Qt::AlignCenter);
    addLabel(QStringLiteral("capOffer"), QStringLiteral("Ο χορηγός προσφέρει:"), {}, 3150, 1500,
             2550, 300);
    auto* amount = addLabel(QStringLiteral("lblSporof"), {}, QStringLiteral("Το ποσό της πρότασης"),
                            3150, 1860, 2550, 420, Qt::AlignCenter);
    amount->setFont(gameFont(14));
    addLabel(QStringLiteral("capDrachmas"), QStringLiteral("δραχμές για τη φανέλα"), {}, 3150, 2310,
             2550, 300, Qt::AlignCenter);

    auto* b76 = addButton(QStringLiteral("b76"), QStringLiteral("Κάνε δεκτή την πρόταση"),
                          QStringLiteral("76.bmp"), kLeftButton, kButtonTop, kButtonW, kButtonH);
    auto* b77 = addButton(QStringLiteral("b77"), QStringLiteral("Περίμενε μια καλύτερη πρόταση"),
                          QStringLiteral("77.bmp"), kRightButton, kButtonTop, kButtonW, kButtonH);
    // Both answers go straight to the model, and the screen itself does not close or change here.
    connect(b76, &QAbstractButton::clicked, this, [this] { model_.b76Click(shell_.game()); });
    connect(b77, &QAbstractButton::clicked, this, [this] { model_.b77Click(shell_.game()); });
}

void FrmSponsor::open() {
    // The shirt is loaded on every opening rather than cached: a ClubMark of 4 shows
    // shirts/Image4.bmp. The offer text replaces the last one before the screen is brought up.
    const SponsorView v = sponsorView(shell_.game());
    showPicture(image1_, QStringLiteral("shirts/Image%1.bmp").arg(v.ClubMark));
    label(QStringLiteral("lblSporof"))->setText(qs(v.lblSporof));
    bringUp(this);
}

} // namespace zelvoria::ui

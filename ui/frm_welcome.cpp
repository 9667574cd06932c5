// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_welcome.h"

#include <QButtonGroup>
#include <QGroupBox>

#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {
// Indexed by the face choice; showFace reads it with no bounds check of its own.
const char* const kFaceFiles[kFaceCount] = {"Pic/Pic2.jpg", "Pic/Pic3.jpg", "Pic/Pic4.jpg",
                                            "Pic/Pic5.jpg", "Pic/Pic6.jpg", "Pic/Pic33.bmp"};
// Listed in the same order as kTempers, since one index i picks both the caption and the value.
const char* const kTemperNames[3] = {"Ήρεμος", "Μέτριος", "Νευρικός"};
} // namespace

// The constructor ends in load, so the screen first shows with the choice just reset.
FrmWelcome::FrmWelcome(Shell& shell)
    : GameScreen(QStringLiteral("frmWelcome"), QStringLiteral("Καλώς ήρθες πρόεδρε     (F1=Help)"),
                 9480, 6825),
      shell_(shell) {
    addLabel(QStringLiteral("LabelTitle"), QStringLiteral("Καλώς ήρθες, πρόεδρε!"), {}, 0, 150,
             9480, 480, Qt::AlignCenter)
        ->setFont(gameFont(16));
    addLabel(QStringLiteral("LabelFace"), QStringLiteral("Το πρόσωπό σου"), {}, 300, 780, 2295, 300,
             Qt::AlignCenter);
    face_ = addLabel(QStringLiteral("Image1"), {}, QStringLiteral("Επιλεγμένο πρόσωπο"), 600, 1110,
                     1695, 1695, Qt::AlignCenter);
    // The two arrow buttons step the face choice back or forward and then redraw the face.
    auto* back =
        addButton(QStringLiteral("b24"), QStringLiteral("Ένα βήμα πίσω στην επιλογή προσώπου"), {},
                  600, 2910, 795, 450);
    back->setCaption(QStringLiteral("◀"));
    auto* forward =
        addButton(QStringLiteral("b28"), QStringLiteral("Ένα βήμα μπροστά  στην επιλογή προσώπου"),
                  {}, 1500, 2910, 795, 450);
    forward->setCaption(QStringLiteral("▶"));
    addLabel(QStringLiteral("LabelName"), QStringLiteral("Το όνομά σου:"), {}, 600, 4080, 3600,
             330);
    // The name is only read when the game starts, in accept.
    txtPlay_ = new QLineEdit(this);
    txtPlay_->setObjectName(QStringLiteral("txtPlay"));
    txtPlay_->setToolTip(QStringLiteral("Γράψε εδώ το όνομα σου"));
    txtPlay_->setAccessibleName(txtPlay_->toolTip());
    txtPlay_->setFont(gameFont());
    place(txtPlay_, 600, 4440, 3600, 390);

    const QString professionTip = QStringLiteral(
        "Κάθε επάγγελμα έχει το δικό του ρίσκο.Όσο περισσότερα είναι τα λεφτά τόσο μεγαλώνει ο "
        "κίνδυνος!");
    // The professions' picture names each profession and its income in a row;
    // the option buttons stand at the rows' left ends.
    professionsPicture_ = addLabel(QStringLiteral("Image3"), {}, {}, 2700, 780, 4500, 3000);
    // The group keeps exactly one profession checked; tempers get a group of their own, so one of
    // each is chosen.
    auto* jobGroup = new QButtonGroup(this);
    for (std::size_t i = 0; i < kProfessions.size(); ++i) {
        // No caption: the picture names the profession beside its button.
        auto* option = new QRadioButton(this);
        option->setObjectName(QString::fromLatin1(kProfessions[i].option));
        QString tip = professionTip;
        // Option2's tip gets a further text appended after the shared one.
        if (std::string(kProfessions[i].option) == "Option2")
            tip += QStringLiteral("Το επάγγελμα ορίζει πόσα χρήματα κερδίζεις κάθε εβδομάδα. "
                                  "Κάθε επάγγελμα έχει το δικό του ρίσκο.Όσο περισσότερα είναι "
                                  "τα λεφτά τόσο μεγαλώνει και ο κίνδυνος!");
        option->setToolTip(tip);
        // With no caption, the income is what names the option to assistive tools.
        option->setAccessibleName(qs(kProfessions[i].income.dotted()));
        // Rows fill the picture below its heading (17 %), a fifth of the rest each;
        // the button stands inside the row's frame, left of the profession's name.
        const int rowTop = 780 + 510 + static_cast<int>(i) * 498;
        place(option, 2895, rowTop + 121, 255, 255);
        jobGroup->addButton(option);
        professions_[i] = option;
        // The profession's row of the picture chooses it too.
        addChoiceArea(this, option, 2700, rowTop, 4500, 498);
        // Only a click updates the choice: load's setChecked emits no clicked, so after a reset
        // the income stays as the reset set it.
        connect(option, &QRadioButton::clicked, this,
                [this, i] { choice_.Income = kProfessions[i].income; });
    }

    auto* temper = new QGroupBox(QStringLiteral("Ταμπεραμέντο"), this);
    temper->setObjectName(QStringLiteral("Frame1"));
    temper->setToolTip(QStringLiteral("Your temper is essential when you threaten or talk to "
                                      "someone, but be carefull. You will pay more fines for "
                                      "your bad temper!"));
    temper->setFont(gameFont());
    temper_ = temper;
    place(temper, 7440, 780, 1800, 1830);
    auto* temperGroup = new QButtonGroup(this);
    for (std::size_t i = 0; i < kTempers.size(); ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(kTemperNames[i]), temper);
        option->setObjectName(QString::fromLatin1(kTempers[i].option));
        option->setToolTip(QStringLiteral(
            "Όσο πιο νευρικός είσαι τόσο καλύτερο αποτελέσματα έχεις όταν απειλείς κάποιον.Τρως "
            "όμως περισσότερα πρόστιμα!"));
        option->setFont(gameFont(9.0));
        // The options stand one under another, 420 apart, inside the frame starting 420 from its
        // top, below its title.
        place(option, 150, 420 + static_cast<int>(i) * 420, 1560, 375);
        temperGroup->addButton(option);
        tempers_[i] = option;
        connect(option, &QRadioButton::clicked, this,
                [this, i] { choice_.Tember = kTempers[i].value; });
    }

    badge_ = addLabel(QStringLiteral("Image2"), {}, QStringLiteral("Το σήμα της ομάδας"), 7560,
                      2880, 1545, 2100, Qt::AlignCenter);

    auto* b26 = addButton(QStringLiteral("b26"),
                          QStringLiteral("Τέλος των επιλογών και έναρξη του παιχνιδιού"), {}, 6780,
                          5850, 2400, 600);
    b26->setCaption(QStringLiteral("Έναρξη παιχνιδιού"));

    // The face is redrawn after every step, so the picture and the choice agree.
    connect(back, &QAbstractButton::clicked, this, [this] {
        choice_.stepBack();
        showFace();
    });
    connect(forward, &QAbstractButton::clicked, this, [this] {
        choice_.stepForward();
        showFace();
    });
    connect(b26, &QAbstractButton::clicked, this, [this] { accept(); });
    // Enter in the name box starts the game, as the start button does.
    connect(txtPlay_, &QLineEdit::returnPressed, b26, &QAbstractButton::click);
    load();
}

void FrmWelcome::load() {
    // The office screen is hidden while a new president is being chosen.
    shell_.hide(Screen::FrmTeamOwner);
    choice_.reset();
    // The checked options follow the reset choice's indices, so what is shown matches what accept
    // would send.
    professions_[static_cast<std::size_t>(choice_.professionIndex())]->setChecked(true);
    tempers_[static_cast<std::size_t>(choice_.temperIndex())]->setChecked(true);
    // This also draws the face and the crest for the reset choice.
    reloadPictures();
    // The name is the first thing asked.
    txtPlay_->setFocus();
}

void FrmWelcome::reloadPictures() {
    // The base screen reloads its own pictures first; the option styles follow the current skin,
    // so they are set again on each reload.
    GameScreen::reloadPictures();
    // The options take the trim of the skin the pictures come from.
    temper_->setStyleSheet(QStringLiteral("QGroupBox { color: white; } ") + optionStyle());
    for (QRadioButton* option : professions_)
        option->setStyleSheet(optionStyle());
    professionsPicture_->setPixmap(
        loadPicture(QStringLiteral("Pic/Pic13.bmp"), professionsPicture_->size()));
    showFace();
    badge_->setPixmap(loadPicture(QStringLiteral("Clubs/Image%1.bmp").arg(shell_.game().s.ClubMark),
                                  badge_->size()));
}

void FrmWelcome::showFace() {
    face_->setPixmap(
        loadPicture(QString::fromLatin1(kFaceFiles[choice_.FaceChoice]), face_->size()));
    // The property records which face is on show, alongside the picture.
    face_->setProperty("face", choice_.FaceChoice);
}

void FrmWelcome::accept() {
    // The finished choice and the typed name, converted to a std::string, go to the rules
    // together.
    acceptWelcome(shell_.game(), choice_, txtPlay_->text().toStdString());
}

} // namespace zelvoria::ui

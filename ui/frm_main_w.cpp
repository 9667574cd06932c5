// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_main_w.h"

#include <QCoreApplication>

#include <filesystem>

#include "core/setup/editor.h"
#include "core/shell/autosave.h"
#include "core/shell/save_load.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

// Builds the title screen on a 9600 by 7200 sheet. The six buttons are made at position zero;
// offerContinue, called last, gives them their real places, so it has to run after column_ is
// filled.
FrmMainW::FrmMainW(Shell& shell)
    : GameScreen(QStringLiteral("frmMainW"),
                 QStringLiteral("Καλώς ήρθατε στο: Zelvoria     (F1=Help)"), 9600, 7200),
      shell_(shell) {
    setBackground(QStringLiteral("Pic/Pic1.jpg"), false);
    // The title picture carries no buttons: these draw their captions
    // themselves, in a column on the plate the picture keeps for them under
    // the game's name.
    continue_ = addButton(QStringLiteral("cmdContinue"), {}, {}, 0, 0, 3000, 480);
    continue_->setCaption(QStringLiteral("Συνέχεια"));
    auto* start = addButton(QStringLiteral("Image3"),
                            QStringLiteral("Έναρξη παιχνιδιού με τις προεπιλεγμένες ομάδες"), {}, 0,
                            0, 3000, 480);
    start->setCaption(QStringLiteral("Νέο παιχνίδι"));
    auto* load =
        addButton(QStringLiteral("cmdLoad"), QStringLiteral("Φόρτωσε ένα αποθηκευμένο παιχνίδι"),
                  {}, 0, 0, 3000, 480);
    load->setCaption(QStringLiteral("Φόρτωση"));
    auto* editor = addButton(
        QStringLiteral("Image4"),
        QStringLiteral("Δημιούργησε τη δική σου ομάδα και πρωτάθλημα ή διάλεξε μια άλλη από τις "
                       "υπάρχουσες"),
        {}, 0, 0, 3000, 480);
    editor->setCaption(QStringLiteral("Ομάδες και πρωτάθλημα"));
    auto* credits = addButton(QStringLiteral("Image6"), QStringLiteral("Τίτλοι παιχνιδιού"), {}, 0,
                              0, 3000, 480);
    credits->setCaption(QStringLiteral("Τίτλοι"));
    auto* leave = addButton(QStringLiteral("Image5"), QStringLiteral("Έξοδος από το πρόγραμμα"), {},
                            0, 0, 3000, 480);
    leave->setCaption(QStringLiteral("Έξοδος"));
    // The order of column_ is the order from top to bottom. Hidden buttons are skipped when the
    // column is laid out, so the others close up.
    column_ = {continue_, start, load, editor, credits, leave};
    setLeaveButton(leave);
    // The path is taken once and captured by value. continueClick can stop the continue by
    // returning false; otherwise continueAfterWait runs on that same path once the shell's wait is
    // over.
    connect(continue_, &QAbstractButton::clicked, this, [this] {
        const std::filesystem::path dir = shell_.workDir().toStdString();
        if (!continueClick(shell_.game(), dir)) return;
        shell_.afterWait([this, dir] { continueAfterWait(shell_.game(), dir); });
    });
    connect(start, &QAbstractButton::clicked, this, [this] { shell_.startDefaultGame(); });
    connect(load, &QAbstractButton::clicked, this, [this] { shell_.loadFromTitle(); });
    connect(editor, &QAbstractButton::clicked, this, [this] { openEditor(shell_.game()); });
    connect(credits, &QAbstractButton::clicked, this, [this] { shell_.startCredits(); });
    connect(leave, &QAbstractButton::clicked, this, [this] { exitClicked(); });
    offerContinue();
}

// autosaveInfo gives an empty optional when there is no autosave to load. In that case Continue is
// hidden and gets no tooltip.
void FrmMainW::offerContinue() {
    const auto info = autosaveInfo(shell_.workDir().toStdString());
    continue_->setVisible(info.has_value());
    if (info)
        continue_->setToolTip(QStringLiteral("Συνέχισε το παιχνίδι που αποθηκεύτηκε αυτόματα: "
                                             "σεζόν %1, εβδομάδα %2, %3")
                                  .arg(info->Year)
                                  .arg(info->week)
                                  .arg(qs(localDateTime(info->writtenAt))));
    // The visible buttons stand one under the other, from the top of the
    // plate.
    int row = 0;
    // Rows are 440 apart and each button is 380 tall, leaving 60 between them. With Continue
    // hidden, New game starts at 3500 and Exit is row 4 at 5260. With Continue shown, Exit is row
    // 5 at 5700.
    for (PictureButton* b : column_) {
        if (b->isHidden()) continue;
        place(b, 3300, 3500 + row * 440, 3000, 380);
        ++row;
    }
}

// The autosave is looked for again each time the title screen comes back, before it is drawn, so
// Continue appears or goes with whatever was saved since.
void FrmMainW::showEvent(QShowEvent* event) {
    offerContinue();
    GameScreen::showEvent(event);
}

QString FrmMainW::creditsProgram() {
    // Taken from the game's own folder, never from the current directory,
    // which a player could have filled with anything.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Credits");
}

QStringList FrmMainW::creditsArguments() {
    // The credits program gets the game's own scale factor as a number, so it opens at the game's
    // size.
    return {QStringLiteral("--scale"), QString::number(scale())};
}

void FrmMainW::exitClicked() {
    // Only a Yes answer quits. Any other answer leaves the title screen as it was.
    if (shell_.box(Question::ExitGame, BoxIcon::Question, BoxButtons::YesNo, "Έξοδος",
                   "Μα δεν παίξαμε καθόλου ακόμη!... Θέλεις πραγματικά να φύγεις;") ==
        BoxAnswer::Yes)
        shell_.quit();
}

} // namespace zelvoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_main_w.h"

#include <QCoreApplication>

#include "core/setup/editor.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

FrmMainW::FrmMainW(Shell& shell)
    : GameScreen(QStringLiteral("frmMainW"),
                 QStringLiteral("Καλώς ήρθατε στο: Zelvoria     (F1=Help)"), 9600, 7200),
      shell_(shell) {
    setBackground(QStringLiteral("Pic/Pic1.jpg"), false);
    // The title picture carries no buttons: these four draw their captions
    // themselves, in a column on the plate the picture keeps for them under
    // the game's name.
    struct At {
        int x, y, w, h;
    };
    auto at = [](int i) { return At{3300, 3540 + i * 660, 3000, 540}; };
    auto* start = addButton(QStringLiteral("Image3"),
                            QStringLiteral("Έναρξη παιχνιδιού με τις προεπιλεγμένες ομάδες"), {},
                            at(0).x, at(0).y, at(0).w, at(0).h);
    start->setCaption(QStringLiteral("Νέο παιχνίδι"));
    auto* editor = addButton(
        QStringLiteral("Image4"),
        QStringLiteral("Δημιούργησε τη δική σου ομάδα και πρωτάθλημα ή διάλεξε μια άλλη από τις "
                       "υπάρχουσες"),
        {}, at(1).x, at(1).y, at(1).w, at(1).h);
    editor->setCaption(QStringLiteral("Ομάδες και πρωτάθλημα"));
    auto* credits = addButton(QStringLiteral("Image6"), QStringLiteral("Τίτλοι παιχνιδιού"), {},
                              at(2).x, at(2).y, at(2).w, at(2).h);
    credits->setCaption(QStringLiteral("Τίτλοι"));
    auto* leave = addButton(QStringLiteral("Image5"), QStringLiteral("Έξοδος από το πρόγραμμα"), {},
                            at(3).x, at(3).y, at(3).w, at(3).h);

    leave->setCaption(QStringLiteral("Έξοδος"));
    setLeaveButton(leave);
    connect(start, &QAbstractButton::clicked, this, [this] { shell_.startDefaultGame(); });
    connect(editor, &QAbstractButton::clicked, this, [this] { openEditor(shell_.game()); });
    connect(credits, &QAbstractButton::clicked, this, [this] { shell_.startCredits(); });
    connect(leave, &QAbstractButton::clicked, this, [this] { exitClicked(); });
}

QString FrmMainW::creditsProgram() {
    // Taken from the game's own folder, never from the current directory,
    // which a player could have filled with anything.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Credits");
}

void FrmMainW::exitClicked() {
    if (shell_.box(Question::ExitGame, BoxIcon::Question, BoxButtons::YesNo, "Έξοδος",
                   "Μα δεν παίξαμε καθόλου ακόμη!... Θέλεις πραγματικά να φύγεις;") ==
        BoxAnswer::Yes)
        shell_.quit();
}

} // namespace zelvoria::ui

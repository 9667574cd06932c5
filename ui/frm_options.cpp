// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_options.h"

#include "core/career/hall_of_fame.h"
#include "core/shell/clicks.h"
#include "core/shell/screens.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

// The six buttons form one column, 555 tall at a pitch of 690 (150, 840, …, 3600), leaving 135
// between them; the last ends at 4155, inside the screen's height of 4275.
FrmOptions::FrmOptions(Shell& shell)
    : GameScreen(QStringLiteral("frmOptions"), QStringLiteral("Επιλογές παιχνιδιού :"), 2055, 4275),
      shell_(shell) {
    setBackground(QStringLiteral("back23.jpg"));
    auto* b5 = addButton(QStringLiteral("b5"), QStringLiteral("Αποθήκευση παιχνιδιού"),
                         QStringLiteral("30.bmp"), 120, 150, 1815, 555);
    auto* b4 = addButton(QStringLiteral("b4"), QStringLiteral("Ανάκτηση παιχνιδιού"),
                         QStringLiteral("29.bmp"), 120, 840, 1815, 555);
    auto* b8 = addButton(QStringLiteral("b8"), QStringLiteral("Το σκορ σου μέχρι τώρα"),
                         QStringLiteral("33.bmp"), 120, 1530, 1815, 555);
    auto* b6 = addButton(QStringLiteral("b6"),
                         QStringLiteral("Κάνε κλικ εδώ για να ανοίξεις ή να κλείσεις τη μουσική"),
                         QStringLiteral("31.bmp"), 120, 2220, 1815, 555);
    auto* b7 = addButton(QStringLiteral("b7"), QStringLiteral("Επιστροφή στο παιχνίδι"),
                         QStringLiteral("32.bmp"), 120, 2910, 1815, 555);
    auto* b9 = addButton(QStringLiteral("b9"), QStringLiteral("Έξοδος από το παιχνίδι"),
                         QStringLiteral("34.bmp"), 120, 3600, 1815, 555);
    // Escape presses b7, so it leaves the options and goes back to the game rather than quitting.
    setEscapeButton(b7);

    connect(b5, &QAbstractButton::clicked, this,
            [this] { openScreen(shell_.game(), Screen::frmSave); });
    connect(b4, &QAbstractButton::clicked, this,
            [this] { openScreen(shell_.game(), Screen::frmLoadGame); });
    connect(b8, &QAbstractButton::clicked, this, [this] { optionsScoreClick(shell_.game()); });
    // The core's music click is given the shell's music switch as a callback, so the core decides
    // when to switch and the shell does the switching.
    connect(b6, &QAbstractButton::clicked, this,
            [this] { optionsMusicClick(shell_.game(), [this] { shell_.musicSwitch(); }); });
    connect(b7, &QAbstractButton::clicked, this,
            [this] { closeScreen(shell_.game(), Screen::frmOptions); });
    connect(b9, &QAbstractButton::clicked, this, [this] { quitClicked(); });
}

// The program ends only when the core's quit click returns true; on false the options screen stays
// as it is.
void FrmOptions::quitClicked() {
    if (optionsQuitClick(shell_.game())) shell_.quit();
}

} // namespace zelvoria::ui

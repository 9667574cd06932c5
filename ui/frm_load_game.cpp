#include "ui/frm_load_game.h"

#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

FrmLoadGame::FrmLoadGame(Shell& shell)
    : SlotScreen(shell, QStringLiteral("frmLoadGame"), QStringLiteral("Ανάκτηση     (F1=Help)"),
                 QStringLiteral("Κάνε κλικ εδώ για να επιλέξεις ποιο παιχνίδι θα φορτώσεις"),
                 QString()),
      model_(shell.workDir().toStdString()) {
    setBackground(QStringLiteral("back18.jpg"));
    auto* b37 = addButton(QStringLiteral("b37"), QStringLiteral("Ανάκτηση παιχνιδιού"),
                          QStringLiteral("37.bmp"), 720, 3780, 1875, 495);
    auto* b42 = addButton(QStringLiteral("b42"), QStringLiteral("Έξοδος χωρίς ανάκτηση"),
                          QStringLiteral("42.bmp"), 3405, 3780, 1875, 495);
    setEscapeButton(b42);
    connect(b37, &QAbstractButton::clicked, this, [this] {
        if (model_.b37Click(shell_.game())) shell_.afterWait([this] { Start(); });
    });
    connect(b42, &QAbstractButton::clicked, this, [this] { model_.b42Click(shell_.game()); });
}

void FrmLoadGame::ProLoad() {
    model_.ProLoad();
    showSlots();
}

void FrmLoadGame::slotChosen(int slot) {
    model_.chooseSlot(slot);
}

void FrmLoadGame::Start() {
    model_.Start(shell_.game());
}

} // namespace zelvoria::ui

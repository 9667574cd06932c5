// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_load_game.h"

#include "core/random.h"
#include "core/shell/skin.h"
#include "core/state/save_file.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {

// The host of a game read only to be looked at: it asks, shows and plays
// nothing.
class QuietHost final : public Host {
  public:
    // Answers Ok to every box without showing it, so reading a save never waits on the player.
    BoxAnswer box(Question, BoxIcon, BoxButtons, const std::string&, const std::string&) override {
        return BoxAnswer::Ok;
    }
    void show(Screen) override {}
    void hide(Screen) override {}
    void cue(Cue) override {}
    void changed(Changes) override {}
};

} // namespace

FrmLoadGame::FrmLoadGame(Shell& shell)
    : SlotScreen(shell, QStringLiteral("frmLoadGame"), QStringLiteral("Ανάκτηση     (F1=Help)"),
                 QStringLiteral("Κάνε κλικ εδώ για να επιλέξεις ποιο παιχνίδι θα φορτώσεις"),
                 QString()),
      model_(shell.workDir().toStdString()) {
    setBackground(QStringLiteral("back18.jpg"));
    auto* b37 = addButton(QStringLiteral("b37"), QStringLiteral("Ανάκτηση παιχνιδιού"),
                          QStringLiteral("37.bmp"), 2670, 3780, 1875, 495);
    auto* b42 = addButton(QStringLiteral("b42"), QStringLiteral("Έξοδος χωρίς ανάκτηση"),
                          QStringLiteral("42.bmp"), 5355, 3780, 1875, 495);
    setEscapeButton(b42);
    connect(b37, &QAbstractButton::clicked, this, [this] {
        // When the model refuses the load, nothing is prepared and Start is never queued.
        if (!model_.b37Click(shell_.game())) return;
        prepareSavedSkin();
        // Start runs only after the wait box is up; the skin is prepared here, before it is
        // queued.
        shell_.afterWait([this] { Start(); });
    });
    connect(b42, &QAbstractButton::clicked, this, [this] { model_.b42Click(shell_.game()); });
}

void FrmLoadGame::ProLoad() {
    model_.ProLoad();
    showSlots();
}

void FrmLoadGame::ProLoadFromTitle() {
    model_.ProLoadFromTitle();
    showSlots();
}

// The slot is only recorded; nothing is read until b37 is clicked.
void FrmLoadGame::slotChosen(int slot) {
    model_.chooseSlot(slot);
}

void FrmLoadGame::prepareSavedSkin() {
    // The save is read into a throwaway game with its own fixed seed and a quiet host, so the
    // shell's game is untouched until Start loads it for real.
    QuietHost quiet;
    SeededRandom unused(1);
    Game saved(unused, quiet);
    // A file that cannot be read prepares nothing: the load refuses it.
    if (loadFromFile(saved, slotFile(model_.dir(), model_.choise()))) return;
    // Only the saved condition is used: it picks the skin folder whose pictures are decoded ahead
    // of the load.
    prepareSkin(qs(zelvoria::skinFolder(conditFor(saved.s.condition))));
}

void FrmLoadGame::Start() {
    model_.Start(shell_.game());
}

} // namespace zelvoria::ui

#include "ui/frm_load_game.h"

#include "core/shell/screens.h"
#include "core/shell/skin.h"
#include "core/state/save_file.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

FrmLoadGame::FrmLoadGame(Shell& shell)
    : SlotScreen(shell, QStringLiteral("frmLoadGame"), QStringLiteral("Ανάκτηση     (F1=Help)"),
                 QStringLiteral("Κάνε κλικ εδώ για να επιλέξεις ποιο παιχνίδι θα φορτώσεις"),
                 QString()) {
    setBackground(QStringLiteral("back18.jpg"));
    auto* b37 = addButton(QStringLiteral("b37"), QStringLiteral("Ανάκτηση παιχνιδιού"),
                          QStringLiteral("37.bmp"), 720, 3780, 1875, 495);
    auto* b42 = addButton(QStringLiteral("b42"), QStringLiteral("Έξοδος χωρίς ανάκτηση"),
                          QStringLiteral("42.bmp"), 3405, 3780, 1875, 495);
    setEscapeButton(b42);
    connect(b37, &QAbstractButton::clicked, this, [this] { loadClicked(); });
    connect(b42, &QAbstractButton::clicked, this, [this] {
        shell_.cue(Cue::kubi);
        hide();
    });
}

void FrmLoadGame::ProLoad() { prepare(); }

void FrmLoadGame::slotChosen(int slot) { choise_ = slot; }

void FrmLoadGame::loadClicked() {
    shell_.cue(Cue::kubi);
    if (choise_ < 1 || choise_ > 5) {
        shell_.box(BoxIcon::Warning, BoxButtons::Ok, kLoadTitle, kNoSlotToLoad);
        return;
    }
    const std::filesystem::path dir = shell_.workDir().toStdString();
    if (!std::filesystem::exists(slotPath(dir, choise_))) {
        shell_.box(BoxIcon::Warning, BoxButtons::Ok, kLoadTitle, kEmptySlot);
        return;
    }
    shell_.show(Screen::Frmwait);
    shell_.afterWait([this] { Start(); });
}

void FrmLoadGame::Start() {
    hide();
    Game& g = shell_.game();
    if (auto error = Load(g, shell_.workDir().toStdString(), choise_)) {
        // The game in memory is untouched.
        shell_.hide(Screen::Frmwait);
        shell_.box(BoxIcon::Critical, BoxButtons::Ok, kLoadTitle, *error);
        show();
        return;
    }
    Graf(g);
    shell_.hide(Screen::frmOptions);
    shell_.changed(Changes::all());
}

} // namespace zelvoria::ui

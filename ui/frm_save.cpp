#include "ui/frm_save.h"

#include <QFile>

#include "core/paths.h"
#include "core/shell/screens.h"
#include "core/state/save_file.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

SlotScreen::SlotScreen(Shell& shell, const QString& name, const QString& caption,
                       const QString& optionTip, const QString& textTip)
    : GameScreen(name, caption, 6000, 4500), shell_(shell) {
    for (int k = 1; k <= 5; ++k) {
        const int top = 900 + (k - 1) * 540;
        auto* option = new QRadioButton(QString::number(k), this);
        option->setObjectName(QStringLiteral("Option%1").arg(k));
        option->setToolTip(optionTip);
        option->setFont(gameFont());
        option->setStyleSheet(
            QStringLiteral("QRadioButton { color: white; } "
                           "QRadioButton::indicator { width: %1px; height: %1px; }")
                .arg(tw(195)));
        place(option, 300, top, 660, 375);
        auto* text = new QLineEdit(this);
        text->setObjectName(QStringLiteral("Text%1").arg(k));
        text->setToolTip(textTip);
        text->setAccessibleName(textTip);
        text->setFont(gameFont(9.75, false));
        text->setEnabled(false);
        place(text, 1020, top, 4680, 375);
        options_[static_cast<std::size_t>(k - 1)] = option;
        texts_[static_cast<std::size_t>(k - 1)] = text;
        connect(option, &QRadioButton::clicked, this, [this, k] { slotChosen(k); });
    }
}

void SlotScreen::prepare() {
    const std::filesystem::path dir = shell_.workDir().toStdString();
    // Savenames is created empty when there is none.
    auto file = resolveNoCase(dir, "Savenames");
    if (!file) {
        QFile names(shell_.workDir() + QStringLiteral("/Savenames"));
        if (names.open(QIODevice::Append)) names.close();
        file = resolveNoCase(dir, "Savenames");
    }
    show();
    raise();
    activateWindow();
    // An empty file leaves the boxes as they are; once the file holds the
    // descriptions every box takes its own, an empty one included, so that
    // a description typed and left unsaved, or cleared by a later save, does
    // not linger.
    std::error_code error;
    if (file && std::filesystem::file_size(*file, error) > 0 && !error) {
        const auto descriptions = readSavenames(dir);
        for (std::size_t k = 0; k < 5; ++k) texts_[k]->setText(qs(descriptions[k]));
    }
}

FrmSave::FrmSave(Shell& shell)
    : SlotScreen(shell, QStringLiteral("frmSave"), QStringLiteral("Αποθήκευση     (F1=Help)"),
                 QStringLiteral("Κάνε κλικ εδώ για να επιλέξεις τη θέση"),
                 QStringLiteral("Γράψε εδώ το όνομα με το οποίο θα σωθεί το παιχνίδι")) {
    setBackground(QStringLiteral("back28.jpg"));
    auto* b64 = addButton(QStringLiteral("b64"), QStringLiteral("Αποθήκευση"),
                          QStringLiteral("64.bmp"), 720, 3780, 1875, 495);
    auto* b42 = addButton(QStringLiteral("b42"), QStringLiteral("Έξοδος χωρίς αποθήκευση"),
                          QStringLiteral("42.bmp"), 3405, 3780, 1875, 495);
    setEscapeButton(b42);
    connect(b64, &QAbstractButton::clicked, this, [this] { saveClicked(); });
    connect(b42, &QAbstractButton::clicked, this, [this] {
        shell_.cue(Cue::kubi);
        hide();
    });
}

void FrmSave::ProSave() {
    // Play is the name on the main screen, which the record already holds.
    prepare();
}

void FrmSave::slotChosen(int slot) {
    for (auto* t : texts_) t->setEnabled(false);
    choise_ = slot;
    text(slot)->setEnabled(true);
    text(slot)->setFocus();
}

void FrmSave::saveClicked() {
    shell_.cue(Cue::kubi);
    if (choise_ < 1 || choise_ > 5) {
        shell_.box(BoxIcon::Warning, BoxButtons::Ok, kSaveTitle, kNoSlotToSave);
        return;
    }
    const std::filesystem::path dir = shell_.workDir().toStdString();
    std::array<std::string, 5> names;
    for (int k = 0; k < 5; ++k)
        names[static_cast<std::size_t>(k)] = texts_[static_cast<std::size_t>(k)]->text().toStdString();
    if (auto error = writeSavenames(dir, names)) {
        shell_.box(BoxIcon::Critical, BoxButtons::Ok, kSaveTitle, *error);
        return;
    }
    if (auto error = save(shell_.game(), dir, choise_)) {
        shell_.box(BoxIcon::Critical, BoxButtons::Ok, kSaveTitle, *error);
        return;
    }
    hide();
    shell_.hide(Screen::frmOptions);
    // The writer selects the last entry of each list it reads.
    shell_.changed(Change::Lists);
}

} // namespace zelvoria::ui

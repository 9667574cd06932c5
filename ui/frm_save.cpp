// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_save.h"

#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

// Each of the five rows sits at 900 + (k − 1)·540, so 900, 1440, …, 3060, and holds an option
// button, a description field and a details label.
SlotScreen::SlotScreen(Shell& shell, const QString& name, const QString& caption,
                       const QString& optionTip, const QString& textTip)
    : GameScreen(name, caption, 9900, 4500), shell_(shell) {
    for (int k = 1; k <= 5; ++k) {
        const int top = 900 + (k - 1) * 540;
        auto* option = new QRadioButton(QString::number(k), this);
        option->setObjectName(QStringLiteral("Option%1").arg(k));
        option->setToolTip(optionTip);
        option->setFont(gameFont());
        place(option, 300, top, 660, 375);
        auto* text = new QLineEdit(this);
        text->setObjectName(QStringLiteral("Text%1").arg(k));
        text->setToolTip(textTip);
        text->setAccessibleName(textTip);
        text->setFont(gameFont(9.75, false));
        // All description fields start disabled; only slotChosen enables one.
        text->setEnabled(false);
        place(text, 1020, top, 4680, 375);
        // What the slot holds, read from its file.
        auto* details = new QLabel(this);
        details->setObjectName(QStringLiteral("lblSlot%1").arg(k));
        details->setFont(gameFont(8.25, false));
        details->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        details->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Placed 75 above the row and 525 tall, so the 375-tall row sits in its middle, with 75
        // above and 75 below.
        place(details, 5820, top - 75, 3900, 525);
        options_[static_cast<std::size_t>(k - 1)] = option;
        texts_[static_cast<std::size_t>(k - 1)] = text;
        details_[static_cast<std::size_t>(k - 1)] = details;
        // The virtual slotChosen is reached only at click time, after construction has finished,
        // so the subclass's override runs.
        connect(option, &QRadioButton::clicked, this, [this, k] { slotChosen(k); });
        chooseByWords(text, option);
    }
}

void SlotScreen::reloadPictures() {
    GameScreen::reloadPictures();
    for (QRadioButton* option : options_)
        option->setStyleSheet(optionStyle());
}

// Fills every slot's description from the model and its details from a summary of the slot's file
// in the model's directory.
void SlotScreen::showSlots() {
    show();
    raise();
    activateWindow();
    for (int k = 1; k <= 5; ++k) {
        text(k)->setText(qs(slotModel().description(k)));
        const QString held = qs(saveDetailsText(summarizeSave(slotFile(slotModel().dir(), k))));
        details(k)->setText(held);
        details(k)->setToolTip(held);
    }
}

FrmSave::FrmSave(Shell& shell)
    : SlotScreen(shell, QStringLiteral("frmSave"), QStringLiteral("Αποθήκευση     (F1=Help)"),
                 QStringLiteral("Κάνε κλικ εδώ για να επιλέξεις τη θέση"),
                 QStringLiteral("Γράψε εδώ το όνομα με το οποίο θα σωθεί το παιχνίδι")),
      model_(shell.workDir().toStdString()) {
    setBackground(QStringLiteral("back28.jpg"));
    auto* b64 = addButton(QStringLiteral("b64"), QStringLiteral("Αποθήκευση"),
                          QStringLiteral("64.bmp"), 2670, 3780, 1875, 495);
    auto* b42 = addButton(QStringLiteral("b42"), QStringLiteral("Έξοδος χωρίς αποθήκευση"),
                          QStringLiteral("42.bmp"), 5355, 3780, 1875, 495);
    setEscapeButton(b42);
    for (int k = 1; k <= 5; ++k) {
        // QLineEdit emits textChanged on setText too, so filling the fields in showSlots also
        // writes each description back into the model.
        connect(text(k), &QLineEdit::textChanged, this,
                [this, k](const QString& typed) { model_.describe(k, typed.toStdString()); });
        // Enter in the description saves, as the save button does.
        connect(text(k), &QLineEdit::returnPressed, b64, &QAbstractButton::click);
    }
    connect(b64, &QAbstractButton::clicked, this, [this] { model_.b64Click(shell_.game()); });
    connect(b42, &QAbstractButton::clicked, this, [this] { model_.b42Click(shell_.game()); });
}

// The model is prepared first because showSlots reads it.
void FrmSave::ProSave() {
    model_.ProSave();
    showSlots();
}

// Disables all five fields before enabling the chosen one, so exactly one description can be
// edited at a time, and it gets the focus.
void FrmSave::slotChosen(int slot) {
    model_.chooseSlot(slot);
    for (auto* t : texts_)
        t->setEnabled(false);
    text(slot)->setEnabled(true);
    text(slot)->setFocus();
}

} // namespace zelvoria::ui

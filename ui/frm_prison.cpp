// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_prison.h"

#include <QFontMetrics>

#include "core/affairs/endings.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {
// Indexed 0..2 in the same order as images_, so Image1 takes the first path, Image2 the second and
// Image3 the third.
const char* const kPictures[3] = {"Pic/Pic24.bmp", "Pic/Pic32.bmp", "Pic/Pic11.bmp"};
} // namespace

FrmPrison::FrmPrison(Shell& shell)
    : GameScreen(QStringLiteral("frmPrison"), QString(), 4890, 5010, Kind::Frameless),
      shell_(shell) {
    setBackground(QStringLiteral("back26.jpg"));
    // The three labels share one place and start hidden; refresh shows at most one of them.
    for (int i = 0; i < 3; ++i) {
        auto* image = addLabel(QStringLiteral("Image%1").arg(i + 1), {}, {}, 150, 150, 4590, 3420,
                               Qt::AlignCenter);
        image->setScaledContents(true);
        image->hide();
        images_[static_cast<std::size_t>(i)] = image;
    }
    label1_ = addLabel(QStringLiteral("Label1"), {}, {}, 150, 3615, 4590, 720, Qt::AlignCenter);
    label1_->setFont(gameFont(13.5));
    label1_->setWordWrap(true);
    auto* b79 = addButton(QStringLiteral("b79"), QStringLiteral("Μπράβο! Τα κατάφερες να χάσεις!"),
                          QStringLiteral("79.bmp"), 1507, 4395, 1875, 495);
    // There is no way back into the game: the program ends at once.
    connect(b79, &QAbstractButton::clicked, this, [this] { shell_.quit(); });
}

void FrmPrison::reloadPictures() {
    GameScreen::reloadPictures();
    for (int i = 0; i < 3; ++i) {
        QLabel* image = images_[static_cast<std::size_t>(i)];
        image->setPixmap(loadPicture(QString::fromLatin1(kPictures[i]), image->size()));
    }
}

void FrmPrison::open() {
    refresh();
    show();
    raise();
    activateWindow();
}

void FrmPrison::refresh() {
    const Ending& e = ending(shell_.game());
    // Prison gives 1, Dead 2, Bankrupt 3; any other kind gives 0, which matches no image and
    // leaves all three hidden.
    const int shown = e.kind == GameOver::Prison     ? 1
                      : e.kind == GameOver::Dead     ? 2
                      : e.kind == GameOver::Bankrupt ? 3
                                                     : 0;
    for (int i = 1; i <= 3; ++i)
        image(i)->setVisible(i == shown);
    label1_->setText(qs(e.verdict));
    // One line when it can be: a long club name makes the text smaller, and
    // only a very long one wraps.
    QFont font = gameFont(13.5);
    // The width available is the contents rectangle, so margins are already taken off.
    const int room = label1_->contentsRect().width();
    // Shrinks one pixel at a time while the text is too wide, but never below tw(180) pixels; at
    // that floor the word wrap set in the constructor takes over.
    while (font.pixelSize() > tw(180) &&
           QFontMetrics(font).horizontalAdvance(label1_->text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    label1_->setFont(font);
}

} // namespace zelvoria::ui

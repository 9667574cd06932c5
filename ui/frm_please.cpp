// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_please.h"

#include "core/affairs/fixing.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

// Everything built here is fixed text and a fixed picture; only the requester's label changes
// between calls, and open fills it.
FrmPlease::FrmPlease(Shell& shell)
    : GameScreen(QStringLiteral("frmPlease"),
                 QStringLiteral("Πρόταση για στημένο αγώνα     (F1=Help)"), 6000, 4500),
      shell_(shell) {
    setBackground(QStringLiteral("back24.jpg"));
    image1_ = addLabel(QStringLiteral("Image1"), {},
                       QStringLiteral("Αυτά τα λεφτά μπορούν να γίνουν δικά σου!"), 450, 840, 2400,
                       2400, Qt::AlignCenter);
    // The picture is loaded once, with the screen.
    const QString picture = QStringLiteral("Pic/Pic30");
    image1_->setPixmap(loadPicture(picture, image1_->size()));
    // Keeps the picture's path on the label under the property "source", beside its pixmap.
    image1_->setProperty("source", picture);

    addLabel(QStringLiteral("capCaller"), QStringLiteral("Τηλεφωνεί ο πρόεδρος της"), {}, 2850,
             1140, 3000, 300, Qt::AlignCenter);
    // Left empty here; open writes the caller into it, finding it again by its object name
    // "lblReq".
    auto* requester =
        addLabel(QStringLiteral("lblReq"), {}, {}, 2850, 1500, 3000, 450, Qt::AlignCenter);
    requester->setFont(gameFont(14));
    auto* offer = addLabel(QStringLiteral("capOffer"),
                           QStringLiteral("Σου δίνει 50.000.000 για να χάσεις τον επόμενο "
                                          "αγώνα."),
                           {}, 2850, 2100, 3000, 900, Qt::AlignCenter);
    offer->setWordWrap(true);

    // No escape button is set on this screen, so b74 and b75 are its only ways on, each handing
    // the running game to its core click.
    auto* b74 = addButton(QStringLiteral("b74"), QStringLiteral("Πούλα αφού είσαι τέτοιος!"),
                          QStringLiteral("74.bmp"), 760, 3900, 1875, 495);
    auto* b75 =
        addButton(QStringLiteral("b75"), QStringLiteral("Μην πουλήσεις και χάσε 50.000.000"),
                  QStringLiteral("75.bmp"), 3365, 3900, 1875, 495);
    connect(b74, &QAbstractButton::clicked, this, [this] { b74Click(shell_.game()); });
    connect(b75, &QAbstractButton::clicked, this, [this] { b75Click(shell_.game()); });
}

// Reads the view from the running game on each call, so the requester always matches the current
// offer.
void FrmPlease::open() {
    label(QStringLiteral("lblReq"))->setText(qs(pleaseView(shell_.game()).lblReq));
    show();
    raise();
    activateWindow();
}

} // namespace zelvoria::ui

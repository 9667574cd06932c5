// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_fina.h"

#include <algorithm>

#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {
// Shared by the price caption and every ticket option, so both give the same hint.
const QString kOptionTip = QStringLiteral("Επέλεξε την τιμή που θα πουλιούνται τα εισητήρια");
// Rows start here and each later row sits kRowStep lower: the five rows get tops 620, 905, 1190,
// 1475 and 1760, and top is 2045 when the loop ends.
constexpr int kRowTop = 620;
constexpr int kRowStep = 285;

} // namespace

FrmFina::FrmFina(Shell& shell)
    : GameScreen(QStringLiteral("frmFina"), QStringLiteral("Οικονομικά     (F1=Help)"), 6000, 4500),
      shell_(shell) {
    setBackground(QStringLiteral("back11.jpg"));

    // Each figure with its name on the left, its amount on the right.
    struct Row {
        const char* name;
        const char* caption;
        const char* tip;
    };
    const Row rows[] = {
        {"lblPWB", "Μισθοί ποδοσφαιριστών:", "Μισθοί ποδοσφαιριστών και προπονητή κάθε εβδομάδα"},
        {"lblSta", "Μισθοί υπαλλήλων:", "Μισθοί υπαλλήλων της ομάδας κάθε εβδομάδα"},
        {"lblTot", "Σύνολο εξόδων:", "Σύνολο εξόδων"},
        {"lblPerson", "Το εισόδημά σου:", "Το προσωπικό σου ισόδημα κάθε εβδομάδα"},
        {"lblTotout", "Τελικό ποσό:", "Τελικό ποσό"},
    };
    int top = kRowTop;
    for (const Row& r : rows) {
        const QString tip = QString::fromUtf8(r.tip);
        // The caption gets a "cap_" name, so label("lblPWB") and the other lookups by name find
        // the amount label, not its caption.
        addLabel(QStringLiteral("cap_%1").arg(QString::fromLatin1(r.name)),
                 QString::fromUtf8(r.caption), tip, 360, top, 3000, 300);
        auto* value = addLabel(QString::fromLatin1(r.name), {}, tip, 3360, top, 2280, 300,
                               Qt::AlignRight | Qt::AlignVCenter);
        // The amount label is empty until open() fills it, so the tip doubles as its accessible
        // name.
        value->setAccessibleName(tip);
        top += kRowStep;
    }
    // The debt to the usurer and its week, in display-only text boxes.
    auto textBox = [this](const char* name, const char* caption, const QString& tip, int boxTop,
                          int width) {
        // The caption sits 15 lower than its box, which centres the 300-high text on the 330-high
        // box.
        addLabel(QStringLiteral("cap_%1").arg(QString::fromLatin1(name)),
                 QString::fromUtf8(caption), tip, 360, boxTop + 15, 3000, 300);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(tip);
        box->setAccessibleName(tip);
        box->setFont(gameFont(9.75, true));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight);
        // Every box ends at x 5640, the same right edge as the amount labels (3360 + 2280), so the
        // amounts and the debt line up whatever the box's width.
        place(box, 5640 - width, boxTop, width, 330);
        return box;
    };
    // From 2045 the debt box goes to 2090, the week box to 2450, the price caption to 2840 and the
    // options to 3125.
    top += 45;
    text1_ = textBox("Text1",
                     "Χρέος στον τοκογλύφο:", QStringLiteral("Το πόσο που χρωστάς στον τοκογλύφο"),
                     top, 1800);
    top += 360;
    text2_ = textBox("Text2", "Εβδομάδα εξόφλησης:",
                     QStringLiteral("Η εβδομάδα που πρέπει να ξεχρεώσεις το δάνειο"), top, 660);

    // The ticket price: six options in a row under their caption.
    top += 390;
    addLabel(QStringLiteral("cap_Tprice"), QStringLiteral("Τιμή εισιτηρίου:"), kOptionTip, 360, top,
             3000, 300);
    top += 285;
    group_ = new QButtonGroup(this);
    for (int k = 1; k <= kTicketOptions; ++k) {
        auto* option = new QRadioButton(qs(ticketPriceOf(k).dotted()), this);
        option->setObjectName(QStringLiteral("Option%1").arg(k));
        option->setToolTip(kOptionTip);
        option->setFont(gameFont());
        option->setStyleSheet(goldOptionStyle());
        // Two rows of three.
        place(option, 360 + ((k - 1) % 3) * 1800, top + ((k - 1) / 3) * 330, 1700, 330);
        // The id is the option's own number, so group ids match option(k) and model_.option().
        group_->addButton(option, k);
        options_[static_cast<std::size_t>(k - 1)] = option;
        // clicked comes only from the player; setChecked in open() does not emit it, so showing
        // the current price never calls chooseTicketPrice.
        connect(option, &QRadioButton::clicked, this, [this, k] { model_.chooseTicketPrice(k); });
    }

    auto* b47 = addButton(QStringLiteral("b47"),
                          QStringLiteral("Δώσε έξτρα χρήματα στους παίκτες για να ανέβει το ηθικό "
                                         "τους"),
                          QStringLiteral("47.bmp"), 760, 3900, 1875, 495);
    auto* b49 = addButton(QStringLiteral("b49"), QStringLiteral("Έξοδος"), QStringLiteral("49.bmp"),
                          3365, 3900, 1875, 495);
    setEscapeButton(b49);
    connect(b47, &QAbstractButton::clicked, this, [this] { b47Click(shell_.game()); });
    connect(b49, &QAbstractButton::clicked, this, [this] { leave(); });
}

void FrmFina::open() {
    // The model works out every figure from the game; the screen only copies the texts into its
    // labels and boxes.
    const FinanceTexts t = model_.open(shell_.game());
    label(QStringLiteral("lblPWB"))->setText(qs(t.lblPWB));
    label(QStringLiteral("lblSta"))->setText(qs(t.lblSta));
    label(QStringLiteral("lblTot"))->setText(qs(t.lblTot));
    label(QStringLiteral("lblPerson"))->setText(qs(t.lblPerson));
    label(QStringLiteral("lblTotout"))->setText(qs(t.lblTotout));
    text1_->setText(qs(t.Text1));
    text2_->setText(qs(t.Text2));
    // The option of the current price is selected and has the focus; a price
    // no option shows leaves them all clear.
    const int k = model_.option();
    // An exclusive group will not let its checked button be cleared, so exclusivity is off while
    // all options are unchecked and back on before one is chosen.
    group_->setExclusive(false);
    for (auto* o : options_)
        o->setChecked(false);
    group_->setExclusive(true);
    show();
    raise();
    activateWindow();
    // model_.option() gives 0 when the price matches no option; option(0) would index before the
    // array, hence the test.
    if (k > 0) {
        option(k)->setChecked(true);
        option(k)->setFocus();
    }
}

void FrmFina::leave() {
    // The lambda runs only when the model calls it, so the boxes are blanked and the screen hidden
    // only if the model lets the player leave.
    model_.leave(shell_.game(), [this] {
        // The boxes are filled with eight and two spaces rather than cleared.
        text1_->setText(QString(8, QLatin1Char(' ')));
        text2_->setText(QString(2, QLatin1Char(' ')));
        hide();
    });
}

} // namespace zelvoria::ui

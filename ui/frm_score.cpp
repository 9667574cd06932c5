// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_score.h"

#include <QFontMetrics>
#include <QPushButton>

#include "core/career/hall_of_fame.h"
#include "core/shell/clicks.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

// Builds five caption and value rows, three buttons, and the escape key on b56.
FrmScore::FrmScore(Shell& shell)
    : GameScreen(QStringLiteral("frmScore"), qs(kScoreCaption), 6000, 4500), shell_(shell) {
    setBackground(QStringLiteral("back30.jpg"));
    struct Row {
        const char* name;
        const char* caption;
    };
    // Each value label takes the row's name, which open uses to find it again; a name changed here
    // must be changed there too.
    const Row rows[] = {
        {"lblY", "Σεζόν:"},
        {"lblGS", "Σκορ:"},
        {"lblCH", "Πρωταθλήματα:"},
        {"lblU", "Κύπελλα ΟΥΕΦΑ:"},
        {"lblCHL", "Champions League:"},
    };
    int top = 900;
    for (const Row& r : rows) {
        // The captions are UTF-8 because some are Greek; the names are plain Latin-1.
        addLabel(QStringLiteral("cap_%1").arg(QString::fromLatin1(r.name)),
                 QString::fromUtf8(r.caption), {}, 600, top, 2700, 420)
            ->setFont(gameFont(12));
        addLabel(QString::fromLatin1(r.name), {}, {}, 3300, top, 2100, 420,
                 Qt::AlignRight | Qt::AlignVCenter)
            ->setFont(gameFont(12));
        // The rows fall at 900, 1440, …, 3060, ending at 3480, above the buttons at 3720.
        top += 540;
    }
    auto* b63 = addButton(QStringLiteral("b63"), qs(kScoreB63Tip), QStringLiteral("63.bmp"), 210,
                          3720, 1875, 495);
    auto* b56 = addButton(QStringLiteral("b56"), qs(kScoreB56Tip), QStringLiteral("56.bmp"), 3915,
                          3720, 1875, 495);
    // The career's history, between the best scores and the way out.
    auto* history =
        addButton(QStringLiteral("cmdHistory"), QStringLiteral("Δες το ιστορικό της καριέρας σου"),
                  {}, 2100, 3720, 1800, 495);
    history->setCaption(QStringLiteral("Ιστορικό"));
    connect(history, &QAbstractButton::clicked, this,
            [this] { openScreen(shell_.game(), Screen::frmHistory); });
    setEscapeButton(b56);
    connect(b63, &QAbstractButton::clicked, this, [this] {
        b63Click(shell_.game());
        // The entries are read as the hall of fame comes up.
        shell_.frmHof()->refresh();
    });
    connect(b56, &QAbstractButton::clicked, this, [this] { b56Click(shell_.game()); });
}

// Finds the label by its object name; a name that no label has gives null.
QLabel* FrmScore::label(const QString& name) const {
    return findChild<QLabel*>(name);
}

// Every value is read fresh from the running game each time the screen opens.
void FrmScore::open() {
    const ScoreScreen& sc = scoreScreen(shell_.game());
    label(QStringLiteral("lblY"))->setText(qs(sc.lblY));
    label(QStringLiteral("lblGS"))->setText(qs(sc.lblGS));
    label(QStringLiteral("lblCH"))->setText(qs(sc.lblCH));
    label(QStringLiteral("lblU"))->setText(qs(sc.lblU));
    label(QStringLiteral("lblCHL"))->setText(qs(sc.lblCHL));
    show();
    raise();
    activateWindow();
}

// A frameless screen whose heading sits in the band at the top of its background.
FrmHof::FrmHof(Shell& shell)
    : GameScreen(QStringLiteral("frmHof"), QString(), 6000, 4500, Kind::Frameless), shell_(shell) {
    setBackground(QStringLiteral("back15.jpg"));
    // In the band at the top of the background.
    auto* heading = addLabel(QStringLiteral("Label2"), qs(kHofHeading), {}, 300, 60, 5400, 560,
                             Qt::AlignCenter);
    heading->setFont(gameFont(18));
    // Row k puts its score label in label1_[k] and its name label in label1_[k + 5], so refresh
    // reads indices 1..10 and index 0 is never set.
    for (int k = 1; k <= 5; ++k) {
        // The rows fall at 1080, 1560, …, 3000, ending at 3420, above b53 at 3720.
        const int top = 1080 + (k - 1) * 480;
        addLabel(QStringLiteral("Rank%1").arg(k), QStringLiteral("%1.").arg(k), {}, 420, top, 420,
                 420)
            ->setFont(gameFont(12));
        auto* score = addLabel(QStringLiteral("Label1_%1").arg(k), {}, {}, 840, top, 1500, 420,
                               Qt::AlignRight | Qt::AlignVCenter);
        auto* name = addLabel(QStringLiteral("Label1_%1").arg(k + 5), {}, {}, 2580, top, 3120, 420);
        for (QLabel* l : {score, name})
            l->setFont(gameFont(12));
        label1_[static_cast<std::size_t>(k)] = score;
        label1_[static_cast<std::size_t>(k + 5)] = name;
    }
    // Marks the end of a career by its caption; never shown.
    command1_ = new QPushButton(this);
    command1_->setObjectName(QStringLiteral("Command1"));
    // It stays hidden; refresh still writes the model's caption into it.
    command1_->hide();

    auto* b53 = addButton(QStringLiteral("b53"), QStringLiteral("Έξοδος"), QStringLiteral("53.bmp"),
                          2062, 3720, 1875, 495);
    setEscapeButton(b53);
    connect(b53, &QAbstractButton::clicked, this, [this] { b53Click(shell_.game()); });
}

void FrmHof::open() {
    refresh();
    show();
    raise();
    activateWindow();
}

// Fills label1_[1..10] from h.Label1 at the same indices: scores in 1..5, names in 6..10.
void FrmHof::refresh() {
    const HofScreen& h = hofScreen(shell_.game());
    for (std::size_t i = 1; i <= 10; ++i) {
        QLabel* l = label1_[i];
        l->setText(qs(h.Label1[i]));
        // A long name is set smaller until it fits its place.
        QFont font = gameFont(12);
        const int room = l->contentsRect().width();
        // Shrinks one pixel at a time down to a floor of tw(120) pixels; text still too wide at
        // the floor is left as it is.
        while (font.pixelSize() > tw(120) && QFontMetrics(font).horizontalAdvance(l->text()) > room)
            font.setPixelSize(font.pixelSize() - 1);
        l->setFont(font);
    }
    command1_->setText(qs(h.Command1));
}

} // namespace zelvoria::ui

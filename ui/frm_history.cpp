// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_history.h"

#include <QHeaderView>

#include "core/shell/clicks.h"
#include "core/shell/skin.h"
#include "ui/history_charts.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {

// The screen's size and the places of its parts, in twips.
constexpr int kWidth = 12600;
// The charts span 300 to 3600, the table 3720 to 6720, and the back button 6840 to 7260, inside
// the 7350 height.
constexpr int kHeight = 7350;
constexpr int kChartsTop = 300;
constexpr int kChartsHeight = 3300;
constexpr int kTableTop = 3720;
constexpr int kTableHeight = 3000;

} // namespace

FrmHistory::FrmHistory(Shell& shell)
    : GameScreen(QStringLiteral("frmHistory"), QStringLiteral("Ιστορικό καριέρας     (F1=Help)"),
                 kWidth, kHeight),
      shell_(shell) {
    setBackground(QStringLiteral("Pic/History.jpg"), false);
    // The note is placed 1200 below the charts' top, so its message sits in the middle of the
    // space the charts would fill.
    note_ = addLabel(QStringLiteral("lblNote"), {}, {}, 240, kChartsTop + 1200, kWidth - 480, 420,
                     Qt::AlignCenter);
    // The table starts with no rows; its seven columns match the seven headers and the seven cells
    // fillSeasons writes per row.
    seasons_ = new QTableWidget(0, 7, this);
    seasons_->setObjectName(QStringLiteral("tblSeasons"));
    seasons_->setHorizontalHeaderLabels({QStringLiteral("Σεζόν"), QStringLiteral("Θέση"),
                                         QStringLiteral("Βαθμοί"), QStringLiteral("Τίτλοι"),
                                         QStringLiteral("Ευρώπη"), QStringLiteral("Σκορ"),
                                         QStringLiteral("Τρόπαια καριέρας")});
    seasons_->setToolTip(QStringLiteral("Οι σεζόν της καριέρας σου"));
    seasons_->verticalHeader()->setVisible(false);
    seasons_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    seasons_->setSelectionMode(QAbstractItemView::NoSelection);
    seasons_->setFocusPolicy(Qt::NoFocus);
    seasons_->setFont(gameFont(8.25, false));
    seasons_->horizontalHeader()->setFont(gameFont(8.25));
    seasons_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column 4, the European run, takes up the leftover width, while every other column fits its
    // contents.
    seasons_->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    seasons_->verticalHeader()->setDefaultSectionSize(tw(255));
    place(seasons_, 240, kTableTop, kWidth - 480, kTableHeight);
    auto* back = addButton(QStringLiteral("cmdBack"), QStringLiteral("Επιστροφή"), {}, 5175,
                           kTableTop + kTableHeight + 120, 2250, 420);
    back->setCaption(QStringLiteral("Επιστροφή"));
    setEscapeButton(back);
    connect(back, &QAbstractButton::clicked, this,
            [this] { closeScreen(shell_.game(), Screen::frmHistory); });
}

void FrmHistory::fillSeasons() {
    const CareerHistory& h = shell_.game().career.history;
    // All rows are made first, then filled in the order of h.seasons; no seasons leaves an empty
    // table under the headers.
    seasons_->setRowCount(static_cast<int>(h.seasons.size()));
    int row = 0;
    for (const HistorySeason& s : h.seasons) {
        const QString trophies = QStringLiteral("%1 πρωτ. · %2 CL · %3 UEFA")
                                     .arg(s.ChaWon)
                                     .arg(s.ChaLeWon)
                                     .arg(s.UefaWon);
        const QString cells[] = {QString::number(s.Year),
                                 QStringLiteral("%1η").arg(s.Mypos),
                                 QString::number(s.points),
                                 s.Mypos == 1 ? QStringLiteral("Πρωταθλητής") : QStringLiteral("—"),
                                 qs(europeanRunText(s)),
                                 qs(s.Gamescore.plain()),
                                 trophies};
        // The cells follow the header order; columns 4 and 6 hold longer text and are
        // left-aligned, the rest centred.
        for (int col = 0; col < 7; ++col) {
            // setItem hands the item to the table and deletes any item already in that cell, so
            // refilling on each open does not pile up items.
            auto* item = new QTableWidgetItem(cells[col]);
            item->setTextAlignment(col == 4 || col == 6 ? Qt::AlignLeft | Qt::AlignVCenter
                                                        : Qt::AlignCenter);
            seasons_->setItem(row, col, item);
        }
        ++row;
    }
}

void FrmHistory::open() {
    const CareerHistory& h = shell_.game().career.history;
    // One accent colour from the current skin styles the table's grid and headers and marks the
    // current season in the charts.
    const QColor accent = skinAccent(skinFolder());
    // QString::arg fills every %1 with the same colour name, and the style is set anew on each
    // open so that it follows the skin in use.
    seasons_->setStyleSheet(
        QStringLiteral("QTableWidget { background: rgba(10, 14, 24, 200); color: white;"
                       " gridline-color: %1; border: 1px solid %1; }"
                       "QHeaderView::section { background: rgba(10, 14, 24, 230); color: %1;"
                       " border: none; border-bottom: 1px solid %1; padding: 2px 6px; }")
            .arg(accent.name()));
    fillSeasons();

    // The charts are drawn anew each time: they show the history as it
    // stands now.
    delete charts_;
    // Cleared at once, so that when there are no weeks or the charts fail, charts() returns null
    // and not the deleted holder.
    charts_ = nullptr;
    // An earlier message is cleared so it cannot linger once the charts load.
    note_->clear();
    if (h.weeks.empty()) {
        note_->setText(
            QStringLiteral("Δεν έχει παιχτεί ακόμη καμία εβδομάδα σε αυτή την καριέρα."));
    } else {
        ChartStyle style;
        style.text = QColor(Qt::white);
        style.grid = QColor(255, 255, 255, 60);
        style.plate = QColor(10, 14, 24, 190);
        style.current = accent;
        style.past = QColor(200, 210, 225);
        style.font = gameFont(7.5, false);
        style.titleFont = gameFont(9.75);
        style.lineScale = scale();
        QString error;
        // On failure createHistoryCharts returns null and leaves its reason in error, which the
        // note then shows.
        charts_ = createHistoryCharts(h, style, this, error);
        if (charts_) {
            place(charts_, 240, kChartsTop, kWidth - 480, kChartsHeight);
            charts_->show();
        } else {
            note_->setText(
                QStringLiteral("Τα διαγράμματα δεν μπόρεσαν να φορτωθούν (%1).").arg(error));
        }
    }
    // The note is visible only when it has text, so it is hidden whenever the charts show.
    note_->setVisible(!note_->text().isEmpty());
    show();
    raise();
    activateWindow();
}

} // namespace zelvoria::ui

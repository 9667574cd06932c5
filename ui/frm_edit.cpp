// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_edit.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <limits>

#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {

// Places in twips: the names in a column on the left, the design on the right.
constexpr int kNameLeft = 300;
constexpr int kNameWidth = 2700;
constexpr int kRowTop = 660;
// Club c's row starts at 660 + (c - 1) × 330, so club 18 starts at 6270 and ends at 6570, inside
// the 6825 height.
constexpr int kRowStep = 330;
constexpr int kRowHeight = 300;
constexpr int kStrengthLeft = 3060;
constexpr int kStrengthWidth = 600;

// An object name and its rectangle in twips.
struct Place {
    const char* name;
    int left, top, width, height;
};
// The badge, shirt and scarf, at the sizes of their pictures.
constexpr std::array<Place, 3> kPictures = {{
    {"Image1", 4260, 480, 1545, 2100},
    {"Image2", 6300, 630, 1800, 1800},
    {"Image3", 4860, 2760, 3000, 900},
}};

// DesignPart's value indexes both kPictures and pictures_, so kPictures must list the parts in the
// order of their values.
std::size_t at(DesignPart part) {
    return static_cast<std::size_t>(part);
}

QString colourName(std::uint32_t value) {
    // Gives six hex digits, zero padded: 0xFF00 gives #00ff00, and a value above 0xFFFFFF gives
    // more digits.
    return QStringLiteral("#%1").arg(value, 6, 16, QLatin1Char('0'));
}

} // namespace

FrmEdit::Desktop FrmEdit::systemDesktop() {
    // On the real desktop, opening asks the system for the file's program, and a file counts as
    // writable only when both it and its folder are.
    return {[](const QUrl& url) { return QDesktopServices::openUrl(url); },
            [](const QString& file) {
                // The program may replace the file as well as rewrite it.
                const QFileInfo info(file);
                return info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
            }};
}

// All widgets are built before load() runs at the end, since load uses b22 and the picture
// buttons.
FrmEdit::FrmEdit(Shell& shell)
    : GameScreen(QStringLiteral("frmEdit"), QStringLiteral("Ομάδες και πρωτάθλημα     (F1=Help)"),
                 9480, 6825),
      shell_(shell), desktop_(systemDesktop()) {
    setBackground(QStringLiteral("Pic/PicEdit.jpg"), false);
    addLabel(QStringLiteral("LabelClubs"), QStringLiteral("Ομάδα"), {}, kNameLeft, 300, kNameWidth,
             300);
    addLabel(QStringLiteral("LabelPowers"), QStringLiteral("Δύναμη"), {}, kStrengthLeft - 150, 300,
             kStrengthWidth + 300, 300, Qt::AlignCenter);

    // Clubs count from 1 to 18, and names_ is indexed by club number.
    for (int club = 1; club <= 18; ++club) {
        const int top = kRowTop + (club - 1) * kRowStep;
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(club));
        box->setToolTip(QString::fromUtf8(nameTip(club)));
        box->setAccessibleName(QStringLiteral("Όνομα ομάδας %1").arg(club));
        box->setFont(gameFont(9.0));
        // Any length: the box scrolls, the other screens elide.
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setStyleSheet(
            QStringLiteral("QLineEdit { background: %1; color: black; border: 1px solid #404040; }")
                .arg(colourName(nameColour(club))));
        // The text is set before the handler is connected, so filling the box does not call
        // setName.
        box->setText(qs(model_.names[static_cast<std::size_t>(club)]));
        place(box, kNameLeft, top, kNameWidth, kRowHeight);
        // After setName, the box is compared with what the model kept. If they differ, the box is
        // rewritten, which fires this handler once more with text the model keeps unchanged, so it
        // stops there.
        connect(box, &QLineEdit::textChanged, this, [this, box, club](const QString& text) {
            model_.setName(club, text.toStdString());
            // A pasted line break becomes a blank: a name is one line.
            const QString kept = qs(model_.names[static_cast<std::size_t>(club)]);
            if (kept != text) {
                const int cursor = box->cursorPosition();
                box->setText(kept);
                // The cursor is clamped: at 10 in a name kept at 7 characters, it moves to 7.
                box->setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
            }
        });
        names_[static_cast<std::size_t>(club)] = box;
        addLabel(QStringLiteral("Label1_%1").arg(club), QString::fromUtf8(strengthCaption(club)),
                 {}, kStrengthLeft, top, kStrengthWidth, kRowHeight, Qt::AlignCenter);
    }

    for (DesignPart part : kDesignParts) {
        const Place& p = kPictures[at(part)];
        auto* picture = addButton(QString::fromLatin1(p.name), QString::fromUtf8(designTip(part)),
                                  {}, p.left, p.top, p.width, p.height);
        pictures_[at(part)] = picture;
        connect(picture, &QAbstractButton::clicked, this, [this, part] { repaint(part); });
    }

    auto* back = addButton(QStringLiteral("b23"), QString::fromUtf8(kDesignBackTip), {}, 4860, 3840,
                           795, 450);
    back->setCaption(QStringLiteral("◀"));
    addLabel(QStringLiteral("LabelDesign"), {}, {}, 5700, 3840, 1320, 450, Qt::AlignCenter);
    auto* forward = addButton(QStringLiteral("b27"), QString::fromUtf8(kDesignForwardTip), {}, 7065,
                              3840, 795, 450);
    forward->setCaption(QStringLiteral("▶"));
    auto* instruction = addLabel(QStringLiteral("Label2"), QString::fromUtf8(kEditorInstruction),
                                 {}, 4200, 4500, 4980, 780, Qt::AlignCenter);
    instruction->setWordWrap(true);
    addLabel(QStringLiteral("Label3"), QStringLiteral("F1=Help"), {}, 4200, 5985, 1500, 330);
    auto* b22 = addButton(QStringLiteral("b22"), QString::fromUtf8(kEditorAcceptTip), {}, 6780,
                          5850, 2400, 600);
    b22->setCaption(QStringLiteral("Αποδοχή"));

    // Stepping changes the design's files, so the pictures are redrawn and the watches move to the
    // new files; without the move, edits to those files would not show.
    connect(back, &QAbstractButton::clicked, this, [this] {
        model_.stepBack();
        showDesign();
        watchCurrentFiles();
    });
    connect(forward, &QAbstractButton::clicked, this, [this] {
        model_.stepForward();
        showDesign();
        watchCurrentFiles();
    });
    connect(b22, &QAbstractButton::clicked, this, [this] { accept(); });
    // Both kinds of change end in fileChanged, which coalesces them.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { fileChanged(); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { fileChanged(); });
    load();
}

void FrmEdit::load() {
    model_.load();
    if (auto* b22 = button(QStringLiteral("b22"))) b22->setEnabled(true);
    showDesign();
    watchCurrentFiles();
}

void FrmEdit::reloadPictures() {
    GameScreen::reloadPictures();
    showDesign();
}

QString FrmEdit::currentFile(DesignPart part) const {
    // An empty result means the part has no file to open or watch.
    return dataFile(qs(model_.path(part)));
}

void FrmEdit::showDesign() {
    for (DesignPart part : kDesignParts) {
        PictureButton* picture = pictures_[at(part)];
        picture->setPicture(loadPicture(qs(model_.path(part)), picture->size()));
        // A part whose picture cannot be loaded is marked missing.
        picture->setPictureMissing(!picture->hasPicture());
        picture->setProperty("picture", model_.DesignNo());
    }
    // The counter is one-based, so a DesignChoice of 0 reads 1 / kDesignCount.
    if (auto* label = findChild<QLabel*>(QStringLiteral("LabelDesign")))
        label->setText(QStringLiteral("%1 / %2").arg(model_.DesignChoice + 1).arg(kDesignCount));
}

void FrmEdit::repaint(DesignPart part) {
    QString file = currentFile(part);
    if (file.isEmpty()) return; // no picture to open
    // An unwritable file is first copied into the player's folder. The file is then resolved
    // again, and the watches and pictures follow what it now gives.
    if (!desktop_.writable(file)) {
        copyToPlayerFolder();
        file = currentFile(part);
        watchCurrentFiles();
        showDesign();
    }
    const QString path = QFileInfo(file).absoluteFilePath();
    // The absolute path is what gets opened, and it is also what the message shows if no program
    // opens it.
    if (!desktop_.open(QUrl::fromLocalFile(path))) {
        // No program to paint with: the player is told which file to open.
        const BoxIcon icon = BoxIcon::Warning;
        askBox(this, &icon, BoxButtons::Ok, QStringLiteral("Σχέδιο ομάδας"),
               QStringLiteral("Δεν βρέθηκε πρόγραμμα ζωγραφικής για να ανοίξει την εικόνα. "
                              "Άνοιξέ τη μόνος σου με όποιο πρόγραμμα θέλεις:\n%1")
                   .arg(path));
    }
}

void FrmEdit::copyToPlayerFolder() {
    const QString own = playerDataDir();
    if (own.isEmpty()) return;
    // The trailing slash keeps the prefix test from matching a sibling folder whose name merely
    // starts the same way.
    const QString ownRoot = QDir(own).absolutePath() + QLatin1Char('/');
    for (DesignPart part : kDesignParts) {
        const QString source = currentFile(part);
        // Parts without a file, or already inside the player's folder, are skipped.
        if (source.isEmpty() || QFileInfo(source).absoluteFilePath().startsWith(ownRoot)) continue;
        const QString relative = qs(model_.path(part));
        const QString copy = ownRoot + relative;
        if (!QDir().mkpath(QFileInfo(copy).absolutePath())) continue;
        // QFile::copy does not overwrite an existing file, and a failed folder creation or copy
        // just skips that part.
        if (!QFile::copy(source, copy)) continue;
        // The owner gets write permission, since the copy may keep a read-only source's
        // permissions.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
    }
}

void FrmEdit::watchCurrentFiles() {
    // Both lists are emptied first, and the emptiness checks avoid calling removePaths with an
    // empty list, which Qt warns about.
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    for (DesignPart part : kDesignParts) {
        const QString file = currentFile(part);
        if (file.isEmpty()) continue;
        watcher_.addPath(file);
        // A program that saves by renaming a new file over the old one ends
        // the file's own watch; its folder says when the new one arrives.
        const QString folder = QFileInfo(file).absolutePath();
        if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
    }
}

void FrmEdit::fileChanged() {
    if (reloadPosted_) return;
    reloadPosted_ = true;
    // One reload for the burst of events one save of a picture gives.
    QTimer::singleShot(0, this, [this] {
        reloadPosted_ = false;
        const QStringList watched = watcher_.files();
        for (DesignPart part : kDesignParts) {
            const QString file = currentFile(part);
            // A file replaced by a rename has dropped out of the watch, so once it exists again it
            // is added back here.
            if (!file.isEmpty() && !watched.contains(file)) watcher_.addPath(file);
        }
        showDesign();
    });
}

void FrmEdit::accept() {
    auto* b22 = button(QStringLiteral("b22"));
    // Returns at once while b22 is disabled, so the acceptance runs only once until load() enables
    // the button again.
    if (!b22->isEnabled()) return;
    // One acceptance: the wait has begun.
    b22->setEnabled(false);
    editorAcceptClick(shell_.game());
    // acceptEditor gets the model only after the shell's wait, so the names and design chosen by
    // then are what is accepted.
    shell_.afterWait([this] { acceptEditor(shell_.game(), model_); });
}

} // namespace zelvoria::ui

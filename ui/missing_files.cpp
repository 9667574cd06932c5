// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/missing_files.h"

#include "ui/game_box.h"
#include "ui/ui_kit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QTimer>

#include <cstdio>
#include <mutex>

namespace zelvoria::ui {

namespace {

// How long the box waits after the first file, so that the title's pictures
// and the first sounds are listed together.
constexpr int kGatherMs = 1500;
// The files named one by one; the rest are counted, so that the box of a
// folder that lost everything still fits the screen.
constexpr int kNamed = 12;

std::mutex mutex;
QStringList noted;
bool boxOn = false;
bool boxScheduled = false;

// Whether the game shows a box of its own (a question, a warning) now.
bool gameBoxUp() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qobject_cast<QMessageBox*>(w) &&
            w->objectName() != QStringLiteral("missingFiles"))
            return true;
    }
    return QApplication::activeModalWidget() != nullptr;
}

void showBox() {
    const QStringList files = missingFiles();
    if (files.isEmpty()) return;
    // Not under another box, which would cover it, nor under the screen that
    // comes up once that box is answered: a moment after it.
    static bool afterABox = false;
    if (gameBoxUp() || afterABox) {
        afterABox = gameBoxUp();
        QTimer::singleShot(afterABox ? 500 : 1000, QCoreApplication::instance(), showBox);
        return;
    }
    // The game's own box, in the skin's colours and at the game's scale.
    const BoxIcon warning = BoxIcon::Warning;
    auto* box = new GameBox(nullptr, &warning, BoxButtons::Ok,
                            QStringLiteral("Αρχεία του παιχνιδιού"), missingFilesText(files));
    box->setObjectName(QStringLiteral("missingFiles"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    // Kept above the game's screens, which come up and raise themselves
    // while it is open.
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
    box->raise();
}

} // namespace

void noteMissingFile(const QString& file) {
    bool schedule = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (noted.contains(file)) return;
        noted.push_back(file);
        schedule = boxOn && !boxScheduled;
        boxScheduled = boxScheduled || schedule;
    }
    std::fprintf(stderr, "Marvento: missing or damaged file of the game: %s\n",
                 file.toLocal8Bit().constData());
    if (schedule) {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app, [] { QTimer::singleShot(kGatherMs, QCoreApplication::instance(), showBox); },
                Qt::QueuedConnection);
        }
    }
}

QStringList missingFiles() {
    std::lock_guard<std::mutex> lock(mutex);
    return noted;
}

QString missingFilesText(const QStringList& files) {
    if (files.isEmpty()) return {};
    QStringList named = files.mid(0, kNamed);
    if (files.size() > kNamed) {
        named << QStringLiteral("και άλλα %1 αρχεία").arg(files.size() - kNamed);
    }
    return QStringLiteral("Λείπουν ή είναι κατεστραμμένα αυτά τα αρχεία του παιχνιδιού:\n\n") +
           named.join(QLatin1Char('\n')) +
           QStringLiteral("\n\nΤο παιχνίδι συνεχίζει χωρίς αυτά: τα κουμπιά τους δείχνουν μόνο "
                          "το όνομά τους και οι ήχοι τους δεν ακούγονται. Μια νέα εγκατάσταση "
                          "του παιχνιδιού τα επαναφέρει.");
}

void setMissingFilesBox(bool on) {
    std::lock_guard<std::mutex> lock(mutex);
    boxOn = on;
}

void forgetMissingFiles() {
    std::lock_guard<std::mutex> lock(mutex);
    noted.clear();
    boxScheduled = false;
}

} // namespace zelvoria::ui

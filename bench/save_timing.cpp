// SPDX-License-Identifier: GPL-3.0-or-later
// How long a save takes as the player sees it: from the click on the save
// screen's button to both screens hidden and the main screen redrawn. Runs
// the real screens (on the platform QT_QPA_PLATFORM names) and prints the
// time of each save and their median; nothing is asserted.
//
//   save_timing [--saves N] [--data-dir DIR]
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "audio/sdl_backend.h"
#include "audio/sound_system.h"
#include "core/random.h"
#include "core/state/save_file.h"
#include "ui/frm_options.h"
#include "ui/frm_save.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

using namespace zelvoria;

namespace {

void click(QWidget* screen, const char* name) {
    if (auto* b = screen->findChild<QAbstractButton*>(QString::fromLatin1(name))) b->click();
}

bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 20000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int saves = 10;
    QString data = QStringLiteral(ZELVORIA_BENCH_DATA_DIR);
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QStringLiteral("--saves")) saves = args[i + 1].toInt();
        if (args[i] == QStringLiteral("--data-dir")) data = args[i + 1];
    }
    ui::setDataDir(data);
    QTemporaryDir work;
    // The game's own sound layer, as in the program (SDL_AUDIODRIVER=dummy
    // for a machine without sound).
    SeededRandom musicRandom(7);
    audio::SdlBackend backend;
    audio::SoundSystem sound(backend, musicRandom, data.toStdString());
    ui::Shell::Options options;
    options.sound = &sound;
    options.seed = 1;
    options.waitDelayMs = 0;
    options.workDir = work.path();
    options.onQuit = [] {};
    ui::Shell shell(options);
    shell.start();

    // Every box of the way (the new game's warning) is answered with OK.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    answer.start(5);

    shell.startDefaultGame();
    if (!waitFor([&] { return shell.frmWelcome()->isVisible(); })) return 1;
    click(shell.frmWelcome(), "b26");
    if (!waitFor([&] { return shell.frmTeamOwner()->isVisible(); })) return 1;

    std::vector<double> times;
    for (int i = 0; i < saves; ++i) {
        click(shell.frmTeamOwner(), "b7");
        click(shell.frmOptions(), "b5");
        shell.frmSave()->option(1 + i % 5)->click();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        click(shell.frmSave(), "b64");
        waitFor([&] { return !shell.frmSave()->isVisible() && !shell.frmOptions()->isVisible(); });
        // The redraw the save posted, and the painting of the main screen.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        std::printf("save %d: %.1f ms\n", i + 1, times.back());
    }
    std::sort(times.begin(), times.end());
    std::printf("median of %d saves: %.1f ms\n", saves, times[times.size() / 2]);

    // Its parts: the slot file written (to a temporary file, flushed to disk,
    // renamed), and the redraw of the main screen's lists.
    std::vector<double> writes, redraws;
    for (int i = 0; i < saves; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (zelvoria::save(shell.game(), work.path().toStdString(), 1)) return 1;
        writes.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        clock.restart();
        shell.changed(Change::Lists);
        shell.redrawNow();
        redraws.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(writes.begin(), writes.end());
    std::sort(redraws.begin(), redraws.end());
    std::printf("median slot file write: %.1f ms; median redraw of the lists: %.1f ms\n",
                writes[writes.size() / 2], redraws[redraws.size() / 2]);
    return 0;
}

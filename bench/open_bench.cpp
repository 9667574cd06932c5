// SPDX-License-Identifier: GPL-3.0-or-later
// Click to first paint: how long a screen takes from the click on the main
// screen's button that opens it to the end of its first paint, as the
// player meets it. Runs on the platform QT_QPA_PLATFORM names (offscreen
// when unset), at the game's factor 1 and 2 (the argument).
//   Open/<button>/first  the screen's first opening in a game: it is built,
//                        its pictures read, then shown;
//   Open/<button>/again  it opens again after it was closed.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QThreadPool>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/setup/default_world.h"
#include "core/setup/new_game.h"
#include "core/shell/skin.h"
#include "ui/frm_team_owner.h"
#include "ui/game_screen.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

#include "bench_application.h"

using namespace zelvoria;

namespace {

using bench::application;

// Notes the windows that have painted, by their own paint or a child's.
class PaintWatch final : public QObject {
  public:
    QSet<const QWidget*> painted;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (auto* w = qobject_cast<QWidget*>(watched)) painted.insert(w->window());
        return false;
    }
};

// A game on its main screen, painted, at the factor the benchmark names.
std::unique_ptr<ui::Shell> onTheMainScreen(const benchmark::State& state) {
    application();
    ui::setDataDir(QStringLiteral(ZELVORIA_BENCH_DATA_DIR));
    ui::setScale(static_cast<double>(state.range(0)));
    ui::Shell::Options options;
    options.seed = 1;
    options.waitDelayMs = 0;
    options.onQuit = [] {};
    auto shell = std::make_unique<ui::Shell>(options);
    shell->start();
    Edit(shell->game());
    Graf(shell->game());
    // A ground whose stadium screen has no advice box to answer.
    shell->game().s.condition = 60;
    shell->game().s.oldCondit = 60;
    shell->show(Screen::FrmTeamOwner);
    shell->hide(Screen::frmMainW);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    return shell;
}

// Clicks the button and runs the event loop until the screen has painted.
bool clickToPaint(ui::Shell& shell, const char* button, Screen screen, benchmark::State& state) {
    auto* b = shell.frmTeamOwner()->findChild<QAbstractButton*>(QString::fromLatin1(button));
    PaintWatch watch;
    // Built by the click when it is the first opening: watched from its
    // first event on.
    QCoreApplication::instance()->installEventFilter(&watch);
    b->click();
    ui::GameScreen* shown = shell.screen(screen);
    for (int i = 0; i < 100000 && !(shown->isVisible() && watch.painted.contains(shown)); ++i)
        QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&watch);
    if (!shown->isVisible() || !watch.painted.contains(shown)) {
        state.SkipWithError("the screen did not open");
        return false;
    }
    return true;
}

struct Opening {
    const char* button;
    Screen screen;
};
constexpr Opening kOpenings[] = {
    {"b11", Screen::frmSchedule}, {"b20", Screen::frmStadium}, {"b18", Screen::FrmFanClub},
    {"b17", Screen::frmFina},     {"b15", Screen::frmloan},    {"b5", Screen::frmTeampowers},
    {"b19", Screen::frmLInfo},    {"b7", Screen::frmOptions},
};

void openFirst(benchmark::State& state, Opening o) {
    for (auto _ : state) {
        state.PauseTiming();
        auto shell = onTheMainScreen(state);
        QThreadPool::globalInstance()->waitForDone();
        ui::waitForPictureReads();
        state.ResumeTiming();
        if (!clickToPaint(*shell, o.button, o.screen, state)) break;
        state.PauseTiming();
        shell.reset();
        state.ResumeTiming();
    }
}

void openAgain(benchmark::State& state, Opening o) {
    auto shell = onTheMainScreen(state);
    clickToPaint(*shell, o.button, o.screen, state);
    for (auto _ : state) {
        state.PauseTiming();
        shell->screen(o.screen)->hide();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!clickToPaint(*shell, o.button, o.screen, state)) break;
    }
}

const bool kRegistered = [] {
    for (const Opening& o : kOpenings) {
        const std::string name = std::string("Open/") + o.button;
        benchmark::RegisterBenchmark((name + "/first").c_str(), openFirst, o)
            ->Arg(1)
            ->Arg(2)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(5);
        benchmark::RegisterBenchmark((name + "/again").c_str(), openAgain, o)
            ->Arg(1)
            ->Arg(2)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

} // namespace

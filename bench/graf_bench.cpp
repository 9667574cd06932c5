// SPDX-License-Identifier: GPL-3.0-or-later
// The skin rebuild as the player meets it after a stadium improvement or a
// load: every screen built, the stadium's condition changed, Graf hides the
// screens, reloads every picture from the new skin folder and brings the main
// screen back, painted. Runs on the platform QT_QPA_PLATFORM names (offscreen
// when unset), at the game's factor 1 and 2 (the argument).
//
// Time is the wall time of a rebuild; CPU is the whole process's, the threads
// that decode pictures included.
//   GrafOneSkinFolder       a folder met for the first time (a load): its
//                           pictures are decoded during the rebuild, the
//                           hidden screens' backgrounds on the reading thread
//                           while the main screen is painted;
//   GrafPreparedSkinFolder  the stadium's works: the wait box shows first and
//                           the new folder is decoded while it does (not
//                           timed), then the rebuild.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThreadPool>

#include <cstdlib>
#include <memory>

#include "core/host.h"
#include "core/setup/default_world.h"
#include "core/shell/skin.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

#include "bench_application.h"

using namespace zelvoria;

namespace {

using bench::application;

// A game with every screen built, at the factor the benchmark names.
std::unique_ptr<ui::Shell> everyScreenBuilt(const benchmark::State& state) {
    application();
    ui::setDataDir(QStringLiteral(ZELVORIA_BENCH_DATA_DIR));
    ui::setScale(static_cast<double>(state.range(0)));
    // The skin of a new game's ground, as the game starts.
    ui::setSkinFolder(QString::fromStdString(skinFolder(conditFor(40))));
    ui::Shell::Options options;
    options.seed = 1;
    options.waitDelayMs = 0;
    options.onQuit = [] {};
    auto shell = std::make_unique<ui::Shell>(options);
    Edit(shell->game());
    for (std::size_t i = 0; i < kScreenCount; ++i)
        shell->screen(static_cast<Screen>(i));
    return shell;
}

// The rebuild itself, up to the main screen painted.
bool rebuild(ui::Shell& shell, benchmark::State& state) {
    if (!Graf(shell.game())) {
        state.SkipWithError("Graf found the skin current");
        return false;
    }
    shell.redrawNow();
    QCoreApplication::processEvents();
    return true;
}

// The second and third skins in turn, so that every rebuild meets a skin
// folder whose pictures are not kept.
int nextCondition(int& round) {
    return round++ % 2 == 0 ? 60 : 50;
}

// Rebuilds into the second and third skins in turn; `prepared`, the wait
// box shows first and the new folder is decoded while it does (not timed).
void rebuilds(benchmark::State& state, bool prepared) {
    auto shell = everyScreenBuilt(state);
    Game& g = shell->game();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The last rebuild's hidden screens have read their backgrounds: the
        // player does not change grounds twice in a blink.
        QThreadPool::globalInstance()->waitForDone();
        ui::waitForPictureReads();
        g.s.oldCondit = g.s.condition;
        g.s.condition = nextCondition(round);
        if (prepared) {
            // The works as the stadium screen does them: the wait box shows;
            // the player waits a second.
            shell->show(Screen::Frmwait);
            const QString folder = QString::fromStdString(skinFolder(conditFor(g.s.condition)));
            while (!ui::skinPrepared(folder))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        state.ResumeTiming();
        if (!rebuild(*shell, state)) break;
    }
    state.SetLabel(ui::skinFolder().toStdString());
    shell.reset();
}

// At the game's factors 1 and 2; wall time, and the CPU of every thread.
void atBothFactors(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

} // namespace

static void GrafOneSkinFolder(benchmark::State& state) {
    rebuilds(state, false);
}
BENCHMARK(GrafOneSkinFolder)->Apply(atBothFactors);

static void GrafPreparedSkinFolder(benchmark::State& state) {
    rebuilds(state, true);
}
BENCHMARK(GrafPreparedSkinFolder)->Apply(atBothFactors);

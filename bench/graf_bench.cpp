// The skin rebuild as the player meets it after a stadium improvement or a
// load: every screen built, the stadium's condition changed, Graf hides the
// screens, reloads every picture from the new skin folder and brings the main
// screen back. Runs on the platform QT_QPA_PLATFORM names (offscreen when
// unset).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <memory>

#include "core/host.h"
#include "core/setup/default_world.h"
#include "core/shell/skin.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

using namespace zelvoria;

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "zelvoria_bench";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's own globals may be gone by the time static
    // objects are.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace

static void GrafOneSkinFolder(benchmark::State& state) {
    application();
    ui::setDataDir(QStringLiteral(ZELVORIA_BENCH_DATA_DIR));
    ui::setScale(2.0);
    ui::Shell::Options options;
    options.seed = 1;
    options.waitDelayMs = 0;
    options.onQuit = [] {};
    auto shell = std::make_unique<ui::Shell>(options);
    Game& g = shell->game();
    Edit(g);
    for (std::size_t i = 0; i < kScreenCount; ++i)
        shell->screen(static_cast<Screen>(i));
    // The second and third skins in turn, so that every rebuild meets a
    // skin folder whose pictures have not been read yet.
    int next = 0;
    for (auto _ : state) {
        g.s.oldCondit = g.s.condition;
        g.s.condition = next++ % 2 == 0 ? 60 : 50;
        if (!Graf(g)) {
            state.SkipWithError("Graf found the skin current");
            break;
        }
        shell->redrawNow();
        QCoreApplication::processEvents();
    }
    state.SetLabel(ui::skinFolder().toStdString());
    shell.reset();
}
BENCHMARK(GrafOneSkinFolder)->Unit(benchmark::kMillisecond);

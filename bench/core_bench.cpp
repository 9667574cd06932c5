// How long the rules take: a new game, a save and a load, one league week of
// the other matches, and a whole season played headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "core/scripted_host.h"
#include "core/season/calendar.h"
#include "core/season/league.h"
#include "core/setup/default_world.h"
#include "core/state/save_file.h"
#include "play.h"

using namespace zelvoria;

static void NewGame(benchmark::State& state) {
    NullHost host;
    SeededRandom rnd(1);
    for (auto _ : state) {
        Game g(rnd, host);
        Edit(g);
        benchmark::DoNotOptimize(g.s.totpower);
    }
}
BENCHMARK(NewGame);

static void SaveAndLoad(benchmark::State& state) {
    NullHost host;
    SeededRandom rnd(1);
    Game g(rnd, host);
    Edit(g);
    const auto dir = std::filesystem::temp_directory_path() / "zelvoria_bench_slots";
    std::filesystem::create_directories(dir);
    for (auto _ : state) {
        if (save(g, dir, 1) || Load(g, dir, 1)) {
            state.SkipWithError("save or load failed");
            break;
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(SaveAndLoad);

static void OtherMatchesAndTable(benchmark::State& state) {
    NullHost host;
    SeededRandom rnd(1);
    Game g(rnd, host);
    Edit(g);
    for (auto _ : state) {
        PYear1(g);
        refreshTable(g);
    }
}
BENCHMARK(OtherMatchesAndTable);

// A whole season played headless; the argument picks the policy.
static void Season(benchmark::State& state) {
    sim::PlayOptions o;
    o.policy = state.range(0) == 0 ? sim::PolicyKind::Passive : sim::PolicyKind::Random;
    state.SetLabel(state.range(0) == 0 ? "passive" : "random");
    int career = 0;
    for (auto _ : state) {
        const sim::CareerSummary c = sim::playCareer(++career, o, nullptr);
        benchmark::DoNotOptimize(c.weeks);
    }
}
BENCHMARK(Season)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

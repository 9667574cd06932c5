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

static void PassiveSeason(benchmark::State& state) {
    sim::PlayOptions o;
    o.policy = sim::PolicyKind::Passive;
    int career = 0;
    for (auto _ : state) {
        const sim::CareerSummary c = sim::playCareer(++career, o, nullptr);
        benchmark::DoNotOptimize(c.weeks);
    }
}
BENCHMARK(PassiveSeason)->Unit(benchmark::kMillisecond);

static void RandomSeason(benchmark::State& state) {
    sim::PlayOptions o;
    o.policy = sim::PolicyKind::Random;
    int career = 0;
    for (auto _ : state) {
        const sim::CareerSummary c = sim::playCareer(++career, o, nullptr);
        benchmark::DoNotOptimize(c.weeks);
    }
}
BENCHMARK(RandomSeason)->Unit(benchmark::kMillisecond);

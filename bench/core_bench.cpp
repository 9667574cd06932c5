// SPDX-License-Identifier: GPL-3.0-or-later
// How long the rules take: a new game, a save and a load, one league week of
// the other matches, and a whole season played headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "core/scripted_host.h"
#include "core/season/calendar.h"
#include "core/season/league.h"
#include "core/setup/default_world.h"
#include "core/shell/autosave.h"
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

// A new game as a run of careers starts each one: the default world copied
// over the game the last career left.
static void NewGameFromKeptWorld(benchmark::State& state) {
    NullHost host;
    SeededRandom rnd(1);
    sim::NewGames games;
    for (auto _ : state) {
        Game& g = games.fresh(rnd, host);
        benchmark::DoNotOptimize(g.s.totpower);
    }
}
BENCHMARK(NewGameFromKeptWorld);

// A save and a load of one slot, each with the flush to the disk.
struct SlotFixture {
    NullHost host;
    SeededRandom rnd{1};
    Game g{rnd, host};
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "zelvoria_bench_slots";
    SlotFixture() {
        Edit(g);
        std::filesystem::create_directories(dir);
    }
    ~SlotFixture() { std::filesystem::remove_all(dir); }
};

static void Save(benchmark::State& state) {
    SlotFixture f;
    for (auto _ : state) {
        if (save(f.g, f.dir, 1)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(Save)->Unit(benchmark::kMicrosecond);

static void Load(benchmark::State& state) {
    SlotFixture f;
    if (save(f.g, f.dir, 1)) {
        state.SkipWithError("the save failed");
        return;
    }
    for (auto _ : state) {
        if (Load(f.g, f.dir, 1)) {
            state.SkipWithError("the load failed");
            break;
        }
    }
}
BENCHMARK(Load)->Unit(benchmark::kMicrosecond);

// What the autosave adds to a week once the main screen is idle: the slot's
// bytes and the history's (a full season of rows, as late in a career) each
// written the safe way. The main screen waits for nothing else.
static void AutosavePerWeek(benchmark::State& state) {
    SlotFixture f;
    f.g.career.autosaveDir = f.dir;
    for (int week = 1; week <= 34 * static_cast<int>(state.range(0)); ++week)
        f.g.career.history.weeks.push_back(
            {1 + week / 34, 1 + week % 34, 5, week, 1, 0, Money(1'000'000), 50, 50});
    for (auto _ : state) {
        autosaveDue(f.g);
        if (autosaveIfDue(f.g)) {
            state.SkipWithError("the autosave failed");
            break;
        }
    }
}
BENCHMARK(AutosavePerWeek)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(OtherMatchesAndTable)->Unit(benchmark::kMicrosecond);

// A whole season played headless; the argument picks the policy.
static void Season(benchmark::State& state) {
    sim::PlayOptions o;
    o.policy = state.range(0) == 0 ? sim::PolicyKind::Passive : sim::PolicyKind::Random;
    state.SetLabel(state.range(0) == 0 ? "passive" : "random");
    int career = 0;
    // As the play command runs its careers: each starts from the kept world.
    sim::NewGames games;
    for (auto _ : state) {
        const sim::CareerSummary c = sim::playCareer(++career, o, nullptr, {}, games);
        benchmark::DoNotOptimize(c.weeks);
    }
}
BENCHMARK(Season)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Benchmark: a whole new game of 700 planets (star map, triangulation,
// placement, pregame turns, qualities, forces and the set-up turn).
#include "bench/bench_quiet.h"
#include "engine/engine.h"
#include "model/globals.h"
#include "model/planet.h"
#include "newgame/newgame.h"
#include "tests/support/testenv.h"

#include <benchmark/benchmark.h>

namespace {

void BM_NewGame700(benchmark::State& state) {
    TempWorkDir dir(true);
    CQuietStdout quiet;
    int seed = 1;
    for (auto _ : state) {
        Game.difficulty = 4;
        Game.gamemode = 1;
        Settings.setup_galaxysize = 6;
        setRandomSeed(seed++);
        newGame();
        benchmark::DoNotOptimize(Planet[1].owner);
    }
    state.counters["planets"] = PLANET_NUM - 1;
}
BENCHMARK(BM_NewGame700)->Unit(benchmark::kMillisecond);

// The owner records alone: about a thousand key reads of data/owner.ini.
void BM_NewGameOwnerFile(benchmark::State& state) {
    TempWorkDir dir(true);
    for (auto _ : state) {
        newgameLoadOwners();
        benchmark::DoNotOptimize(Owner[1].r);
    }
}
BENCHMARK(BM_NewGameOwnerFile)->Unit(benchmark::kMillisecond);

} // namespace

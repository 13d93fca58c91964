// Benchmark: one recomputation of the empire's modifiers (researchUpdateAll)
// in a 700-planet, 30-owner game, at the start and with every technology
// researched; and thirty in a row, the cost if every owner had its own.
#include "bench/bench_quiet.h"
#include "empire/modifiers.h"
#include "empire/research.h"
#include "engine/engine.h"
#include "model/globals.h"
#include "newgame/newgame.h"
#include "tests/support/testenv.h"

#include <benchmark/benchmark.h>

namespace {

void newGame700(int researchall) {
    CQuietStdout quiet;
    Game.difficulty = 4;
    Game.gamemode = 1;
    Settings.setup_galaxysize = 6;
    setRandomSeed(1);
    newGame();
    if (researchall) researchAcceleratedStart(99);
}

void BM_ResearchUpdateAll(benchmark::State& state) {
    TempWorkDir dir(true);
    newGame700((int)state.range(0));
    for (auto _ : state) {
        researchUpdateAll();
        benchmark::DoNotOptimize(Game.respts);
    }
    state.counters["owners"] = OWNER_MAX;
}
BENCHMARK(BM_ResearchUpdateAll)->Arg(0)->Arg(1)->ArgNames({"researchall"})->Unit(benchmark::kMicrosecond);

void BM_ResearchUpdateAllThirtyTimes(benchmark::State& state) {
    TempWorkDir dir(true);
    newGame700(1);
    for (auto _ : state) {
        for (int o = 1; o <= 30; o++) researchUpdateAll();
        benchmark::DoNotOptimize(Game.respts);
    }
}
BENCHMARK(BM_ResearchUpdateAllThirtyTimes)->Unit(benchmark::kMicrosecond);

} // namespace

// One end of turn of a 700-planet, 30-owner game (computer players as far
// as they are built, autosave off): the game is played untimed up to the
// turn named by the argument, then 20 turns are timed one by one; the
// counters give their median and slowest.
#include "bench/bench_quiet.h"
#include "economy/endturn.h"
#include "engine/engine.h"
#include "model/globals.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

void BM_EndTurn700(benchmark::State& state) {
    TempWorkDir where(true);
    CQuietStdout quiet;
    wholegame::CSetup setup;
    setup.seed = 31;
    setup.difficulty = 4;
    wholegame::newSeededGame(setup);
    while (Game.turn < state.range(0)) endTurn();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto a = std::chrono::steady_clock::now();
        endTurn();
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - a;
        state.SetIterationTime(d.count());
        ms.push_back(d.count() * 1000);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    state.counters["planets"] = PLANET_MAX;
}
BENCHMARK(BM_EndTurn700)
    ->Arg(1)
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

// Saving and loading a 700-planet game: milliseconds per save and per load,
// and the size of the file (counter "bytes").
#include "bench/bench_quiet.h"
#include "engine/engine.h"
#include "model/globals.h"
#include "model/savegame.h"
#include "newgame/newgame.h"
#include "tests/support/testenv.h"

#include <benchmark/benchmark.h>
#include <sys/stat.h>

namespace {

const char* const BENCH_SAVE = "save/bench.sav";

void newGame700() {
    Game.difficulty = 4;
    Game.gamemode = 1;
    Settings.setup_galaxysize = 6; // trimmed to the 700-planet capacity
    for (int i = 0; i < 5; i++) Gamerules.setup[i] = 0;
    setRandomSeed(31);
    CQuietStdout quiet;
    newGame();
}

double fileSize(const char* f) {
    struct stat st;
    return stat(f, &st) == 0 ? (double)st.st_size : 0.0;
}

void BM_SaveGame700(benchmark::State& state) {
    TempWorkDir where(true); // saves go to save/ beside data/, never into the repository
    newGame700();
    for (auto _ : state)
        if (gameSave(BENCH_SAVE) != 0) state.SkipWithError("gameSave failed");
    state.counters["planets"] = PLANET_MAX;
    state.counters["bytes"] = fileSize(BENCH_SAVE);
}
BENCHMARK(BM_SaveGame700)->Unit(benchmark::kMillisecond);

void BM_LoadGame700(benchmark::State& state) {
    TempWorkDir where(true); // saves go to save/ beside data/, never into the repository
    newGame700();
    if (gameSave(BENCH_SAVE) != 0) state.SkipWithError("gameSave failed");
    for (auto _ : state)
        if (gameLoad(BENCH_SAVE) != 0) state.SkipWithError("gameLoad failed");
    state.counters["planets"] = PLANET_MAX;
    state.counters["bytes"] = fileSize(BENCH_SAVE);
}
BENCHMARK(BM_LoadGame700)->Unit(benchmark::kMillisecond);

} // namespace

// Saving and loading a 700-planet game: milliseconds per save and per load,
// and the size of the file (counter "bytes").
#include "engine/engine.h"
#include "model/globals.h"
#include "model/savegame.h"
#include "newgame/newgame.h"

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// A working folder with a link to the game's data; saves go to save/ beside
// it, never into the repository.
class CSaveBenchDir {
public:
    CSaveBenchDir() {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd)) previous = cwd;
        char tmpl[] = "/tmp/velkaran-bench-XXXXXX";
        if (mkdtemp(tmpl)) dir = tmpl;
        std::error_code ec;
        std::filesystem::create_directory_symlink(std::string(VELKARAN_SOURCE_DIR) + "/data", dir + "/data", ec);
        if (chdir(dir.c_str()) != 0) perror("chdir");
    }
    ~CSaveBenchDir() {
        if (!previous.empty() && chdir(previous.c_str()) != 0) perror("chdir");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir, previous;
};

const char* const BENCH_SAVE = "save/bench.sav";

void newGame700() {
    Game.difficulty = 4;
    Game.gamemode = 1;
    Settings.setup_galaxysize = 6; // trimmed to the 700-planet capacity
    for (int i = 0; i < 5; i++) Gamerules.setup[i] = 0;
    setRandomSeed(31);
    newGame();
}

double fileSize(const char* f) {
    struct stat st;
    return stat(f, &st) == 0 ? (double)st.st_size : 0.0;
}

void BM_SaveGame700(benchmark::State& state) {
    CSaveBenchDir where;
    newGame700();
    for (auto _ : state)
        if (gameSave(BENCH_SAVE) != 0) state.SkipWithError("gameSave failed");
    state.counters["planets"] = PLANET_MAX;
    state.counters["bytes"] = fileSize(BENCH_SAVE);
}
BENCHMARK(BM_SaveGame700)->Unit(benchmark::kMillisecond);

void BM_LoadGame700(benchmark::State& state) {
    CSaveBenchDir where;
    newGame700();
    if (gameSave(BENCH_SAVE) != 0) state.SkipWithError("gameSave failed");
    for (auto _ : state)
        if (gameLoad(BENCH_SAVE) != 0) state.SkipWithError("gameLoad failed");
    state.counters["planets"] = PLANET_MAX;
    state.counters["bytes"] = fileSize(BENCH_SAVE);
}
BENCHMARK(BM_LoadGame700)->Unit(benchmark::kMillisecond);

} // namespace

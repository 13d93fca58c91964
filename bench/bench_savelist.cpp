// Listing a folder of 200 saved games of a 700-planet game for the load and
// save browser: every header read (a fresh listing), and a listing that
// reuses the headers of unchanged files (what the browser does when the
// folder changes).
#include "bench/bench_quiet.h"
#include "engine/engine.h"
#include "frontend/savelist.h"
#include "model/globals.h"
#include "model/savegame.h"
#include "newgame/newgame.h"
#include "tests/support/testenv.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const FOLDER = "saves/";
const int SAVES = 200;

// 200 copies of one 700-planet save in saves/ (beside data/, never in the repository).
bool makeFolder() {
    Game.difficulty = 4;
    Game.gamemode = 1;
    Settings.setup_galaxysize = 6;
    for (int i = 0; i < 5; i++) Gamerules.setup[i] = 0;
    setRandomSeed(31);
    {
        CQuietStdout quiet;
        newGame();
    }
    if (gameSave("saves/game000.sav") != 0) return false;
    FILE* in = fopen("saves/game000.sav", "rb");
    if (!in) return false;
    std::vector<char> bytes;
    char buf[1 << 16];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), in)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    fclose(in);
    for (int i = 1; i < SAVES; i++) {
        char name[64];
        snprintf(name, sizeof(name), "saves/game%03d.sav", i);
        FILE* out = fopen(name, "wb");
        if (!out || fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) return false;
        fclose(out);
    }
    return true;
}

void BM_ListSaves200(benchmark::State& state) {
    TempWorkDir where(true);
    if (!makeFolder()) state.SkipWithError("could not write the saves");
    size_t listed = 0;
    for (auto _ : state) listed = savelistScan(FOLDER).size();
    state.counters["saves"] = (double)listed;
}
BENCHMARK(BM_ListSaves200)->Unit(benchmark::kMillisecond);

void BM_ListSaves200Unchanged(benchmark::State& state) {
    TempWorkDir where(true);
    if (!makeFolder()) state.SkipWithError("could not write the saves");
    const std::vector<CSaveListEntry> previous = savelistScan(FOLDER);
    size_t listed = 0;
    for (auto _ : state) listed = savelistScan(FOLDER, &previous).size();
    state.counters["saves"] = (double)listed;
}
BENCHMARK(BM_ListSaves200Unchanged)->Unit(benchmark::kMillisecond);

} // namespace

// Benchmark: a whole new game of 700 planets (star map, triangulation,
// placement, pregame turns, qualities, forces and the set-up turn).
#include "engine/engine.h"
#include "model/globals.h"
#include "newgame/newgame.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs inside a temporary folder whose data/ links to the game's data files
// (not its tmp folder, so the triangulation's mirror stays out of the repository).
class CBenchWorkDir {
public:
    CBenchWorkDir() {
        char tmpl[] = "/tmp/velkaran-bench-XXXXXX";
        dir_ = mkdtemp(tmpl) ? tmpl : "/tmp";
        previous_ = fs::current_path().string();
        fs::current_path(dir_);
        fs::create_directory("data");
        for (const auto& e : fs::directory_iterator(std::string(VELKARAN_SOURCE_DIR) + "/data")) {
            if (e.path().filename() == "tmp") continue;
            std::error_code ec;
            fs::create_symlink(e.path(), fs::path("data") / e.path().filename(), ec);
        }
    }
    ~CBenchWorkDir() {
        fs::current_path(previous_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

private:
    std::string dir_, previous_;
};

void BM_NewGame700(benchmark::State& state) {
    CBenchWorkDir dir;
    // The triangulation reports its progress on standard output; keep the figures readable.
    fflush(stdout);
    int saved = dup(1), devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    int seed = 1;
    for (auto _ : state) {
        Game.difficulty = 4;
        Game.gamemode = 1;
        Settings.setup_galaxysize = 6;
        setRandomSeed(seed++);
        newGame();
        benchmark::DoNotOptimize(Planet[1].owner);
    }
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(devnull);
    state.counters["planets"] = PLANET_NUM - 1;
}
BENCHMARK(BM_NewGame700)->Unit(benchmark::kMillisecond);

// The owner records alone: about a thousand key reads of data/owner.ini.
void BM_NewGameOwnerFile(benchmark::State& state) {
    CBenchWorkDir dir;
    for (auto _ : state) {
        newgameLoadOwners();
        benchmark::DoNotOptimize(Owner[1].r);
    }
}
BENCHMARK(BM_NewGameOwnerFile)->Unit(benchmark::kMillisecond);

} // namespace

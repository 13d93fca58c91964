// Start-up to the first main-menu frame: every engine service, the game's
// content definitions, the window, and one drawn menu frame with its
// background, title art and crest loaded.
#include "engine/ini.h"
#include "engine/log.h"
#include "engine/main.h"
#include "frontend/frontend.h"

#include <benchmark/benchmark.h>
#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A working folder holding a link to the game's data and a 1024x768 config
// that starts at the main menu (the logo waits four seconds by design).
class CBenchDir {
public:
    CBenchDir() {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd)) previous = cwd;
        char tmpl[] = "/tmp/velkaran-bench-XXXXXX";
        if (mkdtemp(tmpl)) dir = tmpl;
        std::error_code ec;
        std::filesystem::create_directory_symlink(std::string(VELKARAN_SOURCE_DIR) + "/data", dir + "/data", ec);
        if (chdir(dir.c_str()) != 0) perror("chdir");
        std::ofstream("config.ini") << "[screen]\nwidth=1024\nheight=768\n[config]\nskiptomode=3\n";
    }
    ~CBenchDir() {
        if (!previous.empty() && chdir(previous.c_str()) != 0) perror("chdir");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir, previous;
};

void BM_StartupToFirstMenuFrame(benchmark::State& state) {
    CBenchDir where;
    char arg0[] = "velkaran";
    char* argv[] = {arg0};
    double first = -1;
    for (auto _ : state) {
        Uint64 t0 = SDL_GetPerformanceCounter();
        Config = CConfig();
        REQUEST_QUITAPP = 0;
        MAIN_MODE = 1;
        mainStartup(1, argv);
        mainDrawScreen();
        Uint64 t1 = SDL_GetPerformanceCounter();
        if (first < 0) first = (double)(t1 - t0) * 1000.0 / (double)SDL_GetPerformanceFrequency();
        state.PauseTiming();
        if (MAIN_MODE != 3 || REQUEST_QUITAPP) state.SkipWithError("the main menu was not reached");
        mainShutdown();
        state.ResumeTiming();
    }
    state.counters["first_start_ms"] = first;
}

} // namespace

BENCHMARK(BM_StartupToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

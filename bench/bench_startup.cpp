// Start-up to the first main-menu frame: every engine service, the game's
// content definitions, the window, and one drawn menu frame with its
// background, title art and crest loaded.
#include "engine/ini.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

namespace {

void BM_StartupToFirstMenuFrame(benchmark::State& state) {
    // A 1024x768 config that starts at the main menu (the logo waits four
    // seconds by design).
    TempWorkDir where(true);
    TempWorkDir::writeFile("config.ini", "[screen]\nwidth=1024\nheight=768\n[config]\nskiptomode=3\n");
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

// One in-game frame with a 700-planet galaxy fully in view at 1920x1080
// (argument 17: zoom 0.17; 60 adds a medium zoom with names for comparison),
// drawn by the software OpenGL renderer (run under Xvfb): the star map, the
// top menu and the minimap. The time per frame is split into the main
// thread's own CPU time while the frame is built (our code and the driver's
// command intake) and the rest (waiting for the renderer to finish, swap).
#include "bench/bench_floor.h"
#include "bench/bench_quiet.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/main.h"
#include "frontend/frontend.h"
#include "interface/starmap.h"
#include "model/globals.h"
#include "newgame/newgame.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BM_StarMapFrame700Planets(benchmark::State& state) {
    TempWorkDir where(true); // the game's data, as the game runs
    if (where.path().empty()) {
        state.SkipWithError("no working folder");
        return;
    }
    TempWorkDir::writeFile("config.ini", "[screen]\nwidth=1920\nheight=1080\nvsync=0\nfullscreen=0\n");
    char arg0[] = "velkaran";
    char* argv[] = {arg0};
    mainStartup(1, argv);
    if (!easydrawHasContext()) {
        state.SkipWithError("no OpenGL window (run under Xvfb)");
        mainShutdown();
        return;
    }
    Settings.setup_galaxysize = 6; // trimmed to the 700 planets the tables hold
    {
        CQuietStdout quiet;
        newGame();
    }
    MAIN_MODE = 4;
    MAINMODE_JUSTCHANGED = 0;
    L_MODE = 0;
    MOUSE_FOCUS = 0;
    MOUSEX = 960;
    MOUSEY = 540;
    MAPCENTERX = MAPCENTERY = 3000.0f;
    MAPZOOM = (float)state.range(0) / 100; // 0.17: the whole galaxy on a 1080-pixel screen
    // Warm-up: pictures and glyphs load, the sky picture is made.
    for (int i = 0; i < 3; i++) {
        mainDispatchScreen();
        GUI.clearAll();
        easydrawSwapBuffers();
        easydrawClearScreenAndDepthBuffer();
    }
    double ours = 0, rest = 0;
    long frames = 0;
    for (auto _ : state) {
        const double w0 = wallMs(), c0 = threadCpuMs();
        mainDispatchScreen();
        easydrawFlush();
        const double c1 = threadCpuMs(), w1 = wallMs();
        glFinish();
        GUI.clearAll();
        easydrawSwapBuffers();
        easydrawClearScreenAndDepthBuffer();
        const double w2 = wallMs();
        ours += c1 - c0;
        rest += (w1 - w0) - (c1 - c0) + (w2 - w1);
        frames++;
    }
    if (frames) {
        state.counters["cpu_ms"] = ours / frames;
        state.counters["rest_ms"] = rest / frames;
        benchReportFloor(state, (ours + rest) / frames);
    }
    state.counters["planets"] = PLANET_NUM - 1;
    mainShutdown();
}
BENCHMARK(BM_StarMapFrame700Planets)->Arg(17)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

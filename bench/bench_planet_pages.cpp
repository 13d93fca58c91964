// One in-game frame with the planet list (argument 6: every planet of a
// 700-planet galaxy explored, under "All known") or the planet screen of the
// capital (argument 1, Overview tab; 2 the Economy tab) open at 1920x1080,
// drawn by the software OpenGL renderer (run under Xvfb) with the star map
// and the top menu behind it, as the player sees it (second argument 1), or
// the page alone on a cleared screen (0), which is the page's own cost.
#include "bench/bench_floor.h"
#include "bench/bench_quiet.h"
#include "economy/economy_pages.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/input.h"
#include "engine/main.h"
#include "frontend/frontend.h"
#include "interface/starmap.h"
#include "model/globals.h"
#include "newgame/newgame.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>

namespace {

void BM_PlanetPageFrame700Planets(benchmark::State& state) {
    TempWorkDir where(true);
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
    const int page = (int)state.range(0), whole = (int)state.range(1);
    for (int p = 1; p < PLANET_NUM; p++) Planet[p].exploration = 1;
    MAIN_MODE = 4;
    MAINMODE_JUSTCHANGED = 0;
    MOUSE_FOCUS = 0;
    MOUSEX = 960;
    MOUSEY = 540;
    SELECTED_PLANET = Game.capitalplanetid;
    mapCenterOnPlanet(SELECTED_PLANET);
    L_MODE = page == 6 ? 6 : 1;
    LS_MODE = page == 6 ? 2 : page;
    for (int i = 0; i < 3; i++) {
        mainDispatchScreen();
        GUI.clearAll();
        easydrawSwapBuffers();
        easydrawClearScreenAndDepthBuffer();
    }
    CBenchFrameClock clock;
    for (auto _ : state) {
        clock.start();
        if (whole) {
            mainDispatchScreen();
        } else {
            easydrawSetup2DMode();
            if (page == 6) runPlanetList();
            else runPlanet();
        }
        easydrawFlush();
        glFinish();
        GUI.clearAll();
        easydrawSwapBuffers();
        easydrawClearScreenAndDepthBuffer();
        clock.stop();
    }
    benchReportFloor(state, clock.perFrameMs());
    state.counters["planets"] = PLANET_NUM - 1;
    mainShutdown();
}
BENCHMARK(BM_PlanetPageFrame700Planets)
    ->ArgNames({"page", "withmap"})
    ->ArgsProduct({{6, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// One in-game frame with the planet list (argument 6: every planet of a
// 700-planet galaxy explored, under "All known") or the planet screen of the
// capital (argument 1, Overview tab; 2 the Economy tab) open at 1920x1080,
// drawn by the software OpenGL renderer (run under Xvfb) with the star map
// and the top menu behind it, as the player sees it (second argument 1), or
// the page alone on a cleared screen (0), which is the page's own cost.
#include "bench/bench_floor.h"
#include "economy/economy_pages.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/input.h"
#include "frontend/frontend.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>

namespace {

void BM_PlanetPageFrame700Planets(benchmark::State& state) {
    TempWorkDir where(true);
    if (!benchStartGameWindow(state, where, 6)) return;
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
    benchWarmUpFrames(mainDispatchScreen);
    benchMeasureFrames(state, [page, whole] {
        if (whole) {
            mainDispatchScreen();
        } else {
            easydrawSetup2DMode();
            if (page == 6)
                runPlanetList();
            else
                runPlanet();
        }
    });
    state.counters["planets"] = PLANET_NUM - 1;
    mainShutdown();
}
BENCHMARK(BM_PlanetPageFrame700Planets)
    ->ArgNames({"page", "withmap"})
    ->ArgsProduct({{6, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

// One in-game frame with a 700-planet galaxy fully in view at 1920x1080
// (argument 17: zoom 0.17; 60 adds a medium zoom with names for comparison),
// drawn by the software OpenGL renderer (run under Xvfb): the star map, the
// top menu and the minimap. The time per frame is split into the main
// thread's own CPU time while the frame is built (our code and the driver's
// command intake) and the rest (waiting for the renderer to finish, swap).
#include "bench/bench_floor.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "frontend/frontend.h"
#include "interface/starmap.h"
#include "model/globals.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>

namespace {

void BM_StarMapFrame700Planets(benchmark::State& state) {
    TempWorkDir where(true); // the game's data, as the game runs
    if (!benchStartGameWindow(state, where, 6)) return;
    MAIN_MODE = 4;
    MAINMODE_JUSTCHANGED = 0;
    L_MODE = 0;
    MOUSE_FOCUS = 0;
    MOUSEX = 960;
    MOUSEY = 540;
    MAPCENTERX = MAPCENTERY = 3000.0f;
    MAPZOOM = (float)state.range(0) / 100; // 0.17: the whole galaxy on a 1080-pixel screen
    // Warm-up: pictures and glyphs load, the sky picture is made.
    benchWarmUpFrames(mainDispatchScreen);
    benchMeasureFrames(state, mainDispatchScreen);
    state.counters["planets"] = PLANET_NUM - 1;
    mainShutdown();
}
BENCHMARK(BM_StarMapFrame700Planets)->Arg(17)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

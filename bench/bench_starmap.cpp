// One in-game frame with a 700-planet galaxy fully in view at 1920x1080
// (argument 17: zoom 0.17; 60 adds a medium zoom with names for comparison),
// drawn by the software OpenGL renderer (run under Xvfb): the star map, the
// top menu and the minimap; on a new game, and on the seeded 700-planet,
// 30-owner game of the end-of-turn benchmark at turn 300 (owners, crests,
// squadrons and labels everywhere). The time per frame is split into the main
// thread's own CPU time while the frame is built (our code and the driver's
// command intake) and the rest (waiting for the renderer to finish, swap).
#include "bench/bench_floor.h"
#include "bench/bench_quiet.h"
#include "economy/endturn.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "frontend/frontend.h"
#include "interface/starmap.h"
#include "model/globals.h"
#include "model/savegame.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// With VELKARAN_SHOTS set to a folder, one frame of the view is kept there
// as a BMP (name_zoom.bmp), for a look at what the benchmark draws.
void benchShot(const char* name, int zoom) {
    const char* folder = getenv("VELKARAN_SHOTS");
    if (!folder || !*folder) return;
    mainDispatchScreen();
    gTakeScreenshot((std::string(folder) + "/" + name + "_" + std::to_string(zoom) + ".bmp").c_str());
    GUI.clearAll();
    easydrawSwapBuffers();
    easydrawClearScreenAndDepthBuffer();
}

// The in-game screen over the whole galaxy (or the zoom of the argument),
// the mouse in the middle of the screen.
void viewStarMap(benchmark::State& state) {
    MAIN_MODE = 4;
    MAINMODE_JUSTCHANGED = 0;
    L_MODE = 0;
    MOUSE_FOCUS = 0;
    MOUSEX = 960;
    MOUSEY = 540;
    MAPCENTERX = MAPCENTERY = 3000.0f;
    MAPZOOM = (float)state.range(0) / 100; // 0.17: the whole galaxy on a 1080-pixel screen
}

void BM_StarMapFrame700Planets(benchmark::State& state) {
    TempWorkDir where(true); // the game's data, as the game runs
    if (!benchStartGameWindow(state, where, 6)) return;
    viewStarMap(state);
    // Warm-up: pictures and glyphs load, the sky picture is made.
    benchWarmUpFrames(mainDispatchScreen);
    benchShot("starmap", (int)state.range(0));
    benchMeasureFrames(state, mainDispatchScreen);
    state.counters["planets"] = PLANET_NUM - 1;
    mainShutdown();
}
BENCHMARK(BM_StarMapFrame700Planets)->Arg(17)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game at turn 300 as saved-game bytes: played once per run, loaded by
// every later benchmark that needs it.
std::string TURN300;

bool loadTurn300Game() {
    const char* const SAVE = "save/starmap300.sav";
    CQuietStdout quiet;
    if (TURN300.empty()) {
        wholegame::CSetup setup;
        setup.seed = 31;
        setup.difficulty = 4;
        wholegame::newSeededGame(setup);
        while (Game.turn < 300) endTurn();
        if (gameSave(SAVE) != SAVEGAME_OK) return false;
        TURN300 = TempWorkDir::readFile(SAVE);
    }
    return gameLoadFromMemory((const unsigned char*)TURN300.data(), TURN300.size(), SAVE) == SAVEGAME_OK;
}

void BM_StarMapFrameTurn300(benchmark::State& state) {
    TempWorkDir where(true);
    if (!benchStartGameWindow(state, where, 6)) return;
    if (!loadTurn300Game()) {
        state.SkipWithError("the game of turn 300 could not be made");
        mainShutdown();
        return;
    }
    viewStarMap(state);
    benchWarmUpFrames(mainDispatchScreen);
    benchShot("starmap300", (int)state.range(0));
    benchMeasureFrames(state, mainDispatchScreen);
    state.counters["turn"] = Game.turn;
    mainShutdown();
}
BENCHMARK(BM_StarMapFrameTurn300)->Arg(17)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

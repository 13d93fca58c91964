// One frame of the battle screen at 1920x1080 under the software OpenGL
// renderer (run under Xvfb), with both sides full: the player's squadrons
// in every design of the catalogue's player rows against three computer
// sides and the planet's installations, mid-battle on the overview.
#include "battle/battle.h"
#include "battle/battle_view.h"
#include "bench/bench_floor.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "frontend/frontend.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>

namespace {

void BM_BattleScreenFrameBothSidesFull(benchmark::State& state) {
    TempWorkDir where(true);
    if (!benchStartGameWindow(state, where, Settings.setup_galaxysize)) return;
    MAIN_MODE = 4;
    MAINMODE_JUSTCHANGED = 0;
    L_MODE = 0;
    int planet = 0;
    for (int p = 1; p < PLANET_NUM && !planet; p++)
        if (Planet[p].owner != PLAYEROWNERID && Planet[p].owner > 0) planet = p;
    // 14 player groups (the tightest packing) and 3 other sides of 4 groups.
    for (int d = 1; d <= 14; d++) {
        int m = militaryCreate(1 + d % 9, planet, PLAYEROWNERID);
        militaryAddForces(m, d == 4 ? 15 : d, 5 + d, SHIPORDER_ACTIVE);
    }
    const int others[3] = {PIRATEOWNERID, 7, 8};
    for (int o : others)
        for (int k = 0; k < 4; k++) {
            int m = militaryCreateEx(0, planet, 1, MILTYPE_SQUADRON, o);
            militaryAddForces(m, 22 + (k % 2) + (o == PIRATEOWNERID ? 0 : 18 + k), 6 + k, SHIPORDER_ACTIVE);
        }
    battleEndTurn();
    int b = -1;
    for (int i = 0; i < (int)Battle.size(); i++)
        if (Battle[(size_t)i].planet == planet) b = i;
    if (b < 0) {
        state.SkipWithError("no battle");
        mainShutdown();
        return;
    }
    battleObserve(b);
    BS_MODE = 0;
    MOUSEX = 960;
    MOUSEY = 540;
    benchWarmUpFrames(mainDispatchScreen); // prepares, then pictures and glyphs load
    battleNextPhase();
    battleNextPhase();
    benchMeasureFrames(state, mainDispatchScreen);
    state.counters["groups"] = (double)battleViewGroups(b).size();
    B_MODE = 0;
    mainShutdown();
}
BENCHMARK(BM_BattleScreenFrameBothSidesFull)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

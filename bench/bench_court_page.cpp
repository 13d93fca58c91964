// One frame of the court page at 1920x1080 with its 18 courtiers, each
// portrait composed from its layers every frame, drawn by the software
// OpenGL renderer (run under Xvfb), hosted in the page frame as the Empire
// screen hosts it. Split into the main thread's own CPU time while the frame
// is built and the rest (waiting for the renderer, swap).
#include "bench/bench_floor.h"
#include "court/court_page.h"
#include "court/personnel_records.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>

namespace {

void courtFrame() {
    beginPageEx(0, 1, 0, 0, 5, 62, 1, 0);
    tSetFontSize(16);
    tPrint("Empire");
    tNewline();
    tNewline();
    tNewline();
    runCourt();
    endPage();
}

void BM_CourtPageFrame(benchmark::State& state) {
    TempWorkDir where(true);
    if (!benchStartGameWindow(state, where, 1)) return;
    int seated = 0;
    for (int d = 1; d <= 6; d++)
        for (int r = 1; r <= 3; r++) seated += Game.courtmatrix[d][r] > 0;
    MAIN_MODE = 4;
    MAINMODE_JUSTCHANGED = 0;
    L_MODE = LS_MODE = 0;
    MOUSEX = 300; // over a courtier: the highlighted box is drawn too
    MOUSEY = 300;
    benchWarmUpFrames(courtFrame); // pictures and glyphs load
    benchMeasureFrames(state, courtFrame);
    state.counters["portraits"] = seated;
    mainShutdown();
}
BENCHMARK(BM_CourtPageFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

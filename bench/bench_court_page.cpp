// One frame of the court page at 1920x1080 with its 18 courtiers, each
// portrait composed from its layers every frame, drawn by the software
// OpenGL renderer (run under Xvfb), hosted in the page frame as the Empire
// screen hosts it. Split into the main thread's own CPU time while the frame
// is built and the rest (waiting for the renderer, swap).
#include "bench/bench_floor.h"
#include "bench/bench_quiet.h"
#include "court/court_page.h"
#include "court/personnel_records.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/input.h"
#include "engine/main.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/page.h"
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
    Settings.setup_galaxysize = 1;
    {
        CQuietStdout quiet;
        newGame();
    }
    int seated = 0;
    for (int d = 1; d <= 6; d++)
        for (int r = 1; r <= 3; r++) seated += Game.courtmatrix[d][r] > 0;
    MAIN_MODE = 4;
    MAINMODE_JUSTCHANGED = 0;
    L_MODE = LS_MODE = 0;
    MOUSEX = 300; // over a courtier: the highlighted box is drawn too
    MOUSEY = 300;
    for (int i = 0; i < 3; i++) { // warm-up: pictures and glyphs load
        courtFrame();
        GUI.clearAll();
        easydrawSwapBuffers();
        easydrawClearScreenAndDepthBuffer();
    }
    double ours = 0, rest = 0;
    long frames = 0;
    for (auto _ : state) {
        const double w0 = wallMs(), c0 = threadCpuMs();
        courtFrame();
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
    state.counters["portraits"] = seated;
    mainShutdown();
}
BENCHMARK(BM_CourtPageFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

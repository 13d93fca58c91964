// The empty-frame floor of the frame benchmarks.
#include "bench/bench_floor.h"

#include "bench/bench_quiet.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "model/globals.h"
#include "newgame/newgame.h"
#include "spine/mainloop.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_opengl.h>

#include <ctime>

namespace {

// Returns the CPU time this thread has used, in milliseconds, by adding the seconds and
// nanoseconds from clock_gettime; time spent waiting for the renderer does not count here.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Returns monotonic wall time in milliseconds; the epoch is arbitrary, so only differences between
// two calls mean anything.
double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The end of a frame: the buttons forgotten, the picture handed over.
void endFrame() {
    GUI.clearAll();
    easydrawSwapBuffers();
    easydrawClearScreenAndDepthBuffer();
}

} // namespace

double benchEmptyFrameMs(int frames) {
    auto emptyFrame = [] {
        easydrawSetup2DMode();
        easydrawFlush();
        // Waits for the renderer to finish, so each timed empty frame includes the drawing work
        // and not just the handing-over of commands.
        glFinish();
        easydrawNewFrame();
        easydrawSwapBuffers();
        easydrawClearScreenAndDepthBuffer();
    };
    // Three untimed frames come first, so setup on the first frames does not count toward the
    // floor.
    for (int i = 0; i < 3; i++) emptyFrame();
    CBenchFrameClock clock;
    for (int i = 0; i < frames; i++) {
        clock.start();
        emptyFrame();
        clock.stop();
    }
    return clock.perFrameMs();
}

void benchReportFloor(benchmark::State& state, double frameMs) {
    // Measures the floor anew on the window that is open now, with the default frame count.
    const double floor = benchEmptyFrameMs();
    state.counters["floor_ms"] = floor;
    // A floor of 0 gives 0 instead of a division by zero; for example, 12 ms over a 4 ms floor
    // gives 3.
    state.counters["x_floor"] = floor > 0 ? frameMs / floor : 0;
}

bool benchStartGameWindow(benchmark::State& state, const TempWorkDir& where, int galaxysize) {
    if (where.path().empty()) {
        state.SkipWithError("no working folder");
        return false;
    }
    // Vsync is off so that a swap does not wait for the display's refresh.
    TempWorkDir::writeFile("config.ini", "[screen]\nwidth=1920\nheight=1080\nvsync=0\nfullscreen=0\n");
    char arg0[] = "velkaran";
    char* argv[] = {arg0};
    mainStartup(1, argv);
    if (!easydrawHasContext()) {
        state.SkipWithError("no OpenGL window (run under Xvfb)");
        mainShutdown();
        return false;
    }
    Settings.setup_galaxysize = galaxysize;
    {
        CQuietStdout quiet;
        setRandomSeed(31); // one galaxy in every run, so runs and builds compare
        newGame();
    }
    return true;
}

void benchWarmUpFrames(const std::function<void()>& frame) {
    for (int i = 0; i < 3; i++) {
        frame();
        endFrame();
    }
}

void benchMeasureFrames(benchmark::State& state, const std::function<void()>& frame) {
    double ours = 0, rest = 0;
    long frames = 0, draws = 0, binds = 0;
    for (auto _ : state) {
        const int d0 = gGetVariable(GRAPHICS_COUNTDRAWCALLS, 0), b0 = gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0);
        const double w0 = wallMs(), c0 = threadCpuMs();
        frame();
        // Flushing before reading c1 makes the CPU figure include the driver's intake of the
        // frame's commands.
        easydrawFlush();
        const double c1 = threadCpuMs(), w1 = wallMs();
        // Counts are taken before endFrame, so they cover only the frame and its flush.
        draws += gGetVariable(GRAPHICS_COUNTDRAWCALLS, 0) - d0;
        binds += gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0) - b0;
        glFinish();
        endFrame();
        const double w2 = wallMs();
        ours += c1 - c0;
        // Wall time not spent on CPU during the build, plus finishing and swapping; for example, a
        // 10 ms build with 6 ms of CPU and 3 ms afterward gives rest 7, so ours plus rest is 13,
        // the whole wall time.
        rest += (w1 - w0) - (c1 - c0) + (w2 - w1);
        frames++;
    }
    // No iterations leaves every counter unset and avoids dividing by zero.
    if (frames) {
        state.counters["cpu_ms"] = ours / frames;
        state.counters["rest_ms"] = rest / frames;
        state.counters["draw_calls"] = (double)draws / frames;
        state.counters["binds"] = (double)binds / frames;
        benchReportFloor(state, (ours + rest) / frames);
    }
}

// The empty-frame floor of the frame benchmarks.
#include "bench/bench_floor.h"

#include "engine/easydraw.h"

#include <SDL2/SDL_opengl.h>

double benchEmptyFrameMs(int frames) {
    auto emptyFrame = [] {
        easydrawSetup2DMode();
        easydrawFlush();
        glFinish();
        easydrawNewFrame();
        easydrawSwapBuffers();
        easydrawClearScreenAndDepthBuffer();
    };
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
    const double floor = benchEmptyFrameMs();
    state.counters["floor_ms"] = floor;
    state.counters["x_floor"] = floor > 0 ? frameMs / floor : 0;
}

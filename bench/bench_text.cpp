// Text throughput: one 1920x1080 frame of 300 thirty-character labels with
// the outline shadow (each line a cached label: one quad) or plain (a quad
// per character), drawn with warm caches under whatever OpenGL the machine
// has (Mesa's software renderer under Xvfb).
#include "bench/bench_floor.h"
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "engine/text.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void BM_TextFrame300OutlinedLabels(benchmark::State& state) {
    TempWorkDir scratch(true); // the log lands outside the repository
    if (scratch.path().empty()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    Config.vsync = 0;
    Config.screenscale = 1.0f;
    if (!easydrawInit(1920, 1080, 0, 0)) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    tInit();
    char labels[300][32];
    for (int i = 0; i < 300; i++) snprintf(labels[i], sizeof labels[i], "Planet %03d Kor-Vessa IV: 87.5%%", i);

    const int shadow = (int)state.range(0);
    state.SetLabel(shadow == 1 ? "outline" : "plain");
    auto frame = [&labels, shadow] {
        easydrawSetup2DMode();
        gFillRect(0, 0, 1920, 1080, 8, 14, 30, 255);
        tSetFontSize(16);
        tSetColor(15, 188, 220);
        ttSetShadowModeAndColor(shadow, 0, 0, 0);
        for (int i = 0; i < 300; i++) {
            tSetPosition(10 + (i % 6) * 318, 10 + (i / 6) * 21);
            tPrintRaw(labels[i]);
        }
        easydrawFlush();
        glFinish();
        easydrawNewFrame();
        easydrawSwapBuffers();
        easydrawClearScreenAndDepthBuffer();
    };
    frame(); // glyphs made once
    CBenchFrameClock clock;
    for (auto _ : state) {
        clock.start();
        frame();
        clock.stop();
    }
    benchReportFloor(state, clock.perFrameMs());
    state.counters["chars"] = benchmark::Counter(300.0 * 30);
    state.counters["quads"] = benchmark::Counter(shadow == 1 ? 300.0 : 300.0 * 30);

    ttQuit();
    easydrawQuit();
}

} // namespace

// 1: the outline shadow (the figure that matters); 0: plain text, for comparison.
BENCHMARK(BM_TextFrame300OutlinedLabels)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

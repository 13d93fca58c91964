// One frame of 1000 blitted 32-pixel sprites on a 1920x1080 window, drawn by
// the software OpenGL renderer (run under Xvfb); the frame includes the
// buffer swap and clear that end every game frame, and waits for the
// renderer to finish.
#include "bench/bench_floor.h"
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>

namespace {
const char* const SPRITE = "sprite.png";

// A 32x32 RGBA sprite with a soft alpha edge, written to the current folder.
void makeSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            unsigned char* p = (unsigned char*)s->pixels + y * s->pitch + x * 4;
            int dx = x - 16, dy = y - 16, r2 = dx * dx + dy * dy;
            p[0] = (unsigned char)(15 + x * 6);
            p[1] = (unsigned char)(188 - y * 2);
            p[2] = 220;
            p[3] = (unsigned char)(r2 < 196 ? 255 : (r2 < 256 ? 128 : 0));
        }
    IMG_SavePNG(s, SPRITE);
    SDL_FreeSurface(s);
}

// The window and the sprite file; false, with the benchmark skipped, when
// there is no OpenGL window.
bool openSpriteWindow(benchmark::State& state) {
    Config.vsync = 0;
    Config.screenscale = 1.0f;
    if (!easydrawInit(1920, 1080, 0, 0)) {
        state.SkipWithError("no OpenGL window (run under Xvfb)");
        return false;
    }
    makeSprite();
    easydrawNewFrame();
    return true;
}

void closeSpriteWindow() {
    easydrawUnloadAll();
    easydrawQuit();
}

// The end of every game frame, waiting for the renderer to finish.
void endFrame() {
    easydrawFlush();
    glFinish();
    easydrawNewFrame();
    easydrawSwapBuffers();
    easydrawClearScreenAndDepthBuffer();
}

void BM_RenderFrame1000Sprites(benchmark::State& state) {
    TempWorkDir where;
    if (!openSpriteWindow(state)) return;
    int id = gGetImageIdFromFilename(SPRITE);
    if (!id) {
        state.SkipWithError("sprite did not load");
        closeSpriteWindow();
        return;
    }
    int pos[1000][2];
    unsigned seed = 12345;
    for (auto& p : pos) {
        seed = seed * 1103515245u + 12345u;
        p[0] = (int)((seed >> 8) % (1920 - 32));
        seed = seed * 1103515245u + 12345u;
        p[1] = (int)((seed >> 8) % (1080 - 32));
    }
    CBenchFrameClock clock;
    for (auto _ : state) {
        clock.start();
        easydrawSetup2DMode();
        for (int i = 0; i < 1000; i++) gBlit(id, pos[i][0], pos[i][1]);
        endFrame();
        clock.stop();
    }
    state.counters["sprites"] = 1000;
    benchReportFloor(state, clock.perFrameMs());
    closeSpriteWindow();
}
BENCHMARK(BM_RenderFrame1000Sprites)->Unit(benchmark::kMillisecond);

// The same frame addressing the sprite by file name, as most screens do.
void BM_RenderFrame1000SpritesByName(benchmark::State& state) {
    TempWorkDir where;
    if (!openSpriteWindow(state)) return;
    CBenchFrameClock clock;
    for (auto _ : state) {
        clock.start();
        easydrawSetup2DMode();
        for (int i = 0; i < 1000; i++) gBlit(SPRITE, (i * 37) % 1880, (i * 53) % 1040);
        endFrame();
        clock.stop();
    }
    benchReportFloor(state, clock.perFrameMs());
    closeSpriteWindow();
}
BENCHMARK(BM_RenderFrame1000SpritesByName)->Unit(benchmark::kMillisecond);
} // namespace

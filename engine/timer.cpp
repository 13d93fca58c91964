// Frame timer and frames-per-second ring (the ring lags one frame, and the
// corner display reads slot 0, so it changes once every 20 frames).
#include "engine/timer.h"

#include <SDL2/SDL.h>

CTimer Timer;
int fpsBefore = 0, fpsAfter = 0;
float fpsCurrent = 0, fpsLast = 0;
float fpsTable[20] = {0};
int fpsTablePos = 0;

namespace {
unsigned int g_previousTick = 0;
int g_fixedFrameMs = 0;      // 0: the wall clock
unsigned int g_fixedNow = 0; // the fixed-step clock, advanced once per frame
} // namespace

void engineUpdateTimerAt(unsigned int now) {
    Timer.deltaTime = (float)(now - g_previousTick);
    g_previousTick = now;
}

void beginFPSAt(unsigned int now) { fpsBefore = (int)now; }

void endFPSAt(unsigned int now) {
    fpsAfter = (int)now;
    int d = fpsAfter - fpsBefore;
    int fps = 0;
    if (d > 0) {
        fps = 1000 / d;
        Timer.frameTime = (float)d;
    }
    fpsCurrent = fpsLast;
    fpsLast = (float)fps;
    fpsTablePos++;
    if (fpsTablePos > 19) fpsTablePos = 0;
    fpsTable[fpsTablePos] = fpsCurrent;
}

void engineSetFixedFrameTime(int ms) {
    g_fixedFrameMs = ms > 0 ? ms : 0;
    g_fixedNow = 0;
    g_previousTick = 0;
}

unsigned int engineTicks() { return g_fixedFrameMs ? g_fixedNow : SDL_GetTicks(); }

void engineUpdateTimer() {
    g_fixedNow += (unsigned int)g_fixedFrameMs;
    engineUpdateTimerAt(engineTicks());
}
void beginFPS() { beginFPSAt(engineTicks()); }
void endFPS() { endFPSAt(engineTicks()); }
float floatGetFPS() { return fpsTable[0]; }

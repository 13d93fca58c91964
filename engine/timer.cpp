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
}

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

void engineUpdateTimer() { engineUpdateTimerAt(SDL_GetTicks()); }
void beginFPS() { beginFPSAt(SDL_GetTicks()); }
void endFPS() { endFPSAt(SDL_GetTicks()); }
float floatGetFPS() { return fpsTable[0]; }

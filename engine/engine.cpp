// The engine's start, per-frame and stop hooks called by the frame loop.
#include "engine/engine.h"
#include "engine/audio.h"
#include "engine/cursor.h"
#include "engine/easydraw.h"
#include "engine/log.h"
#include "engine/text.h"

void engineInit() {
    randomInit();
    cursorInit();
    Debug("CPU frequency: %.2f GHz\n", engineGetCPUSpeed());
    Debug("Operating system: %s\n", engineGetWindowsVersion());
}

void engineNewFrame() {
    engineUpdateTimer();
    endFPS();
    beginFPS();
    easydrawNewFrame();
    easydrawSwapBuffers();
    easydrawClearScreenAndDepthBuffer();
}

void engineQuit() {
    easydrawQuit();
    ttQuit();
    audioQuit();
    cursorQuit();
}

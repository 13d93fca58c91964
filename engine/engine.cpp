// The engine's start, per-frame and stop hooks called by the frame loop.
#include "engine/engine.h"
#include "engine/audio.h"
#include "engine/cursor.h"
#include "engine/easydraw.h"
#include "engine/log.h"
#include "engine/text.h"

namespace {
// Null until a test installs a clock; engineClockTicks then falls back to engineTicks.
unsigned int (*g_tickSource)() = nullptr;
// Written only by engineFramePresented.
unsigned int g_framesPresented = 0, g_lastPresentedTick = 0;
} // namespace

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
    // The presented tick is read only after the swap has returned, so it dates the frame the
    // player sees; the clear comes after, leaving an empty buffer for the next frame.
    easydrawSwapBuffers();
    engineFramePresented();
    easydrawClearScreenAndDepthBuffer();
}

void engineSetTickSource(unsigned int (*ticks)()) { g_tickSource = ticks; }
unsigned int engineClockTicks() { return g_tickSource ? g_tickSource() : engineTicks(); }

unsigned int engineFramesPresented() { return g_framesPresented; }
unsigned int engineLastPresentedTick() { return g_lastPresentedTick; }

void engineFramePresented() {
    g_lastPresentedTick = engineClockTicks();
    g_framesPresented++;
}

// Unsigned subtraction wraps modulo 2^32 before the cast: from 4294967290 to 6 gives 12.
int engineTicksBetween(unsigned int from, unsigned int to) { return (int)(to - from); }

void engineQuit() {
    easydrawQuit();
    ttQuit();
    audioQuit();
    cursorQuit();
}

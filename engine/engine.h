// Engine services: start, per-frame and stop hooks. The frame timer, the
// game's random generator and the system facts have headers of their own,
// included here for the many files that reach them through this one.
#pragma once

#include "engine/random.h"
#include "engine/sysinfo.h"
#include "engine/timer.h"

void engineInit();
// The end of a frame: the frame timer, the swap that puts the frame on
// screen, and a clear buffer for the next one.
void engineNewFrame();
void engineQuit();

// The clock a rule the player feels in time is judged by, in ms: key events
// arrive stamped in it (SDL stamps them with SDL_GetTicks, the frame timer's
// clock in a run, when it reads them; the input dates a key back to the X
// server's time of it, inputTakeEvent) and the frames' presentation is read
// in it. Tests install their own (nullptr restores the frame timer's clock)
// and stamp their events with it.
void engineSetTickSource(unsigned int (*ticks)());
unsigned int engineClockTicks();
// What the player has seen: the frames put on screen so far, and the
// clock's tick when the latest of them was (its swap had returned). The
// frame being drawn is number engineFramesPresented() until it is presented.
unsigned int engineFramesPresented();
unsigned int engineLastPresentedTick();
// Marks the frame just swapped as presented at the clock's tick now;
// engineNewFrame does after its swap, tests without a window after drawing.
void engineFramePresented();
// The ms from tick `from` to tick `to` of the clock, negative when `to` is
// the earlier: right across the clock's 32-bit wrap-around.
int engineTicksBetween(unsigned int from, unsigned int to);

// Engine services: start, per-frame and stop hooks. The frame timer, the
// game's random generator and the system facts have headers of their own,
// included here for the many files that reach them through this one.
#pragma once

#include "engine/random.h"
#include "engine/sysinfo.h"
#include "engine/timer.h"

void engineInit();
void engineNewFrame();
void engineQuit();

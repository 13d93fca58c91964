// Process settings of the GL test binary: a software context under Xvfb, no
// sound device, and a frame timer that advances 16 ms a frame whatever the
// machine's load (the map scrolls by frames, the logo counts them). The GL
// driver's own allocations would read as leaks.
#include "engine/engine.h"

#include <cstdlib>

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {
struct GlEnvironment {
    GlEnvironment() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        engineSetFixedFrameTime(16);
    }
} g_glEnvironment;
} // namespace

// Process settings of the GL test binary: a software context under Xvfb and
// no sound device. The GL driver's own allocations would read as leaks.
#include <cstdlib>

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {
struct GlEnvironment {
    GlEnvironment() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    }
} g_glEnvironment;
} // namespace

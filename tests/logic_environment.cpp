// Process settings of the logic test binary: no window system, no sound device.
#include <cstdlib>

namespace {
struct LogicEnvironment {
    LogicEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
} g_logicEnvironment;
} // namespace

// SDL's start-up keeps a D-Bus connection buffer for the life of the process;
// that is the library's, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

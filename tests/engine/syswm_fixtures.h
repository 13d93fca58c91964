// Test helper: SDL's window-system events as the X11 driver hands them over,
// kept apart from the game's headers (the X headers define names the game uses).
#pragma once

#include <SDL2/SDL_events.h>

namespace syswmfixture {

enum CXInput { X_KEYPRESS, X_KEYRELEASE, X_MOTION, X_EXPOSE };

// A window-system event of kind `kind`, stamped `serverMs` by the X server
// and read by SDL at `readTick`; `sent` marks one another client sent. The
// message lives until 4096 more were made, as SDL's lives to the next poll.
SDL_Event xEvent(CXInput kind, unsigned int serverMs, unsigned int readTick, int sent = 0);

} // namespace syswmfixture

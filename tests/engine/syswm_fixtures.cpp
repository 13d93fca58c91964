// Builds SDL's X11 window-system events for the drain's tests.
#include "tests/engine/syswm_fixtures.h"

#include <SDL2/SDL_syswm.h>

#include <cstring>

namespace syswmfixture {

// Each call takes the next slot of a static ring of 4096 messages, so the event's msg pointer
// stays valid until 4096 later calls reuse that slot.
SDL_Event xEvent(CXInput kind, unsigned int serverMs, unsigned int readTick, int sent) {
    static SDL_SysWMmsg messages[4096];
    static size_t next = 0;
    SDL_SysWMmsg& m = messages[next++ % 4096];
    // Zeroing clears fields left by the slot's previous event.
    memset(&m, 0, sizeof m);
    m.subsystem = SDL_SYSWM_X11;
    XEvent& x = m.msg.x11.event;
    switch (kind) {
    case X_KEYPRESS:
    case X_KEYRELEASE:
        x.type = kind == X_KEYPRESS ? KeyPress : KeyRelease;
        x.xkey.time = serverMs;
        break;
    case X_MOTION:
        x.type = MotionNotify;
        x.xmotion.time = serverMs;
        break;
    // Expose stores no server time, so serverMs is dropped for this kind.
    case X_EXPOSE: x.type = Expose; break;
    }
    x.xany.send_event = sent ? True : False;
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_SYSWMEVENT;
    // readTick is SDL's read time, kept apart from the server's serverMs.
    e.syswm.timestamp = readTick;
    e.syswm.msg = &m;
    return e;
}

} // namespace syswmfixture

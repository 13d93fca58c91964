// Reads the X server's time out of SDL's window-system events.
#include "engine/syswmtime.h"

#include <SDL2/SDL_syswm.h>

int syswmInputTime(const SDL_Event& e, unsigned int* serverMs, int* isKey) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (e.type != SDL_SYSWMEVENT) return 0;
    const SDL_SysWMmsg* m = e.syswm.msg;
    // An event another client sent carries a time of its own choosing, so it is refused along with
    // non-X11 messages.
    if (!m || m->subsystem != SDL_SYSWM_X11 || m->msg.x11.event.xany.send_event) return 0;
    const XEvent& x = m->msg.x11.event;
    switch (x.type) {
    case KeyPress:
    // Each branch reads the time field of that event kind's own struct.
    case KeyRelease: *serverMs = (unsigned int)x.xkey.time; break;
    case ButtonPress:
    case ButtonRelease: *serverMs = (unsigned int)x.xbutton.time; break;
    case MotionNotify: *serverMs = (unsigned int)x.xmotion.time; break;
    default: return 0;
    }
    *isKey = x.type == KeyPress || x.type == KeyRelease;
    return 1;
#else
    (void)e;
    (void)serverMs;
    (void)isKey;
    // Without the X11 driver no event qualifies, and the outputs are never written.
    return 0;
#endif
}

// The window system's own time of an input event that SDL hands over as a
// window-system event (SDL_SYSWMEVENT), kept apart from the rest of the
// engine: the X headers it reads define names the game uses.
#pragma once

#include <SDL2/SDL_events.h>

// 1 when `e` carries a real input event of the X server (a key, a button or
// the pointer; not one another client sent, which carries whatever time it
// chose): its time by the server's clock in *serverMs, and in *isKey whether
// it is a key's press or release. 0 for anything else.
int syswmInputTime(const SDL_Event& e, unsigned int* serverMs, int* isKey);

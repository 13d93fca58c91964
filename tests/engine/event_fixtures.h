// Test helper: SDL events as the main loop drains them, built for injection.
#pragma once

#include <SDL2/SDL.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace eventfixture {

inline SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
}
// A key-down that SDL sends again while the key is held (auto-repeat).
inline SDL_Event keyRepeat(SDL_Keycode code) {
    SDL_Event e = key(SDL_KEYDOWN, code);
    e.key.repeat = 1;
    return e;
}
inline SDL_Event button(Uint32 type, Uint8 b) {
    SDL_Event e{};
    e.type = type;
    e.button.button = b;
    return e;
}
inline SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
inline SDL_Event wheel(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    return e;
}
// The characters a key produced, as SDL's text input gives them (UTF-8).
inline SDL_Event textInput(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
    return e;
}
// `text` typed as a keyboard sends it, every key of it within one drain:
// per character its key-down (carrying `mod`), its text, its key-up. The
// text is what the keyboard made of the key: case and the letters of other
// layouts arrive in it.
inline std::vector<SDL_Event> typing(const char* text, Uint16 mod = KMOD_NONE) {
    std::vector<SDL_Event> out;
    const unsigned char* p = (const unsigned char*)text;
    while (*p) {
        size_t n = 1; // the bytes of one UTF-8 character
        while ((p[n] & 0xC0) == 0x80) n++;
        const std::string one((const char*)p, n);
        const SDL_Keycode code = n == 1 ? (SDL_Keycode)tolower(*p) : SDLK_UNKNOWN;
        // Capitals and '_' come with Shift held, as on a US keyboard.
        const Uint16 m = (Uint16)(mod | (n == 1 && (isupper(*p) || *p == '_') ? KMOD_LSHIFT : 0));
        SDL_Event down = key(SDL_KEYDOWN, code);
        down.key.keysym.mod = m;
        out.push_back(down);
        out.push_back(textInput(one.c_str()));
        SDL_Event up = key(SDL_KEYUP, code);
        up.key.keysym.mod = m;
        out.push_back(up);
        p += n;
    }
    return out;
}
inline SDL_Event quitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}
// The pointer moved to (x, y), then a left press and release there.
inline std::vector<SDL_Event> clickAt(int x, int y) {
    return {motion(x, y), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)};
}

} // namespace eventfixture
